/*
 * Turns a touch on a slot into either a hold, which opens the change flow, or an early release,
 * which shows a hint. A press first waits defaultPressDuration, then StartTimer begins the visible
 * hold, and OnPressed follows into ChangeObjectController. During the one tutorial line that
 * CheckTutorial recognises, OnPressed first closes the dialogue. ChangeablePressCollider offers a
 * second place to hold and forwards the finished press to its slot.
 */
#include "engine/core/Clock.h"
#include "engine/world/Collider.h"
#include "engine/world/World.h"
#include "game/app/GameSoundController.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city_objects/DialogueController.h"
#include "game/city_objects/views/FullDialogueView.h"
#include "game/decorations/ChangeObjectController.h"
#include "game/decorations/slots/ChangeablePressInteractionObj.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"

namespace orvale {

void ChangeablePressInteractionObj::PreparePress() {
    pressDuration = ChangeablePressDuration;
    // Slots overlap, and only the one that took the press hears of its release. No other may start to count.
    interactableForceFunc = [this] { return onClick && CheckTutorial(); };
    // A slot whose saved choice has run out refuses this press even while its record is still
    // kept.
    interactableFunc = [this] { return onClick && !IsExpired(SavedChoice()); };
    onClicked = [this] {
        _tookTouch = true;
        // The timer of an earlier press is dropped first, so two quick presses cannot both reach
        // StartTimer.
        timer.Dispose();
        timer = Clock::After(this, defaultPressDuration, [this] {
            GameSoundController::PlayClick();
            StartTimer();
        });
    };
}

bool ChangeablePressInteractionObj::IsCanChange() { return ChangeObjectController::GetChangeableCount(_dataType) > 0; }

void ChangeablePressInteractionObj::ChangeFailed() {
    BubbleupNoticeView::Toast(AppUtils::LocFormat("ChangeObject_NoObject"));
}

void ChangeablePressInteractionObj::OnPress() {
    // Cleared ahead of the base call, so that a flag set by onClicked from here on lasts until the
    // release.
    _tookTouch = false;
    PressInteractionObj::OnPress();
}

// The verdict is reached before the base handler runs and acted on after it, so nothing the base
// does to the press state can alter the answer.
void ChangeablePressInteractionObj::OnPressRelease() {
    // Still in progress: let go before the hold was done, and not dragged off to pan the town.
    const bool early = _tookTouch && onClick && !HasDraggedAway() && !DialogueController::IsProgress();
    _tookTouch = false;
    PressInteractionObj::OnPressRelease();
    if (early) AnswerTap();
}

void ChangeablePressInteractionObj::AnswerTap() {
    // Where the player owns nothing to put here, a tap stays without an answer, since advice to
    // hold would lead nowhere.
    if (IsCanChange()) BubbleupNoticeView::ToastBeside(OnScreen(), AppUtils::LocFormat("ChangeObject_HoldTips"));
}

Rect ChangeablePressInteractionObj::OnScreen() const {
    const Ref<World> city = CameraController::Main();
    const auto collider = GetComponent<Collider>();
    if (!city || !collider) return {};
    const Rect bounds = collider->Bounds();
    const Vec2 a = city->WorldToScreen(bounds.min), b = city->WorldToScreen(bounds.max);
    // The projection may turn an axis round, so the corners are sorted again: y values of 300 and
    // 100 become a minimum of 100 and a maximum of 300. Without a camera or a collider the
    // rectangle is empty.
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

bool ChangeablePressInteractionObj::IsDialogueProgress() const {
    // The tutorial's own line does not count as a running dialogue, because this press is what
    // that line waits for.
    return DialogueController::IsProgress() && !CheckTutorial();
}

bool ChangeablePressInteractionObj::CheckTutorial() const {
    return _mapArea == DialogueController::ChangeableTutorialMapArea &&
           _index == DialogueController::ChangeableTutorialObjIndex && DialogueController::IsProgress() &&
           FullDialogueView::CheckCurrentDialogue(DialogueController::ChangeableTutorialGroup,
                                                  DialogueController::ChangeableTutorialIndex);
}

void ChangeablePressInteractionObj::OnPressed() {
    if (CheckTutorial()) OpenFromTutorial();
    else ChangeObjectController::Instance->TryChange(this);
}

Task<> ChangeablePressInteractionObj::OpenFromTutorial() {
    static constexpr const char* TutorialLockKey = "ChangeObjectTutorial";
    // Held under a key of its own, apart from the popup's lock. It is released only after
    // TryChange, so a popup opened there has already taken its lock and the camera is not freed in
    // between.
    SceneGame::Instance->cameraManager->AllowPanAndZoom(TutorialLockKey, false);
    FullDialogueView::Instance->ClickDialogue();
    // The popup hides other views when it opens, so the dialogue is given time to close by itself
    // first.
    co_await WaitWhile([] { return UIViewController::CheckView(ViewDB::FullDialogue); });
    ChangeObjectController::Instance->TryChange(this, {.fromTutorial = true});
    SceneGame::Instance->cameraManager->AllowPanAndZoom(TutorialLockKey, true);
}

/// A further place from which a slot can be held, for one whose pictures lie far apart.
class ChangeablePressCollider final : public PressInteractionObj {
    void Bind(Refs& refs) override {
        refs("slot", _slot);
        refs("pressDuration", pressDuration);
    }

    void Start() override {
        interactableFuncAsync = _slot->interactableFuncAsync;
        // This asks for an open quest, where the slot's own test asks whether the saved choice has
        // expired.
        interactableFunc = [this] { return onClick && !_slot->IsWithered(); };
        onClicked = [this] {
            GameSoundController::PlayClick();
            timer.Dispose();
            timer = Clock::After(this, defaultPressDuration, [this] {
                GameSoundController::PlayClick();
                StartTimer();
            });
        };
    }

    void StartTimer() override {
        constexpr Vec2 AboveFinger{0, 1};
        PressInteractionObj::StartTimer();
        // The shift is added after the base call and so builds on the position which that call
        // leaves.
        tr_PressFX->SetPosition(tr_PressFX->Position() + AboveFinger);
    }

    bool IsDialogueProgress() const override { return _slot->IsDialogueProgress(); }
    void OnPressed() override { _slot->OnPressed(); }

    Ref<ChangeablePressInteractionObj> _slot;
};

ORVALE_COMPONENT(ChangeablePressCollider)

}  // namespace orvale
