#pragma once

#include <QHash>
#include <QPointer>

#include "engine/scene/Lifecycle.h"
#include "engine/scene/PointerRouter.h"
#include "engine/scene/SceneDirector.h"

namespace orvale {

class BoxItem;

/// The scene tree of the running application and everything that keeps it going.
class Stage : public Object {
public:
    /// Builds the canvas inside the window's root item.
    explicit Stage(QQuickItem& surface);
    ~Stage() override;

    static bool Exists();
    /// Throws when there is no application.
    static Stage& Current();

    void FitTo(Vec2 windowSize, float devicePixelRatio);
    /// Screen pixels to one canvas unit.
    float Resolution() const { return pixelsPerUnit * _devicePixelRatio; }

    /// Tells the node's layout, if it is one, that its children have changed.
    void ChildrenChanged(Node* parent);
    void RequestLayout(BoxItem& box);
    void FlushLayouts();
    /// Gives nodes to the items that Repeaters and Loaders have made since the last call.
    void AdoptNewItems();
    void DeleteItems(const std::vector<Node*>& dead);
    /// Once `count` nodes and their items have been deleted.
    void NodesFreed(size_t count);
    /// Bindings to an item complain while it is being deleted, which is no fault of theirs.
    bool IsDeletingItems() const { return _deletingItems; }

    QHash<const QQuickItem*, Node*> nodes;
    std::vector<Ref<Node>> grown;
    Lifecycle lifecycle;
    PointerRouter pointer;
    std::unique_ptr<SceneDirector> scenes;

    Node* canvas = nullptr;
    float pixelsPerUnit = 1;
    Subject<Vec2> resized;

private:
    void EndFrame();

    std::vector<QPointer<BoxItem>> _pendingLayouts;
    float _devicePixelRatio = 1;
    bool _flushing = false;
    bool _deletingItems = false;
};

}  // namespace orvale
