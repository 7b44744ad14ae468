/*
 * Both Range overloads and value() draw from one function-local engine, so a seed replays the same
 * results as long as the draws come in the same order.
 */
#include "platform/engine/random.h"

namespace engine::Random {

std::mt19937_64& Engine() {
  static std::mt19937_64 engine(12345);
  return engine;
}

void InitState(uint64_t seed) { Engine().seed(seed); }

int Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(Engine());
}

float Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
  return d(Engine());
}

float value() { return Range(0.f, 1.f); }

}  // namespace engine::Random
