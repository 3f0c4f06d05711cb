// Which entries are on sale at this moment.
#include "game/data/UserData.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/local_event/EventDataLocal.h"
#include "game/local_event/LocalEventData.h"
#include "game/quests/QuestLocal.h"
#include "game/season/periodical/PeriodicalEventController.h"
#include "game/season/season_pass/SeasonPassController.h"
#include "game/shop/DataShop.h"
#include "game/shop/ShopLocal.h"

#include <algorithm>

namespace orvale::DataShop {
namespace {

using Entries = std::vector<ShopData>;

ShopLocal& Saved() { return *UserData::Instance->Shop; }

// An empty list asks for nothing and passes.
bool ContainsAll(const ReactiveList<int>& quests, const std::vector<int>& ids) {
    return std::ranges::all_of(ids, [&](int id) { return quests.Contains(id); });
}

// OpenedLevel applies in each case, and the range narrows it further. With OpenedLevel 5, the
// range {10, 20} admits levels 10 to 20, while an empty range or one that starts with 0 admits
// level 5 and up.
bool SuitsLevel(const BaseShopData& data, int level) {
    const std::vector<int>& range = data.RepeatInfo_LevelCondition;
    if (range.empty() || range[0] == 0) return level >= data.OpenedLevel;
    if (range.size() < 2) throw DesignError("The level range of " + data.Key + " has no end");
    return level >= data.OpenedLevel && range[0] <= level && level <= range[1];
}

// A pass is on sale only while its controller exists, its event allows it and the player does not
// hold it yet.
bool IsPassOnSale(const BaseShopData& data) {
    if (data.TabID == SeasonPass) {
        const Ref<SeasonPassController> season = SeasonPassController::Instance;
        return season && season->IsEnableSeasonPass().Value() && !season->IsVip().Value();
    }
    if (data.TabID == SpringPass22 || data.TabID == EasterPass22) {
        const Ref<LobbyEventController> lobby = LobbyEventController::Instance;
        const std::string key = data.TabID == SpringPass22 ? "Spring_0" : "Easter_0";
        return lobby && lobby->CanEarnEventPoint(key) && !lobby->IsVip(key);
    }
    if (data.TabID == PeriodicalPass)
        return PeriodicalEventController::Instance && PeriodicalEventController::Instance->IsVipPurchasable(data.Key);
    // A tab listed in SeasonPassTabKeys without a branch above stays off sale; ordinary tabs pass.
    return !IsSeasonPassTab(data.TabID);
}

bool AreEventsRunning(const BaseShopData& data) {
    if (!data.LobbyEventKeyList.empty()) {
        if (!LobbyEventController::Instance) return false;
        const std::vector<std::string> running = LobbyEventController::Instance->GetCurrentEvents();
        // All the lobby events listed must be running, whereas one match is enough for the
        // periodical list, as that controller reports a single key.
        for (const std::string& key : data.LobbyEventKeyList) {
            if (std::ranges::find(running, key) == running.end()) return false;
        }
    }
    if (!data.PeriodicalEventKeyList.empty()) {
        const auto* periodical = PeriodicalEventController::Instance.Get();
        if (!periodical || std::ranges::count(data.PeriodicalEventKeyList, periodical->GetEventKey()) == 0)
            return false;
    }
    return true;
}

bool IsOfClosedLocalEvent(const BaseShopData& data) {
    const EventDataLocal& running = *UserData::Instance->EventDataLocal;
    if (!data.LocalEvents.empty() && std::ranges::count(data.LocalEvents, running.EventKey.Value()) == 0) return true;
    // A tab that belongs to a local event is open only while that event is the running one, the
    // player has reached its level and it is in progress. Other tabs are not affected.
    for (const auto& event : LocalEventData::LocalEventDatas()) {
        if (event.ShopTabKey != data.TabID) continue;
        return running.EventKey.Value() != event.Key || running.Level.Value() < event.OpenedLevel ||
               !running.IsProgress();
    }
    return false;
}

/// The generic sale's goods are listed in the running event's sale tab, or not at all.
void ApplyTabOpenCondition(Entries& entries) {
    // Entries of closed events must go first, or the search below could pick the sale tab of an
    // event that is not running.
    std::erase_if(entries, [](const ShopData& entry) { return IsOfClosedLocalEvent(*entry); });
    const auto eventSale =
        std::ranges::find_if(entries, [](const ShopData& entry) { return IsLocalEventSaleTab(entry->TabID); });
    if (eventSale == entries.end()) {
        std::erase_if(entries, [](const ShopData& entry) {
            return entry->TabID == EventSale || entry->TabID == EventSpecialSale;
        });
        return;
    }
    // Only EventSale entries move to the event's tab; those of EventSpecialSale keep their own.
    for (const ShopData& entry : entries) {
        if (entry->TabID == EventSale) entry->TabID = (*eventSale)->TabID;
    }
}

/// The Index of the product whose turn it is. A saved one that is no longer sold is forgotten.
int CurrentIndex(const std::string& tab, const Entries& sold) {
    // `current` refers to the saved slot itself, so the exchange below clears the save. With
    // nothing saved, the tab's first entry is taken. The answer is 0 when a saved product has just
    // been forgotten, and -1 when the tab has no entry at all.
    auto& current = Saved().GetRepeatItems(tab).Item;
    const auto found = std::ranges::find_if(
        sold, [&](const ShopData& entry) { return current ? entry->Key == current->ShopKey : entry->TabID == tab; });
    if (found != sold.end()) return (*found)->Index;
    return std::exchange(current, nullptr) ? 0 : -1;
}

/// Leaves a rotating tab its current product, or during the pause its pause product.
void ApplyRotation(const std::string& tab, Entries& sold) {
    // This call must precede the reading of `rotation.Item`, because it may clear it, and without
    // an Item there is no pause product.
    const int index = CurrentIndex(tab, sold);
    const ShopItemRepeatCollection& rotation = Saved().GetRepeatItems(tab);
    const bool paused = rotation.CheckCooltime();
    const auto pauseProduct = rotation.Item ? rotation.CoolTimeItem : nullptr;
    std::erase_if(sold, [&](const ShopData& entry) {
        if (entry->TabID != tab || entry->InAppKey.empty()) return false;
        // With products 0, 1 and 2 and index 1, only product 1 stays. In a pause whose product is
        // 2, only 2 stays; if the pause product is 1 itself, nothing does. Entries without an
        // InAppKey are kept either way.
        return paused ? !pauseProduct || entry->Key != pauseProduct->ShopKey || entry->Index == index
                      : entry->Index != index;
    });
}

ShopData WithRolledGood(ShopData entry) {
    const auto slot = Saved().GetShopItem(GetBoardType(entry->TabID), entry->Key);
    if (!slot || slot->ItemKey.empty()) return nullptr;
    entry->ItemKey = {slot->ItemKey};
    // The currency is settled before the cost, which is then read from the good's column for that
    // currency. With any other purchase type the entry keeps its own cost.
    entry->PurchaseType = GetPurchaseType(entry->PurchaseType, slot->Currencies);
    if (entry->PurchaseType == PurchaseType::Diamond)
        entry->Cost = Design::Get<FlashSaleDesign>(slot->ItemKey).DiamondCost;
    if (entry->PurchaseType == PurchaseType::Coin) entry->Cost = Design::Get<FlashSaleDesign>(slot->ItemKey).CoinCost;
    return entry;
}

// Works out the turn without saving it. Before the first turn the lowest Index is chosen, and
// until the rotation expires the entry asked for is returned as it is.
ShopData ProductOfTurn(ShopData entry) {
    Entries candidates = GetOpenedTabDatas();
    std::erase_if(candidates,
                  [&](const ShopData& other) { return other->TabID != entry->TabID || !CheckCondition(*other); });
    const ShopItemRepeatCollection& rotation = Saved().GetRepeatItems(entry->TabID);
    if (candidates.empty()) return entry;
    if (!rotation.Item) return std::ranges::min(candidates, {}, &BaseShopData::Index);

    const ShopData last = GetData(rotation.Item->ShopKey);
    if (!last || !rotation.CheckExpire()) return entry;
    // With indexes 0, 1 and 3 on sale, 1 is followed by 3, since 2 is absent. After 3 the turn
    // returns to the first candidate in table order.
    auto next = std::ranges::find(candidates, last->Index + 1, &BaseShopData::Index);
    if (next == candidates.end())
        next = std::ranges::find_if(candidates, [&](const ShopData& other) { return other->Index > last->Index; });
    return next == candidates.end() ? candidates.front() : *next;
}

}  // namespace

bool CheckCondition(const BaseShopData& data) {
    const UserData& user = *UserData::Instance;
    return SuitsLevel(data, user.Level.Value()) && ContainsAll(user.Quest->Opened, data.OnlyQuestOpened) &&
           ContainsAll(user.Quest->Completed, data.AfterClearQuest) && IsPassOnSale(data) && data.IsAvailableDate();
}

Entries GetAppearedDatas() {
    Entries entries = GetAllDatas();
    std::erase_if(entries, [](const ShopData& entry) { return !CheckCondition(*entry); });
    // Conditions are checked before the rotation, so a saved product that the player no longer
    // qualifies for loses its turn. This makes the call more than a query: it can change the save.
    for (const std::string& tab : LimitedTimeTabKeys) ApplyRotation(tab, entries);
    std::erase_if(entries, [](const ShopData& entry) {
        // Locked products are dropped only after the rotation, so a locked current product leaves
        // its place empty instead of passing the turn on.
        const bool locked = entry->Has(SaleType::LimitedPurchase) &&
                            Saved().CheckLimitedPurchase(entry->Key, entry->LimitedInfo_Cooltime);
        return locked || !AreEventsRunning(*entry);
    });
    ApplyTabOpenCondition(entries);
    return entries;
}

Entries GetOpenedTabDatas() {
    // No rotation is applied here. ProductOfTurn depends on that, because GetAppearedDatas would
    // leave it nothing but the current product to choose from.
    Entries entries = GetAllDatas();
    ApplyTabOpenCondition(entries);
    return entries;
}

ShopData GetConvertedData(std::string_view shopKey) {
    const ShopData entry = GetData(shopKey);
    if (!entry) return nullptr;
    if (entry->Has(SaleType::FlashSale)) {
        // A flash sale entry that names a real item is sold as the table has it; only an empty
        // list or "RandomItem" calls for the slot's roll.
        return entry->ItemKey.empty() || entry->ItemKey.front() == "RandomItem" ? WithRolledGood(entry) : entry;
    }
    return IsLimitedTimeTab(entry->TabID) && entry->Has(SaleType::LimitedRepeat) ? ProductOfTurn(entry) : entry;
}

}  // namespace orvale::DataShop
