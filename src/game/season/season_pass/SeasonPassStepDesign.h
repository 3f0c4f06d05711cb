#pragma once

#include "engine/base/Fields.h"

#include <string>
#include <vector>

namespace orvale {

/// One step of the season pass, keyed by its number. NeedXP is a running total.
struct SeasonPassStepDesign {
    int Step = 0;
    int NeedXP = 0;
    std::string Reward;
    int RewardCount = 0;
    std::string RewardVip;
    int RewardVipCount = 0;
    /// Delivered from the season's board to unlock the step.
    std::vector<std::string> NeedItem;
    std::vector<int> NeedItemCount;
    ORVALE_FIELDS(Step, NeedXP, Reward, RewardCount, RewardVip, RewardVipCount, NeedItem, NeedItemCount)
};

/// One season quest, keyed by its id.
struct SeasonPassQuestDesign {
    int Id = 0;
    std::vector<std::string> NeedItem;
    std::vector<int> NeedItemCount;
    std::vector<std::string> Reward;
    std::vector<int> RewardCount;
    std::vector<int> CompleteOpenQuest;
    ORVALE_FIELDS(Id, NeedItem, NeedItemCount, Reward, RewardCount, CompleteOpenQuest)
};

}  // namespace orvale
