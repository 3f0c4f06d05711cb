/*
 * Turns collider events into the press hooks that subclasses implement, and holds the press state
 * they share. ConstructBase must run first; BeginPress then notes the start that HasDraggedAway
 * measures from.
 */
#include "game/city/touch/IInteractionObj.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/Input.h"
#include "engine/world/Collider.h"
#include "game/city/touch/ColliderTouchController.h"

namespace orvale {
namespace {

/// Window pixels that a finger may stray and still tap.
constexpr float TapSlack = 10;

}  // namespace

void IInteractionObj::ConstructBase() {
    const Ref<Collider> collider = GetComponent<Collider>();
    if (!collider) throw std::runtime_error(GetNode()->Path() + " can be touched but has no Collider");
    collider->OnPress().Subscribe(this, [this] { OnPress(); });
    collider->OnPressDrag().Subscribe(this, [this] { OnPressDrag(); });
    collider->OnRelease().Subscribe(this, [this](bool inside) { inside ? OnPressRelease() : OnPressLost(); });
    // Filtered by `onClick`, so switching off an untouched object reports no lost press.
    GetNode()->OnDisabled().Where([this] { return onClick; }).Subscribe(this, [this] { OnPressLost(); });
}

bool IInteractionObj::BeginPress() {
    if (std::exchange(onClick, true)) return false;
    onClickPos = Input::PointerPosition();
    return true;
}

bool IInteractionObj::HasDraggedAway() const {
    // Squared lengths spare a root: 6 across and 8 down gives 100, which still counts as a tap.
    return (Canvas::ToWindow(Input::PointerPosition()) - Canvas::ToWindow(onClickPos)).SqrMagnitude() >
           TapSlack * TapSlack;
}

void IInteractionObj::CheckTouch() { ColliderTouchController::Instance->CheckTouch(); }

}  // namespace orvale
