/*
 * Answers how many of an item the player holds, and takes items away as payment. The row's
 * EventKey steers it: it selects the merge board, and whether the stock lies in the flower
 * garden's slots, the farm's slots, the farm's plant slots or the main inventory. Counting reads
 * those records directly. Taking starts at the board and passes the unpaid remainder to the
 * inventory side, which prefers a live storage controller over the bare record. Counts and
 * removals work on UserData::Instance, so a record must be live first.
 */
#include "game/data/ItemDataUtils.h"

#include "engine/base/Format.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Reactive.h"
#include "game/board/BoardMessages.h"
#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/data/UserData.h"
#include "game/farm_garden/FarmLocal.h"
#include "game/farm_garden/storage/BoardStorageController.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace orvale {
namespace {

using Slots = std::vector<std::shared_ptr<FarmInventorySlotLocal>>;

constexpr std::pair<std::string_view, MergeBoardIdent> EventBoards[] = {
    {"Lemon", MergeBoardIdent::LemonTree},   {"Flower", MergeBoardIdent::FlowerGarden},
    {"CityMan", MergeBoardIdent::CityMan},   {"Season", MergeBoardIdent::Season},
    {"Fortress", MergeBoardIdent::Fortress}, {"Farm", MergeBoardIdent::Farm},
};

std::shared_ptr<MergeBoardLocal> BoardOf(ItemType type) {
    return UserData::Instance->FindBoard(ItemDataUtils::GetBoard(type));
}

// The level 1 item stands for its whole chain, so a chain is taken to belong to one board.
std::shared_ptr<MergeBoardLocal> BoardOf(ItemCategory category) { return BoardOf(DataItem::TypeOf(category, 1)); }

/// Null for an item that is kept in the main inventory.
Slots* StorageOf(const ItemDesign& row) {
    UserData& data = *UserData::Instance;
    if (ItemDataUtils::IsFlowerEventItem(row)) {
        return &data.FlowerGardenLocal->Inventory.Slots;
    }
    if (ItemDataUtils::IsFarmEventItem(row)) {
        return &data.FarmLocal->Inventory.Slots;
    }
    // "Farm" and "FarmQuest" are separate keys: both are stocked in the farm's inventory, but in
    // different slot lists.
    return ItemDataUtils::IsFarmQuestEventItem(row) ? &data.FarmLocal->Inventory.PlantSlots : nullptr;
}

int CountOf(const ReactiveList<ItemLocalPtr>& items, ItemType type) {
    // The projection reads through each pointer, so the list must hold no null entry. Usable or
    // not, an item counts here, unlike in PointsOf.
    return static_cast<int>(std::ranges::count(items, type, &MergeItemLocal::ItemType));
}

template <class Items>
int64_t PointsOf(const Items& items, ItemCategory category) {
    int64_t points = 0;
    for (const ItemLocalPtr& item : items) {
        if (item && item->IsUsable() && DataItem::GetCategory(item->ItemType) == category) {
            points += DataItem::GetItemLevelTextPoint(item->ItemType);
        }
    }
    return points;
}

/// Without a game scene there is no storage controller, and the record is changed directly.
int TakeFromStorage(Slots& slots, ItemType type, int count, bool keepEmptySlots) {
    for (auto& slot : slots) {
        if (slot && slot->Type == type) {
            // With a count of 5 and matching slots of 3 and 4, the first gives 3 and leaves 2 to
            // take, the second gives 2 and keeps 2, and 0 is returned.
            const int taken = std::min(count, slot->Count.Value());
            count -= taken;
            slot->Count = slot->Count.Value() - taken;
            if (slot->Count.Value() < 1 && !keepEmptySlots) {
                slot = nullptr;
            }
        }
    }
    return count;
}

/// One piece at a time through the storage, so that its screens and city objects hear of it. None
/// while the storage's controller does not exist.
std::optional<int> TakeThroughStorage(const ItemDesign& row, ItemType type, int count) {
    // Counts down only for a piece that removeOne reports as taken, and stops at the first
    // refusal. A count of 3 with two removals and then a refusal returns 1.
    const auto take = [&](auto&& removeOne) {
        while (count > 0 && removeOne()) --count;
        return count;
    };
    if (ItemDataUtils::IsFarmQuestEventItem(row) && FarmInventoryController::Instance) {
        return take([&] { return FarmInventoryController::Instance->RemovePlantItem(type, 1); });
    }
    if (ItemDataUtils::IsFarmEventItem(row) && FarmInventoryController::Instance) {
        return take([&] { return FarmInventoryController::Instance->RemoveItem(type); });
    }
    if (ItemDataUtils::IsFlowerEventItem(row) && FlowerGardenInventoryController::Instance) {
        return take([&] { return FlowerGardenInventoryController::Instance->RemoveItem(type); });
    }
    // No value means that nothing was tried, while 0 means that everything was taken. The caller
    // relies on the difference.
    return std::nullopt;
}

int TakeFromInventory(ItemType type, int count) {
    auto& inventory = UserData::Instance->Inventory;
    // Loops over a copy of the list, because Remove changes the inventory itself during the loop.
    for (const ItemLocalPtr& item : std::vector<ItemLocalPtr>(inventory.Items())) {
        if (count > 0 && item->ItemType == type) {
            inventory.Remove(item);
            --count;
        }
    }
    return count;
}

}  // namespace

