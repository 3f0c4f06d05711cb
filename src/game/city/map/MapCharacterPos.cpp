/*
 * Answers where a character walks and stands, who may use the spot and which expressions fit
 * there. The path is stored from the spot outwards but read from the far end inwards. Quest
 * conditions are checked against the player's data at each call, so a spot can become usable
 * during play.
 */
#include "game/city/map/MapCharacterPos.h"

#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/CollectionUtils.h"
#include "game/quests/QuestLocal.h"

namespace orvale {

ORVALE_COMPONENT(MapCharacterPos)

void MapCharacterPos::CharacterDoAnim::Read(const Value& value) {
    Refs::Read(value["character"], CharacterKey);
    Refs::Read(value["expression"], TriggerKey);
}

void MapCharacterPos::Bind(Refs& refs) {
    refs("number", _number);
    refs("characters", _targetCharacterList);
    refs("path", _fromPositionList);
    refs("expressions", _characterDoAnims);
    refs("needQuests", _needToCompleteQuests);
}

// With the offsets {a, b}, point 0 is the spot plus b, point 1 the spot plus a and point 2 the
// spot itself. A number past that is reported and starts over at 0. It must not be negative.
Vec2 MapCharacterPos::GetPosition(int i) const {
    const int steps = static_cast<int>(_fromPositionList.size());
    if (i > steps) {
        AppUtils::Error("fromPositionList Count 翻倒");
        i = 0;
    }
    return i == steps ? GetPos() : GetPos() + _fromPositionList.at(steps - 1 - i);
}

bool MapCharacterPos::IsCharPos(const std::string& characterKey) const {
    return (_targetCharacterList.empty() || AppCommonUtils::Contains(_targetCharacterList, characterKey)) &&
           IsCompletedQuestCondition();
}

bool MapCharacterPos::IsCompletedQuestCondition() const {
    // A spot without needed quests is always open. One that needs any stays closed until the
    // player's data exists.
    return std::all_of(_needToCompleteQuests.begin(), _needToCompleteQuests.end(),
                       [](int id) { return UserData::Instance && UserData::Instance->Quest->Completed.Contains(id); });
}

std::vector<DialogueExpressionType> MapCharacterPos::GetExpressions(const std::string& characterKey) const {
    std::vector<DialogueExpressionType> expressions;
    // Entries keep their order and may repeat; a character without entries gets an empty list.
    for (const CharacterDoAnim& entry : _characterDoAnims)
        if (entry.CharacterKey == characterKey) expressions.push_back(entry.TriggerKey);
    return expressions;
}

}  // namespace orvale
