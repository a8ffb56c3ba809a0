// Small value types of the engine's maths: vectors, rectangles and colours.
// Plain data with the usual operators; nothing here allocates or logs.
#pragma once
#include <cmath>
#include <cstdint>

namespace platform {

// A 2D point or offset that starts at zero. Equality compares the floats exactly, so results of
// arithmetic may differ by rounding where they look equal.
struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr bool operator==(const Vector2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
    // t is not clamped: 1.5 goes half the distance past b.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Deliberately not explicit: a Vector2 converts by itself wherever a Vector3 is expected, with
    // z = 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float len = d.Length();
        // Returning target itself avoids overshoot and rounding drift on the last step. The zero
        // test keeps the division below from being 0 / 0 when maxDelta is negative.
        if (len <= maxDelta || len == 0.0f) return target;
        // From (0, 0, 0) to (3, 4, 0) the length is 5; with maxDelta 2 the offset is scaled by
        // 0.4, giving (1.2, 1.6, 0).
        return current + d * (maxDelta / len);
    }
};

// Axis-aligned rectangle; y grows downwards in screen space, upwards in world space.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    // All four edges count as inside, so a point on the border shared by two touching rectangles
    // is in both.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
};

// Channels are floats with 1 as full intensity; they may leave 0..1 and are clamped only in Lerp's
// t and in Byte.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color Lerp(Color x, Color y, float t) {
        // Unlike the vector Lerps, t is held to 0..1, so the blend never runs past either colour.
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // "#rrggbb" or "#rrggbbaa"; anything else yields white and false.
    static bool FromHex(const char* text, Color& out);
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // This is transparent black: halfway from White() to it is a half-transparent grey, not a
    // half-transparent white.
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    uint8_t R8() const { return Byte(r); }
    uint8_t G8() const { return Byte(g); }
    uint8_t B8() const { return Byte(b); }
    uint8_t A8() const { return Byte(a); }
    // Clamping comes before the cast because 1.2 would give 306, which wraps to 50 in a byte.
    // Rounding instead of truncating returns the same byte that FromHex divided by 255; 0.5 gives
    // 127.5 and so 128.
    static uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround((v < 0 ? 0 : (v > 1 ? 1 : v)) * 255.0f)); }
};

}  // namespace platform
