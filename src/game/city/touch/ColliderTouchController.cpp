#include "game/city/touch/ColliderTouchController.h"

#include "engine/scene/Input.h"
#include "engine/ui/Sprite.h"
#include "engine/world/Collider.h"
#include "engine/world/World.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city/touch/IInteractionObj.h"
#include "game/city/touch/InteractableController.h"
#include "game/ui/UIViewController.h"

#include <algorithm>
#include <tuple>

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

/// Whether the point lies on one of the object's own pictures rather than only in the box round them that takes taps.
bool OnItsPicture(const IInteractionObj& object, Vec2 point) {
    for (const Ref<Sprite>& sprite : object.GetComponentsInChildren<Sprite>(false))
        if (sprite->GetNode()->ActiveInHierarchy() && sprite->GetNode()->WorldRect().Contains(point)) return true;
    return false;
}

void Rank(Hits& hits) {
    // A task's sign outranks what lies under it, but its box is larger than its picture: a tap beside the pin that
    // lands on a present or another object's picture goes to that object.
    const Ref<World> world = CameraController::Main();
    const Vec2 point = world->ScreenToWorld(Input::PointerPosition());
    const auto besideTheSign = [&](const Ref<IInteractionObj>& hit) {
        return hit->interactionType() == InteractionType::QuestArrow && !OnItsPicture(*hit, point);
    };
    std::vector<Ref<IInteractionObj>> yielding;
    if (std::ranges::any_of(hits, [&](const auto& hit) { return !besideTheSign(hit) && OnItsPicture(*hit, point); }))
        for (const auto& hit : hits)
            if (besideTheSign(hit)) yielding.push_back(hit);
    const auto yields = [&](const auto& hit) { return std::ranges::count(yielding, hit) > 0; };
    std::stable_sort(hits.begin(), hits.end(), [&](const auto& a, const auto& b) {
        return std::tuple(!yields(a), a->interactionType(), a->order) >
               std::tuple(!yields(b), b->interactionType(), b->order);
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
    return OverLiveUI() || _views.Covers() || UIViewController::CheckView("ChangeObject") ||
           !_interactable.IsInteractableUI();
}

}  // namespace orvale
