#pragma once

#include "engine/base/Enum.h"
#include "engine/core/Stream.h"
#include "game/shop/Shop_AdvancedConditionDesign.h"

namespace orvale {

ORVALE_ENUM(ShopAdvancedCondition, QuestOpen = 1, QuestComplete, QuestCanComplete, EnergyOver, EnergyLess, LevelHigher,
            LevelLower, ShopVisitDaily, ShopVisitWeekly, SpendDollarDaily, SpendJewelDaily, SpendDollarWeekly,
            SpendJewelWeekly, ConnectedDaysOver, VIPLevelOver, VIPLevelLess, HeldItemList, UnheldItemList,
            ConnectedDaysLess, BeforeQuestOpen, PurchaseKeyList, LocalEventKey, LobbyEventKeyList, ShowAdvancedKeyList,
            LobbyObjectList, GroupsMaxPurchasedPriceDaily, StepProgress, NotShowAdvancedKeyList);

/// The condition rows that decide whom an offer or a guild pack is made to.
namespace OfferConditions {

using Row = Shop_AdvancedConditionDesign;

/// Null when the key has no row of that number.
const Row* GetConditionData(const std::string& shopKey, int number);
/// One kind, against the player's state now. Checking a step that has run out moves on to the next.
bool CheckCondition(const Row& row, ShopAdvancedCondition kind);
/// All of ConditionAnd, and one of ConditionOr if that has any.
bool IsMet(const Row& row);
bool HasConditions(const Row& row);
/// Signals whenever the kind's answer may have changed.
Stream<> GetObservable(ShopAdvancedCondition kind);
/// The signals of the row's kinds that do not hold now, and of its date window while that lies ahead.
std::vector<Stream<>> Triggers(const Row& row);

}  // namespace OfferConditions
}  // namespace orvale
