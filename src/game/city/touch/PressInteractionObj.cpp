/*
 * Runs a press that must be held: the touch is routed at once, StartTimer begins the hold, and
 * FinishPress reports its outcome. Release, loss and completion all end in DisposeTimer, which
 * undoes the ring, the timer and the camera lock together.
 */
#include "game/city/touch/PressInteractionObj.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/Input.h"
#include "engine/ui/Sprite.h"
#include "game/app/GameSoundController.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city_objects/DialogueController.h"
#include "game/foundation/UIPoolsManager.h"

namespace orvale {

void PressInteractionObj::OnPress() {
    if (!BeginPress()) return;
    PressTime = DateTime::Now();
    CheckTouch();
}

void PressInteractionObj::OnPressDrag() {
    // Straying ends the press only until the hold has locked the camera under LockKey; after that
    // the finger may wander.
    if (onClick && HasDraggedAway() && !SceneGame::Instance->cameraManager->HasPanStack(LockKey)) DisposeTimer();
}

void PressInteractionObj::StartTimer() {
    timer.Dispose();
    // Asked once, at the start: the same answer decides whether the ring shows and which outcome
    // follows.
    const bool canChange = IsCanChange();
    if (canChange) BeginHold(LockKey, SceneGame::Instance->cameraManager->ScreenToWorldPoint(Input::PointerPosition()));
    timer = Clock::After(this, pressDuration, [this, canChange] { FinishPress(canChange); });
}

void PressInteractionObj::BeginHold(const std::string& lockKey, Vec2 position) {
    SceneGame& city = *SceneGame::Instance;
    city.cameraManager->AllowPanAndZoom(lockKey, false);
    if (!tr_PressFX) tr_PressFX = city.gamePools->Spawn("Flower_Change_Push", true, this);
    tr_PressFX->SetPosition(position);

    const Ref<Sprite> ring = tr_PressFX->FindDeep("ring")->GetComponent<Sprite>();
    // A ring kept from an earlier hold may still be filled.
    ring->SetFillAmount(0);
    Tweens::Fill(ring, 1, pressDuration).SetEase(Ease::Linear).KillWith(tr_PressFX->WhileEnabled());
}

void PressInteractionObj::FinishPress(bool canChange) {
    if (IsDialogueProgress()) return;
    // Cleans up after the outcome call, on every way out of it.
    const Finally ending([this] { DisposeTimer(); });
    GameSoundController::PlayClick();
    canChange ? OnPressed() : ChangeFailed();
}

void PressInteractionObj::DisposeTimer() {
    timer.Dispose();
    onClick = false;
    if (!SceneGame::Exist()) return;
    // Emptying the field lets a release after a finished hold come here again without despawning
    // twice.
    if (tr_PressFX) SceneGame::Instance->gamePools->Despawn(std::exchange(tr_PressFX, nullptr));
    SceneGame::Instance->cameraManager->AllowPanAndZoom(LockKey, true);
}

bool PressInteractionObj::IsDialogueProgress() const { return DialogueController::IsProgress(); }

}  // namespace orvale
