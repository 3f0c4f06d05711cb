/*
 * Holds one row of conditions for a targeted offer as plain data, with no logic that judges them.
 * Dates stay in the integer form of the table and become DateTime values only in the getters,
 * which HasDate should guard.
 */
#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"
#include "game/data/DesignDate.h"

#include <string>
#include <vector>

namespace orvale {

/// One set of conditions of a targeted offer, keyed "<shop key>_<number>".
struct Shop_AdvancedConditionDesign {
    std::string Key;
    // Kept apart from Key, as is Index. Nothing here checks that the three agree.
    std::string ShopKey;
    int Index = 0;
    // Zero stands for no date, and HasDate wants both: a row with a StartDate but an EndDate of 0
    // counts as undated.
    int StartDate = 0;
    int EndDate = 0;
    int CanAppliedAgain = 0;
    int IgnoredIfAlreadyApplied = 0;
    std::vector<int> ConditionAnd;
    std::vector<int> ConditionOr;
    // Numbers default to zero and lists to empty. This type gives neither a meaning, so the code
    // that tests a row decides what an unfilled condition does.
    int EnergyOver = 0;
    int EnergyLess = 0;
    int LevelHigher = 0;
    int LevelLower = 0;
    int ShopVisitDaily = 0;
    int ShopVisitWeekly = 0;
    int SpendDollarDaily = 0;
    int SpendJewelDaily = 0;
    int SpendDollarWeekly = 0;
    int SpendJewelWeekly = 0;
    int ConnectedDaysOver = 0;
    int ConnectedDaysLess = 0;
    int VIPLevelOver = 0;
    int VIPLevelLess = 0;
    std::vector<int> QuestOpen;
    std::vector<int> QuestComplete;
    std::vector<int> QuestCanComplete;
    std::vector<int> BeforeQuestOpen;
    std::vector<std::string> HeldItemList;
    std::vector<std::string> UnheldItemList;
    std::vector<std::string> PurchaseKeyList;
    std::vector<int> PurchaseCountList;
    std::vector<int> PurchaseDelayedList;
    std::string LocalEventKey;
    std::vector<std::string> LobbyEventKeyList;
    std::vector<int> LobbyEventLevelList;
    std::vector<std::string> ShowAdvancedKeyList;
    std::vector<std::string> NotShowAdvancedKeyList;
    std::vector<int> ShowAdvancedKeyDelayedList;
    std::vector<std::string> LobbyObjectList;
    std::vector<int> GroupsMaxPurchasedPriceDaily;
    std::vector<int> StepProgressList;
    std::vector<int> StepProgressDelayedList;
    // Repeats each field declared above, so a field that is added, renamed or removed must change
    // here as well.
    ORVALE_FIELDS(Key, ShopKey, Index, StartDate, EndDate, CanAppliedAgain, IgnoredIfAlreadyApplied, ConditionAnd,
                  ConditionOr, EnergyOver, EnergyLess, LevelHigher, LevelLower, ShopVisitDaily, ShopVisitWeekly,
                  SpendDollarDaily, SpendJewelDaily, SpendDollarWeekly, SpendJewelWeekly, ConnectedDaysOver,
                  ConnectedDaysLess, VIPLevelOver, VIPLevelLess, QuestOpen, QuestComplete, QuestCanComplete,
                  BeforeQuestOpen, HeldItemList, UnheldItemList, PurchaseKeyList, PurchaseCountList,
                  PurchaseDelayedList, LocalEventKey, LobbyEventKeyList, LobbyEventLevelList, ShowAdvancedKeyList,
                  NotShowAdvancedKeyList, ShowAdvancedKeyDelayedList, LobbyObjectList, GroupsMaxPurchasedPriceDaily,
                  StepProgressList, StepProgressDelayedList)

    bool HasDate() const { return StartDate != 0 && EndDate != 0; }
    // Converts on each call and passes a zero on as it is.
    DateTime GetStartDate() const { return DesignDate::Start(StartDate); }
    DateTime GetEndDate() const { return DesignDate::End(EndDate); }
};

}  // namespace orvale
