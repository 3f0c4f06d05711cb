#pragma once

#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "game/city/placeables/PlaceableChildContent.h"

namespace orvale {

class Sprite;

/// A map object that appears and disappears in one of the town's styles, with dust, sparkles and sound.
/// Each switch cancels whatever the last one was still doing.
class AppearFacade : public Component {
public:
    using Action = std::function<void()>;

    /// The state last asked for, even while the way there still plays.
    bool CheckOnOff() const { return _currentOnOff; }
    /// Changes that state alone.
    void SetOnOff(bool onOff) { _currentOnOff = onOff; }
    /// Switches at once.
    void SetAppear(bool onOff);
    /// Plays the switch and has the main character react. `onComplete` runs when the object has settled.
    void StartAppear(bool onOff, Action onComplete = {});
    /// Whether a switch that was played is still on its way, anywhere in the town: something is being built or
    /// cleared away before the player's eyes.
    static bool AnySettling();
    static void ForgetSettling() { _allSettledAt = -1; }

    /// The object's first sprite and its name; empty when it has none.
    Ref<Sprite> GetSpriteRenderer() const;
    std::string GetMainSprite() const;
    int GetInitOrder() const;

protected:
    void Bind(Refs& refs) override;
    virtual const AppearTiming& Timing() const = 0;
    virtual void StartSpecialAnimation(bool onOff) = 0;

    PlaceableChildContent _content;

private:
    struct Pose {
        Vec2 position;
        Vec2 scale;
    };

    void ReturnToRest();
    /// Each of these fills the timeline and gives the time at which the object has settled.
    float Appear(const Tween& timeline);
    float Drop(const Tween& timeline);
    float Rise(const Tween& timeline);
    float Grow(const Tween& timeline, float duration, Ease ease, bool hops);
    float Swell(const Tween& timeline);
    float Disappear(const Tween& timeline);
    float ShrinkAndBurst(const Tween& timeline, float rise);
    float Lift(const Tween& timeline);
    float Trigger(std::string_view clip);
    float Wipe(bool show, float duration);

    Tween StartFade(float from, float to, float duration);
    /// The move that suits the material: stone falls ever faster, rock falls sooner, the rest eases in.
    Tween DOLocalMoveY(float endValue, float duration);
    float MoveTime(float duration) const;
    bool IsSoft() const;
    PlaceableSetterType Style(bool onOff) const;

    void ShowEffects(bool isAppear);
    void SpawnEffect(const EffectSpawnType& effect);

    /// When the last switch that was played has settled, in the game's time.
    static inline double _allSettledAt = -1;

    bool _currentOnOff = false;
    /// Known from the first animated switch on; until then the object has not left it.
    std::optional<Pose> _rest;
    Lifetime _switching{this};
};

}  // namespace orvale
