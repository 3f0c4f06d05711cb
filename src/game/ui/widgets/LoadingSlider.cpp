#include "game/ui/widgets/LoadingSlider.h"

#include "engine/anim/Tweens.h"

namespace orvale {

void LoadingSlider::Bind(Refs& refs) {
    refs("slider", _slider);
    refs("gainText", _text);
    refs("textRate", _textRate);
}

void LoadingSlider::Init(float from) {
    Dispose();
    _from = from;
    GetNode()->SetAnchoredPosition({});
    GetNode()->SetScale(1);
    GetNode()->SetAlpha(0);
    _slider->SetValue(from);
}

void LoadingSlider::Dispose() {
    // First, or the effect would take its killed tween for finished and go on.
    _effect.Clear();
    Tweens::Kill(this);
    Tweens::Kill(_slider);
}

}  // namespace orvale
