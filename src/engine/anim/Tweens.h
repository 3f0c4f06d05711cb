#pragma once

#include "engine/core/Tween.h"
#include "engine/scene/Node.h"

namespace orvale {

class Graphic;
class Slider;
class Sprite;

/// The usual tweens of a node. Each is owned by its target and starts from the value it has then:
///
///     co_await Tweens::Scale(_icon, 1.2f, 0.3f).SetEase(Ease::OutBack);
///
/// A callback that captures anything which may die before the target needs `.KillWith(this)`.
namespace Tweens {

Tween Move(NodeArg node, Vec2 worldPosition, float duration);
Tween LocalMove(NodeArg node, Vec2 position, float duration);
Tween LocalMoveX(NodeArg node, float x, float duration);
Tween LocalMoveY(NodeArg node, float y, float duration);
/// To a displacement from where the template puts the node; zero brings it home.
Tween AnchoredMove(NodeArg node, Vec2 displacement, float duration);
/// Adds to whatever else moves the node meanwhile.
Tween MoveBy(NodeArg node, Vec2 localOffset, float duration);
/// An arc to a world position.
Tween Jump(NodeArg node, Vec2 worldPosition, float height, float duration);
Tween Scale(NodeArg node, Vec2 scale, float duration);
Tween Scale(NodeArg node, float scale, float duration);
Tween Rotate(NodeArg node, float degrees, float duration);
Tween Resize(NodeArg node, Vec2 size, float duration);
/// The node with all that is in it.
Tween Fade(NodeArg node, float alpha, float duration);

/// These swing about the starting value, ever less, and end on it.
Tween PunchScale(NodeArg node, float strength, float duration, int swings = 3);
Tween PunchPosition(NodeArg node, Vec2 strength, float duration, int swings = 3);
Tween PunchRotation(NodeArg node, float degrees, float duration, int swings = 4);
Tween Shake(NodeArg node, float strength, float duration);

Tween Tint(Ref<Graphic> graphic, Color color, float duration);
/// One sprite or label, without its children.
Tween FadeColor(Ref<Graphic> graphic, float alpha, float duration);
Tween Fill(Ref<Sprite> sprite, float amount, float duration);
Tween Slide(Ref<Slider> slider, float value, float duration);

/// Kills the tweens of the node and of its components.
void Kill(NodeArg node, bool complete = false);

}  // namespace Tweens
}  // namespace orvale
