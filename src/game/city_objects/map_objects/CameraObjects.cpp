/*
 * Steers the city camera from map objects: one component makes its node the camera's target or
 * clears the target, the others move the camera to their place.
 */
#include "game/city_objects/map_objects/CameraObjects.h"

#include "engine/anim/Animator.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city_objects/map_objects/DialogueCue.h"

namespace orvale {

/// Draws the camera to itself at a row of a dialogue.
class CameraMoveByDialogueObj final : public CameraMoveObj {
    void Bind(Refs& refs) override {
        CameraMoveObj::Bind(refs);
        _cue.Bind(refs);
    }
    // Replaces the base's `Start`, so the dialogue row takes the place of the clip event as the
    // trigger.
    void Start() override {
        _cue.Reached().Subscribe(this, [this] { MoveToHere(); });
    }

    DialogueCue _cue;
};

ORVALE_COMPONENT(CameraFollowObj)
ORVALE_COMPONENT(CameraMoveObj)
ORVALE_COMPONENT(CameraMoveByDialogueObj)

void CameraFollowObj::Follow(bool onOff) {
    // Does nothing without a city scene. Switching off clears the target whichever object had set
    // it.
    if (SceneGame::Exist()) SceneGame::Instance->cameraManager->SetTarget(onOff ? GetNode() : nullptr);
}

void CameraMoveObj::Start() {
    if (const auto animator = GetComponent<Animator>()) {
        animator->OnEvent("MoveToHere").Subscribe(this, [this] { MoveToHere(); });
    }
}

void CameraMoveObj::MoveToHere() { SceneGame::Instance->cameraManager->MoveTo(this, _offset); }

}  // namespace orvale
