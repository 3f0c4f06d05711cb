#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace orvale {

/// Decides which areas hold a gift for watching an ad: a few at a time and a few a day, where the player's quests are.
class DailyAdSpots final : public Component {
public:
    using Areas = std::vector<std::string>;
    /// The shop entry that holds the gift, and counts today's.
    static constexpr const char* InteractionShopKey = "AdsInteraction_0";

    /// How long a spot stays.
    static double ChangeTimeSeconds();

    /// Starts the spots, now or when their quest is completed.
    void Init_InteractionAsync();
    /// One entry for each spot that is out.
    const Areas& GetCurrentAdsInteractionArea() const { return _currentAdsInteractionArea; }

private:
    Task<> StartCheckInteraction();
    void ResetOnNewDay();
    /// The first choice of spots.
    void UpdateRewardInteraction();
    /// The spot of that area has ended.
    Task<> UpdateRewardInteraction(std::string map);
    int DrawReplacementCount(const Areas& questAreas) const;
    void AddItem(const Areas& questAreas);
    Areas GetCurrentQuestAreas() const;
    /// How many more spots the day's limit allows, counting those that are out.
    int LeftToday() const;
    int Listed() const { return static_cast<int>(_currentAdsInteractionArea.size()); }

    int _appearableMaxCount = 0;
    int _dailyMaxCount = 0;
    Areas _currentAdsInteractionArea;
};

}  // namespace orvale
