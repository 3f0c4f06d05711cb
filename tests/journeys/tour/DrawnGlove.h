#pragma once

// How much of what a hand points at its glove lies on, as the glove is drawn.

#include "driver/Targets.h"
#include "engine/qt/SpriteLibrary.h"
#include "engine/scene/Node.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace orvale::HintsInSight {

/// A glove as it is drawn on the canvas: a point at each of its opaque pixels, the area that each stands for, and its
/// fingertip. The picture's soft shadow is no part of it.
struct DrawnGlove {
    std::vector<Vec2> points;
    float each = 0;
    Vec2 tip;
};

inline DrawnGlove Drawn(const Node& glove) {
    DrawnGlove drawn;
    drawn.tip = glove.Parent()->Position();
    const Ref<Sprite> sprite = glove.GetComponent<Sprite>();
    if (!sprite) return drawn;
    const QImage image =
        SpriteLibrary::Image(QString::fromStdString(sprite->SpriteName()), 1).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) return drawn;
    constexpr int Step = 2;
    const Rect local = glove.LocalRect();
    const Vec2 size = local.Size(), scale = glove.WorldScale();
    const float pixel = size.x / image.width();
    drawn.each = std::abs(Step * pixel * scale.x * Step * pixel * scale.y);
    for (int v = 0; v < image.height(); v += Step)
        for (int u = 0; u < image.width(); u += Step)
            if (qAlpha(image.pixel(u, v)) > 128)
                drawn.points.push_back(glove.TransformPoint({local.min.x + (u + 0.5f) * size.x / image.width(),
                                                             local.max.y - (v + 0.5f) * size.y / image.height()}));
    return drawn;
}

/// How far from the fingertip the finger may lie on what it points at: as far as its tip reaches over the edge, and the
/// width of the finger beside it.
inline constexpr float Fingertip = 44;

/// How much of `target` a glove's body, all of its drawing but the fingertip, lies on, in canvas units squared.
inline float BodyOn(const DrawnGlove& glove, const Rect& target) {
    float area = 0;
    for (const Vec2 point : glove.points)
        if (target.Contains(point) && (point - glove.tip).SqrMagnitude() > Fingertip * Fingertip) area += glove.each;
    return area;
}

/// What a glove's body may lie on of its target: a sliver along its edge.
inline float MostBodyOn(const Rect& target) {
    return std::max(120.f, 0.02f * std::abs(target.Size().x * target.Size().y));
}

/// How much of `rect` a glove as drawn lies on, its fingertip and all.
inline float DrawnOn(const DrawnGlove& glove, const Rect& rect) {
    float area = 0;
    for (const Vec2 point : glove.points)
        if (rect.Contains(point)) area += glove.each;
    return area;
}

}  // namespace orvale::HintsInSight
