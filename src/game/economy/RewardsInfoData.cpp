#include "game/economy/RewardsInfoData.h"

#include "game/data/AtlasConfig.h"

namespace orvale {

void RewardsInfoData::Add(ItemType type, int count) { _rows.push_back({AtlasConfig::GetItemIcon(type), count, type}); }

RewardsInfoData RewardDataAssistant::ToRewardsInfoData(const std::vector<RewardData>& rewards) {
    RewardsInfoData rows;
    for (const RewardData& reward : rewards) {
        if (reward.RewardType == RewardType::MissionGameItem) rows.Add(reward.Item(), reward.Count);
        else rows.Add(reward.Icon(), reward.Count);
    }
    return rows;
}

}  // namespace orvale
