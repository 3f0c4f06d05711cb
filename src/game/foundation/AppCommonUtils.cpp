/*
 * Starts fades, scales and counters on UI nodes and answers small questions about waiting and
 * visibility. A fade first goes through StopFades, which ends running tweens and tells whether the
 * target is still there; only then may its alpha or activity be touched. Fade and FadeForce switch
 * the node off through FadeOutAndHide, while JustFade only tweens the alpha. Anim hands its work
 * to the Count coroutine.
 */
#include "game/foundation/AppCommonUtils.h"

#include "engine/anim/Tweens.h"
#include "engine/world/Collider.h"
#include "engine/world/World.h"
#include "game/foundation/AppUtils.h"

namespace orvale {
namespace {

constexpr float ShortestCountStep = 0.1f;

Task<> FadeOutAndHide(Ref<Graphic> graphic, float duration) {
    co_await Tweens::FadeColor(graphic, 0, duration);
    // The graphic may have been destroyed during the fade, so it is tested again after the await.
    if (graphic) graphic->SetActive(false);
}

/// Stopping a fade-out switches its node off there and then, which may even destroy it.
bool StopFades(const Ref<Graphic>& graphic) {
    if (graphic) Tween::KillAll(graphic);
    return static_cast<bool>(graphic);
}

Task<> Count(Owner, ReactiveProperty<int>* target, int end, float duration) {
    const int difference = end - target->Value();
    // Counting from 0 to 100 in 1 second gives a delay of 0.1, a step of 10 and 10 ticks. Counting
    // down makes the quotient negative, so the delay is the shortest one and the step is negative
    // or 0.
    const float delay = std::max(duration / static_cast<float>(difference), ShortestCountStep);
    const int step = static_cast<int>(std::ceil(delay * static_cast<float>(difference)));
    // A drop of 5 gives ceil(-0.5), a step of 0: the loop then waits one tick without dividing by
    // 0, and the last line sets the end.
    for (int ticks = step == 0 ? 1 : difference / step; ticks > 0; --ticks) {
        co_await Delay(delay);
        const int next = target->Value() + step;
        target->SetValue(difference > 0 ? std::min(next, end) : std::max(next, end));
    }
    target->SetValue(end);
}

}  // namespace

void AppCommonUtils::SetAlpha(Ref<Graphic> graphic, float alpha) {
    if (graphic) graphic->SetAlpha(alpha);
}

Task<> AppCommonUtils::Fade(Ref<Sprite> image, bool onOff, float duration) { return Fade(image, 1, onOff, duration); }

Task<> AppCommonUtils::Fade(Ref<Label> text, bool onOff, float duration) {
    if (!text) AppUtils::Error("Text is null! ");
    return Fade(text, 1, onOff, duration);
}

Task<> AppCommonUtils::Fade(Ref<Graphic> graphic, float maxAlpha, bool onOff, float duration) {
    if (!StopFades(graphic)) return {};
    if (!onOff) return FadeOutAndHide(graphic, duration);
    // A node that is off starts from 0 unless its alpha is already at the maximum; one that is on
    // continues from the alpha it has. Switching on must come after StopFades, since that call can
    // switch the node off.
    if (graphic->Alpha() < maxAlpha && !graphic->ActiveSelf()) graphic->SetAlpha(0);
    graphic->SetActive(true);
    return Tweens::FadeColor(graphic, maxAlpha, duration).AsTask();
}

Task<> AppCommonUtils::FadeForce(Ref<Graphic> graphic, bool onOff, float duration) {
    if (!StopFades(graphic)) return {};
    graphic->SetAlpha(onOff ? 0 : 1);
    return Fade(graphic, 1, onOff, duration);
}

Task<> AppCommonUtils::JustFade(Ref<Graphic> graphic, bool onOff, float duration) {
    if (!StopFades(graphic)) return {};
    if (onOff && graphic->Alpha() < 1 && !graphic->ActiveSelf()) graphic->SetAlpha(0);
    return Tweens::FadeColor(graphic, onOff ? 1 : 0, duration).AsTask();
}

void AppCommonUtils::SetSubColor(Ref<Label> text, Color betterOutline, Color toJShadow) {
    text->SetOutlineColor(betterOutline);
    text->SetShadowColor(toJShadow);
}

void AppCommonUtils::SetPivot(Ref<Sprite> image, bool setPos) {
    const SpriteInfo* info = image ? Sprite::Find(image->SpriteName()) : nullptr;
    if (!info) return;
    Node& node = *image->GetNode();
    node.SetPivot(info->pivot);
    if (setPos) node.SetLocalPosition(node.Parent()->LocalRect().Center());
}

void AppCommonUtils::Anim(ReactiveProperty<int>& target, int end, float duration, Owner owner) {
    // Count divides by the difference, so equal values must not reach it.
    if (end != target.Value()) Count(owner, &target, end, duration);
}

Task<> AppCommonUtils::WaitUntil(const ReactiveProperty<bool>& target, bool to, Owner owner) {
    return NextOf(target.Where([to](bool value) { return value == to; })).CancelWith(owner);
}

bool AppCommonUtils::CheckVisible(const World& camera, Ref<Collider> collider) {
    return collider && camera.IsVisible(collider->Bounds());
}

bool AppCommonUtils::CheckVisible(const World& camera, Ref<Sprite> sprite) {
    return sprite && camera.IsVisible(sprite->GetNode()->WorldRect());
}

void TweenTool::ScaleOnOff(NodeArg trans, bool on, float duration, float onScale) {
    Tween::KillAll(trans.Get());
    Tweens::Scale(trans, on ? onScale : 0, duration);
}

}  // namespace orvale
