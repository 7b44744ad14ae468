/*
 * Generates one waveform sample per call from a phase kept in cycles, reading the phase first and
 * advancing it afterwards.
 */
#include "oscillator.h"

#include <cmath>
#include <numbers>

namespace synth {
namespace {

// Smooths the step of a discontinuous waveform over one sample on each side of it.
double polyBlep(double t, double dt) {
  if (dt <= 0.0) return 0.0;
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    // Just before the wrap t runs from -1 to 0 and the result rises from 0 to 1; just after it,
    // the branch above climbs from -1 back to 0.
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

double sineCycles(double cycles) { return std::sin(2.0 * std::numbers::pi * cycles); }

Oscillator::Oscillator(int sampleRate, double startPhase)
    : phase_(startPhase - std::floor(startPhase)), secondsPerSample_(1.0 / sampleRate) {}

double Oscillator::next(double hz, Wave wave, double pulseWidth) {
  const double dt = std::fabs(hz) * secondsPerSample_;
  double value = 0.0;
  switch (wave) {
    case Wave::Sine:
      value = sineCycles(phase_);
      break;
    case Wave::Triangle:
      value = phase_ < 0.5 ? 4.0 * phase_ - 1.0 : 3.0 - 4.0 * phase_;
      break;
    case Wave::Saw:
      value = 2.0 * phase_ - 1.0 - polyBlep(phase_, dt);
      break;
    case Wave::Square: {
      value = phase_ < pulseWidth ? 1.0 : -1.0;
      value += polyBlep(phase_, dt);
      // Shifts the phase so the falling edge lands on 0: with pulseWidth 0.25, phase 0.25 gives
      // 1.0, which floor wraps to 0.
      double falling = phase_ + 1.0 - pulseWidth;
      falling -= std::floor(falling);
      value -= polyBlep(falling, dt);
      break;
    }
  }
  phase_ += dt;
  phase_ -= std::floor(phase_);
  return value;
}

}  // namespace synth
