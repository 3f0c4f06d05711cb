#include "engine/qt/GraphicItem.h"

#include <QQuickWindow>

#include "engine/qt/NodeState.h"
#include "engine/qt/Stage.h"

namespace orvale {

GraphicItem::GraphicItem(QQuickItem* parent) : NodeItem(parent) { setFlag(ItemHasContents); }

void GraphicItem::LookChanged() {
    if (GetNode() && GetNode()->InWorld()) GetNode()->State().NotifyWorld();
    else update();
}

void GraphicItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    NodeItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) LookChanged();
}

QSGNode* GraphicItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // Hidden items cost no image until they are shown.
    const Node* node = GetNode();
    if (!node || node->InWorld() || !isVisible()) return SyncPictureNode(*window(), old, {});
    // Only enlargement counts: what is small now may be on its way to full size.
    const Vec2 scale = node->WorldScale();
    const float enlargement = std::clamp(std::max(std::abs(scale.x), std::abs(scale.y)), 1.f, 3.f);
    return SyncPictureNode(*window(), old, CurrentPicture(Stage::Current().Resolution() * enlargement));
}

void GraphicItem::itemChange(ItemChange change, const ItemChangeData& data) {
    NodeItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged && data.boolValue) update();
}

}  // namespace orvale
