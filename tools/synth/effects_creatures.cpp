// Voices and animals: a buzzy glottal source through moving formants, with pitch contours,
// vibrato and breath noise doing most of the characterisation.
#include <cmath>

#include "effects.h"
#include "envelope.h"
#include "filters.h"
#include "formant.h"
#include "noise.h"
#include "oscillator.h"

namespace synth {
namespace {

// Piecewise glide through (time, Hz) points, eased between them; flat past the ends.
template <std::size_t N>
double contour(const double (&points)[N][2], double t) {
  if (t <= points[0][0]) return points[0][1];
  for (std::size_t k = 1; k < N; ++k) {
    if (t <= points[k][0]) {
      const double u = smoothstep(points[k - 1][0], points[k][0], t);
      return points[k - 1][1] * std::pow(points[k][1] / points[k - 1][1], u);
    }
  }
  return points[N - 1][1];
}

}  // namespace

// Woman's scream: a high "aah" gliding up, held with a wide fast vibrato, breaking down at the end.
Clip renderWomanScream() {
  Clip clip(kEffectRate, 1.55);
  const double pitch[][2] = {{0.0, 620}, {0.22, 1040}, {1.05, 1120}, {1.5, 780}};
  Oscillator glottis(clip.sampleRate), edge(clip.sampleRate, 0.5);
  FormantFilter mouth(clip.sampleRate), breathMouth(clip.sampleRate);
  Rng rng(0x5C2EA);
  OnePole jitter(clip.sampleRate, 18);
  const Vowel shout = scaled(vowels::kA, 1.3);
  for (std::size_t i = 0; i < clip.size(); ++i) {
    const double t = clip.timeAt(i);
    const double vibrato = 1.0 + 0.028 * smoothstep(0.15, 0.45, t) * sineCycles(6.3 * t);
    const double hz = contour(pitch, t) * vibrato * (1.0 + 0.6 * jitter.lowpass(rng.bipolar()));
    const double source = glottis.next(hz, Wave::Saw) + 0.3 * edge.next(hz * 2.0, Wave::Square);
    const double voiced = mouth.process(source, shout);
    const double breath = breathMouth.process(rng.bipolar(), shout);
    const double level = smoothstep(0.0, 0.09, t) * (1.0 - smoothstep(1.2, 1.55, t)) * (0.9 + 0.1 * vibrato);
    clip.add(i, level * saturate(2.2 * voiced + 0.5 * breath));
  }
  return clip;
}

// Cat's meow: "mi-a-ow", the pitch rising then falling while the mouth opens and rounds.
Clip renderCat() {
  Clip clip(kEffectRate, 0.95);
  const double pitch[][2] = {{0.0, 470}, {0.3, 760}, {0.55, 680}, {0.9, 430}};
  const Vowel closed = scaled(vowels::kI, 1.45);
  const Vowel open = scaled(vowels::kA, 1.45);
  const Vowel round = scaled(vowels::kU, 1.45);
  Oscillator glottis(clip.sampleRate);
  OnePole soften(clip.sampleRate, 4200);
  FormantFilter mouth(clip.sampleRate);
  Rng rng(0xCA7);
  for (std::size_t i = 0; i < clip.size(); ++i) {
    const double t = clip.timeAt(i);
    const double hz = contour(pitch, t) * (1.0 + 0.012 * sineCycles(7.0 * t));
    const Vowel vowel = t < 0.35 ? blend(closed, open, smoothstep(0.05, 0.35, t))
                                 : blend(open, round, smoothstep(0.45, 0.85, t));
    const double source = soften.lowpass(glottis.next(hz, Wave::Saw)) + 0.05 * rng.bipolar();
    const double level = smoothstep(0.0, 0.08, t) * (1.0 - smoothstep(0.7, 0.95, t));
    clip.add(i, level * mouth.process(source, vowel));
  }
  return clip;
}

// Wolf's howl: a slow "oo" rising, a long wavering top, then a sinking end.
Clip renderWolf() {
  Clip clip(kEffectRate, 2.8);
  const double pitch[][2] = {{0.0, 290}, {0.75, 560}, {1.8, 600}, {2.7, 360}};
  Oscillator pure(clip.sampleRate), buzz(clip.sampleRate);
  FormantFilter mouth(clip.sampleRate);
  OnePole breathTone(clip.sampleRate, 1500);
  Rng rng(0x3017);
  for (std::size_t i = 0; i < clip.size(); ++i) {
    const double t = clip.timeAt(i);
    const double vibrato = 1.0 + 0.018 * smoothstep(0.5, 1.2, t) * sineCycles(5.0 * t);
    const double hz = contour(pitch, t) * vibrato;
    const double u = t / clip.seconds();
    const Vowel vowel = u < 0.5 ? blend(vowels::kU, vowels::kO, u * 2.0) : blend(vowels::kO, vowels::kU, u * 2.0 - 1.0);
    const double tone = pure.next(hz, Wave::Sine) + 0.8 * mouth.process(buzz.next(hz, Wave::Saw), vowel);
    const double breath = 0.05 * breathTone.lowpass(rng.bipolar());
    const double level = smoothstep(0.0, 0.35, t) * (1.0 - smoothstep(2.2, 2.8, t));
    clip.add(i, level * (tone + breath));
  }
  return clip;
}

// Bear's growl: a low rough tone with a sub-octave, fluttering fast and mixed with throaty noise.
Clip renderBear() {
  Clip clip(kEffectRate, 1.7);
  const double pitch[][2] = {{0.0, 72}, {0.55, 98}, {1.1, 88}, {1.6, 66}};
  Oscillator glottis(clip.sampleRate), sub(clip.sampleRate), flutter(clip.sampleRate);
  FormantFilter mouth(clip.sampleRate);
  Biquad throat(clip.sampleRate, Biquad::Kind::Lowpass, 900, 0.7);
  Rng rng(0xBEA2);
  OnePole wander(clip.sampleRate, 12);
  const Vowel first = scaled(vowels::kO, 0.8);
  const Vowel second = scaled(vowels::kA, 0.8);
  for (std::size_t i = 0; i < clip.size(); ++i) {
    const double t = clip.timeAt(i);
    const double hz = contour(pitch, t) * (1.0 + 2.0 * wander.lowpass(rng.bipolar()));
    // Roughness: the level flutters at about 27 Hz, unevenly.
    const double rough = 0.55 + 0.45 * flutter.next(27.0 + 6.0 * sineCycles(1.3 * t), Wave::Triangle);
    const double source = glottis.next(hz, Wave::Saw) + 0.6 * sub.next(hz * 0.5, Wave::Sine);
    const double voiced = mouth.process(source, blend(first, second, smoothstep(0.2, 1.2, t)));
    const double noise = throat.process(rng.bipolar());
    const double level = smoothstep(0.0, 0.22, t) * (1.0 - smoothstep(1.25, 1.7, t));
    clip.add(i, level * saturate(3.0 * rough * (voiced + 0.5 * noise)));
  }
  return clip;
}

}  // namespace synth
