#pragma once

#include "engine/base/Enum.h"
#include "engine/core/Object.h"
#include "game/foundation/Coord.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"

#include <memory>

namespace orvale {

struct MergeItemLocal;

class IItemContent;

/// An item has come alive on the open board.
struct ItemSpawn {
    ORVALE_NESTED_ENUM(SpawnedFrom, Exist, UndoSale, ByMergeAdditional, FromCoord, ByConsumed, ByUnhidden, ByBubble,
                       ByMerge, ByStack, ByInventory, Unlock, TimerChange, FlowerFactory, Replace, ByWarehouse,
                       FarmFactory);

    ItemType itemType;
    SpawnedFrom spawnedFrom;
};

struct ItemRemove {};

/// An item has taken a cell.
struct ItemMove {};

struct ItemMerge {
    ItemType From;
    ItemType To;
    ItemType NewItem;
};

struct ItemStackPush {
    orvale::ItemType ItemType;
};

struct ItemStackPop {
    orvale::ItemType ItemType;
};

/// Sent before the new board is built, and with None when the last one has closed.
struct BoardChanged {
    MergeBoardIdent Ident;
};

/// Closes the open board.
struct ClearMissionGame {};

/// The city is being left for a board.
struct ClearLobby {};

struct ActivationBooster {
    Ref<IItemContent> Item;
};

struct ForceDirtyItemSelectIndicator {};

/// A collectable was tapped.
struct EffectItemActivation {
    orvale::ItemType ItemType;
    orvale::Coord Coord;
};

/// Shows or hides a hand that points the way to more room.
struct GuideHand {
    bool ShowValue;
    GuideHandType TargetType;
    int AnimationType = -1;
};

/// True when an item has gone into the inventory, false when one has left it.
struct ItemStored {
    bool Value;
};

/// An ad slot of the inventory has changed.
struct ItemInventoryInfoChanged {
    std::shared_ptr<MergeItemLocal> item;
};

// The course of a drag.
struct ItemBeginMove {};
struct ItemOnTheMove {};
struct ItemMoveRestore {};
struct ItemEndMove {};
struct ItemMoveTweenComplete {};

}  // namespace orvale
