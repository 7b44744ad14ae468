#pragma once
// Vowel colouring for the animal and voice clips: a buzzy source through three parallel
// band-passes at the vowel's formant frequencies. Vowels blend linearly, which is enough
// for "mi-a-ow" and a howl's "oo".

#include <array>

#include "filters.h"

namespace synth {

struct Formant {
  double hz;         // centre frequency
  double bandwidth;  // Hz
  double gain;       // linear
};

struct Vowel {
  std::array<Formant, 3> formants;
};

// Rough adult formants; the scream and the cat scale them up.
namespace vowels {
inline constexpr Vowel kA{{{{800, 110, 1.0}, {1200, 120, 0.6}, {2500, 160, 0.25}}}};
inline constexpr Vowel kE{{{{400, 70, 1.0}, {2000, 110, 0.5}, {2600, 160, 0.3}}}};
inline constexpr Vowel kI{{{{280, 60, 1.0}, {2250, 100, 0.4}, {2900, 160, 0.3}}}};
inline constexpr Vowel kO{{{{450, 80, 1.0}, {800, 90, 0.5}, {2830, 160, 0.12}}}};
inline constexpr Vowel kU{{{{325, 60, 1.0}, {700, 80, 0.3}, {2530, 160, 0.06}}}};
inline constexpr Vowel kM{{{{250, 60, 1.0}, {1100, 150, 0.12}, {2300, 200, 0.05}}}};  // hummed "mm"
}  // namespace vowels

// Blend of two vowels, t = 0 gives a, t = 1 gives b.
Vowel blend(const Vowel& a, const Vowel& b, double t);

// The same vowel with every formant frequency (and bandwidth) scaled, for smaller heads.
Vowel scaled(const Vowel& v, double factor);

class FormantFilter {
 public:
  explicit FormantFilter(int sampleRate);
  double process(double x, const Vowel& vowel);

 private:
  std::array<Biquad, 3> bands_;
};

}  // namespace synth
