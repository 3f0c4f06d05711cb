#include "game/season/season_pass/SeasonPassStepData.h"

#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "game/board/design/DataItem.h"

namespace orvale {

const SeasonPassStepDesign* SeasonPassStepData::GetData(int step) { return Design::Find<SeasonPassStepDesign>(step); }

const std::vector<SeasonPassStepDesign>& SeasonPassStepData::GetAllData() {
    return Design::All<SeasonPassStepDesign>();
}

int SeasonPassStepData::GetMaxStep() {
    const auto& rows = GetAllData();
    if (rows.empty()) throw DesignError("SeasonPassStepDesign has no steps");
    return rows.back().Step;
}

const SeasonPassStepDesign& SeasonPassStepData::GetDataByExp(int exp) {
    const auto& rows = GetAllData();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (it->NeedXP <= exp) return *it;
    }
    throw DesignError(
        Format("SeasonPassStepDesign has no step reached with {0} experience; step 0 needs NeedXP 0", exp));
}

std::optional<RewardData> SeasonPassStepData::GetReward(int step, bool isVip) {
    const SeasonPassStepDesign* row = GetData(step);
    if (!row) return std::nullopt;
    // An empty cell is no reward; read as a name it would be a decoration without a key.
    if ((isVip ? row->RewardVip : row->Reward).empty()) return std::nullopt;
    const std::vector<RewardData> rewards = isVip ? RewardData::Parse({row->RewardVip}, {row->RewardVipCount})
                                                  : RewardData::Parse({row->Reward}, {row->RewardCount});
    if (rewards.empty()) return std::nullopt;
    return rewards.front();
}

std::vector<std::pair<ItemType, int>> SeasonPassStepData::GetNeedItem(int step) {
    std::vector<std::pair<ItemType, int>> needs;
    const SeasonPassStepDesign* row = GetData(step);
    if (!row) return needs;
    const size_t count = std::min(row->NeedItem.size(), row->NeedItemCount.size());
    for (size_t i = 0; i < count; ++i)
        needs.emplace_back(DataItem::GetItemType(row->NeedItem[i]), row->NeedItemCount[i]);
    return needs;
}

const SeasonPassQuestDesign* SeasonPassSQuestData::GetData(int id) { return Design::Find<SeasonPassQuestDesign>(id); }

std::vector<RewardData> SeasonPassSQuestData::GetRewards(int id) {
    const SeasonPassQuestDesign* row = GetData(id);
    return row ? RewardData::Parse(row->Reward, row->RewardCount) : std::vector<RewardData>();
}

}  // namespace orvale
