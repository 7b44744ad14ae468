// Things and weather: telephone, thunder, wind, gun, horn, door, punch, clock.
#include <algorithm>
#include <cmath>

#include "effects.h"
#include "envelope.h"
#include "filters.h"
#include "instruments.h"
#include "noise.h"
#include "oscillator.h"
#include "reverb.h"

namespace synth {
namespace {

// Adds a reverberated copy of the clip onto itself.
void addRoom(Clip& clip, double decay, double damping, double wet) {
  Reverb room(clip.sampleRate, decay, damping);
  for (float& s : clip.samples) s = static_cast<float>(s + wet * room.process(s));
}

}  // namespace

// Old telephone bell: "ring-ring", a hammer trilling between two small bells.
Clip renderPhoneCall() {
  Clip clip(kEffectRate, 1.75);
  const double bursts[] = {0.0, 0.62};
  for (double burst : bursts) {
    const int strikes = 10;
    for (int k = 0; k < strikes; ++k) {
      const double hz = k % 2 == 0 ? 1180.0 : 1255.0;
      addBell(clip, burst + k * 0.042, hz, 0.11, 0.5, kMetalPartials);
    }
  }
  return clip;
}

// Thunder: a sharp crackling crack, then a low rumble rolling in, swelling and dying away.
Clip renderLightning() {
  Clip clip(kEffectRate, 3.5);
  Rng rng(0x7402);
  OnePole crackTone(clip.sampleRate, 1800);
  BrownNoise rumbleSource(0xB20);
  Biquad rumbleLow(clip.sampleRate, Biquad::Kind::Lowpass, 140, 0.8);
  PinkNoise growlSource(0x6A0);
  Biquad rumbleMid(clip.sampleRate, Biquad::Kind::Bandpass, 380, 0.6);
  OnePole roll(clip.sampleRate, 3.0);
  Rng rollRng(0x3011);
  for (std::size_t i = 0; i < clip.size(); ++i) {
    const double t = clip.timeAt(i);
    const double white = rng.bipolar();
    // Crack: bright noise collapsing in ~40 ms, plus sparse crackles over the first 0.4 s.
    double v = crackTone.highpass(white) * strike(t, 0.001, 0.04) * 3.5;
    if (t < 0.45 && rng.uniform() < 0.012 * (1.0 - t / 0.45)) v += rng.bipolar() * 2.0;
    // Rumble: low brown noise whose level rolls slowly as the sound arrives from far away.
    const double brown = rumbleSource.next();
    const double pink = growlSource.next();
    const double rolling = 0.6 + 4.0 * std::fabs(roll.lowpass(rollRng.bipolar()));
    const double rumbleLevel = smoothstep(0.03, 0.45, t) * std::exp(-std::max(0.0, t - 0.45) / 0.95);
    // Mostly below 150 Hz, but with enough 200-600 Hz growl to carry on a phone speaker.
    v += rumbleLevel * rolling * (1.8 * rumbleLow.process(brown) + 2.0 * rumbleMid.process(pink));
    clip.add(i, v);
  }
  addRoom(clip, 0.84, 0.5, 0.35);
  return clip;
}

// Wind: band-passed noise whose centre wanders while the gust swells and fades.
Clip renderWind() {
  Clip clip(kEffectRate, 3.6);
  PinkNoise source(0x817D);
  Biquad body(clip.sampleRate, Biquad::Kind::Bandpass, 500, 2.5);
  Biquad whistle(clip.sampleRate, Biquad::Kind::Bandpass, 900, 9.0);
  for (std::size_t i = 0; i < clip.size(); ++i) {
    const double t = clip.timeAt(i);
    const double centre = 520.0 + 260.0 * sineCycles(0.33 * t) + 120.0 * sineCycles(0.9 * t + 0.3);
    body.set(centre, 2.5);
    whistle.set(centre * 1.9, 9.0);
    const double swell = smoothstep(0.0, 1.3, t) * (1.0 - smoothstep(2.3, 3.6, t));
    const double gusts = 0.72 + 0.28 * sineCycles(0.55 * t + 0.1);
    const double noise = source.next();
    clip.add(i, swell * gusts * (body.process(noise) + 0.7 * whistle.process(noise)));
  }
  return clip;
}

// Gunshot: a sharp noise crack with a very fast decay over a low thump, echoing outdoors.
Clip renderGun() {
  Clip clip(kEffectRate, 0.85);
  Rng rng(0x6A2);
  OnePole crackTone(clip.sampleRate, 900);
  Biquad bodyTone(clip.sampleRate, Biquad::Kind::Lowpass, 2200, 0.7);
  for (std::size_t i = 0; i < clip.size(); ++i) {
    const double t = clip.timeAt(i);
    const double white = rng.bipolar();
    const double crack = crackTone.highpass(white) * strike(t, 0.0004, 0.014);
    const double body = bodyTone.process(white) * strike(t, 0.001, 0.045);
    clip.add(i, 1.4 * crack + 1.6 * body);
  }
  addThump(clip, 0.0, 160, 45, 0.025, 0.1, 0.6);
  for (float& s : clip.samples) s = static_cast<float>(saturate(1.6 * s));
  addRoom(clip, 0.8, 0.45, 0.4);
  return clip;
}

// Car horn: two slightly detuned square tones a third apart, held for about 0.6 s.
Clip renderCarHorn() {
  Clip clip(kEffectRate, 0.68);
  const Adsr env{0.012, 0.05, 0.88, 0.05};
  const double gate = 0.6;
  Oscillator low(clip.sampleRate), high(clip.sampleRate, 0.3);
  Biquad tone(clip.sampleRate, Biquad::Kind::Lowpass, 2600, 0.9);
  for (std::size_t i = 0; i < clip.size(); ++i) {
    const double t = clip.timeAt(i);
    const double drift = 1.0 + 0.003 * sineCycles(9.0 * t);  // the diaphragms never sit quite still
    const double raw = low.next(412.0 * drift, Wave::Square) + 0.85 * high.next(497.0 / drift, Wave::Square);
    clip.add(i, env.at(t, gate) * saturate(0.9 * tone.process(raw)));
  }
  return clip;
}

// Door crashing in: a crunchy splintering hit with a low impact, a second hit, then debris.
Clip renderDoorCrash() {
  Clip clip(kEffectRate, 1.75);
  Rng rng(0xD002);
  struct Hit {
    double at, size;
  };
  const Hit hits[] = {{0.0, 1.0}, {0.2, 0.6}};
  for (const Hit& hit : hits) {
    addThump(clip, hit.at, 95 * (1.2 - 0.2 * hit.size), 38, 0.04, 0.16, hit.size);
    // Crunch: noise chopped into random grains and crushed to a few levels.
    OnePole crunchTone(clip.sampleRate, 3200);
    Biquad splinter(clip.sampleRate, Biquad::Kind::Bandpass, 1700, 1.8);
    const std::size_t first = clip.indexAt(hit.at);
    const std::size_t count = clip.indexAt(0.6);
    const std::size_t grain = clip.indexAt(0.004);
    double grainLevel = 1.0;
    for (std::size_t i = 0; i < count; ++i) {
      if (i % grain == 0) grainLevel = rng.between(0.2, 1.0);
      const double t = clip.timeAt(i);
      const double white = rng.bipolar();
      const double crushed = std::round(crunchTone.lowpass(white) * 6.0) / 6.0;
      const double v = grainLevel * (crushed + 2.5 * splinter.process(white));
      clip.add(first + i, 1.8 * hit.size * strike(t, 0.001, 0.09) * v);
    }
  }
  // Debris: clicks thinning out as the bits settle.
  const int pieces = 26;
  for (int k = 0; k < pieces; ++k) {
    const double u = rng.uniform();
    const double at = 0.28 + 1.2 * u * u;
    const double level = 1.3 * (1.0 - 0.7 * (at - 0.28) / 1.2);
    addClick(clip, rng, at, rng.between(1400, 5200), 5.0, rng.between(0.004, 0.014), level);
  }
  addRoom(clip, 0.7, 0.5, 0.22);
  return clip;
}

// Punch: a low body thud with a slap of noise on top.
Clip renderPunch() {
  Clip clip(kEffectRate, 0.4);
  Rng rng(0x9C4);
  // The thud is felt on headphones; the 200-300 Hz knock and the slap carry it on a phone.
  addThump(clip, 0.0, 140, 62, 0.022, 0.07, 0.7);
  addThump(clip, 0.0, 340, 220, 0.012, 0.03, 0.6);
  addNoiseBurst(clip, rng, 0.0, 1300, 0.8, 0.0006, 0.016, 1.6);
  addNoiseBurst(clip, rng, 0.0, 4200, 1.2, 0.0003, 0.006, 0.8);
  for (float& s : clip.samples) s = static_cast<float>(saturate(1.4 * s));
  return clip;
}

// Clock being set: the crown's ratchet clicks as it is wound, then a ding.
Clip renderClock() {
  Clip clip(kEffectRate, 2.2);
  Rng rng(0xC10C);
  const int clicks = 11;
  for (int k = 0; k < clicks; ++k) {
    const double at = 0.02 + 0.075 * k + rng.between(-0.004, 0.004);
    // Alternate two pitches so the run reads as tick-tock rather than a buzz.
    const double hz = k % 2 == 0 ? 3100.0 : 2300.0;
    addClick(clip, rng, at, hz, 8.0, 0.007, 0.8);
  }
  addBell(clip, 0.95, midiToHz(91), 0.35, 0.9, kMetalPartials);
  addBell(clip, 0.95, midiToHz(79), 0.3, 0.3, kChimePartials);
  return clip;
}

}  // namespace synth
