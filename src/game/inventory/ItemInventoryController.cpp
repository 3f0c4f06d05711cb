/*
 * Manages the stored items and the slots that hold them. StoredState ties an item to its slot: 0
 * is a normal or VIP slot, -n is ad slot n while locked, and n is the same slot once paid for.
 * Push and Restore go through Store, while items that leave the list are cleaned up by OnLeftList,
 * which observes removals. The Stored flag tells OnLeftList whether the item is going to the board
 * or is gone, so it must be set before the removal. Slot counts are derived from InventoryAmount,
 * which includes the VIP and ad slots.
 */
#include "game/inventory/ItemInventoryController.h"

#include "engine/base/Design.h"
#include "engine/core/MessageBus.h"
#include "game/ads/AdsController.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/AnalyticsTypes.h"
#include "game/app/GameSoundController.h"
#include "game/app/Sounds.h"
#include "game/board/BoardMessages.h"
#include "game/board/BoardToast.h"
#include "game/board/BoardView.h"
#include "game/board/MergeBoardContent.h"
#include "game/data/ItemDataUtils.h"
#include "game/foundation/AppUtils.h"
#include "game/inventory/views/InventoryPopup.h"
#include "game/offers/SubscribeVIPDataLocal.h"
#include "game/offers/VipLevelData.h"
#include "game/shop/ShopController.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"

#include <algorithm>
#include <utility>

