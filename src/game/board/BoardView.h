#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/board/IItemContent.h"
#include "game/board/ItemSpawnInfo.h"
#include "game/foundation/Coord.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"

namespace orvale {

class Node;

class IItemContent;
struct ItemSpawnInfo;

// What the board's rules ask of the board screen. The screen binds these in the scene's container;
// where nothing is bound, as in rule tests, the board plays unseen.

/// The view of one live item.
class IMergeItemFacade {
public:
    virtual ~IMergeItemFacade() = default;

    virtual Ref<Node> ViewRect() const = 0;
    /// Leaps to a cell from wherever it is, also out of the inventory strip.
    virtual void JumpMove(Coord cell) = 0;
    /// Ends a move that is under way, without sending the view back to the board's item layer.
    virtual void StopMove() = 0;
    /// Its item is going: let go of it and return to the pool.
    virtual void Dispose() = 0;
};

class IItemFacadeFactory {
public:
    virtual ~IItemFacadeFactory() = default;

    /// The item already has its cell and all its features.
    virtual Ref<IMergeItemFacade> Create(IItemContent& item, const ItemSpawnInfo& spawnInfo) = 0;
};

/// The cells on screen.
class IBoardSlotController {
public:
    virtual ~IBoardSlotController() = default;

    /// The world position of an item that rests on the cell.
    virtual Vec2 GetPosition(Coord cell) const = 0;
    /// Lays the cells out for this many usable rows, before it returns.
    virtual void SetRow(int rows, MergeBoardIdent board) = 0;
};

class IBoardEffectController {
public:
    virtual ~IBoardEffectController() = default;

    virtual void Spawn(PrefabType prefabType, Coord cell) = 0;
    /// The dragged item of a merge shrinking into its target.
    virtual void MergeOutEffect(ItemType type, Vec2 fromPos, Vec2 toPos) = 0;
};

}  // namespace orvale
