/*
 * Merges screen changes with a one-minute tick, passes one signal per three minutes and acts three
 * frames later.
 */
#include "game/app/MemoryGCController.h"

#include "engine/scene/Memory.h"
#include "game/ui/ScreenController.h"

namespace orvale {

void MemoryGCController::Initialize() {
    constexpr double Minute = 60;
    AnyOf(_screens.ScreenState(), Clock::Interval(Minute))
        .ThrottleFirst(3 * Minute)
        .DelayFrame(3)
        .Subscribe(this, &Memory::CollectWhenQuiet);
}

}  // namespace orvale
