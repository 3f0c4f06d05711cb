#include "engine/ui/TextField.h"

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
    Input::OnAnyDown().Subscribe(this, [this](const PointerEvent& event) {
        if (!event.hit || !event.hit->IsChildOf(this)) Unfocus();
    });
    _input->OnChanged("text").Subscribe(this, [this] { _changed.OnNext(Text()); });
    node.OnChanged("submits").Subscribe(this, [this] {
        _submitted.OnNext(Text());
        Unfocus();
    });
}

void TextField::OnDisable() {
    Selectable::OnDisable();
    Unfocus();
}

std::string TextField::Text() const { return GetNode()->Get("text").AsString(); }
void TextField::SetText(std::string_view text) { GetNode()->Set("text", text); }
void TextField::SetCharacterLimit(int limit) { GetNode()->Set("characterLimit", limit); }

bool TextField::IsFocused() const { return _input && _input->Get("focus").AsBool(); }
void TextField::Focus() { _input->Set("focus", true); }

void TextField::Unfocus() {
    if (!IsFocused()) return;
    _input->Set("focus", false);
    _ended.OnNext(Text());
}

}  // namespace orvale
