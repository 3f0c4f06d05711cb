/*
 * Reads the step and quest tables for the season pass and checks that their rows fit together.
 * Lookups by key return null for a missing row, while GetMaxStep and GetDataByExp rely on the
 * rows' order and throw when they have no answer. CheckTables reports rows that break that order,
 * and it only collects messages, so a caller can run it first and carry on.
 */
#include "game/season/season_pass/SeasonPassStepData.h"

#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "game/season/pass_kit/StepRows.h"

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

// Searching from the end makes the later row win a tie: with NeedXP 0, 100 and 100, an experience
// of 100 gives the third row. An experience below every NeedXP, such as a negative one, ends in
// the throw.
const SeasonPassStepDesign& SeasonPassStepData::GetDataByExp(int exp) {
    const auto& rows = GetAllData();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (it->NeedXP <= exp) return *it;
    }
    throw DesignError(
        Format("SeasonPassStepDesign has no step reached with {0} experience; step 0 needs NeedXP 0", exp));
}

std::optional<RewardData> SeasonPassStepData::GetReward(int step, bool isVip) {
    return StepRows::Reward(GetData(step), isVip);
}

std::vector<std::pair<ItemType, int>> SeasonPassStepData::GetNeedItem(int step) {
    return StepRows::Needs(GetData(step));
}

std::vector<std::string> SeasonPassStepData::CheckTables() {
    std::vector<std::string> faults;
    const auto& steps = GetAllData();
    if (steps.empty()) faults.push_back("SeasonPassStepDesign has no steps");
    else if (steps.front().Step != 0 || steps.front().NeedXP != 0)
        faults.push_back(
            Format("SeasonPassStepDesign {0} comes first, but step 0 at NeedXP 0 must", steps.front().Step));
    for (size_t i = 0; i < steps.size(); ++i) {
        const SeasonPassStepDesign& row = steps[i];
        // Step numbers must rise strictly, while NeedXP may repeat: 100 after 100 passes, 90 after
        // 100 is reported.
        if (i > 0 && (row.Step <= steps[i - 1].Step || row.NeedXP < steps[i - 1].NeedXP))
            faults.push_back(
                Format("SeasonPassStepDesign {0} does not follow step {1} upward", row.Step, steps[i - 1].Step));
        // Needs and counts are paired by position, so the two lists must be equally long.
        if (row.NeedItem.size() != row.NeedItemCount.size())
            faults.push_back(Format("SeasonPassStepDesign {0} has {1} needs and {2} counts", row.Step,
                                    row.NeedItem.size(), row.NeedItemCount.size()));
    }
    for (const SeasonPassQuestDesign& row : Design::All<SeasonPassQuestDesign>()) {
        if (row.NeedItem.size() != row.NeedItemCount.size() || row.Reward.size() != row.RewardCount.size())
            faults.push_back(Format("SeasonPassQuestDesign {0} has lists of different lengths", row.Id));
    }
    return faults;
}

const SeasonPassQuestDesign* SeasonPassSQuestData::GetData(int id) { return Design::Find<SeasonPassQuestDesign>(id); }

// An unknown quest id gives an empty list, not an error.
std::vector<RewardData> SeasonPassSQuestData::GetRewards(int id) {
    const SeasonPassQuestDesign* row = GetData(id);
    return row ? RewardData::Parse(row->Reward, row->RewardCount) : std::vector<RewardData>();
}

}  // namespace orvale
