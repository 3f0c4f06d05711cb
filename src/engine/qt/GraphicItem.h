#pragma once

#include "engine/qt/NodeItem.h"
#include "engine/qt/PictureNode.h"

namespace orvale {

/// An item that is one picture. On the canvas it draws itself; in a world the root collects the pictures.
class GraphicItem : public NodeItem {
    Q_OBJECT

public:
    explicit GraphicItem(QQuickItem* parent = nullptr);

    /// `resolution` is the screen pixels that one unit of the item covers.
    virtual Picture CurrentPicture(qreal resolution) = 0;

protected:
    void LookChanged();
    void WorldChanged() override { update(); }
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
};

}  // namespace orvale
