#include "game/city/touch/ColliderTouchController.h"

#include "engine/scene/Input.h"
#include "engine/world/Collider.h"
#include "engine/world/World.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city/touch/IInteractionObj.h"
#include "game/city/touch/InteractableController.h"
#include "game/ui/UIViewController.h"

namespace orvale {
namespace {

using Hits = std::vector<Ref<IInteractionObj>>;

Hits ObjectsUnderPointer() {
    const Ref<World> world = CameraController::Main();
    Hits hits;
    for (const Ref<Collider>& collider : world->OverlapPoint(world->ScreenToWorld(Input::PointerPosition())))
        if (const auto object = collider->GetComponent<IInteractionObj>()) hits.push_back(object);
    return hits;
}

void Rank(Hits& hits) {
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) {
        return std::pair(a->interactionType(), a->order) > std::pair(b->interactionType(), b->order);
    });
}

/// Whether the pointer is over something of the screens that takes it: a view that is closing, inert, still covers the
/// town for a moment, but a press that the player began there went through it to the town, which acts on it.
bool OverLiveUI() {
    for (const Ref<Node>& hit : Input::RaycastAll(Input::PointerPosition())) {
        bool closing = false;
        for (const Node* node = hit.Get(); node && !closing; node = node->Parent()) closing = node->Inert();
        if (!closing) return true;
    }
    return false;
}

bool Click(const Ref<IInteractionObj>& object) {
    // A copy: the action may replace itself.
    if (const auto action = object->onClicked) action();
    return true;
}

}  // namespace

ColliderTouchController::ColliderTouchController(InteractableController& interactable, UIViewController& views)
    : _interactable(interactable), _views(views) {
    Instance = this;
}

Task<bool> ColliderTouchController::CheckTouch() {
    if (!SceneGame::Exist()) co_return false;
    Hits hits = ObjectsUnderPointer();
    for (const auto& hit : hits)
        if (hit->interactableForceFunc && hit->interactableForceFunc()) co_return Click(hit);
    if (IsMapBlocked()) co_return false;

    // Ranked before they are asked: an ad spot's test plays the ad, so it must only run when the spot would win.
    Rank(hits);
    for (const auto& hit : hits) {
        if (!hit || (hit->interactableFunc && !hit->interactableFunc())) continue;
        if (hit->interactableFuncAsync && !co_await hit->interactableFuncAsync()) continue;
        co_return hit&& Click(hit);
    }
    co_return false;
}

bool ColliderTouchController::IsMapBlocked() const {
    return OverLiveUI() || !_views.IsEmpty() || UIViewController::CheckView("ChangeObject") ||
           !_interactable.IsInteractableUI();
}

}  // namespace orvale
