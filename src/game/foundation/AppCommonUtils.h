#pragma once

#include "engine/core/Reactive.h"
#include "engine/core/Task.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/CollectionUtils.h"

namespace orvale {

class Collider;
class World;

/// Fades of one sprite or label (not of its children), and other small effects.
/// The last fade that is started on a target wins; a missing target is skipped.
namespace AppCommonUtils {

void SetAlpha(Ref<Graphic> graphic, float alpha);

/// Switches the node on before fading in, and off after fading out.
Task<> Fade(Ref<Sprite> image, bool onOff, float duration);
Task<> Fade(Ref<Label> text, bool onOff, float duration);
Task<> Fade(Ref<Graphic> graphic, float maxAlpha, bool onOff, float duration);
/// As Fade, but always over the whole range.
Task<> FadeForce(Ref<Graphic> graphic, bool onOff, float duration);
/// Leaves the node's activity alone.
Task<> JustFade(Ref<Graphic> graphic, bool onOff, float duration);

void SetSubColor(Ref<Label> text, Color betterOutline, Color toJShadow);
/// Takes the sprite's own pivot; with `setPos`, also puts it on the middle of the parent.
void SetPivot(Ref<Sprite> image, bool setPos = false);

/// Counts `target`, which must last as long as `owner`, to `end` in at most ten steps a second.
void Anim(ReactiveProperty<int>& target, int end, float duration, Owner owner);
Task<> WaitUntil(const ReactiveProperty<bool>& target, bool to, Owner owner);

bool CheckVisible(const World& camera, Ref<Collider> collider);
bool CheckVisible(const World& camera, Ref<Sprite> sprite);

}  // namespace AppCommonUtils

namespace TweenTool {
void ScaleOnOff(NodeArg trans, bool on, float duration = 0.3f, float onScale = 1);
}

namespace SceneObjectAssistant {
template <class T>
Ref<T> GetComponentOrAdd(NodeArg obj) {
    return obj.Get()->GetOrAddComponent<T>();
}
}  // namespace SceneObjectAssistant

}  // namespace orvale
