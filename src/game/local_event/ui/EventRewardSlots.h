#pragma once

#include "game/economy/RewardData.h"
#include "game/offers/views/RewardCells.h"

#include <string>
#include <vector>

namespace orvale {

/// The rewards of one level row of an event, in the row's order.
std::vector<RewardItemInfo> LevelRewards(const std::string& eventKey, int level);

/// Shows one reward a slot while there are slots; the rest are paid without being shown.
void FillRewardSlots(const std::vector<Ref<RewardItemItemView>>& slots, const std::vector<RewardItemInfo>& rewards);

/// Grants every reward, then flies those that have a slot.
void GrantRewardSlots(const std::vector<Ref<RewardItemItemView>>& slots, const std::vector<RewardItemInfo>& rewards);

}  // namespace orvale
