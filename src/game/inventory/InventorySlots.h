#pragma once

#include "engine/base/Enum.h"
#include "game/board/records/MergeItemLocal.h"

#include <vector>

namespace orvale {

class ItemInventoryController;

/// One cell of the inventory screen.
struct InventorySlot {
    ORVALE_NESTED_ENUM(Kind, Normal, Vip, LockedVip, Ad, ForSale, ForAd);

    Kind kind = Kind::Normal;
    ItemLocalPtr item = nullptr;
};

/// The normal, VIP and ad slots with their items, then the slot that is for sale and those that an ad unlocks.
std::vector<InventorySlot> LayOutInventory(const ItemInventoryController& inventory);

}  // namespace orvale
