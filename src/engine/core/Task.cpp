/*
 * Holds the shared outcome behind a task, which ends once, by success, failure or cancellation,
 * and then calls its waiters. A coroutine's promise hands over its frame in BeginFrame, passes
 * each wait to Suspend, and calls EndFrame as it is destroyed, which is what finishes the task. A
 * state without a frame finishes directly. The timers and combinators further down return such
 * frameless states and tie what they wait for to `work`.
 */
#include "engine/core/Task.h"

#include "engine/core/Log.h"

namespace orvale {
namespace detail {

TaskState::~TaskState() {
    if (_error && !_errorSeen) Log::Exception(_error);
}

void TaskState::Succeed() {
    if (_finished) return;
    _succeeded = true;
    // A coroutine finishes in EndFrame, once its locals are gone.
    if (!_frame) Finish();
}

void TaskState::Fail(std::exception_ptr error) {
    if (_finished) return;
    _error = std::move(error);
    if (!_frame) Finish();
}

void TaskState::Cancel() {
    if (_finished || std::exchange(_cancelled, true)) return;
    if (!_frame) return Finish();
    // A running coroutine cannot be pulled from under itself; it stops at its next wait.
    if (_running) return;
    // The promise inside the frame may hold the last reference to this state, and its destructor
    // calls back into EndFrame.
    const auto keepAlive = shared_from_this();
    _frame.destroy();
}

void TaskState::CancelWith(const Owner& owner) {
    if (_finished) return;
    const LifePtr link = owner.Life()->Branch();
    // Cuts the link once the task is over, so that the owner does not go on cancelling finished
    // work.
    work.Add([link] { link->End(); });
    link->OnEnd([weak = weak_from_this()] {
        if (const auto self = weak.lock()) self->Cancel();
    });
}

void TaskState::OnFinished(std::function<void()> waiter) {
    if (_finished) return waiter();
    _waiters.push_back(std::move(waiter));
}

void TaskState::ThrowUnlessSucceeded() {
    // Marked before throwing, so the destructor does not log an error that somebody has received.
    _errorSeen = true;
    if (_error) std::rethrow_exception(_error);
    if (!Succeeded()) throw OperationCanceled{};
}

void TaskState::BeginFrame(std::coroutine_handle<> frame, const Owner& owner) {
    _frame = frame;
    // Must precede CancelWith: a cancel arriving during that call then only sets the flag, and
    // does not destroy a frame still being set up.
    _running = true;
    CancelWith(owner);
}

bool TaskState::Suspend(TaskState& awaited) {
    if (_cancelled) {
        const auto keepAlive = shared_from_this();
        _frame.destroy();
        // True leaves the coroutine suspended, which is the only valid answer once its frame is
        // gone.
        return true;
    }
    if (awaited._finished) return false;
    _running = false;
    awaited.OnFinished([weak = weak_from_this()] {
        const auto self = weak.lock();
        // Cancelling has already destroyed the frame, so there is nothing left to resume.
        if (!self || self->_cancelled) return;
        self->_running = true;
        self->_frame.resume();
    });
    return true;
}

void TaskState::EndFrame() {
    _frame = nullptr;
    Finish();
}

void TaskState::Finish() {
    const auto keepAlive = shared_from_this();
    // Set before anything is called: disposing `work` can lead back to Cancel, which must find the
    // task over.
    _finished = true;
    work.Dispose();
    for (const auto& waiter : std::exchange(_waiters, {})) Guarded(waiter);
}

}  // namespace detail

namespace {

Task<> After(const detail::Scheduler& later) {
    const auto state = std::make_shared<detail::TaskState>();
    later(state->work, [result = state.get()] { result->Succeed(); });
    return Task<>(state);
}

/// Calls `ended(result, index)` as each of `tasks` ends, for as long as `result` is wanted.
template <class State, class F>
void Watch(const std::shared_ptr<State>& result, const std::vector<Task<>>& tasks, F ended) {
    // The closer does nothing when run; its capture keeps the tasks alive until `result` ends.
    result->work.Add([tasks] {});
    for (int index = 0; index < static_cast<int>(tasks.size()); ++index) {
        const auto notify = [weak = std::weak_ptr(result), ended, index] {
            if (const auto state = weak.lock(); state && !state->Finished()) ended(*state, index);
        };
        // An empty task has no state to wait on, so it must take the immediate path along with the
        // finished ones.
        tasks[index].IsDone() ? notify() : tasks[index].State()->OnFinished(notify);
    }
}

}  // namespace

Task<> Delay(double seconds, TimeKind kind) { return After(detail::AfterSeconds(seconds, kind == TimeKind::Real)); }
Task<> DelayFrames(int frames) { return After(detail::AfterFrames(frames)); }
Task<> EndOfFrame() { return After(detail::AtEndOfFrame()); }

Task<> WaitUntil(std::function<bool()> condition) {
    // An exception from this first test reaches the caller directly; one from a later test fails
    // the task.
    if (condition()) return {};
    const auto state = std::make_shared<detail::TaskState>();
    Clock::EveryUpdate().Subscribe(state->work, [condition, weak = std::weak_ptr(state)] {
        const auto result = weak.lock();
        try {
            if (condition()) result->Succeed();
        } catch (...) {
            result->Fail(std::current_exception());
        }
    });
    return Task<>(state);
}

Task<> WaitWhile(std::function<bool()> condition) {
    return WaitUntil([condition] { return !condition(); });
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    if (tasks.empty()) return {};
    const auto state = std::make_shared<detail::TaskState>();
    const auto all = std::make_shared<std::vector<Task<>>>(std::move(tasks));
    state->work.Add([all] {});
    // The tasks' waiters hold copies of this callback, so it refers to the list without owning it;
    // owning it would make tasks and list keep each other alive. The copies share one counter.
    Watch(state, *all, [left = std::make_shared<size_t>(all->size()), &all = *all](detail::TaskState& result, int) {
        if (--*left > 0) return;
        try {
            // List order decides, not time: if task 2 fails first and task 1 fails later, the
            // result carries task 1's error.
            for (const Task<>& task : all) task.Result();
            result.Succeed();
        } catch (...) {
            result.Fail(std::current_exception());
        }
    });
    return Task<>(state);
}

Task<int> WhenAny(std::vector<Task<>> tasks) {
    const auto state = std::make_shared<detail::TaskResult<int>>();
    Watch(state, tasks, [](detail::TaskResult<int>& result, int index) {
        // Stored before Succeed, which runs waiters that may read it at once. An empty list never
        // gets here, so its task stays pending until cancelled.
        result.value = index;
        result.Succeed();
    });
    return Task<int>(state);
}

}  // namespace orvale
