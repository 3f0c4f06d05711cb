/*
 * Runs a pooled text through its pop in, its stay and its pop out, then hands it back.
 */
#include "game/city_objects/TextView.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/Label.h"
#include "game/city/SceneGame.h"
#include "game/foundation/UIPoolsManager.h"

namespace orvale {

ORVALE_COMPONENT(TextView)

void TextView::Bind(Refs& refs) { refs("label", _text); }

Task<> TextView::SetText(std::string text, float fadeTime) {
    _text->SetText(text);
    GetNode()->SetScale(0);
    GetNode()->SetAlpha(0);
    co_await Pop(1, 1, fadeTime / 4);
    co_await Delay(fadeTime / 2);
    co_await Pop(0, 0, fadeTime / 4);
    SceneGame::Instance->gamePools->Despawn(this);
}

// The fade is not awaited, so it runs alongside the two scale steps. With a `fadeTime` of 2 a pop
// lasts 0.5: 0.25 to reach 1.2, then 0.25 to its end, so the text swells before it vanishes too.
Task<> TextView::Pop(float endScale, float endAlpha, float duration) {
    constexpr float Overshoot = 1.2f;
    Tweens::Fade(this, endAlpha, duration);
    co_await Tweens::Scale(this, Overshoot, duration / 2);
    co_await Tweens::Scale(this, endScale, duration / 2);
}

}  // namespace orvale
