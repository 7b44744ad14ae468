#pragma once
// Phase-accumulating oscillator. Frequency is given per sample, so glides, vibrato and FM
// are just a changing argument. Saw and square use PolyBLEP corrections, which keeps bright
// tones (horn, buzz) from aliasing into grit at 22 kHz.

namespace synth {

enum class Wave { Sine, Triangle, Saw, Square };

class Oscillator {
 public:
  explicit Oscillator(int sampleRate, double startPhase = 0.0);

  // Returns the current sample and advances by one sample at `hz`.
  // `pulseWidth` (0..1) is the high fraction of a square cycle.
  double next(double hz, Wave wave, double pulseWidth = 0.5);

  // Phase in cycles, 0..1.
  double phase() const { return phase_; }

 private:
  double phase_;
  double secondsPerSample_;
};

// Sine of a phase given in cycles (1.0 = one full turn).
double sineCycles(double cycles);

}  // namespace synth
