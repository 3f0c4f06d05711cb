#pragma once

#include "engine/core/Reactive.h"
#include "game/board_view/DropZone.h"

namespace orvale {

/// Drags an item's view with the finger and hands it to what it is dropped on. Whatever that
/// decides, the item ends on a cell or in the inventory.
class FacadeDragAndDrop {
public:
    explicit FacadeDragAndDrop(ItemFacade& view) : _view(view) {}

    /// For as long as the view shows its present item.
    void Listen();
    /// Forgets a drag that is under way, and leaves the view where it is.
    void Cancel();
    const ReactiveProperty<bool>& Dragged() const { return _dragged; }

private:
    bool CanMove() const;
    void Begin(const PointerEvent& event);
    void Follow();
    void End(const PointerEvent& event);
    void Hover(Ref<DropZone> target);
    Ref<DropZone> GetRaycastTarget(Vec2 pointer) const;
    bool OnEndDragAndDrop(Ref<DropZone> target);
    void GoHome();

    ItemFacade& _view;
    ReactiveProperty<bool> _dragged;
    Subscription _following;
    Vec2 _pointer;
    Ref<DropZone> _hovered;
    /// Where the view of a stored item was in the strip.
    Ref<Node> _homeParent;
    int _homeIndex = 0;
    Vec2 _homeScale;
};

}  // namespace orvale
