// The one source of random draws; seeded (--seed N) so that any run can be replayed.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

namespace Random {
void InitState(uint64_t seed);
int Range(int minInclusive, int maxExclusive);   // uniform, lowest included, highest excluded
float Range(float minInclusive, float maxInclusive);
float value();                                    // 0..1
std::mt19937_64& Engine();
}  // namespace Random

}  // namespace engine
