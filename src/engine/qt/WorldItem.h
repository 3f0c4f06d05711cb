#pragma once

#include <unordered_set>

#include "engine/qt/NodeItem.h"

namespace orvale {

/// The QML type `World`; see the component of that name. Qt's own z only orders siblings, so this item
/// draws all the pictures below it itself, as one sorted list.
class WorldItem : public NodeItem {
    Q_OBJECT

public:
    explicit WorldItem(QQuickItem* parent = nullptr);

    const ComponentType* OwnComponent() const override;
    bool IsWorldRoot() const override { return true; }
    void WorldNodeChanged(Node& node) override;
    void WorldLookChanged(Node& node) override;
    void FollowScale() override;

    /// How many tiles of the ground every world has drawn since the start: what a still view costs.
    static int64_t TilesDrawn();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    /// Only compared, never followed: a node may be gone by the next frame.
    std::unordered_set<const Node*> _changed;
    /// Those of them whose look changed, not only their place.
    std::unordered_set<const Node*> _lookChanged;
    /// Whether one of them has left the world, and may be gone.
    bool _left = false;
    /// Whether something above it may have scaled or turned it.
    bool _followScale = false;
};

}  // namespace orvale
