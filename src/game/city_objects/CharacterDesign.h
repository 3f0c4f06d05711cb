#pragma once

#include <string>
#include <vector>

#include "engine/base/Fields.h"

namespace orvale {

/// One of the cast, by character key.
struct CharacterDesign {
    /// May roam the city.
    bool SpawnCharacter = false;
    /// The template of the figure; the same as the key.
    std::string Prefab;
    /// Roams only once all of these are complete.
    std::vector<int> NeedCompleteQuets;
    /// Empty for all areas.
    std::vector<std::string> MovableAreas;
    /// For each of MovableAreas: 1 when the area must have saved state.
    std::vector<int> MovableAreasClearCondition;
    /// The prefix of the portraits.
    std::string Illust;
    /// The prefix of the small pictures that stand for the character in lists.
    std::string ProfileIcon;
    std::string NameKey;
    /// The name stays unknown until this quest is complete or, without one, until that dialogue row has passed.
    int NameCheckQuest = 0;
    int NameCheckDialogueGroup = 0;
    int NameCheckDialogueIndex = 0;

    ORVALE_FIELDS(SpawnCharacter, Prefab, NeedCompleteQuets, MovableAreas, MovableAreasClearCondition, Illust,
                  ProfileIcon, NameKey, NameCheckQuest, NameCheckDialogueGroup, NameCheckDialogueIndex)
};

}  // namespace orvale
