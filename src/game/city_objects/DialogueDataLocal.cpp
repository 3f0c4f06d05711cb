/*
 * Records which groups have played, by a duplicate-free list or a game-time stamp, and drops
 * postponed ones.
 */
#include "game/city_objects/DialogueDataLocal.h"

#include "game/foundation/AppUtils.h"

namespace orvale {

void DialogueDataLocal::AddCompletedOneTime(int group) {
    if (!IsCompletedOneTime(group)) CompletedOneTime.Add(group);
}

void DialogueDataLocal::AddCompletedCoolTime(int group) { DialogueCompleteTime.Set(group, AppUtils::GetGameTime()); }

bool DialogueDataLocal::IsCompletedCoolTime(int group, int coolTimeHours) const {
    const DateTime* last = DialogueCompleteTime.Find(group);
    // A group without a stamp is not cooling down; for 24 hours, exactly 24 elapsed already gives
    // false.
    return last && (AppUtils::GetGameTime() - *last).TotalHours() < coolTimeHours;
}

void DialogueDataLocal::RemoveSkippedDialogueArea(int groupID) {
    for (const std::string& areaKey : SkippedOpenQuestDialogue.Keys()) {
        if (GetSkippedOpenQuestDialogue(areaKey) != groupID) continue;
        SkippedOpenQuestDialogue.Remove(areaKey);
        // Leaving right after the removal avoids stepping on through keys that just changed.
        return;
    }
}

}  // namespace orvale
