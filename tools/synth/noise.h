#pragma once
// Seeded noise. Every recipe owns its generator with a fixed seed, so a re-render produces
// byte-identical files and a diff of assets/sounds means a recipe really changed.

#include <cstdint>

namespace synth {

class Rng {
 public:
  explicit Rng(std::uint64_t seed);
  std::uint64_t nextBits();
  double uniform();                            // [0, 1)
  double bipolar() { return 2.0 * uniform() - 1.0; }  // [-1, 1)
  double between(double low, double high) { return low + (high - low) * uniform(); }

 private:
  std::uint64_t state_;
};

// Pink (-3 dB/octave) noise from white, Paul Kellet's economy filter; roughly -1..1.
class PinkNoise {
 public:
  explicit PinkNoise(std::uint64_t seed) : rng_(seed) {}
  double next();

 private:
  Rng rng_;
  double b0_ = 0.0, b1_ = 0.0, b2_ = 0.0;
};

// Brown (-6 dB/octave) noise: leaky integrated white noise; roughly -1..1. Thunder, rumble.
class BrownNoise {
 public:
  explicit BrownNoise(std::uint64_t seed) : rng_(seed) {}
  double next();

 private:
  Rng rng_;
  double level_ = 0.0;
};

}  // namespace synth
