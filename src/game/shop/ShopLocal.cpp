/*
 * Keeps the player's shop records: purchase counts, stock periods, sale slots, bonuses, step
 * progress, targeted offers and payment marks. A key is first looked up in the design tables, and
 * its tab then decides which collection holds the record; CountedItem makes that choice for counts
 * and GetPeriod for end times. Reading and writing a count must take the same route, or a purchase
 * would be counted in one place and looked for in another. Most collections are filled on first
 * use by GetOrAdd, and some checks also reset counts that have run out.
 */
#include "game/shop/ShopLocal.h"

#include "engine/core/Log.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/shop/DataShop.h"

namespace orvale {
namespace {

// A key found in both tables yields the ShopDesign row, as that table is asked first. Null means
// that neither has it.
const ShopEntryDesign* FindEntry(const std::string& key) {
    if (const auto* row = Design::Find<ShopDesign>(key)) return row;
    return Design::Find<Shop_InAppDesign>(key);
}

// Only ShopDesign has this column, so store products come out as 0, which IsLimitReached reads as
// a single purchase.
int PurchaseLimit(const std::string& key) {
    const auto* row = Design::Find<ShopDesign>(key);
    return row ? row->LimitedInfo_PurchaseCount : 0;
}

// With a limit of 3, the third purchase since the last cool-down reaches it. With a limit of 0,
// one purchase is enough, and the plain count is used because AddPurchaseCount leaves the limited
// one alone.
bool IsLimitReached(const ShopItemLocal& item, int limit) {
    return limit > 0 ? item.LimitedPurchaseCount.Value() >= limit : item.PurchaseCount.Value() > 0;
}

/// A good that is bought to last keeps a record of its own, even in a rotating tab, whose one record
/// is dropped with each turn.
bool CountsInRotation(const ShopEntryDesign& entry) {
    return DataShop::IsLimitedTimeTab(entry.TabID) && std::ranges::count(entry.SaleTypes, "LimitedPurchase") == 0;
}

/// The tabs whose period is kept with their board's slots.
bool HasBoardPeriod(const std::string& tab) { return tab == DataShop::FlashSale || DataShop::IsLocalEventSaleTab(tab); }
// Wider than HasBoardPeriod: a flash-sale tab other than DataShop::FlashSale has its slots with a
// board, but GetPeriod looks for its period elsewhere.
bool HasBoardSlots(const std::string& tab) {
    return DataShop::IsFlashSaleTab(tab) || DataShop::IsLocalEventSaleTab(tab);
}

// Also replaces a stored null, so the result can be dereferenced at once. The key type is kept out
// of deduction, so K comes from the map alone and the argument may convert to it.
template <class K, class T>
const std::shared_ptr<T>& GetOrAdd(ReactiveMap<K, std::shared_ptr<T>>& records, const std::type_identity_t<K>& key) {
    if (!records.GetOr(key)) records.Set(key, std::make_shared<T>());
    return *records.Find(key);
}

/// Every key of a rotating tab stands for the product that is showing.
std::shared_ptr<ShopItemLocal> RotationItem(ShopItemRepeatCollection& rotation, const std::string& key) {
    // Only the pause product's own key reaches its record, and only during the pause; every other
    // key falls through to the current product.
    if (rotation.CheckCooltime() && rotation.CoolTimeItem && rotation.CoolTimeItem->ShopKey == key)
        return rotation.CoolTimeItem;
    if (!rotation.Item) rotation.Item = std::make_shared<ShopItemDailyLocal>(ShopItemDailyLocal{.ShopKey = key});
    return rotation.Item;
}

// Puts a new record in place of any earlier one under that key, so the slot's counts and purchase
// time start afresh.
void PutSlot(ShopItemBoardCollection& slots, const std::string& shopKey, const std::string& itemKey,
             Currencies currency) {
    slots.Items.Set(shopKey, std::make_shared<ShopItemBoardLocal>(
                                 ShopItemBoardLocal{{shopKey}, currency, slots.BoardIdent, itemKey}));
}

// An effect runs while its entry is still held back by the purchase. Without a purchase limit, one
// purchase and a cool-time of 24 keep it running for 24 hours; a cool-time of 0 keeps it running
// for good.
bool IsEffectRunning(ShopLocal& shop, const std::string& key) {
    const auto* entry = FindEntry(key);
    return entry && shop.CheckLimitedPurchase(key, entry->LimitedInfo_Cooltime);
}

}  // namespace

// With create set, an ordinary tab gets a missing record; without it, the result is null. Board
// and flash-sale slots are never made here, so the result can be null in both cases and callers
// must test it.
std::shared_ptr<ShopItemLocal> ShopLocal::CountedItem(const ShopEntryDesign& entry, bool create) {
    const std::string& tab = entry.TabID;
    std::shared_ptr<ShopItemLocal> item;
    if (HasBoardSlots(tab)) {
        const MergeBoardIdent board = DataShop::GetBoardType(tab);
        item = GetShopItem(board, entry.Key);
        // The slots may have been rolled anew, or not rolled yet, since the card was shown: what was paid for is
        // granted all the same, and a count that has no slot to go to is dropped.
        if (!item && create) Log::Warning(Format("No {0} on board of type {1}!", entry.Key, EnumName(board)));
    } else if (tab == DataShop::InAppFlashSale) {
        item = GetInAppFlashSaleShopItem(tab, entry.Key);
    } else if (tab == DataShop::InAppFlashSalePack && create) {
        // A bought pack is known by its own key, while the slot is filed under a shop key and
        // holds the pack in ItemKey, hence the search by content. Without create, this tab falls
        // through to the branches below.
        item = GetInAppFlashSaleShopItemByInAppKey(DataShop::InAppFlashSale, entry.Key);
        // The slot may have been rolled anew while the player was paying; the pack is granted all the same.
        if (!item) Log::Warning("No " + entry.Key + " on InApp FlashSale of tab " + tab);
    } else if (CountsInRotation(entry)) {
        // Does not depend on create: even a plain read makes the tab's rotation and its current
        // record if they are absent.
        item = RotationItem(GetRepeatItems(tab), entry.Key);
    } else if (create) {
        item = GetOrAdd(GetDailyItems(tab).Items, entry.Key);
        item->ShopKey = entry.Key;
    } else if (const auto daily = ShopItems.GetOr(tab)) {
        item = daily->Items.GetOr(entry.Key);
    }
    return item;
}

std::shared_ptr<ShopItemLocal> ShopLocal::GetShopItemLocal(const std::string& key) {
    const auto* entry = FindEntry(key);
    return entry ? CountedItem(*entry, false) : nullptr;
}

int ShopLocal::GetPurchaseCount(const std::string& key) {
    if (!FindEntry(key)) Log::Warning("BaseShopData is null " + key);
    const auto item = GetShopItemLocal(key);
    return item ? item->PurchaseCount.Value() : 0;
}

// LatestPurchase is written first because the cool-downs, the weekly reset and the booster's end
// are all reckoned from it. The total count goes last, so whatever reacts to it finds the other
// two values up to date.
void ShopLocal::AddPurchaseCount(const std::string& key) {
    const auto item = CountedItem(*DataShop::Require(key), true);
    if (!item) return;
    item->LatestPurchase = AppUtils::GetGameTime().Ticks();
    if (PurchaseLimit(key) >= 1) item->LimitedPurchaseCount = item->LimitedPurchaseCount.Value() + 1;
    item->PurchaseCount = item->PurchaseCount.Value() + 1;
}

// Sets the total alone; the time of the latest purchase and the limited count are untouched, so no
// cool-down starts.
void ShopLocal::SetPurchaseCount(const std::string& key, int count) {
    if (const auto item = CountedItem(*DataShop::Require(key), true)) item->PurchaseCount = count;
}

void ShopLocal::SetLimitedPurchaseCount(const std::string& key, int count) {
    if (const auto item = CountedItem(*DataShop::Require(key), true)) item->LimitedPurchaseCount = count;
}

// An unknown key gives the minimum time. For a known one, the lookup creates the tab's period if
// there is none yet.
DateTime ShopLocal::GetEndTime(const std::string& key) {
    const auto* entry = FindEntry(key);
    return entry ? GetPeriod(entry->TabID).End : DateTime::MinValue();
}

void ShopLocal::SetEndTime(const std::string& key, DateTime end) { GetPeriod(DataShop::Require(key)->TabID).End = end; }

ShopItemDailyCollection& ShopLocal::GetDailyItems(const std::string& tabID) { return *GetOrAdd(ShopItems, tabID); }
ShopItemRepeatCollection& ShopLocal::GetRepeatItems(const std::string& tabID) { return *GetOrAdd(RepeatItems, tabID); }

// The identity is written on every call because a record made by GetOrAdd does not know its board,
// and PutSlot copies it into each slot.
ShopItemBoardCollection& ShopLocal::GetBoard(MergeBoardIdent board) {
    ShopItemBoardCollection& slots = *GetOrAdd(Board, board);
    slots.BoardIdent = board;
    return slots;
}

ShopItemBoardCollection& ShopLocal::GetInAppFlashSaleData(const std::string& tab) {
    ShopItemBoardCollection& slots = *GetOrAdd(InAppFlashSaleDatas, tab);
    slots.BoardIdent = MergeBoardIdent::Main;
    return slots;
}

// The result is the base type and CheckExpire is not virtual: called on it for a rotating tab, it
// compares End only and does not wait for CoolTime.
IShopCollectionEnd& ShopLocal::GetPeriod(const std::string& tabID) {
    if (HasBoardPeriod(tabID)) return GetBoard(DataShop::GetBoardType(tabID));
    if (DataShop::IsLimitedTimeTab(tabID)) return GetRepeatItems(tabID);
    if (tabID == DataShop::InAppFlashSale) return GetInAppFlashSaleData(tabID);
    return GetDailyItems(tabID);
}

void ShopLocal::AddShopItem(MergeBoardIdent board, const std::string& shopKey, const std::string& itemKey,
                            Currencies currencyType) {
    PutSlot(GetBoard(board), shopKey, itemKey, currencyType);
}

std::shared_ptr<ShopItemBoardLocal> ShopLocal::GetShopItem(MergeBoardIdent board, const std::string& key) const {
    const auto slots = Board.GetOr(board);
    return slots ? slots->Items.GetOr(key) : nullptr;
}

void ShopLocal::AddInAppFlashSaleShopItem(const std::string& tab, const std::string& shopKey,
                                          const std::string& inappShopKey) {
    PutSlot(GetInAppFlashSaleData(tab), shopKey, inappShopKey, Currencies::None);
}

std::shared_ptr<ShopItemBoardLocal> ShopLocal::GetInAppFlashSaleShopItem(const std::string& tab,
                                                                         const std::string& key) const {
    const auto slots = InAppFlashSaleDatas.GetOr(tab);
    return slots ? slots->Items.GetOr(key) : nullptr;
}

// Searches the slots by the pack they hold and returns the first match, so two slots with the same
// pack are not told apart.
std::shared_ptr<ShopItemBoardLocal> ShopLocal::GetInAppFlashSaleShopItemByInAppKey(const std::string& tab,
                                                                                   const std::string& inappKey) const {
    if (const auto slots = InAppFlashSaleDatas.GetOr(tab)) {
        for (const auto& [key, slot] : slots->Items) {
            if (slot->ItemKey == inappKey) return slot;
        }
    }
    return nullptr;
}

// True means that buying is blocked. With a limit of 2 and a cool-time of 6, two purchases block
// the entry until 6 hours after the later one; the next call then clears the limited count and
// returns false. A cool-time of 0 never ends the block.
bool ShopLocal::CheckLimitedPurchase(const std::string& key, int coolTimeHours) {
    const auto item = GetShopItemLocal(key);
    if (!item || !IsLimitReached(*item, PurchaseLimit(key))) return false;
    const TimeSpan since = AppUtils::GetGameTime() - DateTime::FromTicks(item->LatestPurchase);
    // The one entry whose cool-down is given in minutes.
    const double elapsed = key == DataShop::AdsEnergy ? since.TotalMinutes() : since.TotalHours();
    const bool cooledDown = coolTimeHours > 0 && elapsed >= coolTimeHours;
    // The check itself starts the new round, so asking is not free of effect. The total count is
    // kept.
    if (cooledDown) item->ResetLimitedPurchaseCount();
    return !cooledDown;
}

// Sold out means blocked with no cool-down to wait for; an entry that will come back is not out of
// stock.
bool ShopLocal::CheckLimitedPurchaseOutOfStock(const std::string& key, int coolTimeHours) {
    return coolTimeHours == 0 && CheckLimitedPurchase(key, 0);
}

// True while this week's allowance lasts. The count is cleared here, on the first check after the
// week has changed: 2 of 2 bought last week becomes 0 of 2. An entry with no record has not been
// bought and passes.
bool ShopLocal::CheckWeeklyPurchase(const std::string& key) {
    const auto item = GetShopItemLocal(key);
    if (!item) return true;
    if (AppUtils::GetFlooredTime_Week(DateTime::FromTicks(item->LatestPurchase)) !=
        AppUtils::GetFlooredGameTime_Week()) {
        item->ResetPurchaseCount();
    }
    return item->PurchaseCount.Value() < FindEntry(key)->PurchaseCount;
}

bool ShopLocal::CheckBoardExpand() { return IsEffectRunning(*this, DataShop::BoardExpand); }
bool ShopLocal::CheckEventBoardExpand() { return IsEffectRunning(*this, DataShop::EventBoardExpand); }
bool ShopLocal::CheckEnergyBooster() { return IsEffectRunning(*this, DataShop::EnergyBooster); }

// Reckoned from the latest purchase, so buying again restarts the time and does not add to it:
// bought at 10:00 with a cool-time of 2, it ends at 12:00. A default time is returned when nothing
// was bought.
DateTime ShopLocal::GetEnergyBoosterExpiredTime() {
    const auto item = GetShopItemLocal(DataShop::EnergyBooster);
    if (!item || item->PurchaseCount.Value() < 1) return {};
    return DateTime::FromTicks(item->LatestPurchase).AddHours(FindEntry(DataShop::EnergyBooster)->LimitedInfo_Cooltime);
}

bool ShopLocal::IsReceivedMultipleRewards(const std::string& shopTabID) const {
    const auto receipts = MultipleRewardItems.GetOr(shopTabID);
    return receipts && receipts->ReceiveCount > 0;
}

void ShopLocal::AddReceivedMultipleItems(const std::string& shopTabID) {
    ++GetOrAdd(MultipleRewardItems, shopTabID)->ReceiveCount;
}

ShopStepProgress ShopLocal::GetStepProgressData(const std::string& key) const {
    const auto* entry = FindEntry(key);
    const auto steps = entry ? ShopStepProgresses.GetOr(entry->TabID) : nullptr;
    return steps ? *steps : ShopStepProgress{};
}

// The whole record is replaced, which also resets ExpiredTime; a new expiry has to be set after
// this call, not before it.
void ShopLocal::AddStepProgress(const std::string& key) {
    const auto* entry = FindEntry(key);
    if (!entry) return;
    ShopStepProgress& steps = *GetOrAdd(ShopStepProgresses, entry->TabID);
    steps = {.Progress = steps.Progress + 1, .UpdateTime = AppUtils::GetGameTime()};
}

void ShopLocal::SetStepProgressExpiredTime(const std::string& key, DateTime time) {
    if (const auto* entry = FindEntry(key)) GetOrAdd(ShopStepProgresses, entry->TabID)->ExpiredTime = time;
}

// The packages are replaced as one set, so the first record's time stands for all of them.
DateTime ShopLocal::GetGuildPackageSettingTime() const {
    return GuildPackageItems.empty() ? DateTime::MinValue() : GuildPackageItems.begin()->second.SettingTime;
}

void ShopLocal::SetGuildPackageDatas(const std::vector<std::string>& list) {
    GuildPackageItems.Clear();
    for (const std::string& key : list) GuildPackageItems.Set(key, {AppUtils::GetGameTime()});
}

// Returns a copy, and a blank one for an unknown key, without storing anything; changes have to go
// through EditAdvanced.
ShopAdvancedOpen ShopLocal::GetAdvanced(const std::string& key) const {
    const auto record = ShopAdvancedOpen.GetOr(key);
    // The map of the same name hides the type inside this class, so the type needs its namespace.
    return record ? *record : orvale::ShopAdvancedOpen{};
}

ShopAdvancedOpen& ShopLocal::EditAdvanced(const std::string& key) { return *GetOrAdd(ShopAdvancedOpen, key); }

// An offer whose time is exactly now is already closed, which is why SetAdvancedPurchase can end
// one by setting its expiry to the present.
std::vector<std::string> ShopLocal::GetAdvancedAppearedKeys() const {
    std::vector<std::string> keys = ShopAdvancedOpen.Keys();
    std::erase_if(keys,
                  [&](const std::string& key) { return GetAdvanced(key).ExpiredTime <= AppUtils::GetGameTime(); });
    return keys;
}

void ShopLocal::SetPayInfo(const std::string& shopKey, const UserData& user) {
    // Versions up to this one marked payers without counting, so their count would be wrong.
    constexpr int LastUncountedVersion = 1025;
    // Tests IsPayUser before it is set below. A first payment is always recorded. A payer marked
    // earlier with a count of 0 is recorded only if first installed after the version above: 1026
    // is counted, 1025 is not.
    if (!IsPayUser || PayCount > 0 || user.FirstInstallVersion > LastUncountedVersion) {
        LastPayItem = shopKey;
        ++PayCount;
        LastPayTime = AppUtils::GetGameTime();
        LastPayJewel = user.Jewel.Value();
        LastPayCoin = user.Gold.Value();
    }
    // The timer is set by the first payment alone, to one day after the start of the current game
    // day; later payments leave it as it is.
    if (!std::exchange(IsPayUser, true)) PayUserTimer = AppUtils::GetFlooredGameTime_Day().AddDays(1);
}

// Closes the offer at once, while its record stays with its appearance count and applied rows.
void ShopLocal::SetAdvancedPurchase(const std::string& key) { EditAdvanced(key).ExpiredTime = AppUtils::GetGameTime(); }

}  // namespace orvale
