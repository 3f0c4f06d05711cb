#pragma once

#include "game/economy/RewardData.h"
#include "game/quests/QuestNeeds.h"

#include <memory>
#include <vector>

namespace orvale {

/// A row of the season quest list: an open quest, or the delivery that unlocks the next step.
struct ISeasonQuestProgress {
    virtual ~ISeasonQuestProgress() = default;
    virtual bool IsComplete() const = 0;
};

using SeasonQuestProgressPtr = std::shared_ptr<ISeasonQuestProgress>;

/// One open season quest. Cur is capped at Goal.
struct SeasonQuestProgress final : ISeasonQuestProgress {
    int Id = 0;
    std::vector<QuestItem> Items;
    std::vector<RewardData> Rewards;

    int MetCount() const;
    bool IsComplete() const override { return MetCount() == static_cast<int>(Items.size()); }
    /// 5 when complete, else 3 and one for each need that is met.
    int SortOrder() const;
};

/// What the next step still needs. Cur counts the board's items uncapped.
struct SeasonQuestProgressUnlockStep final : ISeasonQuestProgress {
    int NextStep = 0;
    int CurStep = 0;
    std::vector<QuestItem> Items;

    bool IsComplete() const override;
};

}  // namespace orvale
