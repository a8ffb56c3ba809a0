// Random: the one seeded source of every random draw in the game (--seed makes runs repeatable).
#pragma once
#include <cstdint>

namespace platform {

class Random {
public:
    static void InitState(uint64_t seed);
    // [minInclusive, maxExclusive); an empty range yields minInclusive.
    static int Range(int minInclusive, int maxExclusive);
    // [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    static float Value();  // [0, 1]
};

}  // namespace platform
