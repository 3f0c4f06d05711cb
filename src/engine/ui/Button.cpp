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
    return Clock::RealTime() >= std::max(_inUseSince + settle, _heldUntil);
}

void Selectable::HoldPresses(double seconds) { _heldUntil = std::max(_heldUntil, Clock::RealTime() + seconds); }

void Selectable::ShowPresses() {
    GetNode()->OnPointerDown().Subscribe(this, [this] {
        _pressCounts = Settled();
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
