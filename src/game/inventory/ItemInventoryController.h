#pragma once

#include "engine/base/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Reactive.h"
#include "engine/core/Stream.h"
#include "engine/core/Task.h"
#include "game/board/IItemContent.h"
#include "game/board/ItemSelectController.h"
#include "game/board/MergeBoardController.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/data/UserData.h"
#include "game/economy/FundController.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"
#include "game/offers/SubscribeVIPController.h"

namespace orvale {

/// The price of one inventory slot, keyed by its number; -1 in the currency that it is not sold for.
struct InventoryDesign {
    int Gold = -1;
    int Jewel = -1;
    ORVALE_FIELDS(Gold, Jewel)
};

/// The store beside the main board. A stored item keeps its record and its live item, and loses only its cell.
///
/// Its slots are, in order: normal ones, which are free, bought or granted; VIP ones, usable while the
/// subscription runs; and ad slots, which hold an item until the player pays to unlock it.
class ItemInventoryController final : public Object {
public:
    /// Slots are sold for coins up to the first number, and then that many more for diamonds.
    static constexpr int MaxGoldAmount = 10;
    static constexpr int MaxJewelAmount = 40;
    static constexpr int MaxAdAmount = 5;
    static constexpr int UnlockJewelPrice = 5;
    static inline Ref<ItemInventoryController> Instance;

    ItemInventoryController(UserData& userData, FundController& funds, IMergeBoardController& boardManager,
                            ItemSelectController& selection, SubscribeVIPController& vip);

    const ReactiveList<ItemLocalPtr>& Inventory() const;
    bool ContainsItemType(ItemType type) const;
    /// True while the main board is open.
    const ReactiveProperty<bool>& EnableInventory() const { return _enableInventory; }

    /// The slots of every kind.
    const ReactiveProperty<int>& TotalAmount() const { return _totalAmount; }
    int NormalAmount() const;
    int MaxAmount() const;
    int MaxVipAmount() const { return _maxVipAmount; }
    int InventoryAdNum() const;
    int GetNormalInventoryNum() const { return NormalAmount() - _maxVipAmount - InventoryAdNum(); }
    int GetLockInventoryVipNum() const;
    int GetAdInventorySurplusNum() const { return MaxAdAmount - InventoryAdNum(); }
    /// The stored items that are not in an ad slot.
    int NormalInventory() const;
    bool HasRoomOutsideAdSlots() const {
        return NormalInventory() < NormalAmount() - InventoryAdNum() - GetLockInventoryVipNum();
    }
    bool PossiblePush() const;
    bool CheakToPush(const IItemContent& item) const;

    /// Stores a board item at a place in the list, by default the end; in an ad slot when no other is free.
    void Push(ItemLocalPtr item, int pushIndex = -1);
    /// What a drop on the inventory does: stores the item if it can, and tells the player what became of it.
    bool TryPushDropped(IItemContent& item, int pushIndex = -1);
    /// Takes an item out to the nearest free cell. With `isDrop` it gets no cell: the caller must give
    /// it one, merge it, or call Restore.
    bool Pop(ItemLocalPtr item, bool isDrop = false);
    /// Undoes the last Pop of a drop that found no place: the item is back in the slot it had.
    void Restore(ItemLocalPtr item);
    /// Uses a stored item up.
    void SetInventoryData(ItemLocalPtr item);

    /// The two ways to unlock an item in an ad slot.
    bool UnlockForJewel(ItemLocalPtr item);
    Task<bool> UnlockForAd(ItemLocalPtr item);
    /// Whether an ad for a slot or an unlock can be watched now.
    bool IsAdAvailable() const;

    bool PossibleExpand() const;
    bool HasInventoryCoinJewelNumSurplus() const { return GetNormalInventoryNum() < MaxGoldAmount + MaxJewelAmount; }
    bool HasInventoryAdNumSurplus() const { return GetAdInventorySurplusNum() > 0; }
    bool IsNextSlotSoldForCoins() const { return BoughtSlots() < MaxGoldAmount; }
    /// The price of the next slot.
    int ExpansionGoldJewel() const;
    Task<bool> TryExpansion(InventoryBuyType type);

    /// Signals when stored items move or their strip scrolls: open unlock panels close.
    Subject<> InventoryScrollAction;
    /// Signals when a button of the inventory screen acts: open tips close.
    Subject<> TipsAction;

private:
    struct Place {
        ItemLocalPtr item;
        int index = 0;
        int storedState = 0;
    };

    /// The free and the bought slots.
    int BoughtSlots() const;
    int FreeAdSlot() const;
    void Store(const Place& place);
    void OnLeftList(const ItemLocalPtr& item);
    void SaveAdSlots();
    void Unlock(const ItemLocalPtr& item);
    Task<bool> WatchAd();
    bool PayForSlot();
    void OnSetInventoryVipNum();
    void OnSetInventoryVipLockState();

    UserData& _userData;
    FundController& _funds;
    IMergeBoardController& _boardManager;
    ItemSelectController& _selection;
    SubscribeVIPController& _vip;
    int _maxVipAmount;
    Place _lastPopped;
    ReactiveProperty<int> _totalAmount;
    ReactiveProperty<bool> _enableInventory;
};

}  // namespace orvale
