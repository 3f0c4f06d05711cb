#include "engine/ui/Button.h"

namespace orvale {

ORVALE_COMPONENT(Button)

bool Selectable::Interactable() const { return GetNode()->Get("interactable").AsBool(); }

void Selectable::SetInteractable(bool interactable) { GetNode()->Set("interactable", interactable); }

void Selectable::ShowPresses() {
    GetNode()->OnPointerDown().Subscribe(this, [this] { GetNode()->Set("pressed", Usable()); });
    GetNode()->OnPointerUp().Subscribe(this, [this] { GetNode()->Set("pressed", false); });
}

void Selectable::OnDisable() { GetNode()->Set("pressed", false); }

void Button::Bind(Refs&) {
    ShowPresses();
    GetNode()->OnPointerClick().Subscribe(this, [this] {
        if (Usable()) Click();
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
