#pragma once

#include "game/economy/RewardData.h"
#include "game/season/season_pass/SeasonPassStepDesign.h"

#include <optional>
#include <utility>
#include <vector>

namespace orvale {

/// The season pass's step table. Its rows run from step 0 at NeedXP 0 upward, in table order.
namespace SeasonPassStepData {

const SeasonPassStepDesign* GetData(int step);
const std::vector<SeasonPassStepDesign>& GetAllData();
/// Throws a DesignError for an empty table.
int GetMaxStep();
/// The step that `exp` reaches. Throws a DesignError when it reaches none.
const SeasonPassStepDesign& GetDataByExp(int exp);
std::optional<RewardData> GetReward(int step, bool isVip);
/// A name that is no item gives ItemType::None.
std::vector<std::pair<ItemType, int>> GetNeedItem(int step);

}  // namespace SeasonPassStepData

/// The season quest table.
namespace SeasonPassSQuestData {

const SeasonPassQuestDesign* GetData(int id);
std::vector<RewardData> GetRewards(int id);

}  // namespace SeasonPassSQuestData
}  // namespace orvale
