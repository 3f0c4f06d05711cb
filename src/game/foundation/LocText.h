#pragma once

#include "engine/ui/Label.h"
#include "game/foundation/AppUtils.h"

/// The forms of the text helpers that fill a label. The label keeps its term and arguments, and follows a change of
/// language until something else sets its text.
namespace orvale::AppUtils {

constexpr float TypingSecondsPerCharacter = 0.035f;

void LocFormatList(const Ref<Label>& text, std::string_view key, FormatArgs args);
void LocFormatAnimationList(const Ref<Label>& text, std::string_view key, FormatArgs args);
void LocFormatSetParamsList(const Ref<Label>& text, FormatArgs args);

template <class... Args>
void LocFormat(const Ref<Label>& text, std::string_view key, const Args&... args) {
    LocFormatList(text, key, {FormatArg(args)...});
}

/// Types the text in. Does nothing without a label.
template <class... Args>
void LocFormatAnimation(const Ref<Label>& text, std::string_view key, const Args&... args) {
    LocFormatAnimationList(text, key, {FormatArg(args)...});
}

/// Fills the label's present term, from its template or an earlier call, with new arguments.
template <class... Args>
void LocFormatSetParams(const Ref<Label>& text, const Args&... args) {
    LocFormatSetParamsList(text, {FormatArg(args)...});
}

/// Shows a text that was made elsewhere. Does nothing without a label.
void LocSetFont(const Ref<Label>& text, std::string_view textData);

}  // namespace orvale::AppUtils
