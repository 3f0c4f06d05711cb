#include "engine/ui/TextField.h"

#include "engine/base/Strings.h"
#include "engine/scene/Input.h"

namespace orvale {

ORVALE_COMPONENT(TextField)

void TextField::Bind(Refs& refs) {
    refs("input", _input);
    ShowPresses();
    Node& node = *GetNode();
    node.OnPointerClick().Subscribe(this, [this](const PointerEvent& event) {
        if (!Usable()) return;
        Focus();
        GetNode()->Set("tapX", _input->InverseTransformPoint(event.position).x - _input->LocalRect().min.x);
    });
    // A press elsewhere ends the edit, but not one on a control that is switched off, as a submit that waits for
    // text: the player goes on typing.
    Input::OnAnyDown().Subscribe(this, [this](const PointerEvent& event) {
        if (event.hit && event.hit->IsChildOf(this)) return;
        const Ref<Selectable> control = event.hit ? event.hit->GetComponentInParent<Selectable>() : nullptr;
        if (!control || control->Interactable()) Unfocus();
    });
    _input->OnChanged("text").Subscribe(this, [this] { OnTyped(); });
    node.OnChanged("submits").Subscribe(this, [this] {
        _submitted.OnNext(Text());
        Unfocus();
    });
}

Subject<>& TextField::Refusals() {
    static Subject<> refusals;
    return refusals;
}

void TextField::OnTyped() {
    const std::string text = Text();
    std::u32string letters = Strings::ToCodePoints(text);
    if (std::erase_if(letters, [](char32_t letter) { return !CanDraw(letter); }) > 0) {
        // Setting the text comes back here with what is left.
        SetText(Strings::FromCodePoints(letters));
        Refusals().OnNext({});
        return;
    }
    _changed.OnNext(text);
}

void TextField::OnDisable() {
    Selectable::OnDisable();
    Unfocus();
}

std::string TextField::Text() const { return GetNode()->Get("text").AsString(); }
void TextField::SetText(std::string_view text) { GetNode()->Set("text", text); }
void TextField::SetCharacterLimit(int limit) { GetNode()->Set("characterLimit", limit); }
void TextField::SetByteLimit(int limit) { GetNode()->Set("byteLimit", limit); }

bool TextField::IsFocused() const { return _input && _input->Get("focus").AsBool(); }
void TextField::Focus() { _input->Set("focus", true); }

void TextField::Unfocus() {
    if (!IsFocused()) return;
    _input->Set("focus", false);
    _ended.OnNext(Text());
}

}  // namespace orvale
