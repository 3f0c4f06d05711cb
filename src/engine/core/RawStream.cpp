/*
 * Runs untyped streams by push: connecting goes from the receiver up to the source, and values
 * come back down through an Observer at each stage. An operator usually connects its source under
 * the life of its `out`, so that the chain above ends with the receiver. State made inside a
 * connect function belongs to one connection. A value pointer is relied on only during the call,
 * so operators that wait copy the value first.
 */
#include "engine/core/RawStream.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace orvale::detail {
namespace {

OnValue Forward(const ObserverPtr& out) {
    return [out](const void* value) { out->Next(value); };
}

/// Holds back the latest value; `restart` tells whether a new value moves the moment of emission.
RawStream HoldLatest(RawStream source, Scheduler later, CopyValue copy, bool restart) {
    struct Pending {
        HeldValue value;
        Subscription timer;
        bool sourceDone = false;
    };
    return RawStream([=](const ObserverPtr& out) {
        const auto pending = std::make_shared<Pending>();
        const auto flush = [out, pending] {
            // Emptied before sending, so that a value arriving from inside Next starts its own
            // timer; the temporary keeps the old one alive for the call.
            out->Next(std::exchange(pending->value, nullptr).get());
            if (pending->sourceDone) out->Done();
        };
        const auto hold = [=](const void* value) {
            const bool waiting = std::exchange(pending->value, copy(value)) != nullptr;
            // The timer already running will send the newer value: 1, 2, 3 within one frame of
            // Batch gives 3 alone.
            if (waiting && !restart) return;
            pending->timer.Dispose();
            pending->timer = later(Owner(out->life), flush);
        };
        source.Connect(out->life, hold, [out, pending] {
            pending->sourceDone = true;
            // While a value is held, completion is left to flush, which sends it first.
            if (!pending->value) out->Done();
        });
    });
}

void ConnectRepeatedly(const RawStream& source, const ObserverPtr& out) {
    // Once `out` has ended, Connect starts nothing, which is what stops the repetition.
    source.Connect(out->life, Forward(out), [source, out] { ConnectRepeatedly(source, out); });
}

}  // namespace

void Observer::Next(const void* value) const {
    if (!life->Ended()) Guarded([&] { onValue(value); });
}

void Observer::Done() const {
    if (life->Ended()) return;
    // Ending the connection may drop the last reference to this observer.
    const auto done = onDone;
    LifePtr(life)->End();
    if (done) Guarded(done);
}

RawStream::RawStream(std::function<void(const ObserverPtr&)> connect)
    : _connect(std::make_shared<decltype(connect)>(std::move(connect))) {}

Subscription RawStream::Connect(const LifePtr& owner, OnValue onValue, std::function<void()> onDone) const {
    const auto observer = std::make_shared<Observer>(Observer{owner->Branch(), std::move(onValue), std::move(onDone)});
    // The local copy keeps the connect function alive even if running it destroys this stream. A
    // default stream has none.
    if (const auto connect = _connect; connect && !owner->Ended()) (*connect)(observer);
    return Subscription(observer->life);
}

Subscription RawStream::Relay(const ObserverPtr& out, OnValue onValue) const {
    return Connect(out->life, std::move(onValue), [out] { out->Done(); });
}

RawStream RawStream::Transform(std::function<void(const void*, const Observer&)> step) const {
    return RawStream([source = *this, step](const ObserverPtr& out) {
        source.Relay(out, [out, step](const void* value) { step(value, *out); });
    });
}

RawStream RawStream::Take(int count) const {
    if (count <= 0) return RawStream([](const ObserverPtr& out) { out->Done(); });
    return Transform([count](const void* value, const Observer& out) mutable {
        // Counted first: the receiver may cause the next value before it returns.
        const int left = --count;
        // With a count of 1, a value nested in this call gets left = -1 and is dropped; the outer
        // call, still at 0, then completes.
        if (left >= 0) out.Next(value);
        if (left == 0) out.Done();
    });
}

RawStream RawStream::Skip(int count) const {
    return Transform([count](const void* value, const Observer& out) mutable {
        if (count == 0) return out.Next(value);
        --count;
    });
}

RawStream RawStream::TakeUntil(RawStream stop) const {
    return RawStream([source = *this, stop](const ObserverPtr& out) {
        // Connected first: a stop that emits at once ends `out`, and the source is then not
        // started. A stop that merely completes changes nothing.
        stop.Connect(out->life, [out](const void*) { out->Done(); });
        source.Relay(out, Forward(out));
    });
}

RawStream RawStream::TakeUntil(Owner owner) const {
    return RawStream([source = *this, owner](const ObserverPtr& out) {
        const LifePtr watch = owner.Life()->Branch();
        // Ends the watch with the connection, so that none is left on a longer-lived owner.
        out->life->OnEnd([watch] { watch->End(); });
        watch->OnEnd([out] { out->Done(); });
        source.Relay(out, Forward(out));
    });
}

