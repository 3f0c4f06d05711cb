#pragma once

#include "engine/core/Tween.h"
#include "engine/scene/Component.h"

namespace orvale {

class ScreenController;

/// What all the tutorial's hands have in common: their motions, and when they give way to the player.
namespace GuideHands {

/// The easing of a hand that slides or bobs: most of the way out, and back.
float Curve(float t);
/// Taps for ever.
Tween Press(NodeArg hand);
/// Signals when a popup opens or closes, or the screen changes.
Stream<> SceneChanges(const ScreenController& screens);
/// The same, and while an item is dragged.
Stream<> Interruptions(const ScreenController& screens);

}  // namespace GuideHands

}  // namespace orvale