namespace orvale {
namespace {

/// "Your storage is full. Add a slot to keep more."
constexpr char FullNotice[] = "AdRepository_Tips3";

}  // namespace

// The saved VIP grant is read before the subscriptions are made, because their handlers count
// slots with it.
ItemInventoryController::ItemInventoryController(UserData& userData, FundController& funds,
                                                 IMergeBoardController& boardManager, ItemSelectController& selection,
                                                 SubscribeVIPController& vip)
    : _userData(userData),
      _funds(funds),
      _boardManager(boardManager),
      _selection(selection),
      _vip(vip),
      _maxVipAmount(userData.SubscribeVIP->InventoryVipNum) {
    Instance = this;
    AnyOf(userData.InventoryAmount, userData.InventoryAmountStarterPack, userData.InventoryAmountPeriodicalEvent)
        .Subscribe(this, [this] { _totalAmount = NormalAmount(); });
    AnyOf(userData.Level, boardManager.BoardContainer()).Subscribe(this, [this] {
        const auto board = _boardManager.Board();
        _enableInventory = _userData.Level.Value() > 0 && board && board->BoardIdent() == MergeBoardIdent::Main;
    });
    // Observing the list covers removals made elsewhere as well as those by Pop and
    // SetInventoryData.
    userData.Inventory.ObserveRemove().Subscribe(this, [this](const auto& removal) { OnLeftList(removal.Value); });
    vip.VipLevel().Subscribe(this, [this] { OnSetInventoryVipNum(); });
    vip.VipStatus().Subscribe(this, [this] { OnSetInventoryVipLockState(); });
    // The full storage's notice goes as soon as it is no longer true: an item taken out, a slot added or unlocked.
    AnyOf(userData.Inventory.ObserveCountChanged(), userData.InventoryAmount, userData.InventoryAmountStarterPack,
          userData.InventoryAmountPeriodicalEvent, userData.InventoryAdNum, vip.VipStatus())
        .Subscribe(this, [this] {
            if (PossiblePush()) BubbleupNoticeView::Withdraw(AppUtils::LocFormat(FullNotice));
        });
}

const ReactiveList<ItemLocalPtr>& ItemInventoryController::Inventory() const { return _userData.Inventory; }

bool ItemInventoryController::ContainsItemType(ItemType type) const {
    return std::ranges::count(Inventory(), type, &MergeItemLocal::ItemType) > 0;
}

int ItemInventoryController::NormalAmount() const {
    // VIP and ad slots are already inside InventoryAmount and must not be added again. The other
    // two terms are slots granted by a starter pack and by a periodical event.
    return _userData.InventoryAmount.Value() + _userData.InventoryAmountStarterPack.Value() +
           _userData.InventoryAmountPeriodicalEvent.Value();
}

int ItemInventoryController::MaxAmount() const {
    // Leaves the starter pack and event slots. With 2 of those and 3 VIP slots, the maximum is 2 +
    // 10 + 40 + 3 + 5 = 60.
    const int granted = NormalAmount() - _userData.InventoryAmount.Value();
    return granted + MaxGoldAmount + MaxJewelAmount + _maxVipAmount + MaxAdAmount;
}

int ItemInventoryController::InventoryAdNum() const { return _userData.InventoryAdNum.Value(); }

int ItemInventoryController::BoughtSlots() const {
    // With an amount of 12, 3 VIP slots and 2 ad slots, 7 remain. Slots from the starter pack and
    // events are left out, so they do not raise the price of the next one.
    return _userData.InventoryAmount.Value() - _maxVipAmount - InventoryAdNum();
}

int ItemInventoryController::GetLockInventoryVipNum() const {
    // All VIP slots lock together, for any status other than True.
    return _vip.VipStatus().Value() == SubscribeStatus::True ? 0 : _maxVipAmount;
}

int ItemInventoryController::NormalInventory() const {
    return static_cast<int>(std::ranges::count(Inventory(), 0, &MergeItemLocal::StoredState));
}

bool ItemInventoryController::PossiblePush() const { return HasRoomOutsideAdSlots() || FreeAdSlot() > 0; }

bool ItemInventoryController::CheakToPush(const IItemContent& item) const {
    return PossiblePush() && item.InventoryCanBeAdded();
}

/// From 1; 0 when none is free.
int ItemInventoryController::FreeAdSlot() const {
    // Compares absolute values because an item that was paid for still occupies its ad slot until
    // it is taken out.
    for (int slot = 1; slot <= InventoryAdNum(); ++slot) {
        if (std::ranges::none_of(Inventory(),
                                 [slot](const ItemLocalPtr& item) { return std::abs(item->StoredState) == slot; })) {
            return slot;
        }
    }
    return 0;
}

// Does not check for space: with no slot free, the item is stored as a normal one. Callers test
// CheakToPush first, as TryPushDropped does.
void ItemInventoryController::Push(ItemLocalPtr item, int pushIndex) {
    if (Inventory().Contains(item)) {
        return;
    }
    if (const int adSlot = HasRoomOutsideAdSlots() ? 0 : FreeAdSlot(); adSlot > 0) {
        // The negative state locks the item. FreeAdSlot gives the lowest free slot, so the ad
        // slots before it are taken and the index cannot pass the end of the list: 4 normal items
        // and ad slot 2 give index 5.
        Store({item, NormalInventory() + adSlot - 1, -adSlot});
    } else {
        // Clamped so that a normal item does not land behind the ad items at the end of the list.
        Store({item, pushIndex < 0 ? NormalInventory() : std::min(pushIndex, NormalInventory())});
    }
    AnalyticsController::LogEvent_OBJ_INVENTORY(_boardManager.BoardIdent().Value(), item->ItemType, true);
}

bool ItemInventoryController::TryPushDropped(IItemContent& item, int pushIndex) {
    // Stored afresh, an item that was paid out of its ad slot would be locked in again.
    if (!item.Coord() && _lastPopped.storedState != 0) {
        Restore(item.ItemLocal());
        return true;
    }
    // Read before Push, which changes the count. If the item can still be stored without this
    // room, it goes into an ad slot and the player is told.
    const bool hadRoom = HasRoomOutsideAdSlots();
    if (CheakToPush(item)) {
        if (!hadRoom) {
            BoardToast::Show("AdRepository_Tips2");
        }
        Push(item.ItemLocal(), pushIndex);
        GameSoundController::PlaySfx(SFX::xu_faming_zai);
        return true;
    }
    if (!hadRoom && InventoryAdNum() < 1) {
        // High enough not to cover the slot that the guide is about to point at.
        constexpr float AboveTheScreen = 520;
        BoardToast::Show(FullNotice, AboveTheScreen);
    }
    // The storage opens by itself under the hand that dropped the item, which goes on to the board: its slots take no
    // tap until the player has seen it, so that a tap meant for the board starts no advert.
    if (!hadRoom && !_userData.HasFirstInventoryAdGuide) {
        // The flag is set when TryExpansion adds an ad slot. Until then, each drop that fails
        // while the other slots are full opens the storage again.
        const Ref<UIView> view = UIViewController::ShowInAnswer(ViewDB::Inventory);
        if (const auto popup = view ? view->GetComponent<InventoryPopup>() : nullptr) popup->ADScrollGuide();
    }
    return false;
}

void ItemInventoryController::Store(const Place& place) {
    const ItemLocalPtr item = place.item;
    InventoryScrollAction.OnNext();
    // Both fields are set before the insertion, because the count observer calls PossiblePush,
    // which reads StoredState.
    item->Stored = true;
    item->StoredState = place.storedState;
    if (const auto board = _boardManager.Board()) {
        board->ItemContentManager().RemoveBoardCoord(item);
    }
    _userData.Inventory.Insert(place.index, item);
    if (item->StoredState != 0) {
        // Must follow the insertion, as the saved slots are rebuilt from the list.
        SaveAdSlots();
        MessageBus::Publish(ItemInventoryInfoChanged{});
    }
    MessageBus::Publish(ItemStored{true});
}

// Refuses an item that is still locked in an ad slot, and anything when no board is open.
bool ItemInventoryController::Pop(ItemLocalPtr item, bool isDrop) {
    const auto board = _boardManager.Board();
    if (!board || !Inventory().Contains(item) || item->StoredState < 0) {
        return false;
    }
    const auto cell = board->SlotManager().GetEmptyNearestFromStack();
    // A drop goes on without a free cell, since the caller places the item. Past this test, the
    // cell is known to exist whenever isDrop is false.
    if (!cell && !isDrop) {
        BoardToast::NoRoom();
        return false;
    }
    const auto content = board->ItemContentManager().CreateByWarehouse(item);
    InventoryScrollAction.OnNext();
    // Taken before the removal, which loses the index and makes OnLeftList reset StoredState to 0.
    _lastPopped = {item, Inventory().IndexOf(item), item->StoredState};
    // Must be cleared before the removal: OnLeftList would otherwise take the item as used up and
    // remove its live content from the board.
    item->Stored = false;
    item->FromStored = true;
    _userData.Inventory.Remove(item);
    if (!isDrop) {
        content->SetCoord(*cell);
        if (const auto facade = content->Facade()) {
            facade->JumpMove(*cell);
        }
    }
    MessageBus::Publish(ItemStored{false});
    _selection.SetSelect(content);
    AnalyticsController::LogEvent_OBJ_INVENTORY(board->BoardIdent(), item->ItemType, false);
    return true;
}

void ItemInventoryController::Restore(ItemLocalPtr item) {
    // Ignores any item other than the last one popped, and one that has been stored again since.
    if (item == _lastPopped.item && !item->Stored) {
        // Emptying the record makes a second Restore do nothing. The saved state returns with the
        // item, so one paid out of ad slot 2 comes back as 2, still unlocked.
        Store(std::exchange(_lastPopped, {}));
    }
}

// Stored stays true here, unlike in Pop, so OnLeftList also removes the live item.
void ItemInventoryController::SetInventoryData(ItemLocalPtr item) { _userData.Inventory.Remove(item); }

/// Also hears of the items that quests take straight from the save.
void ItemInventoryController::OnLeftList(const ItemLocalPtr& item) {
    // Resets the state and tests the old value in one step. The ad slots are saved again only if
    // the item was in one.
    if (std::exchange(item->StoredState, 0) != 0) {
        SaveAdSlots();
        MessageBus::Publish(ItemInventoryInfoChanged{item});
    }
    // True if Stored was already cleared, as Pop does. Items removed straight from the list still
    // have it set and lose their live content below.
    const bool goesToBoard = !std::exchange(item->Stored, false);
    if (const auto board = _boardManager.Board(); board && !goesToBoard) {
        board->ItemContentManager().Remove(item);
    }
}

void ItemInventoryController::SaveAdSlots() {
    // Starts from zeros so that slots that have been emptied are cleared.
    _userData.InventoryAdIndexs.assign(MaxAdAmount, 0);
    for (const ItemLocalPtr& item : Inventory()) {
        if (const int slot = std::abs(item->StoredState); slot >= 1 && slot <= MaxAdAmount) {
            // Records which slots are occupied, not whether they are paid for: states -3 and 3
            // both write -3 at index 2.
            _userData.InventoryAdIndexs[slot - 1] = -slot;
        }
    }
}

bool ItemInventoryController::UnlockForJewel(ItemLocalPtr item) {
    // The state is tested first, so an item that is not locked costs nothing.
    if (item->StoredState >= 0 || !_funds.UseJewel(UnlockJewelPrice, JewelSpent::InventoryJewel)) {
        return false;
    }
    Unlock(item);
    return true;
}

Task<bool> ItemInventoryController::UnlockForAd(ItemLocalPtr item) {
    if (item->StoredState >= 0 || !co_await WatchAd()) {
        co_return false;
    }
    Unlock(item);
    co_return true;
}

void ItemInventoryController::Unlock(const ItemLocalPtr& item) {
    // Turns -2 into 2: the item can now be popped but keeps its slot. States of 0 or above do not
    // change, so a repeated unlock has no effect on the state.
    item->StoredState = std::abs(item->StoredState);
    MessageBus::Publish(ItemInventoryInfoChanged{item});
}

bool ItemInventoryController::IsAdAvailable() const {
    // Needs both a loaded advert and the shop's consent for the inventory ad product.
    return AdsController::Instance().IsLoadedReward().Value() &&
           ShopController::Instance->IsPurchasable(*DataShop::Require(DataShop::InventoryAds));
}

Task<bool> ItemInventoryController::WatchAd() {
    co_return co_await ShopController::Instance->CheckCanPurchase(PurchaseType::AD, 0, RewardAdsType::InventoryAd);
}

bool ItemInventoryController::PossibleExpand() const {
    return _userData.InventoryAmount.Value() < MaxGoldAmount + MaxJewelAmount + MaxAdAmount;
}

int ItemInventoryController::ExpansionGoldJewel() const {
    // Design rows are keyed from 1, so with 7 bought slots the price is that of row 8. A missing
    // row, or one with -1 in both currencies, gives 0.
    const auto* slot = Design::Find<InventoryDesign>(BoughtSlots() + 1);
    return slot ? std::max(0, slot->Gold != -1 ? slot->Gold : slot->Jewel) : 0;
}

Task<bool> ItemInventoryController::TryExpansion(InventoryBuyType type) {
    if (type == InventoryBuyType::Ad) {
        // Asked twice: another ad may have ended while this one ran.
        if (!HasInventoryAdNumSurplus() || !co_await WatchAd() || !HasInventoryAdNumSurplus()) {
            co_return false;
        }
        // An ad slot raises this count and the total amount below, so BoughtSlots stays the same:
        // 12 - 3 - 2 and 13 - 3 - 3 are both 7. A paid slot raises the total alone, which moves
        // the price on.
        _userData.InventoryAdNum = InventoryAdNum() + 1;
        _userData.HasFirstInventoryAdGuide = true;
    } else if (!PayForSlot()) {
        co_return false;
    }
    _userData.InventoryAmount = _userData.InventoryAmount.Value() + 1;
    AnalyticsController::LogDBEvent(AppEventType::buy_inventory);
    co_return true;
}

bool ItemInventoryController::PayForSlot() {
    // Stops at 50 bought slots. The first 10 are paid in coins and the next 40 in diamonds.
    if (BoughtSlots() >= MaxGoldAmount + MaxJewelAmount) {
        return false;
    }
    return IsNextSlotSoldForCoins() ? _funds.UseGold(ExpansionGoldJewel(), CoinSpent::Inventory)
                                    : _funds.UseJewel(ExpansionGoldJewel(), JewelSpent::InventoryJewel);
}

void ItemInventoryController::OnSetInventoryVipNum() {
    const VipLevelDesign* level = VipLevelData::GetData(_vip.VipLevel().Value());
    int& granted = _userData.SubscribeVIP->InventoryVipNum;
    // The grant only grows: a lower level or a missing row changes nothing. Going from 3 to 5 adds
    // 2 slots, and the same level reported again adds none.
    if (level && level->BackpackSpace > granted) {
        const int gained = level->BackpackSpace - granted;
        // Updated before InventoryAmount, whose observers count the slots with it.
        _maxVipAmount = granted = level->BackpackSpace;
        _userData.InventoryAmount = _userData.InventoryAmount.Value() + gained;
    }
}

/// When the subscription is over, the items in its slots go to their board's reward stack.
void ItemInventoryController::OnSetInventoryVipLockState() {
    const SubscribeStatus status = _vip.VipStatus().Value();
    // Unsupported leaves the items in place, even though GetLockInventoryVipNum counts the VIP
    // slots as locked.
    if (status == SubscribeStatus::True || status == SubscribeStatus::Unsupported) {
        return;
    }
    // Walks backwards so that a removal does not shift the items still to be visited. With 10
    // slots outside the VIP and ad ones and 12 items in state 0, the last two leave.
    for (int index = Inventory().Count() - 1; index >= 0 && NormalInventory() > GetNormalInventoryNum(); --index) {
        const ItemLocalPtr item = Inventory()[index];
        // Items in ad slots do not use VIP space, so they are passed over.
        if (item->StoredState == 0) {
            // Removed from the list first, so that OnLeftList has dropped the live item before the
            // record joins the stack.
            SetInventoryData(item);
            _userData.GetBoard(ItemDataUtils::GetBoard(item->ItemType))->InsertStack(item);
            MessageBus::Publish(ItemStored{false});
        }
    }
}

}  // namespace orvale
