/*
 * Fills labels with localised text and keeps what is needed to fill them again. The public
 * functions that take a term or arguments find or add a TextBinding beside the label and hand
 * these to it; it formats and shows them, and does so again when the language changes. Typing
 * follows Show, since it measures the text just shown.
 */
#include "game/foundation/LocText.h"

#include "engine/base/Localization.h"
#include "engine/core/Tween.h"

namespace orvale::AppUtils {
namespace {

/// Sits beside a label and remembers what it was filled from.
class TextBinding final : public Component {
public:
    static Ref<TextBinding> Of(const Ref<Label>& label) {
        const Ref<TextBinding> binding = label->GetNode()->GetOrAddComponent<TextBinding>();
        // Only a new binding is attached, so repeated calls do not subscribe twice.
        if (!binding->_label) binding->Attach(label);
        return binding;
    }

    const std::string& Term() const { return _term; }

    void Show(std::string term, FormatArgs args) {
        _term = std::move(term);
        _args = std::move(args);
        Refresh();
    }

    void StopTyping() {
        _typing.Kill();
        _label->SetVisibleCharacters(-1);
    }

    void Type() {
        const int count = _label->CharacterCount();
        // Twenty UTF-16 units take 20 * 0.035 = 0.7 seconds.
        const float duration = TypingSecondsPerCharacter * static_cast<float>(Strings::Utf16Length(_shown));
        _label->SetVisibleCharacters(0);
        _typing =
            Tween::Run(this, duration,
                       [this, count](float t) {
                           // With 10 characters, t = 0.55 shows 5; at the end -1 lifts the limit.
                           _label->SetVisibleCharacters(t < 1 ? static_cast<int>(t * static_cast<float>(count)) : -1);
                       })
                .SetEase(Ease::Linear)
                .SetTarget(_label);
    }

private:
    void Attach(const Ref<Label>& label) {
        _label = label;
        Localization::Changed().Subscribe(this, [this] {
            // If other code has changed the label's text, it no longer equals _shown and is left
            // alone.
            if (_label->Text() == _shown) Refresh();
        });
    }

    void Refresh() {
        // A new text would otherwise appear under the old text's typing limit.
        if (_typing.IsActive()) StopTyping();
        _shown = LocFormatList(_term, _args);
        _label->SetText(_shown);
    }

    Ref<Label> _label;
    std::string _term;
    FormatArgs _args;
    std::string _shown;
    Tween _typing;
};

}  // namespace

void LocFormatList(const Ref<Label>& text, std::string_view key, FormatArgs args) {
    if (CheckLocKey(key)) return TextBinding::Of(text)->Show(std::string(key), std::move(args));
    Error(Format("Missing term \"{0}\"", key));
    text->SetText("<color=red>Localization Not Found</color>");
}

void LocFormatAnimationList(const Ref<Label>& text, std::string_view key, FormatArgs args) {
    if (!text) return;
    const Ref<TextBinding> binding = TextBinding::Of(text);
    binding->Show(std::string(key), std::move(args));
    if (CheckLocKey(key)) binding->Type();
}

void LocFormatSetParamsList(const Ref<Label>& text, FormatArgs args) {
    // A label forgets the term of its template once its text is set.
    const std::string ownTerm = text->GetNode()->Get("term").AsString();
    const Ref<TextBinding> binding = TextBinding::Of(text);
    binding->Show(ownTerm.empty() ? binding->Term() : ownTerm, std::move(args));
}

void LocSetFont(const Ref<Label>& text, std::string_view textData) {
    if (!text) return;
    // A typing still running would go on hiding parts of the new text.
    if (const auto binding = text->GetComponent<TextBinding>()) binding->StopTyping();
    text->SetText(textData);
}

}  // namespace orvale::AppUtils
