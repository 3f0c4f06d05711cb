#include "game/ui/Indicator.h"

#include "engine/anim/Tweens.h"

namespace orvale {

ORVALE_COMPONENT(Indicator)

ScopeLockIndicator Indicator::ScopeLock() {
    Inc();
    return Finally([self = Ref(this)] {
        if (self) self->Dec();
    });
}

void Indicator::SetCount(int count) {
    // A scope that was open during Clear must not swallow the next wait.
    _count = std::max(count, 0);
    SetActive(_count > 0);
}

void Indicator::OnEnable() {
    constexpr float FadeTime = 0.2f;
    GetNode()->SetAlpha(0);
    Tweens::Fade(this, 1, FadeTime).KillWith(WhileEnabled());
}

}  // namespace orvale
