#pragma once

#include "engine/core/Math.h"

namespace orvale {

/// A 2D transform: a point (x, y) goes to `origin + xAxis * x + yAxis * y`.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then rotates anticlockwise by `degrees`, then moves.
    static Affine Of(Vec2 position, float degrees, Vec2 scale);

    Vec2 MapVector(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
    Vec2 Map(Vec2 point) const { return origin + MapVector(point); }
    /// The upright rectangle around the mapped corners.
    Rect Map(const Rect& rect) const;

    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// A transform that has collapsed to a line or a point only has its move undone.
    Affine Inverse() const;

    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {MapVector(inner.xAxis), MapVector(inner.yAxis), Map(inner.origin)};
    }
};

}  // namespace orvale
