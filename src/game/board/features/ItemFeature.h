#pragma once

#include "game/board/BoardServices.h"
#include "game/board/ItemFeatures.h"
#include "game/board/ItemSpawnInfo.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/design/DataItem.h"
#include "game/board/live/ItemContent.h"
#include "game/foundation/Coord.h"
#include "game/foundation/Enums.h"

#include <functional>
#include <optional>

namespace orvale {

class MergeBoardSlotController;
class MergeItemContentController;
struct MergeItemLocal;

/// One behaviour of a live item, with the hooks through which the item drives it.
class ItemFeature : public virtual IItemFeature {
public:
    explicit ItemFeature(ItemContent& item)
        : _item(item), _record(*item.ItemLocal()), _services(item.Board().Services()) {}

    /// The item has its cell, but no view yet.
    virtual void HandlerInitialize(const ItemSpawnInfo&) {}
    /// At the end of the item's first frame.
    virtual void HandlerLateInitialize() {}
    /// Each fixed step unless the item is stored; also with a whole absence, or with a booster's gift.
    virtual void HandlerProcess(double) {}
    virtual void HandlerLateProcess() {}
    /// The item is removed, or its board is closing.
    virtual void HandlerDispose() {}
    /// Follows HandlerDispose, only when the item is removed.
    virtual void HandlerItemRemoved() {}

protected:
    MergeItemContentController& Items() const { return _item.Board().ItemContentManager(); }
    const MergeBoardSlotController& Slots() const { return _item.Board().SlotManager(); }
    MergeBoardIdent BoardIdent() const { return _item.Board().BoardIdent(); }

    /// The saved state of a feature, which is created when the item first has that feature.
    template <class State>
    static State& Ensure(std::optional<State>& saved) {
        return saved ? *saved : saved.emplace();
    }

    /// Removes the item at the end of the frame and hands its cell to `fill`. Nothing happens if by
    /// then it is gone, or has no cell; it may ask again later.
    void ReplaceAtEndOfFrame(std::function<void(Coord)> fill);
    bool IsBeingReplaced() const { return _reservRemove; }

    ItemContent& _item;
    MergeItemLocal& _record;
    BoardServices& _services;

private:
    bool _reservRemove = false;
};

}  // namespace orvale
