#pragma once

#include "engine/qt/GraphicItem.h"

class QPainter;

namespace orvale {

/// The QML type `Flat`: the pictures below it drawn as one, at the pixels that it covers on the screen.
///
/// The software renderer paints, for every rectangle that it repaints, every picture under it, one over the other.
/// Where what lies under moving things stays still for long, as the board's frame and cells under its items do, one
/// picture of them all costs one copy a rectangle, and, when it has no see-through pixel, the renderer skips what
/// lies under it as well. It is drawn anew in the frame after something below it moves, scales, turns or changes its
/// look or visibility, or a picture its place or opacity, and after it itself changes its size or its scale on the
/// screen. A Node between it and its pictures should not fade, nor change its x and y.
class FlatItem : public GraphicItem {
    Q_OBJECT

public:
    explicit FlatItem(QQuickItem* parent = nullptr);
    ~FlatItem() override;

    Picture CurrentPicture(qreal resolution) override;

protected:
    void FollowScale() override { Redraw(); }

private:
    /// Paints the pictures below `item` in the order that the canvas draws them; `toPixels` maps the Flat's units to
    /// the pixels of its picture.
    void DrawBelow(QPainter& painter, const QQuickItem& item, const QTransform& toPixels, qreal opacity);
};

/// The nearest Flat above the item, which draws its picture; null when it draws its own.
FlatItem* FlatAbove(const QQuickItem& item);

/// A node's answer of FlatAbove, which holds until an item joins or leaves a parent or a Flat comes or goes: every
/// picture asks for it each time it moves or changes, and on a pulsing board that was a walk up to the root for every
/// spark in every frame.
struct FlatMemo {
    FlatItem* flat = nullptr;
    unsigned madeAt = 0;
};
FlatItem* FlatAbove(const QQuickItem& item, FlatMemo& memo);
/// An item has joined or left a parent, so the Flat above it and its descendants may be another.
void NoteParentChanged();

}  // namespace orvale
