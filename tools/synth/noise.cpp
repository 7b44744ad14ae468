/*
 * Produces white noise from a 64-bit xorshift state, which the pink and brown generators filter
 * one sample per call.
 */
#include "noise.h"

namespace synth {

// Zero would stay zero through every shift and xor, so a zero seed is swapped for a nonzero
// constant.
Rng::Rng(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}

std::uint64_t Rng::nextBits() {
  // xorshift64*: tiny, fast and plenty for audio noise.
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return state_ * 0x2545F4914F6CDD1Dull;
}

double Rng::uniform() { return static_cast<double>(nextBits() >> 11) * (1.0 / 9007199254740992.0); }

double PinkNoise::next() {
  const double white = rng_.bipolar();
  b0_ = 0.99765 * b0_ + white * 0.0990460;
  b1_ = 0.96300 * b1_ + white * 0.2965164;
  b2_ = 0.57000 * b2_ + white * 1.0526913;
  return (b0_ + b1_ + b2_ + white * 0.1848) * 0.2;
}

double BrownNoise::next() {
  level_ = 0.998 * level_ + 0.06 * rng_.bipolar();
  return level_ * 1.2;
}

}  // namespace synth
