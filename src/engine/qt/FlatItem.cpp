#include "engine/qt/FlatItem.h"

#include <QPainter>
#include <QQuickWindow>

#include <algorithm>
#include <vector>

namespace orvale {
namespace {

bool IsOpaque(const QImage& image) {
    const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()), image.sizeInBytes() / sizeof(QRgb));
    return std::ranges::all_of(pixels, [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

/// Rounded up, as the scene graph's copies at their size on the screen are, so that pictures that meet leave no gap.
QSize Covered(QSizeF size) {
    constexpr qreal Slack = 0.01;
    return QSize(qCeil(size.width() - Slack), qCeil(size.height() - Slack)).expandedTo({1, 1});
}

QImage Fitted(const QImage& image, QSize size) {
    return image.size() == size ? image : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

/// The Flats that exist, a handful at most: every picture asks for the one above it each time it moves or changes,
/// and a look through these is cheaper than asking each of its ancestors for its type.
std::vector<const QQuickItem*>& Flats() {
    static std::vector<const QQuickItem*> flats;
    return flats;
}

/// Counts the changes of parent and of the Flats; a memo made at another count is stale.
unsigned ancestry = 1;

}  // namespace

FlatItem::FlatItem(QQuickItem* parent) : GraphicItem(parent) {
    Flats().push_back(this);
    NoteParentChanged();
}

FlatItem::~FlatItem() {
    std::erase(Flats(), this);
    NoteParentChanged();
}

void FlatItem::DrawBelow(QPainter& painter, const QQuickItem& item, const QTransform& toPixels, qreal opacity) {
    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, std::less(), &QQuickItem::z);
    for (QQuickItem* child : children) {
        const qreal seen = opacity * child->opacity();
        if (!child->isVisible() || !(seen > 0)) continue;
        bool invertible = false;
        const QTransform transform = child->itemTransform(this, &invertible) * toPixels;
        if (auto* graphic = qobject_cast<GraphicItem*>(child); graphic && invertible) {
            const Picture picture = graphic->CurrentPicture(graphic->PaintResolution());
            const auto draw = [&](const QImage& image, qreal imageOpacity) {
                if (image.isNull() || !(imageOpacity > 0)) return;
                painter.setOpacity(seen * imageOpacity);
                // An upright one as the canvas draws it on its own: resampled once to the pixels it covers and
                // copied to the nearest pixel.
                const QRectF target = transform.mapRect(picture.rect);
                if (transform.m12() == 0 && transform.m21() == 0 && transform.m11() > 0 && transform.m22() > 0) {
                    painter.setTransform({});
                    painter.drawImage(target.topLeft().toPoint(), Fitted(image, Covered(target.size())));
                } else {
                    painter.setTransform(transform);
                    painter.drawImage(picture.rect, image);
                }
            };
            draw(picture.image, picture.opacity);
            draw(picture.silhouette, picture.flash);
        }
        // A Flat within draws what is below it.
        if (!qobject_cast<FlatItem*>(child)) DrawBelow(painter, *child, toPixels, seen);
    }
}

FlatItem* FlatAbove(const QQuickItem& item) {
    const std::vector<const QQuickItem*>& flats = Flats();
    if (flats.empty()) return nullptr;
    for (QQuickItem* above = item.parentItem(); above; above = above->parentItem())
        if (std::ranges::find(flats, above) != flats.end()) return static_cast<FlatItem*>(above);
    return nullptr;
}

FlatItem* FlatAbove(const QQuickItem& item, FlatMemo& memo) {
    if (Flats().empty()) return nullptr;
    if (memo.madeAt != ancestry) memo = {FlatAbove(item), ancestry};
    return memo.flat;
}

void NoteParentChanged() { ++ancestry; }

Picture FlatItem::CurrentPicture(qreal) {
    // The same pixels as the scene graph's copy at its size on the screen, so that it is drawn unfiltered.
    const QRectF rect = boundingRect();
    const QRectF onScreen = mapRectToScene(rect);
    const qreal pixelRatio = window() ? window()->devicePixelRatio() : 1;
    const QSizeF scale(onScreen.width() / rect.width() * pixelRatio, onScreen.height() / rect.height() * pixelRatio);
    if (rect.isEmpty() || scale.isEmpty()) return {};
    const QSize pixels = Covered({rect.width() * scale.width(), rect.height() * scale.height()});

    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Its pictures fall on the pixels that they would cover on their own, wherever it stands.
    const QPointF origin = onScreen.topLeft() * pixelRatio;
    const QPointF shift = origin - origin.toPoint();
    DrawBelow(painter, *this,
              QTransform::fromScale(scale.width(), scale.height()) * QTransform::fromTranslate(shift.x(), shift.y()),
              1);
    painter.end();
    // One without a see-through pixel hides what lies under it from the renderer.
    if (IsOpaque(image)) image.reinterpretAsFormat(QImage::Format_RGB32);
    // It is copied to the whole pixels that its corner rounds to, and says so: the renderer lets a picture hide what
    // lies under it only where its edges fall on whole pixels.
    return {.image = std::move(image),
            .rect = rect.translated(-shift.x() / scale.width(), -shift.y() / scale.height())};
}

}  // namespace orvale
