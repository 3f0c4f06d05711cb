#pragma once

#include "engine/base/DateTime.h"
#include "game/city/touch/IInteractionObj.h"

namespace orvale {

/// A map object that is held. The router is asked as the press begins; a subclass's `onClicked` then calls
/// StartTimer, at once or after `defaultPressDuration`.
class PressInteractionObj : public IInteractionObj {
public:
    /// The camera lock of a long press.
    static constexpr const char* LockKey = "PressInteractionObj";

    InteractionType interactionType() const override { return InteractionType::PressInteraction; }

    virtual void StartTimer();
    /// Ends the press, whatever its state.
    void DisposeTimer();

protected:
    void OnPress() override;
    void OnPressDrag() override;
    void OnPressRelease() override { DisposeTimer(); }
    void OnPressLost() override { DisposeTimer(); }

    virtual bool IsDialogueProgress() const;
    virtual bool IsCanChange() { return true; }
    /// The press was held to its end, but IsCanChange had said no.
    virtual void ChangeFailed() {}
    /// The press was held to its end.
    virtual void OnPressed() {}

    /// Locks the camera and shows the filling ring at a place in the world.
    void BeginHold(const std::string& lockKey, Vec2 position);

    DateTime PressTime;
    float defaultPressDuration = 0.2f;
    float pressDuration = 1;
    Ref<Node> tr_PressFX;
    /// Ended by DisposeTimer; a subclass keeps its wait before the long press here too.
    Subscription timer;

private:
    void FinishPress(bool canChange);
};

}  // namespace orvale
