/*
 * Converts text, points, sizes and colours inline between engine and Qt types, and declares the
 * pair for whole values.
 */
#pragma once

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QVariant>

#include "engine/scene/Value.h"

namespace orvale {

inline QString ToQt(std::string_view text) {
    // The length is passed because a string_view need not end in a null.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline QPointF ToQt(Vec2 point) { return {point.x, point.y}; }
// Narrows to float, so a coordinate such as 0.1 does not come back exactly equal.
inline Vec2 ToVec2(QPointF point) { return {static_cast<float>(point.x()), static_cast<float>(point.y())}; }
inline Vec2 ToVec2(QSizeF size) { return {static_cast<float>(size.width()), static_cast<float>(size.height())}; }
inline QColor ToQt(Color color) {
    return QColor::fromRgbF(Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a));
}
inline Color ToColor(const QColor& color) { return {color.redF(), color.greenF(), color.blueF(), color.alphaF()}; }

QVariant ToVariant(const Value& value);
Value ToValue(const QVariant& variant);

}  // namespace orvale
