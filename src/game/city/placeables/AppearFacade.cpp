/*
 * Plays a map object's switch on or off as tweens on its node. StartAppear cancels the previous
 * switch and restores the resting pose, stores that pose, starts sound and effects, then lets
 * Appear or Disappear fill a timeline by style. The time they return decides when completion runs;
 * zero means at once. Tweens, waiting effects and the wipe hang on _switching, so clearing it
 * stops them together. The style methods read _rest unchecked and need StartAppear to have set it.
 * A static end time, shared by the instances, lets AnySettling answer for the whole town.
 */
#include "game/city/placeables/AppearFacade.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Clock.h"
#include "engine/ui/Sprite.h"
#include "game/app/GameSoundController.h"
#include "game/city/SceneGame.h"
#include "game/city/placeables/DespawnEffect.h"
#include "game/city/placeables/SpriteGradation.h"
#include "game/foundation/UIPoolsManager.h"

namespace orvale {
namespace {

using enum PlaceableSetterType;

constexpr float SquashedHeight = 0.8f;
constexpr float SwollenSize = 1.1f;
constexpr float RockMoveShare = 2 / 3.f;
/// An object that grows fades in this many times slower than one that drops.
constexpr float SlowFade = 4;

/// The edge at which a style's wipe starts; none for the other styles.
std::optional<GradationType> WipeOf(PlaceableSetterType style) {
    switch (style) {
        case CutOffFromUp: return GradationType::Up;
        case CutOffFromDown: return GradationType::Down;
        case CutOffFromLeft: return GradationType::Right;
        case CutOffFromRight: return GradationType::Left;
        default: return std::nullopt;
    }
}

}  // namespace

void AppearFacade::Bind(Refs& refs) {
    _content.Bind(refs);
    // CheckOnOff has to be right before the first switch, so the state starts from the node's own
    // active flag.
    _currentOnOff = ActiveSelf();
}

Ref<Sprite> AppearFacade::GetSpriteRenderer() const { return GetComponentInChildren<Sprite>(); }

std::string AppearFacade::GetMainSprite() const {
    const Ref<Sprite> sprite = GetSpriteRenderer();
    return sprite ? sprite->SpriteName() : "";
}

int AppearFacade::GetInitOrder() const {
    const Ref<Sprite> sprite = GetSpriteRenderer();
    return (sprite ? sprite->GetNode() : GetNode())->Order();
}

void AppearFacade::SetAppear(bool onOff) {
    ReturnToRest();
    _currentOnOff = onOff;
    SetActive(onOff);
}

// Before the first StartAppear there is no pose and nothing animated to undo. Afterwards the
// running tweens must go before the pose is written, or they could overwrite it.
void AppearFacade::ReturnToRest() {
    if (!_rest) return;
    _switching.Clear();
    GetNode()->SetLocalPosition(_rest->position);
    GetNode()->SetScale(_rest->scale);
    GetNode()->SetAlpha(1);
}

void AppearFacade::StartAppear(bool onOff, Action onComplete) {
    ReturnToRest();
    // Read only after ReturnToRest; otherwise a pose in mid-flight would become the new rest, and
    // repeated switches would make the object drift.
    _rest = Pose{GetNode()->LocalPosition(), GetNode()->Scale()};
    _currentOnOff = onOff;
    if (onOff) SetActive(true);
    // What is already gone raises no dust.
    if (ActiveSelf()) {
        ShowEffects(onOff);
        GameSoundController::PlaySfx(onOff ? _content.playSound : LobbySFX::xu_shuye_ganjingde);
    }

    const Tween timeline = Tween::Sequence(_switching);
    const float settled = onOff ? Appear(timeline) : Disappear(timeline);
    const auto complete = [this, onOff, onComplete] {
        // An Animation disappear leaves the node active, since switching it off here would cut the
        // clip that has only just been triggered.
        if (!onOff && Style(false) != Animation) SetActive(false);
        if (onComplete) onComplete();
    };
    // At zero the completion runs inside this call, before StartSpecialAnimation.
    if (settled > 0) timeline.InsertCallback(settled, complete);
    else complete();
    StartSpecialAnimation(onOff);
    // A fade or an animated switch gives no time of its own: it plays about as long as a move does.
    const float playing = std::max(settled, Timing().appearMoveTime);
    // The later end wins, so a short switch cannot shorten the wait for a long one. With the
    // default times a Swell settles at 0.375 s but counts as 0.5 s.
    _allSettledAt = std::max(_allSettledAt, Clock::Time() + playing);
}

bool AppearFacade::AnySettling() { return Clock::Time() < _allSettledAt; }

// Exists for its initializer alone, which registers the reset. Without it an end time from before
// an engine reset would carry over.
[[maybe_unused]] const bool ResetsWithEngine = OnEngineReset([] { AppearFacade::ForgetSettling(); });

PlaceableSetterType AppearFacade::Style(bool onOff) const {
    return onOff ? _content.placeableAppearType : _content.placeableDisappearType;
}

float AppearFacade::Appear(const Tween& timeline) {
    const AppearTiming& timing = Timing();
    switch (Style(true)) {
        case UpToDown: return Drop(timeline);
        case DownToUp: return Rise(timeline);
        case Scale: return Grow(timeline, timing.appearScaleTime / 2, Ease::Linear, true);
        case ScaleUp: return Grow(timeline, timing.appearScaleTime, Ease::InQuart, IsSoft());
        case ScaleYoyo: return Swell(timeline);
        case Animation: return Trigger("Appear");
        // The object counts as settled at once, so onComplete runs while the fade still plays.
        case Fade: timeline.Insert(0, StartFade(0, 1, timing.appearMoveTime)); return 0;
        default: return Wipe(true, timing.appearCutOffTime);
    }
}

// Starts appearOrderY above the rest and falls onto it. A soft object is also squashed to 0.8 of
// its height and back, by default 0.4 s each way, which goes on past the returned 0.5 s of the
// fall.
float AppearFacade::Drop(const Tween& timeline) {
    const AppearTiming& timing = Timing();
    GetNode()->SetLocalPosition(_rest->position + Vec2{0, timing.appearOrderY});
    timeline.Insert(0, StartFade(0, 1, timing.appearFadeTime));
    timeline.Insert(0, DOLocalMoveY(_rest->position.y, timing.appearMoveTime));
    if (IsSoft()) {
        const Vec2 squashed = _rest->scale * Vec2{1, SquashedHeight};
        timeline.Insert(0, Tweens::Scale(this, squashed, timing.appearScaleTime / 2).SetLoops(2, LoopType::Yoyo));
    }
    return MoveTime(timing.appearMoveTime);
}

float AppearFacade::Rise(const Tween& timeline) {
    const AppearTiming& timing = Timing();
    GetNode()->SetLocalPosition(_rest->position - Vec2{0, timing.appearOrderY});
    timeline.Insert(0, StartFade(0, 1, timing.appearFadeTime));
    timeline.Insert(0, DOLocalMoveY(_rest->position.y, timing.appearMoveTime));
    return MoveTime(timing.appearMoveTime);
}

// Scales up from nothing and, with hops, adds a small jump. By default the jump starts at 0.25 s
// and has two legs of 0.1 s, so it lands at 0.45 s. The returned time follows the move settings
// and not duration, so the scale may still be running.
float AppearFacade::Grow(const Tween& timeline, float duration, Ease ease, bool hops) {
    const AppearTiming& timing = Timing();
    GetNode()->SetScale(0);
    timeline.Insert(0, StartFade(0, 1, timing.appearFadeTime * SlowFade));
    timeline.Insert(0, Tweens::Scale(this, _rest->scale, duration).SetEase(ease));
    if (!hops) return timing.appearMoveTime;

    const float takeOff = timing.appearMoveTime / 2;
    const float leg = timing.appearMoveTime / 5;
    timeline.Insert(takeOff, DOLocalMoveY(_rest->position.y + timing.appearOrderY_Repeat, leg));
    // DOLocalMoveY shortens the leg for Rock itself, so the plain leg is passed and only the start
    // time needs MoveTime. That way the descent begins just as the climb ends.
    timeline.Insert(takeOff + MoveTime(leg), DOLocalMoveY(_rest->position.y, leg));
    return takeOff + 2 * MoveTime(leg);
}

// With the default 0.5 s a beat is 0.125 s: the object is largest at 0.25 s and back in size at
// 0.375 s, the returned time, while the fade runs to 0.5 s.
float AppearFacade::Swell(const Tween& timeline) {
    const float duration = Timing().appearMoveTime;
    const float beat = duration / 4;
    timeline.Insert(0, StartFade(0, 1, duration));
    timeline.Insert(
        beat, Tweens::Scale(this, _rest->scale * SwollenSize, beat).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo));
    return 3 * beat;
}

