#pragma once

#include <string>
#include <vector>

#include "engine/base/Fields.h"
#include "game/city_objects/CharacterEnums.h"

namespace orvale {

enum class DialoguePosType { Left, Center, Right };

/// A line of a dialogue, keyed "Talk_<group>_<index>", or an answer of a choice, keyed "Talk_<group>_<index>_<k>".
struct DialogueDesign {
    /// The CoolTime of a group that plays once in a save.
    static constexpr int OnceOnly = -1;

    std::string Key;
    int Group = 0;
    int Index = 0;
    bool CanSkip = false;
    /// The speaker's figure on the map plays the expression too.
    bool IsSpeechBubble = false;
    /// The group that this answer starts; 0 or -1 goes on with the next row.
    int SelectingGroup = 0;
    /// A DialoguePosType.
    int CharacterPos = 0;
    /// 1 keeps the portrait off screen until the character speaks.
    int CharacterStartType = 0;
    /// On a group's first row: the hours before it may play again, or OnceOnly.
    int CoolTime = 0;
    std::string Expression;
    /// Empty for narration.
    std::string Actor;
    std::string DescriptionKey;
    /// A term whose text names a sound.
    std::string VoiceKey;
    std::string BG;
    std::vector<int> OpenQuest;
    /// Who walks to which spot as the row begins. "Camera" moves only the camera; the area "0" repeats the last.
    std::vector<std::string> MoveCharacters;
    std::vector<std::string> AreaName;
    std::vector<int> AreaIndex;

    /// IDLE, after an error, for a name that is no expression.
    DialogueExpressionType Mood() const;

    ORVALE_FIELDS(Key, Group, Index, CanSkip, IsSpeechBubble, SelectingGroup, CharacterPos, CharacterStartType,
                  CoolTime, Expression, Actor, DescriptionKey, VoiceKey, BG, OpenQuest, MoveCharacters, AreaName,
                  AreaIndex)
};

/// One line, or the answers of a choice; empty past the end of a group.
using DialogueRow = std::vector<const DialogueDesign*>;

}  // namespace orvale
