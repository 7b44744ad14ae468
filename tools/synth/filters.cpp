/*
 * Filters a signal one sample at a time, feeding part of each result back through stored state.
 * One object therefore serves one stream, fed in order. Retuning replaces the coefficients but
 * keeps that state, so a sweep continues without restarting the filter.
 */
#include "filters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

OnePole::OnePole(int sampleRate, double cutoffHz) : sampleRate_(sampleRate) { setCutoff(cutoffHz); }

void OnePole::setCutoff(double hz) {
  const double clamped = std::clamp(hz, 1.0, 0.49 * sampleRate_);
  // a_ stays between 0 and 1 (about 0.95 at the upper clamp), so y_ moves towards the input
  // without overshooting it.
  a_ = 1.0 - std::exp(-2.0 * std::numbers::pi * clamped / sampleRate_);
}

double OnePole::lowpass(double x) {
  y_ += a_ * (x - y_);
  return y_;
}

Biquad::Biquad(int sampleRate, Kind kind, double hz, double q) : sampleRate_(sampleRate), kind_(kind) {
  set(hz, q);
}

void Biquad::set(double hz, double q) {
  // Keep the centre below Nyquist and Q positive, or the filter blows up.
  const double f = std::clamp(hz, 10.0, 0.45 * sampleRate_);
  const double w = 2.0 * std::numbers::pi * f / sampleRate_;
  const double cosw = std::cos(w);
  const double alpha = std::sin(w) / (2.0 * std::max(q, 0.05));
  const double a0 = 1.0 + alpha;
  switch (kind_) {
    case Kind::Lowpass:
      b0_ = (1.0 - cosw) / 2.0;
      b1_ = 1.0 - cosw;
      b2_ = b0_;
      break;
    case Kind::Highpass:
      b0_ = (1.0 + cosw) / 2.0;
      b1_ = -(1.0 + cosw);
      b2_ = b0_;
      break;
    case Kind::Bandpass:  // 0 dB peak gain
      b0_ = alpha;
      b1_ = 0.0;
      b2_ = -alpha;
      break;
  }
  // Scaling by a0 here spares process() a division per sample.
  b0_ /= a0;
  b1_ /= a0;
  b2_ /= a0;
  a1_ = -2.0 * cosw / a0;
  a2_ = (1.0 - alpha) / a0;
}

double Biquad::process(double x) {
  const double y = b0_ * x + z1_;
  // z1_ needs the previous z2_, so it must be updated before the next line overwrites it.
  z1_ = b1_ * x - a1_ * y + z2_;
  z2_ = b2_ * x - a2_ * y;
  return y;
}

double saturate(double x) { return std::tanh(x); }

}  // namespace synth