float AppearFacade::Disappear(const Tween& timeline) {
    if (!ActiveSelf()) return 0;
    const AppearTiming& timing = Timing();
    switch (Style(false)) {
        case UpToDown: return ShrinkAndBurst(timeline, -timing.disappearOrderY);
        case DownToUp:
            if (_content.placeableItemType == PlaceableItemType::Rock) return Lift(timeline);
            return ShrinkAndBurst(timeline, timing.disappearOrderY);
        case Scale:
        case ScaleUp:
        case ScaleYoyo: return ShrinkAndBurst(timeline, 0);
        case Animation: return Trigger("Disappear");
        // Unlike the fade-in this reports its length, because completion switches the node off and
        // would otherwise hide the fade.
        case Fade: timeline.Insert(0, StartFade(1, 0, timing.appearMoveTime)); return timing.appearMoveTime;
        default: return Wipe(false, timing.disappearCutOffTime);
    }
}

float AppearFacade::ShrinkAndBurst(const Tween& timeline, float rise) {
    const AppearTiming& timing = Timing();
    const float shrunk = timing.disappearScaleTime_Smaller;
    const float burst = timing.disappearScaleTime_Larger;
    timeline.Insert(0, Tweens::Scale(this, _rest->scale * timing.disappearScaleValue_Smaller, shrunk));
    timeline.Insert(shrunk, Tweens::Scale(this, _rest->scale * timing.disappearScaleValue_Larger, burst));
    timeline.Insert(shrunk, Tweens::LocalMoveY(this, _rest->position.y + rise, burst));
    timeline.Insert(shrunk, StartFade(1, 0, timing.disappearFadeTime));
    return shrunk + timing.disappearFadeTime;
}

