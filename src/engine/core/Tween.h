#pragma once

#include "engine/core/Math.h"
#include "engine/core/Task.h"

namespace orvale {

// clang-format off
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint, InSine, OutSine, InOutSine, InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

enum class LoopType { Restart, Yoyo };

float Eased(Ease ease, float t);

/// A value that changes over time. It starts in this frame's Animate phase with Ease::OutQuad, and is
/// killed with its owner. The handle is cheap to copy, safe when empty or over, and can be awaited: the
/// wait ends, at once, when the tween completes or is killed. Shortcuts for nodes: engine/anim/Tweens.h.
class Tween {
public:
    using Action = std::function<void()>;
    struct State;

    Tween() = default;

    /// Calls `apply` with the eased fraction, from 0 to 1.
    static Tween Run(Owner owner, float duration, std::function<void(float)> apply);
    /// From the value that `get` gives when the tween starts. T is float, Vec2 or Color.
    template <class T, class Get, class Set>
    static Tween To(Owner owner, Get get, Set set, T end, float duration) {
        return Run(owner, duration, [=, start = std::optional<T>()](float t) mutable {
            if (!start) start = get();
            set(Lerp(*start, end, t));
        });
    }
    template <class T, class Set>
    static Tween Value(Owner owner, T from, T to, float duration, Set set) {
        return Run(owner, duration, [=](float t) { set(Lerp(from, to, t)); });
    }
    /// An empty sequence, to fill with Append, Join and Insert before it starts.
    static Tween Sequence(Owner owner);
    /// Kills the tweens that `target` owns or was given to by SetTarget.
    static void KillAll(Owner target, bool complete = false);
    static bool IsTweening(Owner target);

    /// `strength` is the overshoot of the back eases and the amplitude of the elastic ones.
    Tween SetEase(Ease ease, std::optional<float> strength = {}, std::optional<float> period = {}) const;
    Tween SetEase(std::function<float(float)> curve) const;
    Tween SetDelay(float seconds) const;
    /// -1 loops for ever. A yoyo's way back counts as a loop.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    /// Marks what only adorns an idle screen, as a tween that loops for ever always is: while nothing but
    /// decoration moves, the window draws fewer frames (see Clock::NoteLiveMotion).
    Tween SetDecoration() const;
    /// Where a tween that loops for ever holds on a screen at rest (see Rest), once its round is over: `seconds` into
    /// the next round, where it holds at the start of it otherwise. For a loop that shows the player what to do, such
    /// as a lesson's hand, which fades in at the start of each round: held there, it would be unseen.
    Tween SetRestsAt(float seconds) const;
    Tween SetTimeKind(TimeKind kind) const;
    Tween SetTarget(Owner target) const;
    /// Also kills the tween when `owner` ends or is cleared. Use it when a callback captures another object.
    Tween KillWith(Owner owner) const;
    /// With false, a completed tween stays, paused, until it is restarted or killed.
    Tween SetAutoKill(bool autoKill) const;
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;
    /// Runs at the tween's end, whether completed or killed, unless its owner has died.
    Tween OnKill(Action action) const;

    Tween Append(Tween step) const;
    /// Starts with the step that was appended last.
    Tween Join(Tween step) const;
    Tween Insert(float at, Tween step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action action) const;
    Tween InsertCallback(float at, Action action) const;

    void Kill(bool complete = false) const;
    void Pause() const;
    void Play() const;
    void Restart() const;
    bool IsActive() const;
    bool IsPlaying() const;
    /// How far the current loop is, not eased.
    float ElapsedFraction() const;

    Task<> AsTask() const;
    Task<> operator co_await() const { return AsTask(); }

private:
    explicit Tween(std::shared_ptr<State> state) : _state(std::move(state)) {}
    template <class F>
    Tween With(F change) const;

    std::shared_ptr<State> _state;
};

}  // namespace orvale
