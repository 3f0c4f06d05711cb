/*
 * Builds the inventory screen's cells in display order from the slot counts, then puts the stored
 * items into them.
 */
#include "game/inventory/InventorySlots.h"

#include "game/analytics/GameFacts.h"
#include "game/inventory/ItemInventoryController.h"

#include <algorithm>

namespace orvale {

std::vector<InventorySlot> LayOutInventory(const ItemInventoryController& inventory) {
    using enum InventorySlot::Kind;
    std::vector<InventorySlot> slots;
    const auto add = [&](int count, InventorySlot::Kind kind) {
        // A negative count adds nothing, so callers can pass plain differences.
        slots.insert(slots.end(), std::max(0, count), {kind});
    };

    add(inventory.GetNormalInventoryNum(), Normal);
    add(inventory.MaxVipAmount(), inventory.GetLockInventoryVipNum() > 0 ? LockedVip : Vip);
    // An overfull save still shows every item.
    add(inventory.NormalInventory() - static_cast<int>(slots.size()), Normal);
    const size_t firstAdSlot = slots.size();
    add(inventory.InventoryAdNum(), Ad);

    size_t next = 0;
    for (const ItemLocalPtr& item : inventory.Inventory()) {
        // State 0 fills cells from the front in list order. Otherwise the absolute value is the ad
        // slot number: -3 (locked) and 3 (paid for) both land at firstAdSlot + 2.
        slots.at(item->StoredState == 0 ? next++ : firstAdSlot + std::abs(item->StoredState) - 1).item = item;
    }
    add(inventory.HasInventoryCoinJewelNumSurplus() ? 1 : 0, ForSale);
    add(inventory.GetAdInventorySurplusNum(), ForAd);
    return slots;
}

}  // namespace orvale
