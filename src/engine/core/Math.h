/*
 * Small value types for points, boxes and colours, with the blending and easing functions that
 * motion is built from. They hold no shared state; SmoothDamp alone writes to an argument, the
 * velocity its caller keeps between steps.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <string_view>

namespace orvale {

inline constexpr float Pi = 3.14159265358979f;

/// A point, size or direction. The y axis points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // A zero vector stays zero instead of dividing by its length.
    Vec2 Normalized() const { return SqrMagnitude() > 0 ? *this / Magnitude() : Vec2{}; }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
};

/// An axis-aligned box from its lower left to its upper right corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    // A centre of (5, 5) and a size of (4, 2) give the box from (3, 4) to (7, 6).
    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    // The edges count as inside, and in Overlaps boxes that only touch overlap.
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    // Expects `min` not above `max`; in an inverted box `max` wins.
    constexpr Vec2 Clamp(Vec2 p) const {
        return {std::min(std::max(p.x, min.x), max.x), std::min(std::max(p.y, min.y), max.y)};
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// Red, green, blue and alpha, each from 0 to 1.
struct Color {
    // The defaults make opaque white, which White() relies on.
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Grey(float level) { return {level, level, level}; }
    // Takes 0xRRGGBB and leaves alpha at 1: 0xFF8000 gives 1, about 0.5, and 0. Bits above the
    // lowest 24 are ignored.
    static constexpr Color Rgb(unsigned rgb) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Magnitude(); }

/// Not clamped: `t` outside 0 to 1 overshoots.
constexpr float Lerp(float a, float b, float t) { return a * (1 - t) + b * t; }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
constexpr Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// Lands exactly on `to` once it is within reach, so repeated steps don't swing around it. From (0,
// 0) to (10, 0) with 3 gives (3, 0); from (8, 0) it gives (10, 0).
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
    return Distance(from, to) <= maxDistance ? to : from + (to - from).Normalized() * maxDistance;
}

/// One step of a critically damped spring that reaches `to` in about `smoothTime`. T is float or Vec2.
template <class T>
T SmoothDamp(T from, T to, T& velocity, float smoothTime, float deltaTime) {
    // The floor keeps a zero or negative `smoothTime` from dividing by zero; such a spring all but
    // jumps to the target.
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-omega * deltaTime);
    // This is the exact solution of the spring and not an approximation, so for a resting target,
    // many short frames end where one long frame does, up to rounding. From 1 to 0 at rest, with
    // `smoothTime` 1 and `deltaTime` 0.5, omega is 2, decay about 0.368 and push 1: the result is
    // about 0.736 and the velocity about -0.736.
    const T push = (velocity + (from - to) * omega) * deltaTime;
    // The caller must pass the same velocity back at the next step, or the motion loses its
    // momentum.
    velocity = (velocity - push * omega) * decay;
    return to + (from - to + push) * decay;
}

}  // namespace orvale
