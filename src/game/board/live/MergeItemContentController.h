#pragma once

#include "engine/core/Object.h"
#include "game/board/BoardMessages.h"
#include "game/board/IItemContent.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/foundation/Coord.h"
#include "game/foundation/ItemType.h"

#include <memory>
#include <optional>
#include <vector>

namespace orvale {

class ItemContent;
struct ItemSpawnInfo;
class MergeBoardContent;
class Node;

/// How the item that may bring a lobby event's items along came to be.
enum class EventItemCreateType { Merge, Product, SelfProduct, FlowerMysteryPouchProduct, FlowerPouchProduct };

/// Owns the live items of one board. Every item enters, moves and leaves through here.
class MergeItemContentController {
public:
    explicit MergeItemContentController(MergeBoardContent& board) : _board(board) {}

    /// In order of creation, stored ones included. A copy, so the board may change while it is walked.
    std::vector<Ref<IItemContent>> ItemContents() const;
    Ref<IItemContent> Get(Coord cell) const;
    Ref<IItemContent> Get(const ItemLocalPtr& record) const;
    std::optional<Coord> GetCoord(const ItemLocalPtr& record) const;
    int GetIndex(const ItemLocalPtr& record) const;
    bool Contains(const ItemLocalPtr& record) const { return static_cast<bool>(Get(record)); }
    bool Contains(const IItemContent& item) const { return Get(item.ItemLocal()) == &item; }

    // One for each way in which an item can appear. The cell must be free.
    Ref<IItemContent> CreateExist(ItemLocalPtr record);
    Ref<IItemContent> CreateUndoSale(ItemLocalPtr record, Coord cell);
    Ref<IItemContent> CreateFromCoord(ItemLocalPtr record, Coord cell, Coord from);
    Ref<IItemContent> CreateFromCoord(ItemType type, Coord cell, Coord from, bool isLock = false);
    Ref<IItemContent> CreateByConsumed(ItemType type, Coord cell);
    Ref<IItemContent> CreateByUnhidden(ItemType type, Coord cell);
    Ref<IItemContent> CreateByBubble(ItemType type, Coord cell, bool isUnlock);
    Ref<IItemContent> CreateByMerge(ItemLocalPtr record, Coord cell, ItemLocalPtr from = nullptr,
                                    ItemLocalPtr to = nullptr);
    Ref<IItemContent> CreateByStack(ItemLocalPtr record, Coord cell);
    Ref<IItemContent> CreateByInventory(ItemLocalPtr record, Coord cell);
    Ref<IItemContent> CreateByUnlock(ItemType type, Coord cell);
    Ref<IItemContent> CreateByTimerChange(ItemType type, Coord cell);
    Ref<IItemContent> CreateByFlowerFactory(ItemLocalPtr record, Coord cell, Ref<Node> from);
    Ref<IItemContent> CreateByFarmFactory(ItemLocalPtr record, Coord cell, Ref<Node> from);
    Ref<IItemContent> CreateReplace(ItemType type, Coord cell);
    /// The live item of a stored record, which is made only if there is none.
    Ref<IItemContent> CreateByWarehouse(ItemLocalPtr record);
    void TryCreateEventItems(Coord from, EventItemCreateType createType, ItemType fromType, ItemType newItemType);

    /// Uncovers the four neighbours of a cell. They come out locked.
    void Unhidden(Coord center);
    /// Makes an item anew from its record, after a change to what the record allows.
    void Rebuild(ItemLocalPtr record);

    /// Does nothing for a record that is not alive.
    void Remove(ItemLocalPtr record);
    void Remove(Coord cell);
    /// Frees the record's cell and keeps it alive, for the inventory.
    void RemoveBoardCoord(const ItemLocalPtr& record);
    /// Takes the cell from whatever record had it: the caller must find that one another.
    void Move(ItemLocalPtr record, Coord cell);

    void ProcessAllItem(double deltaTime);
    void ProcessAllItemLate();
    /// Ends every live item and leaves the records where they are.
    void Dispose();

private:
    using SpawnedFrom = ItemSpawn::SpawnedFrom;

    Ref<IItemContent> Create(const ItemSpawnInfo& info, SpawnedFrom reason, bool select = false);
    ItemLocalPtr NewRecord(ItemType type, Coord cell, bool isLock = false) const;
    void NoteInCollection(const IItemContent& item, bool isMerge);
    std::shared_ptr<ItemContent> Release(const ItemLocalPtr& record);

    MergeBoardContent& _board;
    std::vector<std::shared_ptr<ItemContent>> _items;
};

}  // namespace orvale
