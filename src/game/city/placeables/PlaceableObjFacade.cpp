#include "game/city/placeables/PlaceableObjFacade.h"

#include "game/city/SceneGame.h"
#include "game/city/map/MapController.h"
#include "game/city/placeables/PlaceableChildFacade.h"

namespace orvale {
namespace {

/// Between these counts the delay falls evenly from the longest to the shortest.
constexpr int FewParts = 2;
constexpr int ManyParts = 10;

}  // namespace

ORVALE_COMPONENT(PlaceableObjFacade)

float PlaceableObjFacade::GetDelay(bool isMin, int count) {
    const AppearTiming& timing = SceneGame::Instance->mapManager->Timing();
    if (isMin) return timing.childPlaceableWaitTimeMinForce;
    const float crowding = Clamp01(static_cast<float>(count - FewParts) / (ManyParts - FewParts));
    return Lerp(timing.childPlaceableWaitTimeMax, timing.childPlaceableWaitTimeMin, crowding);
}

void PlaceableObjFacade::Bind(Refs& refs) {
    refs("initOnOff", _initOnOff);
    refs("footOffset", _footOffset);
    _currentOnOff = _initOnOff;
    _placeableChildList = GetComponentsInChildren<PlaceableChildFacade>();
}

void PlaceableObjFacade::SetPlaceable(bool onOff) {
    ++_switches;
    _currentOnOff = onOff;
    for (const auto& part : _placeableChildList)
        if (part) part->SetAppear(onOff);
}

Task<> PlaceableObjFacade::StartPlaceableAsync(bool onOff, bool isMin) {
    const int thisSwitch = ++_switches;
    _currentOnOff = onOff;
    const float delay = GetDelay(isMin, static_cast<int>(_placeableChildList.size()));
    for (const auto& part : _placeableChildList) {
        if (thisSwitch != _switches) co_return;
        // A part that is gone is passed over with its wait, and the rest still come.
        if (!part) continue;
        part->StartAppear(onOff);
        co_await Delay(delay);
    }
}

}  // namespace orvale
