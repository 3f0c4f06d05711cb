/*
 * Animates values by moving each tween to a moment in time and showing the pose that belongs
 * there. Run puts a state in `running`, and Tick advances the states in that list once per Animate
 * phase. Seek turns the time into a loop and a position, and Show passes the position to `apply`
 * or, in a sequence, on to the steps, which are then driven by their sequence alone. Kill is the
 * single way out: it cuts the links to owners, kills the steps and ends the task that awaiters
 * hold.
 */
#include "engine/core/Tween.h"

#include <QEasingCurve>
#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Rest.h"

namespace orvale {
namespace {

using StatePtr = std::shared_ptr<Tween::State>;

/// The tweens that are not steps of a sequence.
std::vector<StatePtr> running;
Subscription ticking;

QEasingCurve CurveOf(Ease ease) {
    // Qt has four variants in each family; we use the first three.
    const int index = static_cast<int>(ease) - 1;
    // Relies on Ease listing its families in Qt's order. OutCubic is 5, so index is 4: family 1
    // skips four Qt values, variant 1 adds one, giving InQuad + 5, which is Qt's OutCubic.
    return QEasingCurve::Type(index < 0 ? QEasingCurve::Linear : QEasingCurve::InQuad + index / 3 * 4 + index % 3);
}

void Call(const Tween::Action& action) {
    // A copy: the action may kill its own tween.
    if (action) Guarded(Tween::Action(action));
}

}  // namespace

// What all copies of a Tween handle share. A sequence is a state with `steps` and no `apply`.
struct Tween::State : std::enable_shared_from_this<State> {
    struct Step {
        float at;
        StatePtr tween;
    };

    detail::LifePtr owner, target;
    Lifetime links;
    std::function<void(float)> apply;
    // The same curve as Ease::OutQuad: halfway through, it gives 0.5 * 1.5 = 0.75.
    std::function<float(float)> curve = [](float t) { return t * (2 - t); };
    std::vector<Step> steps;
    Action onStart, onUpdate, onComplete, onKill;
    TaskSource<> ended;
    // `lastAppended` is where the latest appended step starts, which is where Join puts its own.
    float duration = 0, delay = 0, lastAppended = 0, restsAt = 0;
    float elapsed = 0, position = 0;
    int loops = 1, loop = 0;
    LoopType loopType = LoopType::Restart;
    TimeKind timeKind = TimeKind::Scaled;
    bool waiting = true, started = false, completed = false, paused = false, killed = false, autoKill = true,
         nested = false, decoration = false, held = false;

    // Includes the delay: 0.5 + 2 * 3 loops = 6.5. Infinity means that an endless tween never
    // counts as at its end.
    float Length() const { return loops < 0 ? std::numeric_limits<float>::infinity() : delay + duration * loops; }

    void Advance(float seconds) {
        Seek(elapsed + seconds);
        if (!completed) return;
        if (autoKill) return Kill();
        // Steps do not pass through here, so a completed step stays alive for the next loop of its
        // sequence.
        paused = true;
    }

    /// Goes to a moment of the whole tween, forwards or backwards.
    void Seek(float time) {
        elapsed = std::clamp(time, 0.f, Length());
        const bool atEnd = time >= Length();
        const bool wasWaiting = std::exchange(waiting, time < delay);
        // Nothing to show while the delay lasts or the end pose already stands. Going back from
        // the motion into the delay does pass, and shows the first pose again.
        if (killed || (wasWaiting && waiting) || (completed && atEnd)) return;
        // `started` is never reset, so loops and restarts do not run this action again.
        if (!std::exchange(started, true)) Call(onStart);

        const float played = std::max(elapsed - delay, 0.f);
        // With delay 0.5, duration 2 and 3 loops, time 4 gives played 3.5, loop 1 and within 1.5;
        // a yoyo is then on its way back and shows 0.5.
        const int reached = atEnd ? loops - 1 : duration > 0 ? static_cast<int>(played / duration) : 0;
        // Without this, a frame that crosses the loop's end would leave out the steps and
        // callbacks between the last position and that end.
        if (reached > loop && !steps.empty()) FinishLoop();
        loop = reached;
        const float within = atEnd ? duration : played - duration * loop;
        Show(IsReturning() ? duration - within : within);
        Call(onUpdate);
        // Becomes false again when the time moves back, which lets onComplete run once more on the
        // next pass.
        completed = atEnd;
        if (completed) Call(onComplete);
    }

    /// On a screen at rest, a tween that loops for ever ends its round and holds its first pose. True while it holds.
    bool HoldsAtRest(float seconds) {
        if (held) return true;
        const float round = duration * (loopType == LoopType::Yoyo ? 2 : 1);
        const float played = elapsed - delay;
        if (round <= 0 || played < 0) return false;
        // Holding starts only in the frame that would cross into a new round: with a round of 1,
        // played 2.9 and a frame of 0.2, the count goes from 2 to 3.
        const float rounds = std::floor((played + seconds) / round);
        if (rounds == std::floor(played / round)) return false;
        Seek(delay + rounds * round + std::clamp(restsAt, 0.f, round));
        return held = true;
    }

