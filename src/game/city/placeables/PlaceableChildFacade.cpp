#include "game/city/placeables/PlaceableChildFacade.h"

#include "game/city/SceneGame.h"
#include "game/city/map/MapController.h"

namespace orvale {

ORVALE_COMPONENT(PlaceableChildFacade)
ORVALE_COMPONENT(MapObjEffectFacade)

const AppearTiming& PlaceableChildFacade::Timing() const { return SceneGame::Instance->mapManager->Timing(); }

void PlaceableChildFacade::StartSpecialAnimation(bool) {
    // TODO(city): the main character's reaction, once AICharacterFacade is on main
}

void MapObjEffectFacade::Bind(Refs& refs) {
    AppearFacade::Bind(refs);
    _timing.Bind(refs);
}

void MapObjEffectFacade::StartSpecialAnimation(bool) {
    // TODO(city): the main character's reaction, once AICharacterFacade is on main
}

}  // namespace orvale
