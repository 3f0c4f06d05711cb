#pragma once

#include <functional>
#include <list>
#include <memory>
#include <utility>

namespace orvale {

namespace detail {

/// One node of the tree of lifetimes. Ending a node ends its branches, oldest first.
class Life : public std::enable_shared_from_this<Life> {
public:
    /// A child that ends with this one. The child of an ended life is born ended.
    std::shared_ptr<Life> Branch();
    /// Runs `cleanUp` when this life ends or is cleared; at once if it has ended.
    void OnEnd(std::function<void()> cleanUp);
    void Clear();
    void End();
    bool Ended() const { return _ended; }

private:
    bool _ended = false;
    Life* _parent = nullptr;
    std::list<std::shared_ptr<Life>> _branches;
    std::list<std::shared_ptr<Life>>::iterator _place;
    std::function<void()> _cleanUp;
};

using LifePtr = std::shared_ptr<Life>;

}  // namespace detail

/// A handle that can end a subscription, timer or listener before its owner does.
/// Dropping the handle ends nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(const detail::LifePtr& life) : _life(life) {}

    void Dispose();
    /// True while it still runs.
    explicit operator bool() const;

private:
    std::weak_ptr<detail::Life> _life;
};

class Owner;

/// A disposal scope. What is started in it (subscriptions, timers, tweens, tasks) ends when it is
/// cleared, disposed or destroyed. Keep one as a member for work that restarts: `_timer.Clear()`.
class Lifetime {
public:
    Lifetime();
    /// A scope that also ends when `parent` does.
    explicit Lifetime(Owner parent);
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { _life->End(); }

    /// Runs `cleanUp` at the next Clear or Dispose; at once if already disposed.
    void Add(std::function<void()> cleanUp) { _life->OnEnd(std::move(cleanUp)); }
    /// Ends everything in the scope and leaves it open.
    void Clear() { _life->Clear(); }
    void Dispose() { _life->End(); }
    bool IsDisposed() const { return _life->Ended(); }

    const detail::LifePtr& Life() const { return _life; }

private:
    detail::LifePtr _life;
};

/// The parameter type of "who owns this": a Lifetime, or a pointer or Ref to an Object (usually `this`).
class Owner {
public:
    Owner(const Lifetime& lifetime) : _life(lifetime.Life()) {}
    template <class P>
        requires requires(const P& pointer) { pointer->Scope().Life(); }
    Owner(const P& object) : _life(object->Scope().Life()) {}
    explicit Owner(detail::LifePtr life) : _life(std::move(life)) {}

    const detail::LifePtr& Life() const { return _life; }

private:
    detail::LifePtr _life;
};

/// Runs an action when it goes out of scope, also in a coroutine that is cancelled. For locks.
class [[nodiscard]] Finally {
public:
    Finally() = default;
    explicit Finally(std::function<void()> action) : _action(std::move(action)) {}
    Finally(Finally&& other) noexcept : _action(std::exchange(other._action, nullptr)) {}
    Finally& operator=(Finally&& other) noexcept;
    ~Finally() { Run(); }

    /// Runs the action now instead of later.
    void Run() noexcept;
    void Dismiss() { _action = nullptr; }

private:
    std::function<void()> _action;
};

}  // namespace orvale
