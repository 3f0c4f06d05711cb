#pragma once

#include "engine/core/Object.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/foundation/Coord.h"
#include "game/foundation/Enums.h"

namespace orvale {

class Node;

/// Why and where an item is coming alive. Valid only during the call that hands it over.
struct ItemSpawnInfo {
    ItemLocalPtr ItemLocal;
    orvale::Coord Coord = Coord::Invalid;
    ItemSpawnType SpawnType = ItemSpawnType::Exist;
    /// For Coord: the cell that it comes out of.
    orvale::Coord FromCoord = Coord::Invalid;
    /// For Merge: the dragged item and its target. Null when a developer's tool made the item.
    ItemLocalPtr From = nullptr;
    ItemLocalPtr To = nullptr;
    /// For FlowerFactory and FarmFactory: the view that it comes out of.
    Ref<Node> Factory = nullptr;
};

}  // namespace orvale