RawStream RawStream::StartWith(std::function<void(const Observer&)> emitFirst) const {
    return RawStream([source = *this, emitFirst](const ObserverPtr& out) {
        emitFirst(*out);
        source.Relay(out, Forward(out));
    });
}

RawStream RawStream::Repeat() const {
    return RawStream([source = *this](const ObserverPtr& out) { ConnectRepeatedly(source, out); });
}

RawStream RawStream::Share() const {
    struct Shared {
        std::shared_ptr<Broadcast> observers = std::make_shared<Broadcast>();
        Lifetime connection;
    };
    return RawStream([source = *this, shared = std::make_shared<Shared>()](const ObserverPtr& out) {
        const auto observers = shared->observers;
        const bool first = observers->Empty();
        observers->Add(out);
        // The test needs this observer already gone from the list, so it is registered after Add's
        // own end handler.
        out->life->OnEnd([shared] {
            if (shared->observers->Empty()) shared->connection.Clear();
        });
        if (!first) return;
        // Captures the observers alone: holding `shared` would let the connection keep alive the
        // Lifetime meant to end it.
        source.Connect(
            shared->connection.Life(), [observers](const void* value) { observers->Next(value); },
            [observers] { observers->Done(); });
    });
}

RawStream RawStream::Switch(std::function<RawStream(const void*)> inner) const {
    return RawStream([source = *this, inner](const ObserverPtr& out) {
        source.Connect(out->life, [out, inner, current = out->life->Branch()](const void* value) {
            // Ends the previous inner connection before the next stream is chosen. Neither the
            // source's completion nor an inner one's is passed on.
            current->Clear();
            inner(value).Connect(current, Forward(out));
        });
    });
}

RawStream RawStream::Delay(Scheduler later, CopyValue copy) const {
    return RawStream([=, source = *this](const ObserverPtr& out) {
        const Owner owner(out->life);
        // Completion takes the same delay, as ending `out` at once would cancel the values still
        // waiting.
        source.Connect(
            out->life, [=](const void* value) { later(owner, [out, held = copy(value)] { out->Next(held.get()); }); },
            [=] { later(owner, [out] { out->Done(); }); });
    });
}

RawStream RawStream::Debounce(Scheduler later, CopyValue copy) const { return HoldLatest(*this, later, copy, true); }
RawStream RawStream::Batch(Scheduler later, CopyValue copy) const { return HoldLatest(*this, later, copy, false); }

RawStream RawStream::ThrottleFirst(Scheduler later) const {
    return Transform([later, closed = Subscription()](const void* value, const Observer& out) mutable {
        if (closed) return;
        // The action is empty because only the pending timer matters. It is set before Next, so a
        // nested value is dropped. With one second, of values at 0, 0.4 and 1.2 the first and
        // third pass.
        closed = later(Owner(out.life), [] {});
        out.Next(value);
    });
}

RawStream RawStream::Merge(std::vector<RawStream> sources) {
    return RawStream([sources = std::move(sources)](const ObserverPtr& out) {
        // Counts every source before connecting any, so one that completes at once cannot complete
        // `out` early. With no sources, nothing completes it.
        const auto running = std::make_shared<size_t>(sources.size());
        for (const RawStream& source : sources) {
            source.Connect(out->life, Forward(out), [out, running] {
                if (--*running == 0) out->Done();
            });
        }
    });
}

void Broadcast::Add(const ObserverPtr& observer) {
    const auto place = _observers.insert(_observers.end(), observer);
    // Weak, as an observer may outlive the broadcast, and `place` is then no longer valid.
    observer->life->OnEnd([weak = weak_from_this(), place] {
        const auto self = weak.lock();
        if (!self) return;
        // Released after the list is whole again: what the observer captured may end other observers.
        const ObserverPtr leaving = *place;
        self->_observers.erase(place);
    });
}

void Broadcast::Next(const void* value) const {
    // Walks a copy, since receivers may add or end observers; one that ended meanwhile is skipped
    // by Observer::Next.
    for (const auto& observer : std::vector(_observers.begin(), _observers.end())) observer->Next(value);
}

void Broadcast::Done() {
    for (const auto& observer : std::vector(_observers.begin(), _observers.end())) observer->Done();
}

RawStream Broadcast::AsStream() {
    // The stream shares ownership, so the broadcast must itself be held by a shared_ptr.
    return RawStream([self = shared_from_this()](const ObserverPtr& out) { self->Add(out); });
}

Scheduler AfterSeconds(double seconds, bool realTime) {
    const TimeKind kind = realTime ? TimeKind::Real : TimeKind::Scaled;
    return [=](Owner owner, std::function<void()> action) { return Clock::After(owner, seconds, action, kind); };
}

Scheduler AfterFrames(int frames) {
    return [=](Owner owner, std::function<void()> action) { return Clock::AfterFrames(owner, frames, action); };
}

Scheduler AtEndOfFrame() { return &Clock::AtEndOfFrame; }

}  // namespace orvale::detail
