#pragma once
// Simple filters. Coefficients may be changed every sample (sweeps, wandering wind);
// the biquad is in transposed direct form II, which tolerates that well.

namespace synth {

// One-pole low-pass; highpass() gives the complementary high-pass of the same input.
class OnePole {
 public:
  OnePole(int sampleRate, double cutoffHz);
  void setCutoff(double hz);
  double lowpass(double x);
  double highpass(double x) { return x - lowpass(x); }

 private:
  int sampleRate_;
  double a_ = 0.0;
  double y_ = 0.0;
};

// Second-order filter with the usual cookbook shapes.
class Biquad {
 public:
  enum class Kind { Lowpass, Highpass, Bandpass };

  Biquad(int sampleRate, Kind kind, double hz, double q);
  // Recomputes coefficients; cheap enough to call every sample.
  void set(double hz, double q);
  double process(double x);

 private:
  int sampleRate_;
  Kind kind_;
  double b0_ = 0.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
  double z1_ = 0.0, z2_ = 0.0;
};

// Soft saturation for grit (growl, crunch); unity slope at 0.
double saturate(double x);

}  // namespace synth
