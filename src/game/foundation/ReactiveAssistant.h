#pragma once

#include "engine/ui/Button.h"
#include "game/app/GameSoundController.h"

namespace orvale::ReactiveAssistant {

/// A button's clicks, each with the common click sound. With a throttle, clicks that come within
/// that time of one that passed still sound, but are dropped.
inline Stream<> OnClickSoundAsObservable(Ref<Button> button, double throttleFirstSecond = 0) {
    const Stream<> clicks = button->OnClick().Do(&GameSoundController::PlayClick);
    return throttleFirstSecond > 0 ? clicks.ThrottleFirst(throttleFirstSecond) : clicks;
}

}  // namespace orvale::ReactiveAssistant
