#pragma once

#include "engine/qt/GraphicItem.h"

namespace orvale {

struct SpriteInfo;
struct SpriteLook;

/// The QML type `Sprite`; see the component of that name.
class SpriteItem : public GraphicItem {
    Q_OBJECT
    ORVALE_PROPERTY(QString, sprite, SpriteName, {}, Resolve())
    ORVALE_PROPERTY(QColor, color, Tint, Qt::white, LookChanged())
    ORVALE_PROPERTY(bool, grey, Grey, false, LookChanged())
    ORVALE_PROPERTY(qreal, flash, Flash, 0, LookChanged())
    ORVALE_PROPERTY(bool, flipX, FlipX, false, LookChanged())
    ORVALE_PROPERTY(bool, flipY, FlipY, false, LookChanged())
    ORVALE_PROPERTY(bool, fit, Fit, true, LookChanged())
    ORVALE_PROPERTY(qreal, borderScale, BorderScale, 1, LookChanged())
    ORVALE_PROPERTY(qreal, fill, Fill, 1, LookChanged())
    ORVALE_PROPERTY(QString, fillMode, FillMode, QStringLiteral("left"), LookChanged())
    /// Takes the sprite's own pivot, as sprites in a world always do.
    ORVALE_PROPERTY(bool, spritePivot, SpritePivot, false, TakePivot())

public:
    using GraphicItem::GraphicItem;

    /// Null without a sprite.
    const SpriteInfo* Info() const { return _info; }
    /// The part of the item that the picture covers.
    QRectF PaintedRect() const;
    Picture CurrentPicture(qreal resolution) override;
    std::function<void()> WorkAhead(qreal resolution) override;
    const ComponentType* OwnComponent() const override;

protected:
    void WorldChanged() override;

private:
    void Resolve();
    void TakePivot();
    SpriteLook Look() const;
    QImage Render(const QRectF& rect, qreal resolution, const SpriteLook& look) const;

    const SpriteInfo* _info = nullptr;
};

}  // namespace orvale
