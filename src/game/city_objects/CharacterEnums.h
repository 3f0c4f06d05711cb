#pragma once

#include "engine/base/Enum.h"

namespace orvale {

// clang-format off
/// The mood of a line. The value plus one numbers the portrait; the hundreds are costumes.
ORVALE_ENUM(DialogueExpressionType,
    IDLE = 0, POSITIVE, NEGATIVE, SHOCK, ANGRY, PHONE, THINKING, SERIOUS, AWKWARD, IDLE2,
    NEGATIVE2 = 19, SHOCK2 = 29, POSITIVE2 = 39,
    HALLOWEEN_IDLE = 100, HALLOWEEN_POSITIVE, HALLOWEEN_NEGATIVE, HALLOWEEN_SHOCK, HALLOWEEN_IDLE2 = 109,
    DRESSED_IDLE = 200, DRESSED_POSITIVE, DRESSED_NEGATIVE, DRESSED_SHOCK, DRESSED_ANGRY,
    XMAS_IDLE = 300, XMAS_POSITIVE, XMAS_NEGATIVE2 = 319, XMAS2_IDLE = 400, XMAS2_POSITIVE,
    SPRING_IDLE = 500, SPRING_POSITIVE, SPRING_NEGATIVE, SPRING_SHOCK, SPRING_IDLE2 = 509,
    FIRSTZIDOZU_IDLE = 0, FIRSTZIDOZU_POSITIVE, FIRSTZIDOZU_NEGATIVE, FIRSTZIDOZU_SHOCK, FIRSTZIDOZU_ANGRY,
    FIRSTZIDOZU_NEGATIVE2 = 19, FIRSTZIDOZU_SHOCK2 = 29);

/// A figure's work and idle animations.
ORVALE_ENUM(AnimationTriggerType,
    Afraid = 10, Broom = 20, Clap = 30, Cry = 40, Hammering = 50, Jumping = 60, LookAround = 70, ScissoringDown = 71,
    ScissoringUp = 80, Stretch = 90, Surprise_A = 100, WaterPot = 110, Worry = 120, Talk_A = 130);
// clang-format on

}  // namespace orvale
