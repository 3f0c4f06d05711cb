/*
 * Keeps the list of live items in step with the board's cells through their whole life. The public
 * creation methods choose a record, a spawn type, a reason and whether to select, and leave the
 * work to Create, which lists the item, places it, initializes its features and then announces it.
 * Items leave through Release, which unlists and disposes of them but touches no cell; Remove adds
 * the clearing of the cell and the message. ProcessAllItem drives the items' time, faster for
 * those with a recharge bonus.
 */
#include "game/board/live/MergeItemContentController.h"

#include "engine/base/Format.h"
#include "engine/core/Clock.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/Node.h"
#include "game/app/GameSoundController.h"
#include "game/app/Sounds.h"
#include "game/board/BoardServices.h"
#include "game/board/ItemSelectController.h"
#include "game/board/ItemSpawnInfo.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/live/ItemContent.h"
#include "game/economy/BuffChargingController.h"
#include "game/foundation/Enums.h"
#include "game/inventory/ItemCollectionController.h"
#include "game/lobby_event/MissionGameEventManager.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/offers/VipLevelData.h"

#include <algorithm>
#include <stdexcept>

namespace orvale {

std::vector<Ref<IItemContent>> MergeItemContentController::ItemContents() const {
    std::vector<Ref<IItemContent>> items;
    for (const auto& item : _items) {
        items.emplace_back(item.get());
    }
    return items;
}

// An empty cell yields a null record, which matches no live item, so the result is null.
Ref<IItemContent> MergeItemContentController::Get(Coord cell) const { return Get(_board.BoardItems().Get(cell)); }

Ref<IItemContent> MergeItemContentController::Get(const ItemLocalPtr& record) const {
    const auto found = std::ranges::find(_items, record, &ItemContent::ItemLocal);
    return found != _items.end() ? found->get() : nullptr;
}

std::optional<Coord> MergeItemContentController::GetCoord(const ItemLocalPtr& record) const {
    return _board.BoardItems().GetCoord(record);
}

int MergeItemContentController::GetIndex(const ItemLocalPtr& record) const {
    return _board.BoardItems().GetIndex(record);
}

// The record must already be on the board: value() throws for one without a cell.
Ref<IItemContent> MergeItemContentController::CreateExist(ItemLocalPtr record) {
    return Create({record, GetCoord(record).value(), ItemSpawnType::Exist}, SpawnedFrom::Exist);
}

Ref<IItemContent> MergeItemContentController::CreateUndoSale(ItemLocalPtr record, Coord cell) {
    return Create({record, cell, ItemSpawnType::UndoSale}, SpawnedFrom::UndoSale, true);
}

// Uses the caller's record as it stands, so flags such as a bubble survive. The overload below
// makes a new record from a type and reports another reason.
Ref<IItemContent> MergeItemContentController::CreateFromCoord(ItemLocalPtr record, Coord cell, Coord from) {
    return Create({record, cell, ItemSpawnType::Coord, from}, SpawnedFrom::ByMergeAdditional);
}

Ref<IItemContent> MergeItemContentController::CreateFromCoord(ItemType type, Coord cell, Coord from, bool isLock) {
    return Create({NewRecord(type, cell, isLock), cell, ItemSpawnType::Coord, from}, SpawnedFrom::FromCoord);
}

Ref<IItemContent> MergeItemContentController::CreateByConsumed(ItemType type, Coord cell) {
    return Create({NewRecord(type, cell), cell, ItemSpawnType::Consumed}, SpawnedFrom::ByConsumed);
}

Ref<IItemContent> MergeItemContentController::CreateByUnhidden(ItemType type, Coord cell) {
    return Create({NewRecord(type, cell, true), cell, ItemSpawnType::Unhidden}, SpawnedFrom::ByUnhidden);
}

// Despite its name, isUnlock only decides whether the new item gets selected; the record is not
// locked in either case.
Ref<IItemContent> MergeItemContentController::CreateByBubble(ItemType type, Coord cell, bool isUnlock) {
    return Create({NewRecord(type, cell), cell, ItemSpawnType::Bubble}, SpawnedFrom::ByBubble, isUnlock);
}

Ref<IItemContent> MergeItemContentController::CreateByMerge(ItemLocalPtr record, Coord cell, ItemLocalPtr from,
                                                            ItemLocalPtr to) {
    return Create({.ItemLocal = record, .Coord = cell, .SpawnType = ItemSpawnType::Merge, .From = from, .To = to},
                  SpawnedFrom::ByMerge, true);
}

Ref<IItemContent> MergeItemContentController::CreateByStack(ItemLocalPtr record, Coord cell) {
    return Create({record, cell, ItemSpawnType::Stack}, SpawnedFrom::ByStack);
}

Ref<IItemContent> MergeItemContentController::CreateByInventory(ItemLocalPtr record, Coord cell) {
    return Create({record, cell, ItemSpawnType::Inventory}, SpawnedFrom::ByInventory);
}

Ref<IItemContent> MergeItemContentController::CreateByUnlock(ItemType type, Coord cell) {
    const auto item = Create({NewRecord(type, cell), cell, ItemSpawnType::Unlock}, SpawnedFrom::Unlock, true);
    // The neighbours come out only after the new item is live in the centre.
    Unhidden(cell);
    return item;
}

Ref<IItemContent> MergeItemContentController::CreateByTimerChange(ItemType type, Coord cell) {
    return Create({NewRecord(type, cell), cell, ItemSpawnType::SelfLevelUp}, SpawnedFrom::TimerChange);
}

Ref<IItemContent> MergeItemContentController::CreateByFlowerFactory(ItemLocalPtr record, Coord cell, Ref<Node> from) {
    return Create({.ItemLocal = record, .Coord = cell, .SpawnType = ItemSpawnType::FlowerFactory, .Factory = from},
                  SpawnedFrom::FlowerFactory);
}

Ref<IItemContent> MergeItemContentController::CreateByFarmFactory(ItemLocalPtr record, Coord cell, Ref<Node> from) {
    return Create({.ItemLocal = record, .Coord = cell, .SpawnType = ItemSpawnType::FarmFactory, .Factory = from},
                  SpawnedFrom::FarmFactory);
}

Ref<IItemContent> MergeItemContentController::CreateReplace(ItemType type, Coord cell) {
    return Create({NewRecord(type, cell), cell, ItemSpawnType::Replace}, SpawnedFrom::Replace);
}

// A record that is already alive must be returned as it is, since Create throws on a second item
// for the same record. A new one gets the invalid cell, which Create does not use for this spawn
// type.
Ref<IItemContent> MergeItemContentController::CreateByWarehouse(ItemLocalPtr record) {
    const auto live = Get(record);
    return live ? live : Create({record, Coord::Invalid, ItemSpawnType::Warehouse}, SpawnedFrom::ByWarehouse);
}

void MergeItemContentController::TryCreateEventItems(Coord from, EventItemCreateType createType, ItemType fromType,
                                                     ItemType newItemType) {
    const auto events = MissionGameEventManager::Instance;
    if (!events) return;
    // The cast goes by number, so both enums must list the ways in the same order: Merge is 0,
    // Product is 1.
    const auto why = static_cast<MissionGameEventManager::CreateType>(static_cast<int>(createType));
    for (const ItemType type : events->GetRandomCreates(why, fromType, newItemType)) {
        const std::optional<Coord> cell = _board.SlotManager().GetEmptyAnyCoord(from);
        // When no cell is free, the remaining event items are dropped rather than pushed onto the
        // stack.
        if (!cell) return;
        CreateFromCoord(type, *cell, from);
    }
}

// Whether the new record is disabled depends on the cell it is meant for, so the cell must be the
// one where the item will appear.
ItemLocalPtr MergeItemContentController::NewRecord(ItemType type, Coord cell, bool isLock) const {
    return MergeItemLocalFactory::Create({.Type = type, .IsLock = isLock, .IsDisable = _board.IsDisabledCell(cell)});
}

Ref<IItemContent> MergeItemContentController::Create(const ItemSpawnInfo& info, SpawnedFrom reason, bool select) {
    // An existing item already sits in its cell and a warehouse item has none, so neither is
    // placed, and the cell is not tested for them.
    const bool takesCell = info.SpawnType != ItemSpawnType::Exist && info.SpawnType != ItemSpawnType::Warehouse;
    // The test comes before any change, so a throw leaves the list and the cells as they were.
    if (Contains(info.ItemLocal) || (takesCell && _board.BoardItems().Get(info.Coord))) {
        throw std::logic_error(
            Format("{0} is already alive, or the cell {1} is taken", info.ItemLocal->ItemType, info.Coord));
    }
    const auto item = std::make_shared<ItemContent>(_board, info.ItemLocal);
    _items.push_back(item);
    if (takesCell) {
        Move(info.ItemLocal, info.Coord);
    }
    // By now the item is listed and, unless it is a warehouse one, in its cell, so features can
    // look it up while they initialize.
    item->HandlerInitialize(info);
    NoteInCollection(*item, info.SpawnType == ItemSpawnType::Merge);
    if (select) {
        _board.Services().Selection->SetSelect(item.get());
    }
    // Announced last, when the item is complete. Items made from existing records are announced
    // too, and listeners can tell them by the reason.
    MessageBus::Publish(ItemSpawn{item->ItemType(), reason});
    return item.get();
}

// A type already collected counts for the fortress if the record is neither locked nor disabled,
// and for the periodical event if it came from a merge; both can apply at once. A type not yet
// collected is entered only when it is visible in an unlocked row, and a locked one goes to the
// quest list instead.
void MergeItemContentController::NoteInCollection(const IItemContent& item, bool isMerge) {
    ItemCollectionController& collection = *_board.Services().Collection;
    const MergeItemLocal& record = *item.ItemLocal();
    if (collection.HasCollection(record.ItemType)) {
        if (!record.Lock && !record.IsDisable) {
            collection.AddFortressCollection(record.ItemType);
        }
        if (isMerge) {
            collection.AddPeriodicalEventCollection(record.ItemType);
        }
    } else if (!record.IsHidden() && item.IsUnlockArea()) {
        record.Lock ? collection.AddCollectionQuest(record.ItemType) : collection.AddCollection(record.ItemType);
    }
}

// Uncovering goes one step only, because CreateByUnhidden does not uncover the neighbours of the
// new item in turn.
void MergeItemContentController::Unhidden(Coord center) {
    for (const Coord cell : center.GetNear(AreaType::NearHorizontalAndVertical)) {
        const auto neighbour = Get(cell);
        if (!neighbour || !neighbour->ItemLocal()->IsHidden()) {
            continue;
        }
        // Neighbours in a locked row are uncovered as well, only without effect and sound.
        if (neighbour->IsUnlockArea()) {
            _board.Services().PlayVanishEffect(cell);
            GameSoundController::PlaySfx(SFX::xu_dakaibaozhuang_hezi);
        }
        const ItemType type = neighbour->ItemType();
        // The hidden record is replaced, not changed. Its cell must be cleared first, or Create
        // would throw.
        Remove(cell);
        CreateByUnhidden(type, cell);
    }
}

// Uses Release and not Remove, so the record keeps the cell that CreateExist asks for, and the
// features' Removed hook does not run. A record that was not alive just gets its item, without a
// removal message.
void MergeItemContentController::Rebuild(ItemLocalPtr record) {
    if (Release(record)) {
        MessageBus::Publish(ItemRemove{});
    }
    CreateExist(record);
}

std::shared_ptr<ItemContent> MergeItemContentController::Release(const ItemLocalPtr& record) {
    const auto found = std::ranges::find(_items, record, &ItemContent::ItemLocal);
    if (found == _items.end()) {
        return nullptr;
    }
    // A copy of the shared pointer, because erasing the entry gives up the list's own hold on the
    // item.
    const auto item = *found;
    // Unlisted before Dispose, so a hook that asks to remove the same record again finds nothing
    // to do.
    _items.erase(found);
    item->Dispose();
    // It may be removing itself from inside one of its own methods.
    Clock::AtEndOfFrame(AppScope(), [item] {});
    return item;
}

void MergeItemContentController::Remove(ItemLocalPtr record) {
    if (const auto item = Release(record)) {
        // The hook runs while the record still has its cell, so features can ask where the item
        // was.
        item->Removed();
        _board.BoardItems().Remove(record);
        MessageBus::Publish(ItemRemove{});
    }
}

// An empty cell gives a null record, for which nothing happens.
void MergeItemContentController::Remove(Coord cell) { Remove(_board.BoardItems().Get(cell)); }

void MergeItemContentController::RemoveBoardCoord(const ItemLocalPtr& record) { _board.BoardItems().Remove(record); }

void MergeItemContentController::Move(ItemLocalPtr record, Coord cell) {
    // The old cell is cleared first so that a record never sits in two cells. For a new record
    // this does nothing.
    _board.BoardItems().Remove(record);
    _board.BoardItems().SetItem(record, cell);
    MessageBus::Publish(ItemMove{});
}

void MergeItemContentController::ProcessAllItem(double deltaTime) {
    const VipLevelDesign* privileges = _board.Services().Vip->ActivePrivileges();
    // The bonuses add up and do not multiply: with a deltaTime of 1 and a reduction of 50 the step
    // is 1.5, and a running charging buff makes it 2.5.
    const double step = deltaTime + (privileges ? deltaTime * privileges->RechargeTimeReduce / 100 : 0);
    const BuffChargingController& buffs = *_board.Services().ChargingBuffs;
    // By index: whoever watches an item may add or remove one.
    for (size_t i = 0; i < _items.size(); ++i) {
        // The reference survives a removal during Process, because Release holds the item until
        // the end of the frame.
        ItemContent& item = *_items[i];
        // Time stands still for stored items, though ProcessAllItemLate still reaches them.
        if (!item.ItemLocal()->Stored) {
            item.Process(item.HasChargingBuff(buffs) ? step + deltaTime : step);
        }
    }
}

void MergeItemContentController::ProcessAllItemLate() {
    for (size_t i = 0; i < _items.size(); ++i) {
        _items[i]->LateProcess();
    }
}

void MergeItemContentController::Dispose() {
    // Each pass takes the first item off the list, so the loop holds no position that a feature's
    // Dispose could upset. No removal messages are sent.
    while (!_items.empty()) {
        Release(_items.front()->ItemLocal());
    }
}

}  // namespace orvale