bool ItemDataUtils::IsEventItem(const ItemDesign& row) { return !row.EventKey.empty(); }
bool ItemDataUtils::IsLemonEventItem(const ItemDesign& row) { return row.EventKey == "Lemon"; }
bool ItemDataUtils::IsFlowerEventItem(const ItemDesign& row) { return row.EventKey == "Flower"; }
bool ItemDataUtils::IsFarmEventItem(const ItemDesign& row) { return row.EventKey == "Farm"; }
bool ItemDataUtils::IsFarmQuestEventItem(const ItemDesign& row) { return row.EventKey == "FarmQuest"; }
bool ItemDataUtils::IsCityManEventItem(const ItemDesign& row) { return row.EventKey == "CityMan"; }
bool ItemDataUtils::IsFortressEventItem(const ItemDesign& row) { return row.EventKey == "Fortress"; }
bool ItemDataUtils::IsSeasonEventItem(const ItemDesign& row) { return row.EventKey == "Season"; }

MergeBoardIdent ItemDataUtils::GetBoard(const ItemDesign& row) {
    for (const auto& [eventKey, board] : EventBoards) {
        if (row.EventKey == eventKey) {
            return board;
        }
    }
    // Reached with an empty key, and also with "FarmQuest", which has storage of its own but no
    // entry in EventBoards.
    return MergeBoardIdent::Main;
}

MergeBoardIdent ItemDataUtils::GetBoard(ItemType type) { return GetBoard(DataItem::Require(type)); }

int ItemDataUtils::GetInventoryItemCount(ItemType type) {
    const Slots* storage = StorageOf(DataItem::Require(type));
    if (!storage) {
        return CountOf(UserData::Instance->Inventory, type);
    }
    int count = 0;
    for (const auto& slot : *storage) {
        count += slot && slot->Type == type ? slot->Count.Value() : 0;
    }
    return count;
}

int ItemDataUtils::GetQueueItemCount(ItemType type) {
    const auto board = BoardOf(type);
    // Asking does not create a board: one that was never opened simply counts as 0.
    return board ? CountOf(board->Stack, type) : 0;
}

int ItemDataUtils::GetBoardItemCount(ItemType type) {
    return MergeBoardLocalExtensions::GetNormalItemCount(BoardOf(type), type);
}

// The queue is included here but cannot be paid with, so this total may exceed what
// RemoveTotalUsableItems accepts.
int ItemDataUtils::GetTotalItemCount(ItemType type) { return GetTotalUsableItemCount(type) + GetQueueItemCount(type); }

int ItemDataUtils::GetTotalUsableItemCount(ItemType type) {
    return GetInventoryItemCount(type) + GetBoardItemCount(type);
}

int64_t ItemDataUtils::GetInventoryItemPoint(ItemCategory category) {
    return PointsOf(UserData::Instance->Inventory, category);
}

int64_t ItemDataUtils::GetQueueItemPoint(ItemCategory category) {
    const auto board = BoardOf(category);
    return board ? PointsOf(board->Stack, category) : 0;
}

int64_t ItemDataUtils::GetBoardItemPoint(ItemCategory category) {
    const auto board = BoardOf(category);
    return board ? PointsOf(board->BoardItems, category) : 0;
}

int64_t ItemDataUtils::GetTotalItemPoint(ItemCategory category) {
    return GetInventoryItemPoint(category) + GetQueueItemPoint(category) + GetBoardItemPoint(category);
}

bool ItemDataUtils::RemoveTotalUsableItems(ItemType type, int count) {
    // Checking the sum before touching anything is what makes the removal all or nothing, as
    // neither of the two steps below puts items back.
    if (GetTotalUsableItemCount(type) < count) {
        Log::Error(Format(
            "Item not consumed properly! Item:{0} required:{1} / Board consumption:{2}, Inventory consumption:{3}",
            type, count, GetBoardItemCount(type), GetInventoryItemCount(type)));
        return false;
    }
    // For a count of 5 where the board gives 3, the inner call returns 2 and the inventory has to
    // supply those. A result of 0 means that the whole price was paid.
    return RemoveInventoryItems(type, RemoveBoardItems(type, count)) <= 0;
}

int ItemDataUtils::RemoveBoardItems(ItemType type, int count) {
    std::vector<ItemLocalPtr> taken;
    // None is turned away before BoardOf looks up its design row. The message goes out once for
    // the whole removal, not once per item.
    if (type != ItemType::None &&
        MergeBoardLocalExtensions::RemoveBoardNormalItem(BoardOf(type), {{type, count}}, &taken)) {
        MessageBus::Publish(ItemRemove{});
    }
    // Based on the items really handed over, so the remainder is right even when the board gave
    // none.
    return count - static_cast<int>(taken.size());
}

int ItemDataUtils::RemoveInventoryItems(ItemType type, int count) {
    // This is the normal end when the board has covered the whole price: the remainder of 0 comes
    // straight back and no storage is touched.
    if (count <= 0) {
        return count;
    }
    const ItemDesign& row = DataItem::Require(type);
    Slots* storage = StorageOf(row);
    if (!storage) return TakeFromInventory(type, count);
    // A remainder of 0 is still a value, so the record is not reduced a second time after the
    // controller has done the work.
    if (const auto left = TakeThroughStorage(row, type, count)) return *left;
    return storage ? TakeFromStorage(*storage, type, count, IsFarmQuestEventItem(row)) : TakeFromInventory(type, count);
}

}  // namespace orvale