// Uses the plain tween rather than DOLocalMoveY, so neither Rock's shorter time nor its ease
// applies.
float AppearFacade::Lift(const Tween& timeline) {
    const AppearTiming& timing = Timing();
    const float height = _rest->position.y + timing.disappearOrderY;
    timeline.Insert(0, StartFade(1, 0, timing.disappearFadeTime));
    timeline.Insert(0, Tweens::LocalMoveY(this, height, timing.disappearScaleTime_Larger).SetEase(Ease::OutQuart));
    return timing.disappearFadeTime;
}

float AppearFacade::Trigger(std::string_view clip) {
    if (const auto animator = GetComponentInChildren<Animator>()) {
        animator->SetTrigger(clip);
        _switching.Add([animator] {
            if (animator) animator->Stop();
        });
    }
    return 0;
}

/// Takes no time for a style that has no wipe, or an object that has no sprite.
float AppearFacade::Wipe(bool show, float duration) {
    const std::optional<GradationType> edge = WipeOf(Style(show));
    const Ref<Sprite> sprite = GetSpriteRenderer();
    if (!edge || !sprite) return 0;
    // Spawned beside the object and not under it, so the last sparkles survive the object being
    // switched off.
    const auto gradation =
        SceneGame::Instance->gamePools->Spawn<SpriteGradation>("SpriteGradation", true, GetNode()->Parent());
    if (!gradation) return 0;
    const Tween wipe = show ? gradation->StartGradation_Show(sprite, *edge, duration)
                            : gradation->StartGradation_Hide(sprite, *edge, duration, [this] { SetActive(false); });
    _switching.Add([wipe] { wipe.Kill(); });
    return duration;
}

// Sets alpha now and not when the tween begins, so a fade-in shows no opaque first frame.
Tween AppearFacade::StartFade(float from, float to, float duration) {
    GetNode()->SetAlpha(from);
    return Tweens::Fade(this, to, duration);
}

Tween AppearFacade::DOLocalMoveY(float endValue, float duration) {
    const PlaceableItemType material = _content.placeableItemType;
    const bool heavy = material == PlaceableItemType::Stone || material == PlaceableItemType::Rock;
    return Tweens::LocalMoveY(this, endValue, MoveTime(duration)).SetEase(heavy ? Ease::InQuart : Ease::OutQuad);
}

// Callers that return or chain a move's time pass it through here to match what DOLocalMoveY
// plays: for Rock, 0.5 s becomes about 0.33 s.
float AppearFacade::MoveTime(float duration) const {
    return _content.placeableItemType == PlaceableItemType::Rock ? duration * RockMoveShare : duration;
}

bool AppearFacade::IsSoft() const {
    return _content.placeableItemType == PlaceableItemType::Grass ||
           _content.placeableItemType == PlaceableItemType::Flower;
}

void AppearFacade::ShowEffects(bool isAppear) {
    // A wipe brings its own sparkles, so the listed effects are left out.
    if (WipeOf(Style(isAppear))) return;
    for (const EffectSpawnType& effect : isAppear ? _content.appearEffectList : _content.disappearEffectList)
        if (!effect.effectKey.empty()) Clock::After(_switching, effect.delay, [this, effect] { SpawnEffect(effect); });
}

void AppearFacade::SpawnEffect(const EffectSpawnType& effect) {
    // The object may have gone during the delay: after an Immediate disappear it is already off
    // when an effect with the default 0.47 s comes due, so none is spawned.
    if (!ActiveInHierarchy()) return;
    const auto spawned =
        SceneGame::Instance->gamePools->Spawn<DespawnEffect>("FX/" + effect.effectKey, true, GetNode()->Parent());
    if (!spawned) return;
    Node& node = *spawned->GetNode();
    // Placed from the resting pose, not the current one, so dust lies where a falling object will
    // land.
    node.SetLocalPosition(_rest->position + effect.localPos);
    node.SetScale(effect.scaleValue);
    if (effect.isFollowing) node.SetParent(this);
    spawned->SetOrder(GetInitOrder() + (effect.isFront ? 1 : -1));
}

}  // namespace orvale
