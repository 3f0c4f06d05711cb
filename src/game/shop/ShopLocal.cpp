#include "game/shop/ShopLocal.h"

#include "engine/base/Design.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/Log.h"
#include "game/foundation/AppUtils.h"
#include "game/shop/ShopDesign.h"

#include <algorithm>
#include <string_view>

namespace orvale {
namespace {

constexpr std::string_view LimitedTimeTabKeys[] = {"LimitedTime",        "LimitedTimeSpecial",  "FlowerLimitedTime",
                                                   "CityManLimitedTime", "Winter21LimitedTime", "FortressLimitedTime"};
/// The one entry whose cool-down is given in minutes.
constexpr std::string_view AdsEnergyKey = "AdsEnergy_0";

const ShopEntryDesign* FindEntry(const std::string& key) {
    if (const auto* row = Design::Find<ShopDesign>(key)) {
        return row;
    }
    return Design::Find<Shop_InAppDesign>(key);
}

int PurchaseLimit(const std::string& key) {
    const auto* row = Design::Find<ShopDesign>(key);
    return row ? row->LimitedInfo_PurchaseCount : 0;
}

template <class T>
std::shared_ptr<T> GetOrAdd(ReactiveMap<std::string, std::shared_ptr<T>>& records, const std::string& key) {
    if (!records.Contains(key)) {
        records.Set(key, std::make_shared<T>());
    }
    return *records.Find(key);
}

/// Every key of a rotating tab stands for the product that is showing.
std::shared_ptr<ShopItemLocal> RotationItem(ShopItemRepeatCollection& rotation, const std::string& key) {
    const DateTime now = AppUtils::GetGameTime();
    const bool paused = rotation.End <= now && now <= rotation.CoolTime;
    if (paused && rotation.CoolTimeItem && rotation.CoolTimeItem->ShopKey == key) {
        return rotation.CoolTimeItem;
    }
    if (!rotation.Item) {
        rotation.Item = std::make_shared<ShopItemDailyLocal>();
        rotation.Item->ShopKey = key;
    }
    return rotation.Item;
}

bool IsEffectRunning(ShopLocal& shop, const std::string& key) {
    const auto* entry = FindEntry(key);
    return entry && shop.CheckLimitedPurchase(key, entry->LimitedInfo_Cooltime);
}

}  // namespace

std::shared_ptr<ShopItemLocal> ShopLocal::GetShopItemLocal(const std::string& key) {
    const auto* entry = FindEntry(key);
    if (!entry) {
        return nullptr;
    }
    // TODO(shop): flash-sale and event-sale keys are kept in the slots of their board.
    if (std::ranges::count(LimitedTimeTabKeys, entry->TabID) > 0) {
        return RotationItem(*GetOrAdd(RepeatItems, entry->TabID), key);
    }
    const auto* tab = ShopItems.Find(entry->TabID);
    const auto* item = tab ? (*tab)->Items.Find(key) : nullptr;
    return item ? *item : nullptr;
}

int ShopLocal::GetPurchaseCount(const std::string& key) {
    if (!FindEntry(key)) {
        Log::Warning("BaseShopData is null " + key);
    }
    const auto item = GetShopItemLocal(key);
    return item ? item->PurchaseCount.Value() : 0;
}

void ShopLocal::AddPurchaseCount(const std::string& key) {
    const auto* entry = FindEntry(key);
    if (!entry) {
        Log::Error("BaseShopData is null " + key);
        return;
    }
    auto item = GetShopItemLocal(key);
    if (!item) {
        item = GetOrAdd(GetOrAdd(ShopItems, entry->TabID)->Items, key);
        item->ShopKey = key;
    }
    item->LatestPurchase = AppUtils::GetGameTime().Ticks();
    item->PurchaseCount.SetValue(item->PurchaseCount.Value() + 1);
    if (PurchaseLimit(key) >= 1) {
        item->LimitedPurchaseCount.SetValue(item->LimitedPurchaseCount.Value() + 1);
    }
}

bool ShopLocal::CheckLimitedPurchase(const std::string& key, int coolTimeHours) {
    const auto item = GetShopItemLocal(key);
    if (!item) {
        return false;
    }
    const int limit = PurchaseLimit(key);
    const bool limitReached = limit > 0 ? item->LimitedPurchaseCount.Value() >= limit : item->PurchaseCount.Value() > 0;
    const TimeSpan since = AppUtils::GetGameTime() - DateTime::FromTicks(item->LatestPurchase);
    const double elapsed = key == AdsEnergyKey ? since.TotalMinutes() : since.TotalHours();
    const bool cooledDown = coolTimeHours > 0 && elapsed >= coolTimeHours;
    if (cooledDown && limitReached) {
        item->LimitedPurchaseCount.SetValue(0);
    }
    return limitReached && !cooledDown;
}

bool ShopLocal::CheckBoardExpand() { return IsEffectRunning(*this, "BoardExpand_0"); }

bool ShopLocal::CheckEventBoardExpand() { return IsEffectRunning(*this, "EventBoardExpand_0"); }

bool ShopLocal::CheckEnergyBooster() { return IsEffectRunning(*this, "EnergyBooster_0"); }

DateTime ShopLocal::GetEnergyBoosterExpiredTime() {
    const std::string key = "EnergyBooster_0";
    const auto item = GetShopItemLocal(key);
    if (!item || item->PurchaseCount.Value() < 1) return {};
    return DateTime::FromTicks(item->LatestPurchase).AddHours(FindEntry(key)->LimitedInfo_Cooltime);
}

void ShopLocal::AddJewelSpentData(int jewel) {
    auto& spent = JewelSpentDataLocal ? *JewelSpentDataLocal : JewelSpentDataLocal.emplace();
    DateTime previous;
    if (spent.DailyData.TryChangeDay(previous)) spent.DailyData.Clear();
    if (spent.WeeklyData.TryChangeWeek(previous)) spent.WeeklyData.Clear();
    spent.DailyData.Spent += jewel;
    spent.WeeklyData.Spent += jewel;
}

}  // namespace orvale
