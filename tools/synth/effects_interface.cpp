// Interface sounds: answer feedback, rewards, buttons, the evidence cues, the wheel.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "effects.h"
#include "envelope.h"
#include "filters.h"
#include "formant.h"
#include "instruments.h"
#include "noise.h"
#include "oscillator.h"

namespace synth {
namespace {

// A brass-like note: saw through a low-pass that opens on the attack, optional late vibrato.
void addBrassNote(Clip& clip, double start, double hz, double gate, double gain, bool vibrato) {
  const Adsr env{0.015, 0.12, 0.75, 0.25};
  Oscillator a(clip.sampleRate), b(clip.sampleRate, 0.37);
  Biquad tone(clip.sampleRate, Biquad::Kind::Lowpass, 1000, 0.9);
  const std::size_t first = clip.indexAt(start);
  const std::size_t count = clip.indexAt(env.end(gate));
  for (std::size_t i = 0; i < count; ++i) {
    const double t = clip.timeAt(i);
    const double wobble = vibrato ? 1.0 + 0.005 * smoothstep(0.15, 0.4, t) * sineCycles(5.5 * t) : 1.0;
    const double f = hz * wobble;
    tone.set(900.0 + 3200.0 * strike(t, 0.02, 0.18), 0.9);
    const double raw = a.next(f, Wave::Saw) + 0.6 * b.next(f * 1.004, Wave::Saw);
    clip.add(first + i, gain * env.at(t, gate) * tone.process(raw));
  }
}

}  // namespace

// Bright rising two-note chime: C6 then G6.
Clip renderCorrect() {
  Clip clip(kEffectRate, 0.95);
  addBell(clip, 0.00, midiToHz(84), 0.22, 0.8, kChimePartials);
  addBell(clip, 0.10, midiToHz(91), 0.32, 1.0, kChimePartials);
  addBell(clip, 0.10, midiToHz(103), 0.12, 0.12, kChimePartials);  // glint an octave up
  return clip;
}

// Low descending buzz: a short "bz" then a longer one sagging downwards.
Clip renderFail() {
  Clip clip(kEffectRate, 0.72);
  struct Note {
    double start, gate, fromHz, toHz;
  };
  const Note notes[] = {{0.0, 0.15, 196.0, 185.0}, {0.2, 0.36, 155.0, 110.0}};
  for (const Note& n : notes) {
    const Adsr env{0.006, 0.1, 0.6, 0.07};
    Oscillator saw(clip.sampleRate), square(clip.sampleRate, 0.2);
    Biquad tone(clip.sampleRate, Biquad::Kind::Lowpass, 1100, 0.7);
    const std::size_t first = clip.indexAt(n.start);
    const std::size_t count = clip.indexAt(env.end(n.gate));
    for (std::size_t i = 0; i < count; ++i) {
      const double t = clip.timeAt(i);
      const double u = std::min(1.0, t / n.gate);
      const double hz = n.fromHz * std::pow(n.toHz / n.fromHz, u);
      const double raw = saw.next(hz, Wave::Saw) + 0.7 * square.next(hz * 1.01, Wave::Square);
      // Saturate first, then filter: the grit stays but the top end is tamed.
      clip.add(first + i, 0.5 * env.at(t, n.gate) * tone.process(saturate(1.2 * raw)));
    }
  }
  return clip;
}

// Short fanfare: a quick G-C-E-G run up into a held C major chord with a bell on top.
Clip renderWinner() {
  Clip clip(kEffectRate, 1.7);
  const double run[] = {67, 72, 76, 79};
  for (int k = 0; k < 4; ++k) addBrassNote(clip, 0.09 * k, midiToHz(run[k]), 0.08, 0.5, false);
  const double chord[] = {72, 76, 79, 84};
  for (double note : chord) addBrassNote(clip, 0.38, midiToHz(note), 0.8, 0.32, true);
  addBell(clip, 0.38, midiToHz(96), 0.35, 0.25, kMetalPartials);
  return clip;
}

// Classic two-tone coin blip: B5 briefly, then E6 ringing out, one square oscillator.
Clip renderCoin() {
  Clip clip(kEffectRate, 0.55);
  Oscillator osc(clip.sampleRate);
  OnePole soften(clip.sampleRate, 6000);
  for (std::size_t i = 0; i < clip.size(); ++i) {
    const double t = clip.timeAt(i);
    const bool second = t >= 0.075;
    const double hz = midiToHz(second ? 88 : 83);
    const double level = second ? std::exp(-(t - 0.075) / 0.11) : 1.0;
    clip.add(i, 0.5 * level * soften.lowpass(osc.next(hz, Wave::Square)));
  }
  return clip;
}

// Whoosh: noise through a band-pass sweeping upwards, swelling fast and trailing off.
Clip renderSkip() {
  Clip clip(kEffectRate, 0.5);
  Rng rng(0x5C1F);
  Biquad band(clip.sampleRate, Biquad::Kind::Bandpass, 300, 3.0);
  Biquad air(clip.sampleRate, Biquad::Kind::Bandpass, 600, 4.0);
  for (std::size_t i = 0; i < clip.size(); ++i) {
    const double t = clip.timeAt(i);
    const double u = t / 0.42;
    const double hz = 280.0 * std::pow(11.0, std::min(u, 1.0));
    band.set(hz, 3.0);
    air.set(hz * 2.1, 4.0);
    // Skewed swell: peaks a third of the way in.
    const double level = u < 1.0 ? std::pow(std::sin(std::numbers::pi * std::pow(u, 0.62)), 2.0) : 0.0;
    const double white = rng.bipolar();
    clip.add(i, level * (band.process(white) + 0.5 * air.process(white)));
  }
  return clip;
}

// Bubble pop: a sine whose pitch jumps up while it dies away, with a tiny tick at the start.
Clip renderPop() {
  Clip clip(kEffectRate, 0.13);
  Oscillator osc(clip.sampleRate);
  for (std::size_t i = 0; i < clip.size(); ++i) {
    const double t = clip.timeAt(i);
    const double hz = 380.0 + 900.0 * (1.0 - std::exp(-t / 0.014));
    clip.add(i, strike(t, 0.0015, 0.028) * osc.next(hz, Wave::Sine));
  }
  Rng rng(0x909);
  addClick(clip, rng, 0.0, 3500, 3.0, 0.003, 0.25);
  return clip;
}

// Magical sparkle ding: a glockenspiel A6 with a shower of rising twinkles around it.
Clip renderEvidence() {
  Clip clip(kEffectRate, 1.2);
  addBell(clip, 0.0, midiToHz(93), 0.3, 1.0, kMetalPartials);
  addBell(clip, 0.0, midiToHz(81), 0.25, 0.35, kChimePartials);
  Rng rng(0xE1D);
  const int sparkles = 16;
  for (int k = 0; k < sparkles; ++k) {
    const double u = static_cast<double>(k) / sparkles;
    const double at = 0.02 + 0.6 * u + rng.between(-0.015, 0.015);
    const double hz = 2400.0 * std::pow(2.0, 1.1 * u) * rng.between(0.94, 1.06);
    addBell(clip, at, hz, 0.035, 0.3 * (1.0 - 0.6 * u), kChimePartials);
  }
  return clip;
}

// Attention "hm-hmm?": two hummed notes, the second higher and bending up like a question.
Clip renderEvidenceScreen() {
  Clip clip(kEffectRate, 0.8);
  struct Note {
    double start, gate, hz, bend;
  };
  const Note notes[] = {{0.0, 0.17, midiToHz(67), 1.0}, {0.24, 0.34, midiToHz(72), 1.06}};
  for (const Note& n : notes) {
    const Adsr env{0.03, 0.12, 0.8, 0.12};
    Oscillator voice(clip.sampleRate), pure(clip.sampleRate);
    FormantFilter mouth(clip.sampleRate);
    const std::size_t first = clip.indexAt(n.start);
    const std::size_t count = clip.indexAt(env.end(n.gate));
    for (std::size_t i = 0; i < count; ++i) {
      const double t = clip.timeAt(i);
      const double hz = n.hz * (1.0 + (n.bend - 1.0) * smoothstep(0.5 * n.gate, n.gate + 0.1, t)) *
                        (1.0 + 0.006 * sineCycles(6.0 * t));
      const double hummed = mouth.process(voice.next(hz, Wave::Saw), vowels::kM);
      clip.add(first + i, env.at(t, n.gate) * (1.2 * hummed + 0.35 * pure.next(hz, Wave::Sine)));
    }
  }
  return clip;
}

// Light switch: a tiny click, then the clack of the rocker landing.
Clip renderLightSwitch() {
  Clip clip(kEffectRate, 0.2);
  Rng rng(0x11947);
  addClick(clip, rng, 0.008, 3400, 7.0, 0.005, 0.7);
  addClick(clip, rng, 0.075, 2300, 5.0, 0.008, 1.0);
  addThump(clip, 0.075, 260, 180, 0.01, 0.01, 0.25);
  return clip;
}

// Wheel ratchet: the pointer clicks over pegs as the wheel slows to a stop. The wheel turns with
// an ease-out over 4 s, so the clicks follow the same curve: rapid at first, sparse at the end.
Clip renderWheelSpin() {
  Clip clip(kEffectRate, 3.75);
  Rng rng(0x3EE1);
  const double totalDegrees = 1620.0;  // a typical landing: four and a half turns
  const double spinSeconds = 4.0;
  const double pegDegrees = 22.5;      // a peg at every section edge and mid-section
  for (double peg = pegDegrees; peg < totalDegrees; peg += pegDegrees) {
    // Invert angle(t) = total * (1 - (1 - t/T)^2) for the moment the peg passes the pointer.
    const double at = spinSeconds * (1.0 - std::sqrt(1.0 - peg / totalDegrees));
    if (at > clip.seconds() - 0.1) break;
    const double hz = 2700.0 * rng.between(0.96, 1.04);
    addClick(clip, rng, at, hz, 6.0, 0.006, rng.between(0.8, 1.0));
  }
  return clip;
}

}  // namespace synth
