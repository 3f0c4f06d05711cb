#pragma once

#include "engine/base/Fields.h"
#include "engine/core/Task.h"
#include "game/economy/RewardData.h"

namespace orvale {

class RewardController;
class UserData;

/// A gift for players who completed a quest before its rewards were improved.
struct AdditionalItemRewardDesign {
    int Id = 0;
    int ConditionQuestId = 0;
    std::vector<std::string> RewardItems;
    std::vector<int> RewardCount;
    ORVALE_FIELDS(Id, ConditionQuestId, RewardItems, RewardCount)
};

/// Offers those gifts at start-up. The save keeps one mark: the highest row that was given or passed in play.
class AdditionalItemRewardController final : public Object {
public:
    AdditionalItemRewardController(UserData& userData, RewardController& rewards)
        : _user(userData), _rewards(rewards) {}
    void Initialize() { Check(); }

    /// The latest gift that the player has earned and not had; null for none.
    const AdditionalItemRewardDesign* FindDue() const;
    static std::vector<RewardData> GetReward(int id);
    /// Grants a gift, once.
    void Reward(int id);
    /// A player who completes the quest now gets its present rewards, and so passes its gift.
    void CompleteQuestId(int qid);

private:
    Task<> Check();

    UserData& _user;
    RewardController& _rewards;
};

}  // namespace orvale
