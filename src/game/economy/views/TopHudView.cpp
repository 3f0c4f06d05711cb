/*
 * Fades one HUD bar and its labels in or out. `ShowY` picks the path, and the tweens and delayed
 * calls it leads to are tied to `_fading`, so clearing that cancels whatever was still running.
 */
#include "game/economy/views/TopHudView.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/Label.h"
#include "game/economy/TopHudController.h"

namespace orvale {

ORVALE_COMPONENT(TopHudView)

void TopHudView::Bind(Refs& refs) { refs.Optional("flexibleView", _flexibleView); }

void TopHudView::OnOff(bool on) {
    SetActive(on);
    if (_flexibleView) _flexibleView->SetActive(on);
}

void TopHudView::ShowY(bool on, bool forceFadeOff, bool hasDelayOn) {
    // Without this, the delayed switch-off of an earlier `FadeOut` could hide a bar that has just
    // been shown again.
    _fading.Clear();
    if (on && !hasDelayOn) return FadeIn();
    if (!on && !forceFadeOff) return FadeOut();
    OnOff(false);
    if (on) Clock::After(_fading, TopHudController::ShowDelay, [this] { FadeIn(); });
}

void TopHudView::FadeIn() {
    OnOff(true);
    Fade(0, 1, TopHudController::ShowDuration, TopHudController::ShowDuration * 1.5f);
}

void TopHudView::FadeOut() {
    // For a `HideDuration` of 1 second the text is gone at 0.3, the bar at 0.6, and the nodes go
    // inactive at 1.
    Fade(1, 0, TopHudController::HideDuration * 0.6f, TopHudController::HideDuration * 0.3f);
    Clock::After(_fading, TopHudController::HideDuration, [this] { OnOff(false); });
}

void TopHudView::Fade(float from, float to, float barSeconds, float textSeconds) {
    const auto fade = [&](Node* node, float seconds) {
        node->SetAlpha(from);
        Tweens::Fade(node, to, seconds).KillWith(_fading);
    };
    fade(GetNode(), barSeconds);
    for (const Ref<Label>& text : GetComponentsInChildren<Label>()) fade(text->GetNode(), textSeconds);
}

}  // namespace orvale
