/*
 * Tests an object's collider bounds against the main camera's world, and answers false when either
 * of the two is missing.
 */
#include "game/city_objects/map_objects/VisibleObj.h"

#include "engine/world/Collider.h"
#include "engine/world/World.h"
#include "game/city/camera/CameraController.h"

namespace orvale {

bool IsInView(const Component& object) {
    const Ref<Collider> collider = object.GetComponent<Collider>();
    const Ref<World> world = CameraController::Main();
    return collider && world && world->IsVisible(collider->Bounds());
}

}  // namespace orvale
