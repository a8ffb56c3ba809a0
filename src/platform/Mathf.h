// The engine's scalar helpers, with the semantics game code expects of a 2D engine
// (Repeat and PingPong wrap negative values, Clamp01 saturates, Lerp clamps t).
#pragma once
#include <limits>
#include <algorithm>
#include <cmath>

namespace platform {

struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    // a + b held at the ends of int instead of wrapping: stocks and boosts read from a save can sit
    // anywhere in the range.
    static int SaturatingAdd(int a, int b) {
        int sum = 0;
        if (!__builtin_add_overflow(a, b, &sum)) return sum;
        return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    }
    static int SaturatingSub(int a, int b) {
        int diff = 0;
        if (!__builtin_sub_overflow(a, b, &diff)) return diff;
        return b < 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
    static float Repeat(float t, float length) {
        if (length <= 0) return 0;
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    static float PingPong(float t, float length) {
        if (length <= 0) return 0;
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }
    static bool Approximately(float a, float b) {
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8);
    }
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
    static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
};

}  // namespace platform
