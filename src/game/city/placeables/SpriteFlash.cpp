/*
 * Drives the sprite's flash amount with a single linear tween from a peak down to 0, which
 * FlashLoop plays back and forth.
 */
#include "game/city/placeables/SpriteFlash.h"

#include "engine/ui/Sprite.h"

namespace orvale {
namespace {

constexpr float PulsePeak = 0.5f;
/// A pulse that nobody stops ends by itself, dark.
constexpr int PulsePhases = 599;

}  // namespace

ORVALE_COMPONENT(SpriteFlash)

void SpriteFlash::Flash() { FadeFlash(1); }

void SpriteFlash::FlashLoop(bool onOff) {
    if (onOff) {
        // Phases alternate between falling and rising, so the odd count ends on a fall, at 0. At
        // 0.5 s a phase that takes 299.5 s.
        FadeFlash(PulsePeak).SetLoops(PulsePhases, LoopType::Yoyo);
        return;
    }
    _flashRoutine.Kill();
    SetFlashAmount(0);
}

Tween SpriteFlash::FadeFlash(float from) {
    // Two tweens running together would both write the amount.
    _flashRoutine.Kill();
    return _flashRoutine = Tween::Value(this, from, 0.f, flashDuration, [this](float amount) {
                               SetFlashAmount(amount);
                           }).SetEase(Ease::Linear);
}

void SpriteFlash::SetFlashAmount(float amount) {
    if (const auto sprite = GetComponent<Sprite>()) sprite->SetFlash(amount);
}

}  // namespace orvale
