#pragma once

#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"

/// Streams without their value type. Most operators never look at a value, so they are compiled once
/// here, and Stream<T> is a thin typed face over them.
namespace orvale::detail {

using OnValue = std::function<void(const void*)>;
using HeldValue = std::shared_ptr<const void>;
using CopyValue = HeldValue (*)(const void*);
/// Arranges for an action to run later, unless its owner ends first.
using Scheduler = std::function<Subscription(Owner, std::function<void()>)>;

/// The receiving end of one connection.
struct Observer {
    LifePtr life;
    OnValue onValue;
    std::function<void()> onDone;

    void Next(const void* value) const;
    void Done() const;
};
using ObserverPtr = std::shared_ptr<const Observer>;

class RawStream {
public:
    /// Emits nothing and never completes.
    RawStream() = default;
    explicit RawStream(std::function<void(const ObserverPtr&)> connect);

    Subscription Connect(const LifePtr& owner, OnValue onValue, std::function<void()> onDone = {}) const;
    /// Connects on behalf of `out`, which completes when this stream does.
    Subscription Relay(const ObserverPtr& out, OnValue onValue) const;
    /// Each connection gets its own copy of `step`, and so of the state that it captures.
    RawStream Transform(std::function<void(const void*, const Observer&)> step) const;

    RawStream Take(int count) const;
    RawStream Skip(int count) const;
    RawStream TakeUntil(RawStream stop) const;
    RawStream TakeUntil(Owner owner) const;
    RawStream StartWith(std::function<void(const Observer&)> emitFirst) const;
    RawStream Repeat() const;
    RawStream Share() const;
    RawStream Switch(std::function<RawStream(const void*)> inner) const;
    RawStream Delay(Scheduler later, CopyValue copy) const;
    RawStream Debounce(Scheduler later, CopyValue copy) const;
    RawStream Batch(Scheduler later, CopyValue copy) const;
    RawStream ThrottleFirst(Scheduler later) const;
    static RawStream Merge(std::vector<RawStream> sources);

private:
    std::shared_ptr<const std::function<void(const ObserverPtr&)>> _connect;
};

/// The observers of a subject. One that is added during an emission does not get that value.
class Broadcast : public std::enable_shared_from_this<Broadcast> {
public:
    void Add(const ObserverPtr& observer);
    void Next(const void* value) const;
    void Done();
    bool Empty() const { return _observers.empty(); }
    RawStream AsStream();

private:
    std::list<ObserverPtr> _observers;
};

Scheduler AfterSeconds(double seconds, bool realTime);
Scheduler AfterFrames(int frames);
Scheduler AtEndOfFrame();

}  // namespace orvale::detail
