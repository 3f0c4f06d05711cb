/*
 * Tests the collider's bounds against the main camera, stores the answer in IsView and reports
 * only the step into view.
 */
#include "game/city/map/IVisibleObj.h"

#include "engine/world/Collider.h"
#include "engine/world/World.h"
#include "game/city/camera/CameraController.h"

namespace orvale {

bool IVisibleObj::UpdateView() {
    // Read before IsView is overwritten, or entering could not be told from staying.
    const bool wasInView = IsView.Value();
    const bool inView = CameraController::Main()->IsVisible(ViewCollider->Bounds());
    IsView = inView;
    return inView && !wasInView;
}

}  // namespace orvale
