#pragma once

#include <deque>

#include "engine/base/DateTime.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "game/city_objects/CharacterEnums.h"
#include "game/city_objects/characters/AICharAnimationController.h"

namespace orvale {

class AICharModelFacade;

/// A character on the map. It carries a figure, walks where it is told, and fidgets when left alone.
class AICharacterFacade final : public Component {
public:
    using Action = std::function<void()>;

    /// False, keeping the present figure, when there is none of that key.
    bool LoadModel(const std::string& key);
    void OnDespawn();

    const std::string& Key() const { return _currentKey; }
    Ref<AICharModelFacade> GetCharacterModel() const { return _model; }
    AICharAnimationController& GetAnimationController() const { return *_animationController; }

    bool CheckMoving() const { return _moveCheck > 0; }
    /// Ends any move.
    void TeleportTo(Vec2 pos);
    /// Counts the teleports, by which a walk of several legs notices that it was called off.
    int Teleports() const { return _teleports; }
    /// Walks or runs. A newer move ends this one where it is; `onComplete` runs either way.
    Task<> MoveTo(Vec2 pos, bool isWalk, Action onComplete = {});
    /// The same for a caller that plays the animation itself.
    Task<> MoveToForce(Vec2 pos, bool isWalk, bool isRotate, Action onComplete = {});
    /// A point to walk on to after the present move.
    void AddMovePosQueue(Vec2 pos) { _nextPosQueue.push_back(pos); }
    void RotateTo(Vec2 pos);

    /// True fades out, false fades in.
    Task<> StartFade(bool onOff, float duration, Action onComplete = {});
    /// From however visible it is now.
    void FadeAway(float duration, Action onComplete);
    /// True shows, false hides.
    void SetFadeForce(bool onOff);

    void DoAnimation(DialogueExpressionType expression);
    void DoAnimation(AnimationTriggerType action);
    /// Plays one of them all, at random.
    void DoAnimation(AnimationTriggerType randomAction, const std::vector<AnimationTriggerType>& args);
    /// Starts the wait for the next fidget again; it is shorter after an arrival.
    void DOIntervalAnimation(bool fromIdle);

#ifdef ORVALE_DEVELOPER
    /// Changes into another figure with a twirl.
    Task<> StartMetamorphosis(std::string key);
#endif

    /// The spot that the manager last sent it to, and when that move ended.
    Vec2 finalPos;
    DateTime moveCoolTime;

private:
    Task<> Move(Vec2 pos, bool isWalk, bool showsWalk, Action onComplete);
    Tween StartLeg(Vec2 pos, bool isWalk);

    Ref<AICharModelFacade> _model;
    std::unique_ptr<AICharAnimationController> _animationController;
    std::string _currentKey;

    std::deque<Vec2> _nextPosQueue;
    Tween _moveTweener;
    /// The moves under way: a new one begins before the one that it interrupts has ended.
    int _moveCheck = 0;
    int _teleports = 0;
    Subscription _idleTimer;
};

}  // namespace orvale
