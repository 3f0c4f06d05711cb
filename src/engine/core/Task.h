#pragma once

#include <coroutine>
#include <exception>

#include "engine/core/Clock.h"

namespace orvale {

/// Thrown by awaiting a task that was cancelled. Not a std::exception, so that ordinary handlers let it
/// pass: it quietly cancels the awaiting task too, unless that one catches it by name.
struct OperationCanceled {};

namespace detail {

/// The outcome of a task, and its coroutine while it has one.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    ~TaskState();

    bool Finished() const { return _finished; }
    bool Succeeded() const { return _finished && _succeeded; }
    void Succeed();
    void Fail(std::exception_ptr error);
    void Cancel();
    void CancelWith(const Owner& owner);
    void OnFinished(std::function<void()> waiter);
    void ThrowUnlessSucceeded();

    void BeginFrame(std::coroutine_handle<> frame, const Owner& owner);
    /// False when the coroutine can go straight on.
    bool Suspend(TaskState& awaited);
    void EndFrame();

    /// Ends when the task does, or when nobody holds it any more.
    Lifetime work;

private:
    void Finish();

    std::coroutine_handle<> _frame;
    std::exception_ptr _error;
    std::vector<std::function<void()>> _waiters;
    bool _running = false, _cancelled = false, _succeeded = false, _finished = false, _errorSeen = false;
};

template <class T>
struct TaskResult : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, Unit, T>> value;
};

template <class T>
struct PromiseReturn {
    void return_value(T value) {
        state->value.emplace(std::move(value));
        state->Succeed();
    }
    std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();
};

template <>
struct PromiseReturn<void> {
    void return_void() { state->Succeed(); }
    std::shared_ptr<TaskResult<void>> state = std::make_shared<TaskResult<void>>();
};

}  // namespace detail

/// Asynchronous work. A coroutine runs at once up to its first wait, and may be forgotten: its failure
/// is then logged. It has an owner: the Object whose method it is, or else its first parameter (an
/// Owner, a Lifetime or a Ref). When the owner dies its locals are destroyed and it never resumes.
/// Take parameters by value. A lambda cannot be a coroutine.
template <class T = void>
class Task {
public:
    struct promise_type : detail::PromiseReturn<T> {
        template <class Self, class... Rest>
            requires std::derived_from<Self, Object>
        promise_type(const Self& self, const Rest&...) : promise_type(Owner(&self)) {}
        template <class... Rest>
        promise_type(Owner owner, const Rest&...) {
            this->state->BeginFrame(std::coroutine_handle<promise_type>::from_promise(*this), owner);
        }
        ~promise_type() { this->state->EndFrame(); }

        Task get_return_object() { return Task(this->state); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void unhandled_exception() { this->state->Fail(std::current_exception()); }
    };

    /// No task: counts as done.
    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState> state) : _state(std::move(state)) {}
    /// Any task can be held as one without a result.
    template <class U>
        requires std::is_void_v<T>
    Task(const Task<U>& other) : _state(other.State()) {}

    bool IsDone() const { return !_state || _state->Finished(); }
    /// The result of a task that is done; throws what it failed with.
    T Result() const {
        if constexpr (std::is_void_v<T>) {
            if (_state) _state->ThrowUnlessSucceeded();
        } else {
            if (!_state) throw OperationCanceled{};
            _state->ThrowUnlessSucceeded();
            return *static_cast<detail::TaskResult<T>&>(*_state).value;
        }
    }
    /// Stops the task where it waits. Tasks that it started have owners of their own and go on.
    void Cancel() const {
        if (_state) _state->Cancel();
    }
    /// Also cancels the task when `owner` ends or is cleared: `PlayAsync().CancelWith(_playing)`.
    Task CancelWith(Owner owner) const {
        if (_state) _state->CancelWith(owner);
        return *this;
    }

    bool await_ready() const { return !_state; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> waiting) const {
        return waiting.promise().state->Suspend(*_state);
    }
    T await_resume() const { return Result(); }

    const std::shared_ptr<detail::TaskState>& State() const { return _state; }

private:
    std::shared_ptr<detail::TaskState> _state;
};

/// A task that is completed by hand, from a callback. Copies share the task; the first outcome counts.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_state); }

    template <class... Value>
    void SetResult(Value&&... value) const {
        if (_state->Finished()) return;
        _state->value.emplace(std::forward<Value>(value)...);
        _state->Succeed();
    }
    void SetException(std::exception_ptr error) const { _state->Fail(std::move(error)); }

private:
    std::shared_ptr<detail::TaskResult<T>> _state = std::make_shared<detail::TaskResult<T>>();
};

/// The next value of a stream; cancelled if it completes first. `co_await stream` does the same.
template <class T>
Task<T> NextOf(const Stream<T>& stream) {
    const auto state = std::make_shared<detail::TaskResult<T>>();
    // A plain pointer will do: the subscription ends with the state.
    stream.Subscribe(
        state->work,
        [result = state.get()](const T& value) {
            result->value.emplace(value);
            result->Succeed();
        },
        [result = state.get()] { result->Cancel(); });
    return Task<T>(state);
}

template <class T>
Task<T> operator co_await(const Stream<T>& stream) {
    return NextOf(stream);
}

Task<> Delay(double seconds, TimeKind kind = TimeKind::Scaled);
Task<> DelayFrames(int frames);
inline Task<> NextFrame() { return DelayFrames(1); }
Task<> EndOfFrame();
/// Tests now, then once a frame.
Task<> WaitUntil(std::function<bool()> condition);
Task<> WaitWhile(std::function<bool()> condition);
/// Ends when all have; fails as the first of them that failed.
Task<> WhenAll(std::vector<Task<>> tasks);
/// The index of the first to end, in whatever way.
Task<int> WhenAny(std::vector<Task<>> tasks);

}  // namespace orvale
