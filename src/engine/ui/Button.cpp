#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/scene/Input.h"

namespace orvale {

ORVALE_COMPONENT(Button)

bool Selectable::Interactable() const { return GetNode()->Get("interactable").AsBool(); }

void Selectable::SetInteractable(bool interactable) {
    if (interactable && !Interactable()) ComeIntoUse();
    GetNode()->Set("interactable", interactable);
}

void Selectable::ComeIntoUse() {
    _inUseSince = Clock::RealTime();
    _pressCounts = false;
}

bool Selectable::Settled() const {
    const Node& node = *GetNode();
    const double settle = node.Has("settle") ? node.Get("settle").AsDouble() : 0;
    const bool pointerStays = _pointerRestsAt && Distance(Input::PointerPosition(), *_pointerRestsAt) <= StillPointer;
    return !pointerStays && Clock::RealTime() >= std::max(_inUseSince + settle, _heldUntil);
}

void Selectable::HoldPresses(double seconds) { _heldUntil = std::max(_heldUntil, Clock::RealTime() + seconds); }

void Selectable::HoldWhilePointerStays() {
    const Vec2 pointer = Input::PointerPosition();
    if (GetNode()->WorldRect().Contains(pointer)) _pointerRestsAt = pointer;
}

bool Selectable::WatchPointer() {
    if (_pointerRestsAt && Distance(Input::PointerPosition(), *_pointerRestsAt) > StillPointer) _pointerRestsAt.reset();
    return _pointerRestsAt.has_value();
}

void Selectable::ShowPresses() {
    GetNode()->OnPointerDown().Subscribe(this, [this] {
        _pressCounts = Settled();
        // Refused once for a pointer that had come to rest on it unasked, the next press there is meant for it.
        if (!_pressCounts) _pointerRestsAt.reset();
        // A press it will not act on is, for the taps that follow, one that went nowhere: the next quick one is
        // not a second tap at this control.
        if (!_pressCounts) Input::RefusePress();
        GetNode()->Set("pressed", Usable() && _pressCounts);
    });
    GetNode()->OnPointerUp().Subscribe(this, [this] { GetNode()->Set("pressed", false); });
}

bool Selectable::TakePress() { return std::exchange(_pressCounts, false); }

void Selectable::OnEnable() { ComeIntoUse(); }

void Selectable::OnDisable() {
    _pressCounts = false;
    GetNode()->Set("pressed", false);
}

void Button::Bind(Refs&) {
    ShowPresses();
    GetNode()->OnPointerClick().Subscribe(this, [this] {
        if (TakePress() && Usable()) Click();
    });
}

Stream<Unit> Button::OnClick() { return *_clicks; }

void Button::RemoveAllListeners() { std::exchange(_clicks, std::make_shared<Subject<>>())->OnCompleted(); }

void Button::Click() {
    Clicked();
    // A handler may remove the listeners.
    const auto clicks = _clicks;
    clicks->OnNext();
}

}  // namespace orvale
