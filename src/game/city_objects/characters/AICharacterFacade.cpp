/*
 * Moves a character, plays its animations and keeps it fidgeting between them. Both public moves
 * turn the figure and then share one coroutine, which runs a tween per leg, takes queued points in
 * turn and restarts the idle wait once nothing is moving. Counters of moves and teleports tell a
 * resumed leg whether it has been overtaken or called off. A figure must be loaded before anything
 * else is asked of the character, since the other methods use the model and its animation
 * controller unchecked.
 */
#include "game/city_objects/characters/AICharacterFacade.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Rest.h"
#include "engine/scene/Templates.h"
#include "game/app/GameSoundController.h"
#include "game/city/SceneGame.h"
#include "game/city_objects/characters/AICharModelFacade.h"
#include "game/city_objects/characters/CharacterManager.h"
#include "game/city_objects/map_objects/MapSounds.h"
#include "game/foundation/AppUtils.h"

namespace orvale {
namespace {

constexpr double FirstFidgetDelay = 5;
constexpr double FidgetInterval = 7;
/// In a town at rest, one figure at a time fidgets, and only this often.
Rest::Turns restingFidgets{8};

const CharacterManager& Manager() { return *SceneGame::Instance->characterManager; }

}  // namespace

ORVALE_COMPONENT(AICharacterFacade)

bool AICharacterFacade::LoadModel(const std::string& key) {
    if (!_model || key != _currentKey) {
        // Loaded before the old figure is destroyed, so a failure leaves the figure, key and
        // controller as they were.
        const Ref<AICharModelFacade> model = AICharModelFacade::Load(key, this);
        if (!model) return false;
        if (_model) _model->GetNode()->Destroy();
        _model = model;
    }
    _currentKey = key;
    _model->SetSortingOrder(Manager().characterSortingOrder);
    // Rebuilt even when the key is unchanged, since it is tied to the present model's animator.
    _animationController =
        AICharAnimationController::For(key, _model->GetAnimator(), _model->GetComponent<PlaySoundByAnimation>());
    _animationController->SetWalk(false);
    return true;
}

void AICharacterFacade::OnDespawn() {
    TeleportTo(GetNode()->Position());
    // CharacterManager reads a zero finalPos as not placed, so a reused character fades in again
    // at its next spot.
    finalPos = {};
    moveCoolTime = {};
}

void AICharacterFacade::TeleportTo(Vec2 pos) {
    // The count is raised and the queue emptied before the kill, so a leg that resumes because of
    // it finds itself called off and walks no further.
    ++_teleports;
    _nextPosQueue.clear();
    _moveTweener.Kill();
    GetNode()->SetPosition(pos);
    _animationController->SetWalk(false);
}

Task<> AICharacterFacade::MoveTo(Vec2 pos, bool isWalk, Action onComplete) {
    if (pos != GetNode()->Position()) RotateTo(pos);
    return Move(pos, isWalk, true, std::move(onComplete));
}

Task<> AICharacterFacade::MoveToForce(Vec2 pos, bool isWalk, bool isRotate, Action onComplete) {
    if (isRotate && pos != GetNode()->Position()) RotateTo(pos);
    return Move(pos, isWalk, false, std::move(onComplete));
}

// Shared by both public moves. A move to the present position skips the leg, but still reaches
// onComplete.
Task<> AICharacterFacade::Move(Vec2 pos, bool isWalk, bool showsWalk, Action onComplete) {
    if (pos != GetNode()->Position()) {
        const int teleports = _teleports;
        // Raised before StartLeg kills the older tween. With two moves the count is 2; the
        // overtaken one brings it to 1 and leaves the animation and queue to the newer, which
        // brings it to 0.
        ++_moveCheck;
        _idleTimer.Dispose();
        if (showsWalk) isWalk ? _animationController->SetWalk(true) : _animationController->SetRun(true);
        co_await StartLeg(pos, isWalk);

        const bool isLatest = --_moveCheck == 0;
        if (isLatest && showsWalk) _animationController->SetRun(false);
        if (isLatest && teleports == _teleports && !_nextPosQueue.empty()) {
            // onComplete is handed on, so it runs once, after the last queued point. Queued legs
            // go at walking speed even after a run.
            const Vec2 next = _nextPosQueue.front();
            _nextPosQueue.pop_front();
            co_return co_await MoveTo(next, true, std::move(onComplete));
        }
    }
    // Comes before onComplete, so an animation started there replaces this short wait with the
    // longer one.
    if (!CheckMoving()) DOIntervalAnimation(true);
    if (onComplete) onComplete();
}

// The duration is distance over speed, so 6 units at speed 2 take 3; linear easing keeps the pace
// even.
Tween AICharacterFacade::StartLeg(Vec2 pos, bool isWalk) {
    const float speed = isWalk ? Manager().characterSpeed : Manager().characterRunSpeed;
    _moveTweener.Kill();
    return _moveTweener = Tweens::Move(this, pos, Distance(GetNode()->Position(), pos) / speed).SetEase(Ease::Linear);
}

void AICharacterFacade::RotateTo(Vec2 pos) {
    const float angle = AppUtils::GetAngle1802D(GetNode()->Position(), pos);
    // Negative angles gain a full turn: -90 becomes 270.
    _animationController->SetAngle(angle < 0 ? angle + 360 : angle);
}

Task<> AICharacterFacade::StartFade(bool onOff, float duration, Action onComplete) {
    return _model->StartFade(onOff ? 1 : 0, onOff ? 0 : 1, duration, std::move(onComplete));
}

void AICharacterFacade::FadeAway(float duration, Action onComplete) {
    // Starting from the present alpha avoids a jump: a fade-in stopped at 0.4 goes from 0.4 to 0.
    _model->StartFade(_model->GetNode()->Alpha(), 0, duration, std::move(onComplete));
}

void AICharacterFacade::SetFadeForce(bool onOff) { _model->SetFade(onOff ? 1 : 0); }

void AICharacterFacade::DoAnimation(DialogueExpressionType expression) {
    using enum DialogueExpressionType;
    AICharAnimationController& figure = *_animationController;
    // clang-format off
    switch (expression) {
        case IDLE: case SERIOUS: case AWKWARD: case IDLE2: case HALLOWEEN_IDLE: case HALLOWEEN_IDLE2:
        case DRESSED_IDLE: case XMAS_IDLE: case XMAS2_IDLE:
            figure.TriggerTalk_A();
            break;
        case POSITIVE: case PHONE: case THINKING: case HALLOWEEN_POSITIVE: case DRESSED_POSITIVE:
        case XMAS_POSITIVE: case XMAS2_POSITIVE:
            figure.TriggerPositive();
            break;
        case NEGATIVE: case ANGRY: case NEGATIVE2: case HALLOWEEN_NEGATIVE: case HALLOWEEN_SHOCK:
        case DRESSED_NEGATIVE: case XMAS_NEGATIVE2:
            figure.TriggerNegative();
            break;
        case SHOCK: case SHOCK2: case DRESSED_SHOCK:
            figure.TriggerSurprise_A();
            break;
        case POSITIVE2:
            figure.TriggerJumping();
            break;
        // Other expressions play nothing, yet still restart the idle wait below.
        default:
            break;
    }
    // clang-format on
    DOIntervalAnimation(false);
}

// Clap and Worry share the triggers of the positive and negative expressions.
void AICharacterFacade::DoAnimation(AnimationTriggerType action) {
    using enum AnimationTriggerType;
    AICharAnimationController& figure = *_animationController;
    // clang-format off
    switch (action) {
        case Afraid:         figure.TriggerAfraid(); break;
        case Broom:          figure.TriggerBroom(); break;
        case Clap:           figure.TriggerPositive(); break;
        case Cry:            figure.TriggerCry(); break;
        case Hammering:      figure.TriggerHammering(); break;
        case Jumping:        figure.TriggerJumping(); break;
        case LookAround:     figure.TriggerLookAround(); break;
        case ScissoringDown: figure.TriggerScissoringDown(); break;
        case ScissoringUp:   figure.TriggerScissoringUp(); break;
        case Stretch:        figure.TriggerStretch(); break;
        case Surprise_A:     figure.TriggerSurprise_A(); break;
        case WaterPot:       figure.TriggerWaterPot(); break;
        case Worry:          figure.TriggerNegative(); break;
        case Talk_A:         figure.TriggerTalk_A(); break;
    }
    // clang-format on
    DOIntervalAnimation(false);
}

void AICharacterFacade::DoAnimation(AnimationTriggerType randomAction, const std::vector<AnimationTriggerType>& args) {
    // The upper bound is exclusive, and the one extra number stands for randomAction. With nine
    // args the draw is 0 to 8 for those and 9 for randomAction; with none it is always
    // randomAction.
    const size_t drawn = AppUtils::RandomRange(0, static_cast<int>(args.size()) + 1);
    DoAnimation(drawn < args.size() ? args[drawn] : randomAction);
}

void AICharacterFacade::DOIntervalAnimation(bool fromIdle) {
    // Dropped before the active check, so an inactive character keeps no old wait and at most one
    // is pending.
    _idleTimer.Dispose();
    if (!ActiveInHierarchy()) return;
    _idleTimer = Clock::After(WhileEnabled(), fromIdle ? FirstFidgetDelay : FidgetInterval, [this] {
        // Without a turn it plays nothing and waits again. With one, DoAnimation itself starts the
        // next wait, which keeps the cycle going.
        if (!restingFidgets.Take()) return DOIntervalAnimation(false);
        using enum AnimationTriggerType;
        DoAnimation(Worry, {Afraid, Broom, Clap, Cry, Hammering, Jumping, LookAround, Stretch, Surprise_A});
    });
}

#ifdef ORVALE_DEVELOPER
// The key is taken by value because it is still needed after the first wait.
Task<> AICharacterFacade::StartMetamorphosis(std::string key) {
    _animationController->TriggerDressUp();
    Instantiate("FX_Zidozu1st_Change", this);
    GameSoundController::PlaySfx(SFX::xu_qunzi_zhuanhuan);
    co_await _model->GetAnimator()->OnEvent("OnDressUpEnd");
    LoadModel(key);
    _animationController->TriggerDressUpEquip();
    // The animator is fetched anew, as LoadModel may have replaced the figure whose event was
    // awaited above.
    co_await _model->GetAnimator()->OnEvent("OnDressUpEquipEnd");
}
#endif

}  // namespace orvale
