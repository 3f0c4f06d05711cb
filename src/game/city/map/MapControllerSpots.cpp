// Where MapController lets characters stand.

#include "engine/base/Design.h"
#include "game/city/MapDataLocal.h"
#include "game/city/map/MapController.h"
#include "game/city_objects/CharacterDesign.h"
#include "game/data/UserData.h"
#include "game/foundation/CollectionUtils.h"

namespace orvale {
namespace {

/// The main character may always go home.
constexpr std::string_view HomeArea = "CH_Hall";
/// The clear condition that keeps a character out of an area without saved state.
constexpr int OnlyWhenBegun = 1;

bool HasSavedState(const std::string& areaKey) { return UserData::Instance->MapData->MapSaveDatas.Contains(areaKey); }

// An empty list of areas means the character may go anywhere. Otherwise the area must be listed,
// and the condition at the same position in the second list decides. With areas {A, B} and
// conditions {1}, A needs saved state, while B at position 1 has no condition and is open.
bool MayEnter(const CharacterDesign& character, const std::string& areaKey) {
    if (character.MovableAreas.empty()) return true;
    const int place =
        AppCommonUtils::FindIndex(character.MovableAreas, [&](const auto& key) { return key == areaKey; });
    if (place < 0) return false;
    const std::vector<int>& conditions = character.MovableAreasClearCondition;
    // The bounds check must come first, because the condition list may be shorter than the area
    // list. Any condition other than OnlyWhenBegun lets the character in.
    return !AppCommonUtils::ContainsIndex(conditions, place) || conditions[place] != OnlyWhenBegun ||
           HasSavedState(areaKey);
}

/// Of two that are equally near, the earlier.
Ref<MapCharacterPos> Nearest(MapController::Spots spots, Vec2 position, const MapController::Spots& except) {
    // The list is taken by value, so this removal leaves the caller's alone.
    std::erase_if(spots, [&](const auto& spot) { return AppCommonUtils::Contains(except, spot); });
    const auto nearest = std::min_element(spots.begin(), spots.end(), [&](const auto& a, const auto& b) {
        // Squared distances order the spots just as true distances would, without a square root.
        return (a->GetPos() - position).SqrMagnitude() < (b->GetPos() - position).SqrMagnitude();
    });
    // With no spot left after the exclusions, the search ends at end(), which must not be
    // dereferenced.
    return nearest == spots.end() ? nullptr : *nearest;
}

}  // namespace

MapController::Spots MapController::SpotsFor(const std::string& characterKey,
                                             std::function<bool(const std::string&)> mayEnter) const {
    Spots spots;
    // Spots keep the order of the area list, so on equal distance Nearest picks the one from the
    // earlier area. The predicate runs only during this call, so callers may capture their locals
    // by reference.
    for (const auto& area : _mapAreaList)
        if (mayEnter(area->GetName()))
            for (const auto& spot : area->GetAllCharacterPos(characterKey)) spots.push_back(spot);
    return spots;
}

Ref<MapCharacterPos> MapController::GetMapCharPos(std::string_view areaKey, int index) const {
    const Ref<MapAreaFacade> area = FindArea(areaKey);
    return area ? area->GetCharacterPos(index) : nullptr;
}

Ref<MapCharacterPos> MapController::GetNearestMapCharPos(Vec2 position, const Spots& exceptPos) const {
    const auto begun = [](const std::string& areaKey) { return areaKey == HomeArea || HasSavedState(areaKey); };
    return Nearest(SpotsFor(MainCharacterKey, begun), position, exceptPos);
}

Ref<MapCharacterPos> MapController::GetNearestMapCharPos_Character(const std::string& characterKey, Vec2 position,
                                                                   const Spots& exceptPos) const {
    const auto* character = Design::Find<CharacterDesign>(characterKey);
    // Without a design there is no spot at all, unlike a design with an empty area list, which
    // opens every loaded area.
    if (!character) return nullptr;
    const auto allowed = [&](const std::string& areaKey) { return MayEnter(*character, areaKey); };
    return Nearest(SpotsFor(characterKey, allowed), position, exceptPos);
}

Ref<MapCharacterPos> MapController::GetNearestMapCharPos_Cast(const std::string& characterKey, Vec2 position,
                                                              const Spots& exceptPos) const {
    // The character's own MovableAreas are not consulted here.
    const auto begun = [](const std::string& areaKey) { return areaKey == HomeArea || HasSavedState(areaKey); };
    return Nearest(SpotsFor(characterKey, begun), position, exceptPos);
}

Ref<MapCharacterPos> MapController::GetNearestMapCharPos(std::string_view areaKey, Vec2 position) const {
    // Saved state is not checked here, so a loaded area that has not been begun still gives its
    // spots.
    return Nearest(SpotsFor(MainCharacterKey, [&](const std::string& key) { return key == areaKey; }), position, {});
}

}  // namespace orvale
