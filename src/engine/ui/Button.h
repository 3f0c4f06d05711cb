#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace orvale {

/// A control that can be switched off. Its template sees `interactable` and `pressed`.
///
/// A control takes only a press that begins after it came into use (was switched on or made interactable), never one
/// that was already down. With `settle` (seconds, 0 by default) it takes none that begins before it has been in sight
/// that long: a control that comes under the finger, as the answers of a dialogue that appear where the player taps
/// to go on, is not chosen by the next tap meant for what stood there.
class Selectable : public Component {
public:
    bool Interactable() const;
    void SetInteractable(bool interactable);
    /// Whether a press that begins now counts.
    bool Settled() const;
    /// Takes no press that begins in the next `seconds`, as a control that has just come into sight unasked.
    void HoldPresses(double seconds);
    /// How far, in canvas units, a resting pointer may drift and still be where it rested.
    static constexpr float StillPointer = 6;
    /// When the pointer is on it, takes no press while the pointer stays where it is, as a control that has come up
    /// unasked under a resting mouse: the pointer was there for what lay under it. Once the pointer has moved, or a
    /// press has been refused once, it takes presses again.
    void HoldWhilePointerStays();
    /// Lifts that hold once the pointer has moved; whether it holds still.
    bool WatchPointer();

protected:
    /// Takes the pointer's presses and keeps `pressed` up to date.
    void ShowPresses();
    void OnEnable() override;
    void OnDisable() override;
    bool Usable() const { return Interactable() && Enabled(); }
    /// Whether the press that ends now began when the control could take it. Asked once for each press.
    bool TakePress();

private:
    void ComeIntoUse();

    double _inUseSince = 0;
    double _heldUntil = 0;
    std::optional<Vec2> _pointerRestsAt;
    bool _pressCounts = false;
};

/// QML: `Button { interactable; pressScale; settle }`. It shrinks while pressed; `pressScale: 1` turns that off.
class Button : public Selectable {
public:
    Stream<Unit> OnClick();
    /// Cuts every click stream handed out so far.
    void RemoveAllListeners();
    /// Acts as a click, even when not interactable.
    void Click();

protected:
    void Bind(Refs& refs) override;
    /// Runs before the listeners.
    virtual void Clicked() {}

private:
    std::shared_ptr<Subject<Unit>> _clicks = std::make_shared<Subject<Unit>>();
};

}  // namespace orvale
