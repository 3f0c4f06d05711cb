/*
 * Reduces overlapping locks to one flag per kind, so that several holders can block the map
 * independently. A change of the pan and zoom flag is passed on to the city's camera while a city
 * exists.
 */
#include "game/city/touch/InteractableController.h"

#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"

namespace orvale {

InteractableController::InteractableController() {
    Instance = this;
    _panAndZoom.free.Subscribe(this, [](bool free) {
        if (SceneGame::Exist()) SceneGame::Instance->cameraManager->AllowPanAndZoom("Interactable", free);
    });
}

InteractableController::ScopeLockUI InteractableController::LockUI() { return Lock(_ui); }

InteractableController::ScopeLockPanAndZoom InteractableController::LockPanAndZoom() { return Lock(_panAndZoom); }

Finally InteractableController::Lock(Locks& locks) {
    locks.Count(false);
    return Finally([taken = Ref<Locks>(&locks, this)] {
        if (taken) taken->Count(true);
    });
}

void InteractableController::Locks::Count(bool release) {
    // Two locks make 2; one release leaves 1, still locked. Takes and releases must pair up.
    held += release ? -1 : 1;
    free = held == 0;
}

}  // namespace orvale
