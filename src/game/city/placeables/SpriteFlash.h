#pragma once

#include "engine/core/Tween.h"
#include "engine/scene/Component.h"

namespace orvale {

/// Makes the sprite on its node flash white once, or pulse.
class SpriteFlash final : public Component {
public:
    void Flash();
    void FlashLoop(bool onOff);
    void SetFlashAmount(float amount);

    /// One flash, or half a pulse.
    float flashDuration = 0.5f;

private:
    void Bind(Refs& refs) override { refs("flashDuration", flashDuration); }
    void OnDisable() override { FlashLoop(false); }
    Tween FadeFlash(float from);

    Tween _flashRoutine;
};

}  // namespace orvale
