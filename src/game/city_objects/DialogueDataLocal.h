#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"
#include "engine/core/Reactive.h"

#include <string>
#include <vector>

namespace orvale {

/// Where one of the town's residents stood, in world units, while a scene played.
struct CastPlace {
    std::string Key;
    float X = 0;
    float Y = 0;
    ORVALE_FIELDS(Key, X, Y)

    bool operator==(const CastPlace&) const = default;
};

/// Which dialogue groups have been played or put aside.
struct DialogueDataLocal {
    ReactiveList<int> CompletedOneTime;
    /// When each cool-down group last passed its gate.
    ReactiveMap<int, DateTime> DialogueCompleteTime;
    /// By area key.
    ReactiveMap<std::string, int> SkippedOpenQuestDialogue;
    /// The group on screen and its row, while one plays, and the groups that wait behind it: a game closed or killed
    /// in the middle of a scene takes it up at that row when it starts again. 0 when none plays.
    ReactiveProperty<int> PlayingGroup;
    ReactiveProperty<int> PlayingIndex;
    ReactiveList<int> WaitingGroups;
    /// Where the camera looked at that row, and how much of the town it took in (0 when not known): the scene comes
    /// back in its place, as near as it was.
    ReactiveProperty<float> PlayingX;
    ReactiveProperty<float> PlayingY;
    ReactiveProperty<float> PlayingSize;
    /// Where everyone in the town stood then: the scene comes back with each in their place, not wherever the town
    /// that opens meanwhile puts them.
    std::vector<CastPlace> PlayingCast;
    ORVALE_FIELDS(CompletedOneTime, DialogueCompleteTime, SkippedOpenQuestDialogue, PlayingGroup, PlayingIndex,
                  WaitingGroups, PlayingX, PlayingY, PlayingSize, OmitEmpty(PlayingCast))

    void AddCompletedOneTime(int group);
    bool IsCompletedOneTime(int group) const { return CompletedOneTime.Contains(group); }
    void AddCompletedCoolTime(int group);
    /// True while the group is still cooling down.
    bool IsCompletedCoolTime(int group, int coolTimeHours) const;

    /// Puts a quest's opening dialogue aside until its area has been downloaded and comes into view.
    void AddSkippedOpenQuestDialogue(const std::string& areaKey, int group) {
        SkippedOpenQuestDialogue.Set(areaKey, group);
    }
    /// 0 when the area has none.
    int GetSkippedOpenQuestDialogue(const std::string& areaKey) const {
        return SkippedOpenQuestDialogue.GetOr(areaKey);
    }
    bool HaveSkippedDialogueArea(const std::string& areaKey) const {
        return SkippedOpenQuestDialogue.Contains(areaKey);
    }
    /// Forgets the first area that holds the group, if any does.
    void RemoveSkippedDialogueArea(int groupID);
};

}  // namespace orvale
