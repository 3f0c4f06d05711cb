#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"
#include "engine/core/Reactive.h"

#include <string>

namespace orvale {

/// Which dialogue groups have been played or put aside.
struct DialogueDataLocal {
    ReactiveList<int> CompletedOneTime;
    /// When each cool-down group last passed its gate.
    ReactiveMap<int, DateTime> DialogueCompleteTime;
    /// By area key.
    ReactiveMap<std::string, int> SkippedOpenQuestDialogue;
    ORVALE_FIELDS(CompletedOneTime, DialogueCompleteTime, SkippedOpenQuestDialogue)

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
