#pragma once

#include "engine/scene/Component.h"
#include "game/city_objects/CharacterEnums.h"

namespace orvale {

/// A place where characters stand, with the path by which they walk in.
class MapCharacterPos final : public Component {
public:
    Vec2 GetPos() const { return GetNode()->Position(); }
    /// Its number in the area.
    int GetIndex() const { return _number; }

    /// The points of the walk, with the spot itself.
    int GetTotalCount() const { return static_cast<int>(_fromPositionList.size()) + 1; }
    /// Point 0 is where the walk starts and the last is the spot.
    Vec2 GetPosition(int i) const;

    /// Whether the character may use the spot now.
    bool IsCharPos(const std::string& characterKey) const;
    bool IsCompletedQuestCondition() const;
    /// What the character may show here.
    std::vector<DialogueExpressionType> GetExpressions(const std::string& characterKey) const;

private:
    struct CharacterDoAnim {
        void Read(const Value& value);

        std::string CharacterKey;
        DialogueExpressionType TriggerKey{};
    };

    void Bind(Refs& refs) override;

    int _number = 0;
    /// Empty allows everyone.
    std::vector<std::string> _targetCharacterList;
    /// From the spot outwards, relative to it.
    std::vector<Vec2> _fromPositionList;
    std::vector<CharacterDoAnim> _characterDoAnims;
    std::vector<int> _needToCompleteQuests;
};

}  // namespace orvale
