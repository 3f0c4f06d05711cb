/*
 * Turns a sprite's name and look into the picture that an item shows. Resolve looks the name up
 * and keeps its info, without which nothing is drawn. CurrentPicture then places a rectangle, has
 * Render fetch the image and cut off the unfilled part, and adds a silhouette during a flash.
 * WorkAhead requests the same library images beforehand, so both must pass LibraryImage equal
 * arguments.
 */
#include "engine/qt/SpriteItem.h"

#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>

#include "engine/core/Log.h"
#include "engine/qt/NodeState.h"
#include "engine/qt/SpriteLibrary.h"

namespace orvale {
namespace {

/// The part of `area` that a fill of that amount leaves undrawn.
QPainterPath Unfilled(const QRectF& area, const QString& mode, qreal amount) {
    QPainterPath path;
    const qreal across = area.width() * amount;
    const qreal down = area.height() * amount;
    if (mode.startsWith("radial")) {
        // Large enough that the arc lies wholly outside the area, so only the straight sides of
        // the wedge cut the picture.
        const qreal reach = area.width() + area.height();
        path.moveTo(area.center());
        // Angles start at the top and grow counter-clockwise: "radial" at 0.25 removes 270 degrees
        // that way, leaving the first quarter clockwise from the top.
        path.arcTo(area.adjusted(-reach, -reach, reach, reach), 90, (1 - amount) * (mode == "radial" ? 360 : -360));
    } else if (mode == "right") path.addRect(area.adjusted(0, 0, -across, 0));
    else if (mode == "top") path.addRect(area.adjusted(0, down, 0, 0));
    else if (mode == "bottom") path.addRect(area.adjusted(0, 0, 0, -down));
    else path.addRect(area.adjusted(across, 0, 0, 0));
    return path;
}

/// The library's image of the sprite for `rect`, before any fill: what copies of one sprite share.
QImage LibraryImage(const SpriteInfo& info, const QString& sprite, const QRectF& rect, qreal borderScale,
                    qreal resolution, const SpriteLook& look) {
    // The more stretched axis decides, so neither lacks pixels: a 100 by 50 sprite in 200 by 200
    // gives 4, not 2.
    const qreal stretch = std::max(rect.width() / info.size.x, rect.height() / info.size.y);
    return info.Sliced() ? SpriteLibrary::Sliced(sprite, rect.size(), borderScale, resolution, look)
                         : SpriteLibrary::Image(sprite, resolution * stretch, look);
}

}  // namespace

const ComponentType* SpriteItem::OwnComponent() const {
    static const ComponentType type = ComponentType::Of<Sprite>("Sprite");
    return &type;
}

void SpriteItem::Resolve() {
    const std::string name = _sprite.toStdString();
    _info = SpriteLibrary::Find(name);
    if (!_info && !name.empty()) Log::Error("There is no sprite named " + name + " (" + FileOf(qmlContext(this)) + ")");
    setImplicitSize(_info ? _info->size.x : 0, _info ? _info->size.y : 0);
    TakePivot();
    LookChanged();
}

void SpriteItem::TakePivot() {
    if (_info && (_spritePivot || (GetNode() && GetNode()->InWorld()))) SetPivot(ToQt(_info->pivot));
}

void SpriteItem::WorldChanged() {
    GraphicItem::WorldChanged();
    // A pivot moved off the centre is kept.
    if (Pivot() == QPointF(0.5, 0.5)) TakePivot();
}

QRectF SpriteItem::PaintedRect() const {
    QRectF rect({}, size());
    if (!_info || !_fit || _info->Sliced()) return rect;
    // A 100 by 50 sprite in an 80 by 80 item becomes 80 by 40, centred 20 below the top.
    QRectF fitted({}, QSizeF(_info->size.x, _info->size.y).scaled(size(), Qt::KeepAspectRatio));
    fitted.moveCenter(rect.center());
    return fitted;
}

QImage SpriteItem::Render(const QRectF& rect, qreal resolution, const SpriteLook& look) const {
    QImage image = LibraryImage(*_info, _sprite, rect, _borderScale, resolution, look);
    if (_fill < 1 && !image.isNull()) {
        // Painting detaches the image, so the library's shared pixels stay whole.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        painter.fillPath(Unfilled(image.rect(), _fillMode, _fill), Qt::black);
    }
    return image;
}

std::function<void()> SpriteItem::WorkAhead(qreal resolution) {
    const QRectF rect = PaintedRect();
    // Written this way round, the test also turns away a fill that is not a number.
    if (!_info || rect.isEmpty() || !(_fill > 0)) return {};
    // Everything is captured by value, so the work never touches the item, which may change
    // meanwhile.
    return [info = _info, sprite = _sprite, rect, borderScale = _borderScale, resolution, look = Look(),
            flash = _flash > 0]() mutable {
        LibraryImage(*info, sprite, rect, borderScale, resolution, look);
        look.silhouette = true;
        if (flash) LibraryImage(*info, sprite, rect, borderScale, resolution, look);
    };
}

// rgb() drops the colour's alpha, which CurrentPicture passes on as opacity, so a fade reuses the
// same library image.
SpriteLook SpriteItem::Look() const { return {.tint = _color.rgb(), .grey = _grey, .flipX = _flipX, .flipY = _flipY}; }

Picture SpriteItem::CurrentPicture(qreal resolution) {
    Picture picture{.rect = PaintedRect(), .opacity = _color.alphaF(), .flash = _flash};
    if (!_info || picture.rect.isEmpty() || !(_fill > 0)) return {};
    SpriteLook look = Look();
    picture.image = Render(picture.rect, resolution, look);
    if (_flash > 0) {
        look.silhouette = true;
        picture.silhouette = Render(picture.rect, resolution, look);
    }
    return picture;
}

}  // namespace orvale
