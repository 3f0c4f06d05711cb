/*
 * Builds, inverts and applies 2D transforms held as two axis vectors and an origin.
 */
#include "engine/scene/Affine.h"

namespace orvale {

Affine Affine::Of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(degrees * Pi / 180);
    const float cosine = std::cos(degrees * Pi / 180);
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Rect Affine::Map(const Rect& rect) const {
    const Vec2 across = xAxis * rect.Size().x;
    const Vec2 up = yAxis * rect.Size().y;
    // Absolute values add up both sides' reach, so a 2 x 2 square turned 45 degrees gives about
    // 2.83 x 2.83.
    return Rect::Around(Map(rect.Center()), {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

Affine Affine::Inverse() const {
    Affine inverse;
    if (const float determinant = Determinant(); determinant != 0) {
        inverse.xAxis = Vec2{yAxis.y, -xAxis.y} / determinant;
        inverse.yAxis = Vec2{-yAxis.x, xAxis.x} / determinant;
    }
    // Uses the axes set above, still the identity when the determinant is 0.
    inverse.origin = -inverse.MapVector(origin);
    return inverse;
}

}  // namespace orvale
