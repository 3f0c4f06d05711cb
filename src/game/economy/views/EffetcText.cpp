/*
 * Plays a short text effect in four equal beats: the text fades in while it swells, settles back,
 * then rises for two beats and fades out in the last. SetEffectAsync resets everything an earlier
 * run changed before it starts the sequence, so a reused node begins clean.
 */
#include "game/economy/views/EffetcText.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Label.h"

namespace orvale {

ORVALE_COMPONENT(EffetcText)

void EffetcText::Bind(Refs& refs) { refs("label", _text); }

Task<> EffetcText::SetEffectAsync(std::string text, Vec2 fromPos) {
    _text->SetText(text);
    // A text over an outer cell would run off the screen.
    const float halfWidth = std::min(_text->GetNode()->Width() * 0.6f, Canvas::Center().x);
    // The factor 0.6 is half the width at the peak scale of 1.2. Its cap at the centre keeps the
    // lower bound from passing the upper one, as std::clamp requires.
    fromPos.x = std::clamp(fromPos.x, halfWidth, Canvas::Size().x - halfWidth);
    GetNode()->SetPosition(fromPos);
    GetNode()->SetScale(1);
    GetNode()->SetAlpha(0);
    return StartEffect();
}

Task<> EffetcText::StartEffect() {
    constexpr float Beat = TotalDuration / 4;
    co_await Tween::Sequence(this)
        .Insert(0, Tweens::Fade(this, 1, Beat))
        .Insert(0, Tweens::Scale(this, 1.2f, Beat))
        .Insert(Beat, Tweens::Scale(this, 1.f, Beat))
        .Insert(2 * Beat, Tweens::MoveBy(this, {0, 100}, 2 * Beat))
        .Insert(3 * Beat, Tweens::Fade(this, 0, Beat));
    SetActive(false);
}

}  // namespace orvale
