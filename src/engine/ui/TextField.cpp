#include "engine/ui/TextField.h"

#include "engine/base/Strings.h"
#include "engine/base/Unicode.h"
#include "engine/scene/Input.h"

#include <QList>
#include <QString>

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

Subject<TextField*>& TextField::LimitsReached() {
    static Subject<TextField*> reached;
    return reached;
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
    if (KeepWithinLimits(text)) {
        if (IsFocused()) LimitsReached().OnNext(this);
        return;
    }
    // Reaching the limit is said as it happens, once; a text that the game sets is not the player's typing.
    const bool full = IsFull(text);
    if (full && !_full && IsFocused()) LimitsReached().OnNext(this);
    _full = full;
    _changed.OnNext(text);
}

bool TextField::IsFull(const std::string& text) const {
    const int characters = CharacterLimit();
    const int bytes = GetNode()->Get("byteLimit").AsInt();
    // A field held to bytes is full once not one more letter of any kind would fit.
    return (characters > 0 && Characters(text) >= characters) || (bytes > 0 && static_cast<int>(text.size()) >= bytes);
}

bool TextField::KeepWithinLimits(const std::string& text) {
    const int characters = CharacterLimit();
    const int bytes = GetNode()->Get("byteLimit").AsInt();
    std::vector<std::string> pieces = Unicode::Graphemes(text);
    const auto fits = [&] {
        std::string joined;
        for (const std::string& piece : pieces) joined += piece;
        return (characters <= 0 || Characters(joined) <= characters) &&
               (bytes <= 0 || static_cast<int>(joined.size()) <= bytes);
    };
    if (fits()) return false;
    // What was just typed or pasted lies before the cursor.
    const int cursor = _input->Get("cursorPosition").AsInt();
    size_t before = 0;
    for (int passed = 0; before < pieces.size() && passed < cursor; ++before)
        passed += Strings::Utf16Length(pieces[before]);
    while (!fits() && !pieces.empty()) {
        const size_t at = before > 0 ? --before : pieces.size() - 1;
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(at));
    }
    std::string kept;
    int keptCursor = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        kept += pieces[i];
        if (i < before) keptCursor += Strings::Utf16Length(pieces[i]);
    }
    // Setting the text comes back here, within the limits now; the cut is said once, by the caller.
    _full = true;
    SetText(kept);
    _input->Set("cursorPosition", keptCursor);
    return true;
}

void TextField::OnDisable() {
    Selectable::OnDisable();
    Unfocus();
}

std::string TextField::Text() const { return GetNode()->Get("text").AsString(); }
void TextField::SetText(std::string_view text) { GetNode()->Set("text", text); }
int TextField::Characters(std::string_view text) {
    const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return static_cast<int>(string.normalized(QString::NormalizationForm_C).toUcs4().size());
}

void TextField::SetCharacterLimit(int limit) { GetNode()->Set("characterLimit", limit); }
int TextField::CharacterLimit() const { return GetNode()->Get("characterLimit").AsInt(); }
void TextField::SetByteLimit(int limit) { GetNode()->Set("byteLimit", limit); }

bool TextField::IsFocused() const { return _input && _input->Get("focus").AsBool(); }
void TextField::Focus() { _input->Set("focus", true); }

void TextField::Unfocus() {
    if (!IsFocused()) return;
    _input->Set("focus", false);
    _ended.OnNext(Text());
}

}  // namespace orvale