    bool IsReturning() const { return loopType == LoopType::Yoyo && loop % 2 == 1; }

    void FinishLoop() {
        Show(IsReturning() ? 0 : duration);
        // A time before every step puts them all back to waiting. A yoyo needs no such rewind, as
        // its next loop plays from where this one ended.
        if (loopType == LoopType::Restart) Show(-1);
    }

    void Show(float time) {
        // Going back, the steps run in reverse, so that where several drive one value the earliest
        // has the last word.
        const bool backwards = time < std::exchange(position, time);
        if (killed) return;
        // The comparison also keeps a zero duration out of the division.
        if (apply) return apply(time >= duration ? curve(1) : curve(time / duration));
        // The last step must end exactly, whatever the rounding of its start plus its length.
        const float slack = time >= duration ? 1e-3f : 0;
        for (size_t i = 0; i < steps.size() && !killed; ++i) {
            // A copy, since a callback in the step may insert into `steps`.
            const Step step = steps[backwards ? steps.size() - 1 - i : i];
            step.tween->Seek(time - step.at + slack);
        }
    }

    void Kill() {
        // Disposing the links can call Kill again, as can an action; the flag makes those calls
        // return.
        if (std::exchange(killed, true)) return;
        const StatePtr keepAlive = shared_from_this();
        links.Dispose();
        for (const Step& step : steps) step.tween->Kill();
        const Action last = std::exchange(onKill, nullptr);
        // Releases what the actions capture, which may include a handle to this very tween.
        onStart = onUpdate = onComplete = nullptr;
        if (!owner->Ended()) Call(last);
        ended.SetResult();
    }
};

namespace {

void Tick() {
    // Iterates over a copy because callbacks may start tweens; those first move in the next tick.
    for (const StatePtr& tween : std::vector(running)) {
        if (tween->killed || tween->paused || tween->nested) continue;
        if (!tween->decoration && tween->loops >= 0) Clock::NoteLiveMotion();
        try {
            const float seconds = tween->timeKind == TimeKind::Real ? Clock::UnscaledDeltaTime() : Clock::DeltaTime();
            if (tween->loops >= 0 || !Rest::Now()) tween->held = false;
            else if (tween->HoldsAtRest(seconds)) continue;
            tween->Advance(seconds);
        } catch (...) {
            Log::Exception(std::current_exception());
            // An exception ends this tween only; the others still get their turn.
            tween->Kill();
        }
    }
    std::erase_if(running, [](const StatePtr& tween) { return tween->killed || tween->nested; });
}

const bool resetRegistered = OnEngineReset([] {
    // The list is emptied first, so actions run by Kill cannot change the one being walked.
    for (const StatePtr& tween : std::exchange(running, {})) tween->Kill();
});

bool IsOf(const Tween::State& tween, const Owner& target) {
    // Steps are left out, as they end with their sequence.
    return !tween.killed && !tween.nested && (tween.owner == target.Life() || tween.target == target.Life());
}

}  // namespace

float Eased(Ease ease, float t) { return static_cast<float>(CurveOf(ease).valueForProgress(t)); }

template <class F>
Tween Tween::With(F change) const {
    if (IsActive()) change(*_state);
    return *this;
}

Tween Tween::Run(Owner owner, float duration, std::function<void(float)> apply) {
    const auto state = std::make_shared<State>();
    state->owner = owner.Life();
    state->duration = std::max(duration, 0.f);
    state->apply = std::move(apply);
    running.push_back(state);
    // All tweens share one subscription, made when the first is run.
    if (!ticking) ticking = Clock::Every(Phase::Animate).Subscribe(AppScope(), &Tick);
    return Tween(state).KillWith(owner);
}

Tween Tween::Sequence(Owner owner) { return Run(owner, 0, nullptr); }

void Tween::KillAll(Owner target, bool complete) {
    for (const StatePtr& tween : std::vector(running)) {
        if (IsOf(*tween, target)) Tween(tween).Kill(complete);
    }
}

bool Tween::IsTweening(Owner target) {
    return std::any_of(running.begin(), running.end(), [&](const StatePtr& tween) { return IsOf(*tween, target); });
}

Tween Tween::SetEase(Ease ease, std::optional<float> strength, std::optional<float> period) const {
    QEasingCurve curve = CurveOf(ease);
    if (strength) curve.setOvershoot(*strength);
    if (strength) curve.setAmplitude(*strength);
    if (period && *period > 0) curve.setPeriod(*period);
    return SetEase([curve](float t) { return t >= 1 ? 1 : static_cast<float>(curve.valueForProgress(t)); });
}

Tween Tween::SetEase(std::function<float(float)> curve) const {
    return With([&](State& tween) { tween.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](State& tween) { tween.delay = seconds; });
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    return With([&](State& tween) {
        // With 0 loops, the last loop's index, `loops - 1`, would be -1.
        tween.loops = loops == 0 ? 1 : loops;
        tween.loopType = type;
    });
}

Tween Tween::SetDecoration() const {
    return With([](State& tween) { tween.decoration = true; });
}

Tween Tween::SetRestsAt(float seconds) const {
    return With([=](State& tween) { tween.restsAt = seconds; });
}

Tween Tween::SetTimeKind(TimeKind kind) const {
    return With([&](State& tween) { tween.timeKind = kind; });
}

Tween Tween::SetTarget(Owner target) const {
    return With([&](State& tween) { tween.target = target.Life(); });
}

Tween Tween::KillWith(Owner owner) const {
    return With([&](State& tween) {
        const detail::LifePtr link = owner.Life()->Branch();
        tween.links.Add([link] { link->End(); });
        link->OnEnd([weak = tween.weak_from_this(), life = owner.Life()] {
            const StatePtr state = weak.lock();
            if (!state) return;
            // If the owner was only cleared, onKill still runs; if it has died, the action is
            // dropped, as it may use that owner.
            if (life->Ended()) state->onKill = nullptr;
            state->Kill();
        });
    });
}

Tween Tween::SetAutoKill(bool autoKill) const {
    return With([&](State& tween) { tween.autoKill = autoKill; });
}

Tween Tween::OnStart(Action action) const {
    return With([&](State& tween) { tween.onStart = std::move(action); });
}

Tween Tween::OnUpdate(Action action) const {
    return With([&](State& tween) { tween.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
    return With([&](State& tween) { tween.onComplete = std::move(action); });
}

Tween Tween::OnKill(Action action) const {
    return With([&](State& tween) { tween.onKill = std::move(action); });
}

Tween Tween::Append(Tween step) const {
    // With steps of 1 and 2 seconds appended, the second starts at 1 and the duration is 3; a Join
    // now also starts at 1.
    return With([&](State& sequence) { Insert(sequence.lastAppended = sequence.duration, step); });
}

Tween Tween::Join(Tween step) const {
    return With([&](State& sequence) { Insert(sequence.lastAppended, step); });
}

Tween Tween::Insert(float at, Tween step) const {
    if (!step.IsActive()) return *this;
    return With([&](State& sequence) {
        step._state->nested = true;
        // The length is read once, here, so set a step's delay and loops before inserting it. An
        // endless step makes the duration infinite.
        sequence.duration = std::max(sequence.duration, at + step._state->Length());
        // Keeps the steps sorted by start, and those with equal starts in the order they were
        // inserted.
        const auto later = std::find_if(sequence.steps.begin(), sequence.steps.end(),
                                        [&](const State::Step& other) { return other.at > at; });
        sequence.steps.insert(later, {at, step._state});
    });
}

Tween Tween::AppendInterval(float seconds) const {
    return With([&](State& sequence) {
        // `lastAppended` takes the old duration, so a following Join starts together with the
        // interval.
        sequence.lastAppended = std::exchange(sequence.duration, sequence.duration + seconds);
    });
}

Tween Tween::AppendCallback(Action action) const {
    return With([&](State& sequence) { InsertCallback(sequence.lastAppended = sequence.duration, action); });
}

Tween Tween::InsertCallback(float at, Action action) const {
    // An empty sequence has length zero and completes as soon as its moment is reached, which runs
    // the action. It does so on each forward pass, but not when played backwards.
    return With([&](State& sequence) { Insert(at, Sequence(Owner(sequence.owner)).OnComplete(action)); });
}

void Tween::Kill(bool complete) const {
    if (!IsActive()) return;
    // Keeps the state through callbacks that may reassign this handle.
    const StatePtr state = _state;
    // An endless tween has no end to go to, so it is killed where it stands.
    if (complete && state->loops > 0) state->Seek(state->Length());
    state->Kill();
}

void Tween::Pause() const {
    With([](State& tween) { tween.paused = true; });
}

void Tween::Play() const {
    With([](State& tween) { tween.paused = false; });
}

void Tween::Restart() const {
    With([](State& tween) {
        tween.paused = false;
        // Clamped to 0, so the delay runs again too. A killed tween never gets here, hence
        // SetAutoKill(false) for one to be replayed after completing.
        tween.Seek(-1);
    });
}

bool Tween::IsActive() const { return _state && !_state->killed; }
bool Tween::IsPlaying() const { return IsActive() && !_state->paused; }
float Tween::ElapsedFraction() const {
    // On a yoyo's way back `position` falls, and this fraction with it.
    return _state && _state->duration > 0 ? _state->position / _state->duration : 1;
}
Task<> Tween::AsTask() const { return _state ? _state->ended.GetTask() : Task<>(); }

}  // namespace orvale
