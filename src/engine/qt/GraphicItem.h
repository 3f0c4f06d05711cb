#pragma once

#include <QImage>

#include "engine/qt/NodeItem.h"

namespace orvale {

/// What a sprite or a label looks like just now.
struct Picture {
    /// Premultiplied and shared: an unchanged look keeps its `cacheKey()`. Null when there is nothing to draw.
    QImage image;
    /// Where it goes in the item's own coordinates (y down from its top-left corner).
    QRectF rect;
    qreal opacity = 1;
    /// Drawn over the image with the opacity `flash`.
    QImage silhouette;
    qreal flash = 0;
};

/// An item that is one picture. On the canvas it draws itself; in a world the root collects the pictures.
class GraphicItem : public NodeItem {
    Q_OBJECT

public:
    explicit GraphicItem(QQuickItem* parent = nullptr);

    /// `resolution` is the screen pixels that one unit of the item covers.
    virtual Picture CurrentPicture(qreal resolution) = 0;

    /// Makes or updates the scene-graph node of a picture; deletes `old` and gives null for an empty one.
    static QSGNode* SyncPictureNode(QQuickWindow& window, QSGNode* old, const Picture& picture);

protected:
    void LookChanged();
    void WorldChanged() override { update(); }
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
};

}  // namespace orvale
