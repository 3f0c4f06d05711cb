/*
 * Judges condition rows against the player's live state, and names the signals worth waiting for
 * when a row does not hold yet. IsMet runs a row's kinds through CheckCondition; Triggers runs
 * them again and collects a GetObservable stream for those that fail. A signal carries no answer,
 * so the row has to be tested again when one arrives. Checking can change data: StepRule may
 * advance a pack's stored step and move the spending group.
 */
#include "game/shop/targeted/OfferConditions.h"

#include "engine/core/MessageBus.h"
#include "game/analytics/AppEventDataLocal.h"
#include "game/data/ItemDataUtils.h"
#include "game/data/UserData.h"
#include "game/decorations/LobbyObjectDataLocal.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/TimeUtil.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/lobby_event/LobbyEventMessages.h"
#include "game/local_event/EventDataLocal.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestLocal.h"
#include "game/shop/DataShop.h"
#include "game/shop/PurchaseDataLocal.h"
#include "game/shop/PurchasedMsg.h"
#include "game/shop/ShopLocal.h"
#include "game/shop/SpendGroup.h"
#include "game/ui/UIMessages.h"
#include "game/ui/ViewDB.h"

namespace orvale::OfferConditions {
namespace {

using Kind = ShopAdvancedCondition;
using std::ranges::all_of;

UserData& User() { return *UserData::Instance; }
// Strictly later: at exactly the given number of hours the answer is still false.
bool HoursHavePassed(DateTime since, int hours) { return AppUtils::GetGameTime() > since.AddHours(hours); }
int ConnectedDays() { return static_cast<int>(AppUtils::GetFlooredDiffDays(User().FirstAccessDate)); }

// With held true each item must be owned, with held false none may be. A name that is no ItemType
// fails both ways, and an empty list passes.
bool HoldsEach(const std::vector<std::string>& names, bool held) {
    return all_of(names, [held](const std::string& name) {
        const auto type = EnumFromName<ItemType>(name);
        return type && (ItemDataUtils::GetTotalUsableItemCount(*type) > 0) == held;
    });
}

// Each key's purchase count, capped at 2, must equal the wanted count beside it. Five purchases
// match a wanted 2 but not a 1, and a wanted 0 matches an item with no record. An empty key list,
// or count and key lists of different lengths, fails the rule.
bool PurchaseRule(const Row& row) {
    // A wanted count of 2 stands for "more than once".
    constexpr int Several = 2;
    if (row.PurchaseKeyList.empty() || row.PurchaseCountList.size() != row.PurchaseKeyList.size()) return false;
    for (size_t i = 0; i < row.PurchaseKeyList.size(); ++i) {
        const auto item = User().Shop->GetShopItemLocal(row.PurchaseKeyList[i]);
        if (std::min(item ? item->PurchaseCount.Value() : 0, Several) != row.PurchaseCountList[i]) return false;
        // Delays are optional per key: one beyond the end of the list, or an item without a
        // record, has no waiting time to check.
        if (!item || i >= row.PurchaseDelayedList.size()) continue;
        if (!HoursHavePassed(DateTime::FromTicks(item->LatestPurchase), row.PurchaseDelayedList[i])) return false;
    }
    return true;
}

// Without a delay, or with a delay of 0, it is enough that the popup was shown at some time.
// Another delay asks that more than that many hours have passed since PopupViewTime.
bool ShownRule(const Row& row) {
    for (size_t i = 0; i < row.ShowAdvancedKeyList.size(); ++i) {
        const DateTime shown = User().Shop->GetAdvanced(row.ShowAdvancedKeyList[i]).PopupViewTime;
        const int delay = i < row.ShowAdvancedKeyDelayedList.size() ? row.ShowAdvancedKeyDelayedList[i] : 0;
        if (delay != 0 ? !HoursHavePassed(shown, delay) : !shown.IsSet()) return false;
    }
    return true;
}

bool StepRule(const Row& row) {
    ShopStepProgress steps = User().Shop->GetStepProgressData(row.ShopKey);
    if (steps.ExpiredTime.IsSet() && steps.ExpiredTime < AppUtils::GetGameTime()) {
        // The group moves before the step does, because GetNextGroup reads the stored step. After
        // AddStepProgress it would judge the step that follows the one that ran out.
        SpendGroup::StartGroupChanged(*DataShop::Require(row.ShopKey), false);
        User().Shop->AddStepProgress(row.ShopKey);
        // The local copy is raised as well, so that the checks below judge the new step.
        ++steps.Progress;
    }
    // The position of the current step picks its delay. With steps 0, 2, 3 and delays 24, 48, step
    // 2 waits 48 hours, while step 3 has no delay of its own and falls back to the first, 24. A
    // step that is not listed fails.
    const size_t place = std::ranges::find(row.StepProgressList, steps.Progress) - row.StepProgressList.begin();
    const std::vector<int>& delays = row.StepProgressDelayedList;
    if (place == row.StepProgressList.size()) return false;
    return !steps.UpdateTime.IsSet() || delays.empty() ||
           HoursHavePassed(steps.UpdateTime, delays[place < delays.size() ? place : 0]);
}

Stream<> PopsOf(std::vector<std::string> views) {
    // The filter holds its own copy of the names, since the stream outlives this call.
    return MessageBus::Receive<UIViewPop>()
        .Where([views](const UIViewPop& pop) { return std::ranges::count(views, pop.View->ViewName()) > 0; })
        .AsUnit();
}

/// Each listed event earns points, and one with a pass has reached the step listed beside it.
bool LobbyEventsReached(const Row& row) {
    // Tested before the controller, so a row that lists no events passes even while there is no
    // LobbyEventController.
    if (row.LobbyEventKeyList.empty()) return true;
    LobbyEventController* events = LobbyEventController::Instance.Get();
    if (!events) return false;
    for (size_t i = 0; i < row.LobbyEventKeyList.size(); ++i) {
        const std::string& key = row.LobbyEventKeyList[i];
        if (!events->CanEarnEventPoint(key)) return false;
        const auto data = UserData::Instance->LobbyEventLocal->GetLobbyEventData(key);
        const bool hasPass = data && data->IsSeasonPassType();
        // The level list may be shorter than the key list. Events beyond its end, and those
        // without a pass, only need to be able to earn points.
        if (hasPass && i < row.LobbyEventLevelList.size() && data->GetRewardPassStep() < row.LobbyEventLevelList[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

const Row* GetConditionData(const std::string& shopKey, int number) {
    // Rows are found by a joined key: shop key "pack" and number 2 give "pack_2".
    return Design::Find<Row>(Format("{0}_{1}", shopKey, number));
}

bool CheckCondition(const Row& row, Kind kind) {
    // The date window applies to whichever kind is asked for: outside it the answer is false
    // before the player's state is read.
    if (row.HasDate() && !TimeUtil::IsInside(AppUtils::GetGameTime(), row.GetStartDate(), row.GetEndDate()))
        return false;
    UserData& user = User();
    ShopLocal& shop = *user.Shop;
    const auto isOpen = [&](int id) { return user.Quest->Opened.Contains(id); };
    const auto isDone = [&](int id) { return user.Quest->Completed.Contains(id); };
    // The cast drops a fraction: 19.9 counts as 19, which meets a VIPLevelLess of 19 and misses a
    // VIPLevelOver of 20.
    const int spendTier = static_cast<int>(user.PurchaseData->VIPTotalAmount);
    switch (kind) {
        // The list kinds that use all_of hold when their list is empty.
        case Kind::QuestOpen: return all_of(row.QuestOpen, isOpen);
        case Kind::QuestComplete: return all_of(row.QuestComplete, isDone);
        case Kind::QuestCanComplete:
            return all_of(row.QuestCanComplete,
                          [&](int id) { return isOpen(id) && QuestController::Instance->IsQuestComplete(id); });
        case Kind::BeforeQuestOpen:
            // A completed quest fails as well as an open one, so this holds just for quests not
            // yet begun.
            return all_of(row.BeforeQuestOpen, [&](int id) { return !isOpen(id) && !isDone(id); });
        case Kind::EnergyOver: return user.Energy.Value() >= row.EnergyOver;
        case Kind::EnergyLess: return user.Energy.Value() <= row.EnergyLess;
        case Kind::LevelHigher: return user.Level.Value() >= row.LevelHigher;
        case Kind::LevelLower: return user.Level.Value() <= row.LevelLower;
        case Kind::ShopVisitDaily: return user.AppEventData->GetShopVisitDailyCount() >= row.ShopVisitDaily;
        case Kind::ShopVisitWeekly: return user.AppEventData->GetShopVisitWeeklyCount() >= row.ShopVisitWeekly;
        case Kind::SpendDollarDaily: return shop.GetUSDSpentData().GetSpentDailyUSD() >= row.SpendDollarDaily;
        case Kind::SpendDollarWeekly: return shop.GetUSDSpentData().GetSpentWeeklyUSD() >= row.SpendDollarWeekly;
        case Kind::SpendJewelDaily: return shop.GetJewelSpentData().GetSpentDailyJewel() >= row.SpendJewelDaily;
        case Kind::SpendJewelWeekly: return shop.GetJewelSpentData().GetSpentWeeklyJewel() >= row.SpendJewelWeekly;
        case Kind::ConnectedDaysOver: return ConnectedDays() >= row.ConnectedDaysOver;
        case Kind::ConnectedDaysLess: return ConnectedDays() <= row.ConnectedDaysLess;
        case Kind::VIPLevelOver: return spendTier >= row.VIPLevelOver;
        case Kind::VIPLevelLess: return spendTier <= row.VIPLevelLess;
        case Kind::HeldItemList: return HoldsEach(row.HeldItemList, true);
        case Kind::UnheldItemList: return HoldsEach(row.UnheldItemList, false);
        case Kind::PurchaseKeyList: return PurchaseRule(row);
        case Kind::LocalEventKey:
            return user.EventDataLocal->IsProgress() && user.EventDataLocal->EventKey.Value() == row.LocalEventKey;
        case Kind::LobbyEventKeyList: return LobbyEventsReached(row);
        case Kind::ShowAdvancedKeyList: return ShownRule(row);
        case Kind::NotShowAdvancedKeyList:
            return all_of(row.NotShowAdvancedKeyList,
                          [&](const std::string& key) { return !shop.ContainsAdvanced(key); });
        case Kind::LobbyObjectList:
            return all_of(row.LobbyObjectList,
                          [&](const std::string& key) { return user.LobbyObjectData->HaveObject(key); });
        case Kind::GroupsMaxPurchasedPriceDaily:
            // One matching group is enough here, unlike the list kinds that need each entry to
            // hold.
            return std::ranges::count(row.GroupsMaxPurchasedPriceDaily,
                                      SpendGroup::GetCurrentMaxPurchasedPriceDaily()) > 0;
        case Kind::StepProgress: return StepRule(row);
    }
    // Reached by a number from the design lists that is no known kind. It counts as not holding,
    // so in ConditionAnd it blocks the row.
    return false;
}

bool IsMet(const Row& row) {
    const auto holds = [&](int kind) { return CheckCondition(row, static_cast<Kind>(kind)); };
    // Stops at the first kind that fails, so the order in ConditionAnd matters: a StepProgress
    // listed after a failing kind is not checked and does not advance. ConditionOr is still run
    // through when this is false.
    const bool all = all_of(row.ConditionAnd, holds);
    // Counted, not cut short: checking a step has an effect.
    const bool any = std::ranges::count_if(row.ConditionOr, holds) > 0 || row.ConditionOr.empty();
    return all && any;
}

bool HasConditions(const Row& row) { return !row.ConditionAnd.empty() || !row.ConditionOr.empty(); }

// Kinds are grouped by the data that can change their answer. Signals may come too often, which
// costs a needless check; a kind left out of the switch gets an empty stream and would not be
// looked at again.
Stream<> GetObservable(Kind kind) {
    constexpr float AfterOfferCloses = 0.5f;
    UserData& user = User();
    const Stream<> payments = MessageBus::Receive<PurchasedInAppMsg>().AsUnit();
    switch (kind) {
        case Kind::QuestOpen:
        case Kind::QuestComplete:
        case Kind::BeforeQuestOpen:
            return AnyOf(user.Quest->Opened.ObserveChange(), user.Quest->Completed.ObserveChange());
        case Kind::QuestCanComplete:
        case Kind::HeldItemList:
        // Item kinds share the quest signal with QuestCanComplete instead of watching each item's
        // count.
        case Kind::UnheldItemList: return QuestController::Instance->ObservableQuest();
        case Kind::EnergyOver:
        case Kind::EnergyLess: return user.Energy.AsUnit();
        case Kind::LevelHigher:
        case Kind::LevelLower: return user.Level.AsUnit();
        case Kind::ShopVisitDaily:
        case Kind::ShopVisitWeekly: return PopsOf({ViewDB::Shop});
        case Kind::SpendDollarDaily:
        case Kind::SpendDollarWeekly:
        case Kind::VIPLevelOver:
        case Kind::VIPLevelLess: return payments;
        case Kind::SpendJewelDaily:
        // Watches the jewel balance, so gaining jewels signals too; the check itself compares the
        // amount spent.
        case Kind::SpendJewelWeekly: return user.Jewel.AsUnit();
        case Kind::ConnectedDaysOver:
        case Kind::ConnectedDaysLess: return TimeUtil::IntervalDay();
        case Kind::PurchaseKeyList: return MessageBus::Receive<PurchasedMsg>().AsUnit();
        case Kind::LocalEventKey: return user.EventDataLocal->EventKey.AsUnit();
        case Kind::LobbyEventKeyList:
            // The controller is looked up once, at the time of the call. If it does not exist
            // then, the caller gets a stream that stays silent.
            if (!LobbyEventController::Instance) return {};
            return AnyOf(LobbyEventController::Instance->ObservableCanEarnEventPoint(),
                         MessageBus::Receive<LobbyEventPointEarnedMsg>().Where([](const LobbyEventPointEarnedMsg& msg) {
                             return msg.EventType == LobbyEventType::EventPass;
                         }));
        case Kind::ShowAdvancedKeyList:
        case Kind::NotShowAdvancedKeyList:
            return PopsOf({ViewDB::ShopItemSimple, ViewDB::ShopPackMultiple, ViewDB::ShopPackTimeLimit,
                           ViewDB::ShopPackTimeLimit2, ViewDB::ShopPackTimeLimit3})
                .Delay(AfterOfferCloses);
        case Kind::LobbyObjectList: return user.LobbyObjectData->LobbyObjects.ObserveCountChanged().AsUnit();
        case Kind::GroupsMaxPurchasedPriceDaily:
        // Nothing here is timed to a step's own expiry: a step that ran out is noticed at the next
        // day signal or payment, when StepRule runs.
        case Kind::StepProgress: return Merge(TimeUtil::IntervalDay(), payments);
    }
    return {};
}

// Collects signals for what fails at this moment. If A holds and B does not, only B's stream is
// returned, and a later change in A alone raises no signal. With nothing failing and no start date
// ahead the list is empty. Since it calls CheckCondition, this too can advance a step that has run
// out.
std::vector<Stream<>> Triggers(const Row& row) {
    std::vector<Stream<>> triggers;
    if (row.HasDate() && row.GetStartDate() > AppUtils::GetGameTime()) triggers.push_back(TimeUtil::IntervalDay());
    for (const std::vector<int>* kinds : {&row.ConditionAnd, &row.ConditionOr}) {
        for (const int kind : *kinds) {
            if (!CheckCondition(row, static_cast<Kind>(kind)))
                triggers.push_back(GetObservable(static_cast<Kind>(kind)));
        }
    }
    return triggers;
}

}  // namespace orvale::OfferConditions
