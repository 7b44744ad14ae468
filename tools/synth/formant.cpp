/*
 * Gives a source a vowel's colour by summing three band-passes that are retuned on each sample, so
 * the vowel may change from one call to the next.
 */
#include "formant.h"

namespace synth {

Vowel blend(const Vowel& a, const Vowel& b, double t) {
  Vowel out = a;
  for (std::size_t i = 0; i < out.formants.size(); ++i) {
    const Formant& fa = a.formants[i];
    const Formant& fb = b.formants[i];
    out.formants[i] = {fa.hz + (fb.hz - fa.hz) * t, fa.bandwidth + (fb.bandwidth - fa.bandwidth) * t,
                       fa.gain + (fb.gain - fa.gain) * t};
  }
  return out;
}

Vowel scaled(const Vowel& v, double factor) {
  Vowel out = v;
  for (Formant& f : out.formants) {
    // Scaling both values leaves hz / bandwidth, and so each band's Q, unchanged.
    f.hz *= factor;
    f.bandwidth *= factor;
  }
  return out;
}

FormantFilter::FormantFilter(int sampleRate)
    : bands_{Biquad(sampleRate, Biquad::Kind::Bandpass, 800, 5), Biquad(sampleRate, Biquad::Kind::Bandpass, 1200, 8),
             Biquad(sampleRate, Biquad::Kind::Bandpass, 2500, 12)} {}

double FormantFilter::process(double x, const Vowel& vowel) {
  double sum = 0.0;
  for (std::size_t i = 0; i < bands_.size(); ++i) {
    const Formant& f = vowel.formants[i];
    // An 800 Hz formant 110 Hz wide gets a Q of about 7.3; bandwidth must not be zero.
    bands_[i].set(f.hz, f.hz / f.bandwidth);
    sum += f.gain * bands_[i].process(x);
  }
  return sum;
}

}  // namespace synth
