#pragma once

#include "game/economy/RewardData.h"
#include "game/quests/QuestDesign.h"
#include "game/quests/QuestNeeds.h"

namespace orvale {

/// Lookups over the main quests. An id without a row has no needs and no rewards.
namespace QuestData {

/// Null without a row.
const QuestDesign* GetData(const DesignKey& id);
QuestNeeds GetNeedItem(int id);
/// With the coins that the player lacks asked for as diamonds.
QuestNeeds GetNeedItemWithJewel(int id);
int GetNeedJewelByCoin(int coin);
std::vector<RewardData> GetRewardData(int id);

/// The group under which the quest list shows the custom quests of an area, by AreaKeyMap.
std::optional<std::string> TryGetAreaKey(std::string_view areaKey);
/// What follows "QuestTitle_" in the name of a group of custom quests.
std::string CustomQuestTitle(std::string_view groupKey);

}  // namespace QuestData

/// The same for the orders.
namespace QuestOrderData {

const QuestOrderDesign* GetData(const DesignKey& id);
QuestNeeds GetNeedItem(int id);
/// An ad doubles the coins.
std::vector<RewardData> GetQuestOrderReward(int id, bool showAd);

}  // namespace QuestOrderData
}  // namespace orvale
