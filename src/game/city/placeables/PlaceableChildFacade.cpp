/*
 * Gives two kinds of map object their timing and the main character's reaction to a switch.
 * AppearFacade::StartAppear calls StartSpecialAnimation once the timeline is filled, and WorkFor
 * turns the item type into the fitting work.
 */
#include "game/city/placeables/PlaceableChildFacade.h"

#include "game/city/SceneGame.h"
#include "game/city/map/MapController.h"
#include "game/city_objects/characters/AICharacterFacade.h"
#include "game/city_objects/characters/CharacterManager.h"

namespace orvale {
namespace {

// May be empty, so the callers check it before use.
Ref<AICharacterFacade> MainCharacter() { return SceneGame::Instance->characterManager->GetMainChar(); }

/// The work with which such a thing is cleared away; none for what no tool suits.
std::optional<AnimationTriggerType> WorkFor(PlaceableItemType type) {
    using enum PlaceableItemType;
    switch (type) {
        case Grass:
        case Bushes: return AnimationTriggerType::ScissoringDown;
        case Tree: return AnimationTriggerType::ScissoringUp;
        case Stone:
        case Rock:
        case Tile: return AnimationTriggerType::Hammering;
        case Dust:
        case Leaves:
        case Branches:
        case Soil: return AnimationTriggerType::Broom;
        case Flower: return AnimationTriggerType::WaterPot;
        default: return std::nullopt;
    }
}

}  // namespace

ORVALE_COMPONENT(PlaceableChildFacade)
ORVALE_COMPONENT(MapObjEffectFacade)

const AppearTiming& PlaceableChildFacade::Timing() const { return SceneGame::Instance->mapManager->Timing(); }

// The tool comes out only for clearing; an appearance, or clearing something without a tool such
// as Water, gets the clap.
void PlaceableChildFacade::StartSpecialAnimation(bool onOff) {
    using enum AnimationTriggerType;
    const Ref<AICharacterFacade> character = MainCharacter();
    if (!character) return;
    if (const auto work = WorkFor(_content.placeableItemType); work && !onOff) character->DoAnimation(*work);
    else character->DoAnimation(Clap, {Jumping, LookAround, Stretch});
}

void MapObjEffectFacade::Bind(Refs& refs) {
    // The override replaces the base version, so without this call _content and the on/off state
    // would not be set up.
    AppearFacade::Bind(refs);
    _timing.Bind(refs);
}

void MapObjEffectFacade::StartSpecialAnimation(bool onOff) {
    const Ref<AICharacterFacade> character = MainCharacter();
    if (!character) return;
    // Only sweeping counts as work here: clearing Dust gives Broom, while Stone, for which WorkFor
    // names Hammering, gets the positive reaction. An empty result compares unequal.
    if (!onOff && WorkFor(_content.placeableItemType) == AnimationTriggerType::Broom)
        character->DoAnimation(AnimationTriggerType::Broom);
    else character->DoAnimation(DialogueExpressionType::POSITIVE);
}

}  // namespace orvale
