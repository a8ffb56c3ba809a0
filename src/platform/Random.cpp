/*
 * Draws from one function-local Mersenne Twister that starts from a fixed seed until InitState
 * reseeds it, so adding or reordering draws shifts later results.
 */
#include "platform/Random.h"

#include <random>

namespace platform {
namespace {
std::mt19937_64& Generator() {
    static std::mt19937_64 generator(0x5eed);
    return generator;
}
}  // namespace

void Random::InitState(uint64_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    std::uniform_real_distribution<float> dist(minInclusive, maxInclusive);
    return dist(Generator());
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace platform
