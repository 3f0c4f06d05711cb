/*
 * Shows or hides a node by the camera's zoom. Once the map is initialized it subscribes to the
 * zoom value, and each notification evaluates `zoomDatas` again.
 */
#include "game/city_objects/conditions/ActiveByZoomObj.h"

#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city/map/MapController.h"

namespace orvale {

ORVALE_COMPONENT(ActiveByZoomObj)
ORVALE_COMPONENT(ActiveByZoomWithQuestObj)

void ActiveByZoomObj::Bind(Refs& refs) {
    ConditionalMapObj::Bind(refs);
    refs("zoomDatas", _zoomDatas);
}

void ActiveByZoomObj::Watch() {
    MapController::IsInitialized.WhereTrue().First().Subscribe(
        this, [this] { SceneGame::Instance->cameraManager->ZoomValue().Subscribe(this, [this] { OnZoomChanged(); }); });
}

void ActiveByZoomObj::OnZoomChanged() {
    // While the quests of the derived class fail, the node keeps the state it has; even `bothSide`
    // does not switch it.
    if (!CanZoomChange()) return;
    if (AllHold(_zoomDatas)) SetObject(_onOff);
    else if (_bothSide) SetObject(!_onOff);
}

void ActiveByZoomWithQuestObj::Bind(Refs& refs) {
    ActiveByZoomObj::Bind(refs);
    refs("questDatas", _questDatas);
}

}  // namespace orvale
