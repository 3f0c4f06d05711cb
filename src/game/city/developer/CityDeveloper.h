#pragma once

#ifdef ORVALE_DEVELOPER

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace orvale {

/// Shortcuts for working on the town: stepping through its objects and quests, and moving the clock.
/// They change the save as play would. DeveloperPanel gives each a button.
class CityDeveloper final : public Component {
public:
    static inline Ref<CityDeveloper> Instance;

    /// Hides the quest marks and silences the story, or brings both back.
    void ShowHideQuestMark();
    /// Silences the story for a few seconds, while quests are rushed through.
    Task<> Test_TryTempPass();

    // Objects. With `isNew` these work on the newest area only.

    /// Switches the first placeable that is still as the town began.
    void Test_LoadNextObjects(bool loadDesc, bool isNew);
    /// Undoes the last of those.
    void Test_RollbackObjects(bool isNew);
    /// Shows an area restored if it is ruined, and ruined if it is restored.
    Task<> ShowHideArea(std::string areaKey);

    // Quests

    void Test_LoadNextQuest(bool isNew);
    void Test_RollbackQuest(bool isNew);
    /// Completes everything that leads to a quest, earliest first; with `include`, the quest too.
    void Test_PassAllQuset(int quest, bool include);

    // The save and the clock

    void Test_SetAllFakeUnFriends();
    void Test_EnergyBoosterPurchaseCnt();
    /// Uses up one of today's ad spots.
    void Test_AddRewardAdsShownCount();
    void Test_StackItem();
    void AddTestTime(double hours, double minutes);
    void ResetTestTime();
    /// Unless the weekly pass runs, moves the clock on to 96 hours into the game week, when this week's pass runs.
    void PreiodicalDate();
    /// Points for the running lobby events, as a quest would give them.
    void AddLobbyEventPoint();
    /// Completes every quest that the summer event's shop asks for.
    void ClearQuestToLobbyEventShop();
    /// Moves the clock to the summer event's first day of points.
    void Date();
    /// Plays through to the summer event's quest, with points enough for its shop.
    Task<> UntilQuest();

    /// The area of the last quest in the table.
    static std::string NewMap();

private:
    struct Step {
        std::string areaKey;
        int index;
    };

    void Awake() override;
    void OnDestroy() override { ResetTestTime(); }
    void Switch(const Step& step, bool onOff, bool describe);

    std::vector<Step> _next;
    std::vector<Step> _nextNew;
};

}  // namespace orvale

#endif
