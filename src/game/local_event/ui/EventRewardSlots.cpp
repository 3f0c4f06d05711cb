/*
 * Turns an event level's design row into a reward list, shows that list in a popup's slots and
 * pays it out. Popups keep the list between filling and granting, so what is paid is what was
 * loaded.
 */
#include "game/local_event/ui/EventRewardSlots.h"

#include "game/local_event/EventLevelData.h"

namespace orvale {

std::vector<RewardItemInfo> LevelRewards(const std::string& eventKey, int level) {
    std::vector<RewardItemInfo> rewards;
    const LocalEventLevelDesign* row = EventLevelData::GetData(eventKey, level);
    if (!row) return rewards;
    // A reward without a matching count gets 0: with three rewards and two counts, the third is
    // listed with 0.
    for (size_t i = 0; i < row->Reward.size(); ++i)
        rewards.emplace_back(row->Reward[i], i < row->RewardCount.size() ? row->RewardCount[i] : 0);
    return rewards;
}

void FillRewardSlots(const std::vector<Ref<RewardItemItemView>>& slots, const std::vector<RewardItemInfo>& rewards) {
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i]->SetActive(i < rewards.size());
        if (i < rewards.size()) slots[i]->SetView(rewards[i]);
    }
}

void GrantRewardSlots(const std::vector<Ref<RewardItemItemView>>& slots, const std::vector<RewardItemInfo>& rewards) {
    for (const RewardItemInfo& reward : rewards) reward.GetReward(EarnedBy::ETC);
    for (const auto& slot : slots)
        if (slot->ActiveSelf()) slot->GetEffect();
}

}  // namespace orvale
