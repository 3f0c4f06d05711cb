/*
 * Uncovers a label's text with a linear tween over its count of visible characters, one text at a
 * time.
 */
#include "game/city_objects/TextWriter.h"

#include "engine/ui/Label.h"

namespace orvale {
namespace {

constexpr int AllCharacters = -1;

}  // namespace

void TextWriter::StartWriter(Ref<Label> textUI, const std::string& str, float speed, std::function<void()> onComplete) {
    if (str.empty()) return;
    // Otherwise an earlier tween would go on uncovering beside the new one.
    Skip();
    _text = textUI;
    _lastString = str;
    textUI->SetText(str);
    textUI->SetVisibleCharacters(0);

    const auto count = static_cast<float>(textUI->CharacterCount());
    const auto uncover = [=](float t) {
        // With 50 characters at speed 20 the tween takes 2.5 seconds and shows 25 half way; its
        // end lifts the limit altogether.
        textUI->SetVisibleCharacters(t < 1 ? static_cast<int>(t * count) : AllCharacters);
    };
    _typing = Tween::Run(textUI, count / speed, uncover).SetEase(Ease::Linear);
    if (onComplete) _typing.OnComplete(std::move(onComplete));
}

void TextWriter::Skip() {
    _typing.Kill();
    if (_text) _text->SetVisibleCharacters(AllCharacters);
}

}  // namespace orvale
