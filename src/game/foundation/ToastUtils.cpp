/*
 * Shows one short text strip at a time, over whichever scene is open, and fades it away after a
 * delay taken from the text's length.
 */
#include "game/foundation/ToastUtils.h"

#include "engine/anim/Tweens.h"
#include "engine/qt/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"

#include <algorithm>

namespace orvale {

// 20 letters or fewer give 2 seconds, 40 give 2 + 20 * 0.05 = 3, and from 100 on the cap of 6
// holds.
float ToastUtils::ShowSeconds(std::string_view text) {
    constexpr float SecondsPerLetter = 0.05f;
    constexpr size_t GlanceLetters = 20;
    // Letters, not bytes: an accented letter is two bytes of UTF-8.
    const auto letters = static_cast<size_t>(
        std::ranges::count_if(text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
    // The count is unsigned, so the comparison must come before the subtraction: 5 - 20 would wrap
    // to a huge number.
    const float extra = SecondsPerLetter * static_cast<float>(letters > GlanceLetters ? letters - GlanceLetters : 0);
    return std::min(LongestSeconds, GlanceSeconds + extra);
}

void ToastUtils::Show(std::string_view toastText) {
    constexpr float FadeTime = 0.3f;
    if (!Application::Exists()) return;
    if (const Ref<Node> earlier = Scenes::Overlay()->Find("SystemToast")) earlier->Destroy();

    const Ref<Node> toast = Instantiate("SystemToast", Scenes::Overlay());
    if (!toast) return;
    toast->GetComponentInChildren<Label>()->SetPlainText(toastText);
    Tweens::Fade(toast, 0, FadeTime).SetDelay(ShowSeconds(toastText)).SetTimeKind(TimeKind::Real).OnComplete([toast] {
        toast->Destroy();
    });
}

}  // namespace orvale
