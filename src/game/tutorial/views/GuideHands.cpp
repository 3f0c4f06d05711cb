#include "game/tutorial/views/GuideHands.h"

#include "engine/anim/Tweens.h"
#include "engine/core/MessageBus.h"
#include "game/board/BoardMessages.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIMessages.h"

#include <cmath>
#include <numbers>

namespace orvale::GuideHands {

float Curve(float t) {
    constexpr float Peak = 0.6f;
    return Peak * std::sin(t * std::numbers::pi_v<float>);
}

Tween Press(NodeArg hand) {
    constexpr float PressedScale = 0.8f, PressSeconds = 0.25f, RestSeconds = 0.75f;
    hand.Get()->SetScale(1);
    return Tween::Sequence(hand.Get())
        .Append(Tweens::Scale(hand, PressedScale, PressSeconds))
        .Append(Tweens::Scale(hand, 1.f, PressSeconds))
        .AppendInterval(RestSeconds)
        .SetLoops(-1);
}

Stream<> SceneChanges(const ScreenController& screens) {
    return AnyOf(MessageBus::Receive<UIViewPush>(), MessageBus::Receive<UIViewPop>(), screens.ScreenState().Changes());
}

Stream<> Interruptions(const ScreenController& screens) {
    return AnyOf(SceneChanges(screens), MessageBus::Receive<ItemBeginMove>(), MessageBus::Receive<ItemOnTheMove>());
}

}  // namespace orvale::GuideHands
