/*
 * Frame advances the readings in `now`, then runs posted actions, the Start phase, fixed steps,
 * due timers and the remaining phases. Timers wait in agendas sorted by due time, for scaled time,
 * real time, frame numbers and the end of the frame; an entry belongs to its owner's life and goes
 * when that ends. The Rest functions read the same clock to tell how long the screen has been
 * untouched and still. The state is static, and ResetEngine puts it back for the next run. Only
 * the posted list is under a lock.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <array>
#include <map>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/Rest.h"

namespace orvale {
namespace {

using Action = std::function<void()>;

/// Sums of frame times fall a hair short of round numbers.
constexpr double Tolerance = 1e-6;

/// Actions in the order in which they fall due.
class Agenda {
public:
    Subscription Add(const Owner& owner, double due, Action action) {
        const detail::LifePtr life = owner.Life()->Branch();
        // The serial keeps keys unique and lets actions with the same due time run in the order
        // they were added.
        const Key key{due, _nextSerial++};
        _entries.emplace(key, Entry{life, std::move(action)});
        // Extracting takes the entry out of the map before its action is destroyed, so a
        // destructor that touches this agenda finds the map whole.
        life->OnEnd([this, key] { _entries.extract(key); });
        return Subscription(life);
    }

    /// What these actions add waits for the next call, however soon it is due.
    void RunDue(double now) {
        std::vector<Key> due;
        for (auto at = _entries.begin(); at != _entries.end() && at->first.first <= now + Tolerance; ++at) {
            due.push_back(at->first);
        }
        // Each key is looked up again, because an earlier action of this pass may have cancelled a
        // later one.
        for (const Key& key : due) {
            const auto entry = _entries.extract(key);
            if (!entry) continue;
            // The life ends before the action runs, so the action sees its own Subscription as
            // finished. The extracted entry keeps the action alive meanwhile.
            entry.mapped().life->End();
            Guarded(entry.mapped().action);
        }
    }

    // Ending a life removes its entry through the clean-up set in Add, which is what makes the
    // loop finish. The copied pointer outlives that entry.
    void Clear() {
        while (!_entries.empty()) detail::LifePtr(_entries.begin()->second.life)->End();
    }

private:
    using Key = std::pair<double, uint64_t>;
    struct Entry {
        detail::LifePtr life;
        Action action;
    };

    std::map<Key, Entry> _entries;
    uint64_t _nextSerial = 0;
};

// The defaults are the state of a new run, since ResetEngine assigns a fresh value.
// `unsteppedTime` is the real time that fixed steps have not covered yet.
struct Readings {
    double time = 0;
    double realTime = 0;
    double unsteppedTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = Clock::FixedStep;
    float timeScale = 1;
    int64_t frame = 0;
    bool inFrame = false;
    bool liveMotion = false;
    bool framesDrawn = true;
    /// The real time of the last touch or live motion.
    double stirred = 0;
    /// The real time of the last touch alone.
    double touched = 0;
} now;

/// How many allow rest; the owners of an earlier run of the engine no longer count.
struct RestAllowance {
    int count = 0;
    int run = 0;
} rest;

// `frames` is keyed by frame number and `endOfFrame` by a constant 0, so neither holds seconds.
// `resets` survives ResetEngine.
struct Queues {
    std::array<Subject<>, static_cast<size_t>(Phase::CleanUp) + 1> phases;
    Subject<> askedDrawing;
    Agenda scaled, real, frames, endOfFrame;
    std::mutex postedLock;
    std::vector<Action> posted;
    std::vector<Action> resets;
    Lifetime appScope;
};

Queues& Pending() {
    // Never destroyed: scopes that are statics themselves may end after it would be.
    static Queues& queues = *new Queues;
    return queues;
}

void Run(Phase phase) { Pending().phases[static_cast<size_t>(phase)].OnNext(); }

// Swaps the list out under the lock and returns it, so the actions run unlocked and may post
// again; what they post waits for the next frame.
std::vector<Action> TakePosted() {
    const std::lock_guard lock(Pending().postedLock);
    return std::exchange(Pending().posted, {});
}

// Steps follow real time, whatever the time scale. With 0.05 s unstepped, two steps of 0.02 run
// and 0.01 stays for the next frame. With 0.5 s, above MaxDeltaTime, a single step runs with
// `fixedDeltaTime` at 0.5 and nothing is left over.
void RunFixedSteps(double realSeconds) {
    now.unsteppedTime += realSeconds;
    if (now.unsteppedTime > Clock::MaxDeltaTime) {
        now.fixedDeltaTime = static_cast<float>(std::exchange(now.unsteppedTime, 0));
        Run(Phase::FixedUpdate);
        now.fixedDeltaTime = Clock::FixedStep;
    }
    for (; now.unsteppedTime + Tolerance >= Clock::FixedStep; now.unsteppedTime -= Clock::FixedStep) {
        Run(Phase::FixedUpdate);
    }
}

double TimeOf(TimeKind kind) { return kind == TimeKind::Real ? now.realTime : now.time; }

void Beat(const detail::ObserverPtr& out, double due, double period, TimeKind kind) {
    const auto beat = [=] {
        const double next = due + period;
        // The next beat is booked before this one is emitted, under the observer's life, so an
        // observer that ends during Next cancels it too. With a period of 1 and a beat due at 5,
        // running at 5.2 books 6, while running at 7.5 books 8.5.
        Beat(out, next > TimeOf(kind) ? next : TimeOf(kind) + period, period, kind);
        const Unit unit;
        out->Next(&unit);
    };
    Clock::After(Owner(out->life), due - TimeOf(kind), beat, kind);
}

}  // namespace

void Clock::Frame(double realSeconds) {
    ++now.frame;
    now.inFrame = true;
    const Finally ended([] { now.inFrame = false; });
    now.unscaledDeltaTime = static_cast<float>(realSeconds);
    // A frame of 2 s at scale 1 adds a third of a second to `time` but the full 2 s to `realTime`.
    const double scaledSeconds = std::min<double>(realSeconds, MaxDeltaTime) * now.timeScale;
    now.deltaTime = static_cast<float>(scaledSeconds);
    // The flag still speaks of the frame before, so it is stamped with the time before `realTime`
    // advances, and cleared below for the motion of this frame.
    if (now.liveMotion) now.stirred = now.realTime;
    now.realTime += realSeconds;
    now.time += scaledSeconds;
    now.liveMotion = false;

    for (const Action& action : TakePosted()) Guarded(action);
    Run(Phase::Start);
    RunFixedSteps(realSeconds);
    Pending().frames.RunDue(static_cast<double>(now.frame));
    Pending().real.RunDue(now.realTime);
    Pending().scaled.RunDue(now.time);
    Run(Phase::Update);
    Run(Phase::Animate);
    Run(Phase::LateUpdate);
    // Everything in this agenda is due at 0, so one call runs all that was there when it began;
    // what those actions add waits for the next frame.
    Pending().endOfFrame.RunDue(0);
    Run(Phase::EndOfFrame);
    Run(Phase::CleanUp);
}

double Clock::Time() { return now.time; }
double Clock::RealTime() { return now.realTime; }
float Clock::DeltaTime() { return now.deltaTime; }
float Clock::UnscaledDeltaTime() { return now.unscaledDeltaTime; }
float Clock::FixedUnscaledDeltaTime() { return now.fixedDeltaTime; }
int64_t Clock::FrameCount() { return now.frame; }
int64_t Clock::FrameDrawnNext() { return now.inFrame ? now.frame : now.frame + 1; }
float Clock::TimeScale() { return now.timeScale; }
void Clock::SetTimeScale(float scale) { now.timeScale = scale; }

void Clock::NoteLiveMotion() { now.liveMotion = true; }
bool Clock::HadLiveMotion() { return now.liveMotion; }

bool Clock::FramesDrawn() { return now.framesDrawn; }
void Clock::SetFramesDrawn(bool drawn) { now.framesDrawn = drawn; }
// Without the check, work that waits for a requested picture would also run where each frame is
// drawn anyway.
void Clock::NoteAskedDrawing() {
    if (!now.framesDrawn) Pending().askedDrawing.OnNext();
}
Stream<> Clock::BeforeAskedDrawing() { return Pending().askedDrawing; }

void Rest::NoteTouch() { now.stirred = now.touched = now.realTime; }

double Rest::SinceTouch() { return now.realTime - now.touched; }

void Rest::Allow(Owner owner) {
    const detail::LifePtr life = owner.Life()->Branch();
    if (life->Ended()) return;
    ++rest.count;
    // The run number is captured so that an owner outliving ResetEngine can't lower the count of
    // the new run: one allowed in run 0 that ends in run 1 changes nothing.
    life->OnEnd([run = rest.run, counted = true]() mutable {
        if (std::exchange(counted, false) && run == rest.run) --rest.count;
    });
}

// Needs at least one live allowance, and AfterSeconds of real time since the last touch or live
// motion.
bool Rest::Now() { return rest.count > 0 && now.realTime - now.stirred >= AfterSeconds; }

// Grants each turn while the engine is not at rest. At rest it grants one per `_gap` of real time,
// and a negative `_last` lets the first through.
bool Rest::Turns::Take() {
    if (!Now()) return true;
    // The clock starts again with each run of the engine.
    if (now.realTime < _last) _last = -1;
    if (_last >= 0 && now.realTime - _last < _gap) return false;
    _last = now.realTime;
    return true;
}

Stream<> Clock::Every(Phase phase) { return Pending().phases[static_cast<size_t>(phase)]; }

Stream<> Clock::Timer(double seconds, TimeKind kind) { return Stream<>::Return().Delay(seconds, kind); }

Stream<> Clock::Interval(double seconds, TimeKind kind) {
    return Stream<>(
        detail::RawStream([=](const detail::ObserverPtr& out) { Beat(out, TimeOf(kind) + seconds, seconds, kind); }));
}

// The due time counts from the clock's current reading, so zero or negative seconds run at the
// agenda's next pass, which may still come in this frame if the call is made before it.
Subscription Clock::After(Owner owner, double seconds, Action action, TimeKind kind) {
    Agenda& agenda = kind == TimeKind::Real ? Pending().real : Pending().scaled;
    return agenda.Add(owner, TimeOf(kind) + seconds, std::move(action));
}

// At least one frame is added: asked for 0 frames in frame 10, the action falls due in frame 11,
// even if this frame's pass is still to come.
Subscription Clock::AfterFrames(Owner owner, int frames, Action action) {
    return Pending().frames.Add(owner, static_cast<double>(now.frame + std::max(frames, 1)), std::move(action));
}

Subscription Clock::AtEndOfFrame(Owner owner, Action action) {
    return Pending().endOfFrame.Add(owner, 0, std::move(action));
}

void Clock::Post(Action action) {
    const std::lock_guard lock(Pending().postedLock);
    Pending().posted.push_back(std::move(action));
}

Lifetime& AppScope() { return Pending().appScope; }

bool OnEngineReset(Action reset) {
    Pending().resets.push_back(std::move(reset));
    return true;
}

// Scoped work ends first, while the agendas still hold its entries; then the agendas drop what
// other owners left. The readings are zeroed before the resets run, so those see a clock at 0.
void ResetEngine() {
    Queues& queues = Pending();
    queues.appScope.Clear();
    for (Agenda* agenda : {&queues.scaled, &queues.real, &queues.frames, &queues.endOfFrame}) agenda->Clear();
    TakePosted();
    now = {};
    rest = {.run = rest.run + 1};
    // Iterates over a copy, since a reset that registers another would grow the vector under the
    // loop.
    for (const Action& reset : std::vector(queues.resets)) Guarded(reset);
}

}  // namespace orvale
