#pragma once

#include <optional>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/RawStream.h"

namespace orvale {

/// The value of a stream that only says "it happened".
struct Unit {
    bool operator==(const Unit&) const = default;
};

/// Scaled time stops and slows with Clock::SetTimeScale; real time also runs while the game is away.
enum class TimeKind { Scaled, Real };

namespace detail {

/// Callbacks may leave the value out.
template <class F, class T>
decltype(auto) CallWith(F& callback, const T& value) {
    if constexpr (std::is_invocable_v<F&>) return callback();
    else return callback(value);
}

template <class F, class T>
using ResultOf = std::decay_t<decltype(CallWith(std::declval<F&>(), std::declval<const T&>()))>;

}  // namespace detail

/// Values over time. A stream is a cheap, copyable recipe: nothing runs until Subscribe, and every
/// subscription has an owner. A callback may take the value or nothing. Its exceptions are logged.
template <class T = Unit>
class Stream {
public:
    using value_type = T;

    /// Emits nothing and never completes.
    Stream() = default;
    explicit Stream(detail::RawStream raw) : _raw(std::move(raw)) {}

    /// Emits one value on subscription and completes.
    static Stream Return(T value = {}) {
        return Stream(detail::RawStream([value](const detail::ObserverPtr& out) {
            out->Next(&value);
            out->Done();
        }));
    }
    /// Makes the stream anew for each subscription.
    static Stream Defer(std::function<Stream()> make) {
        return Stream(detail::RawStream([make](const detail::ObserverPtr& out) {
            make()._raw.Relay(out, [out](const void* value) { out->Next(value); });
        }));
    }

    template <class F>
    Subscription Subscribe(Owner owner, F onNext, std::function<void()> onCompleted = {}) const {
        return _raw.Connect(
            owner.Life(), [onNext](const void* value) mutable { detail::CallWith(onNext, Cast(value)); },
            std::move(onCompleted));
    }

    template <class F>
    Stream Where(F test) const {
        return Step([test](const void* value, const Out& out) mutable {
            if (detail::CallWith(test, Cast(value))) out.Next(value);
        });
    }
    Stream WhereTrue() const {
        return Where([](const T& value) { return static_cast<bool>(value); });
    }
    Stream WhereFalse() const {
        return Where([](const T& value) { return !value; });
    }
    Stream WhereNotNull() const { return WhereTrue(); }

    template <class F, class R = detail::ResultOf<F, T>>
    Stream<R> Select(F map) const {
        return Step<R>([map](const void* value, const Out& out) mutable {
            const R mapped = detail::CallWith(map, Cast(value));
            out.Next(&mapped);
        });
    }
    Stream<Unit> AsUnit() const {
        return Select([] { return Unit{}; });
    }
    template <class F>
    Stream Do(F action) const {
        return Step([action](const void* value, const Out& out) mutable {
            detail::CallWith(action, Cast(value));
            out.Next(value);
        });
    }
    /// Follows the stream that `select` gives for the latest value.
    template <class F, class R = typename detail::ResultOf<F, T>::value_type>
    Stream<R> Switch(F select) const {
        return Stream<R>(
            _raw.Switch([select](const void* value) mutable { return detail::CallWith(select, Cast(value)).Raw(); }));
    }

    Stream Take(int count) const { return Stream(_raw.Take(count)); }
    Stream Skip(int count) const { return Stream(_raw.Skip(count)); }
    Stream First() const { return Take(1); }
    template <class F>
    Stream First(F test) const {
        return Where(test).Take(1);
    }
    template <class F>
    Stream TakeWhile(F test) const {
        return Step([test](const void* value, const Out& out) mutable {
            detail::CallWith(test, Cast(value)) ? out.Next(value) : out.Done();
        });
    }
    template <class U>
    Stream TakeUntil(const Stream<U>& stop) const {
        return Stream(_raw.TakeUntil(stop.Raw()));
    }
    Stream TakeUntil(Owner ends) const { return Stream(_raw.TakeUntil(ends)); }
    Stream StartWith(T first = {}) const {
        return Stream(_raw.StartWith([first](const Out& out) { out.Next(&first); }));
    }
    /// Subscribes again whenever the stream completes.
    Stream Repeat() const { return Stream(_raw.Repeat()); }
    /// One connection for all subscribers; it ends with the last and starts again with the next.
    Stream Share() const { return Stream(_raw.Share()); }

    Stream DistinctUntilChanged() const {
        return Step([last = std::optional<T>()](const void* value, const Out& out) mutable {
            if (last && *last == Cast(value)) return;
            last.emplace(Cast(value));
            out.Next(value);
        });
    }
    /// Pairs of the previous and the current value.
    template <class Pair = std::pair<T, T>>
    Stream<Pair> Pairwise() const {
        return Step<Pair>([last = std::optional<T>()](const void* value, const Out& out) mutable {
            const std::optional<T> previous = std::exchange(last, std::make_optional<T>(Cast(value)));
            if (!previous) return;
            const Pair pair{*previous, Cast(value)};
            out.Next(&pair);
        });
    }
    /// `combine(mine, theirs)` whenever either emits, once both have.
    template <class U, class F>
    auto CombineLatest(const Stream<U>& other, F combine) const {
        return Combine(other, combine, true);
    }
    /// `combine(mine, theirs)` whenever this one emits, once the other has.
    template <class U, class F>
    auto WithLatestFrom(const Stream<U>& other, F combine) const {
        return Combine(other, combine, false);
    }

    Stream Delay(double seconds, TimeKind kind = TimeKind::Scaled) const {
        return Stream(_raw.Delay(detail::AfterSeconds(seconds, kind == TimeKind::Real), &Copy));
    }
    Stream DelayFrame(int frames) const { return Stream(_raw.Delay(detail::AfterFrames(frames), &Copy)); }
    /// The latest value, once none has come for this long.
    Stream Debounce(double seconds, TimeKind kind = TimeKind::Scaled) const {
        return Stream(_raw.Debounce(detail::AfterSeconds(seconds, kind == TimeKind::Real), &Copy));
    }
    Stream DebounceFrame(int frames) const { return Stream(_raw.Debounce(detail::AfterFrames(frames), &Copy)); }
    /// Passes a value and drops those that follow within this time.
    Stream ThrottleFirst(double seconds, TimeKind kind = TimeKind::Scaled) const {
        return Stream(_raw.ThrottleFirst(detail::AfterSeconds(seconds, kind == TimeKind::Real)));
    }
    Stream ThrottleFirstFrame(int frames = 1) const { return Stream(_raw.ThrottleFirst(detail::AfterFrames(frames))); }
    /// The latest value of a frame, at the end of that frame.
    Stream BatchFrame() const { return Stream(_raw.Batch(detail::AtEndOfFrame(), &Copy)); }

    const detail::RawStream& Raw() const { return _raw; }

private:
    using Out = detail::Observer;

    static const T& Cast(const void* value) { return *static_cast<const T*>(value); }
    static detail::HeldValue Copy(const void* value) { return std::make_shared<T>(Cast(value)); }

    template <class R = T>
    Stream<R> Step(std::function<void(const void*, const Out&)> step) const {
        return Stream<R>(_raw.Transform(std::move(step)));
    }

    template <class U, class F, class R = std::decay_t<std::invoke_result_t<F, const T&, const U&>>>
    Stream<R> Combine(Stream<U> other, F combine, bool otherEmits) const {
        return Stream<R>(detail::RawStream([=, source = _raw](const detail::ObserverPtr& out) {
            const auto latest = std::make_shared<std::pair<std::optional<T>, std::optional<U>>>();
            const auto send = [=] {
                if (!latest->first || !latest->second) return;
                const R combined = combine(*latest->first, *latest->second);
                out->Next(&combined);
            };
            other.Raw().Connect(out->life, [=](const void* value) {
                latest->second.emplace(*static_cast<const U*>(value));
                if (otherEmits) send();
            });
            source.Connect(out->life, [=](const void* value) {
                latest->first.emplace(Cast(value));
                send();
            });
        }));
    }

    detail::RawStream _raw;
};

/// A stream that its holder feeds. A copy is a new subject without subscribers.
template <class T = Unit>
class Subject : public Stream<T> {
public:
    Subject() : Subject(std::make_shared<detail::Broadcast>()) {}
    Subject(const Subject&) : Subject() {}
    Subject& operator=(const Subject&) { return *this; }

    void OnNext(const T& value = {}) const { _observers->Next(&value); }
    /// Completes the present subscribers.
    void OnCompleted() const { _observers->Done(); }
    bool HasObservers() const { return !_observers->Empty(); }

private:
    explicit Subject(std::shared_ptr<detail::Broadcast> observers)
        : Stream<T>(observers->AsStream()), _observers(std::move(observers)) {}

    std::shared_ptr<detail::Broadcast> _observers;
};

/// The values of several streams of one type.
template <class T, class... More>
Stream<T> Merge(const Stream<T>& first, const More&... more) {
    return Stream<T>(detail::RawStream::Merge({first.Raw(), Stream<T>(more).Raw()...}));
}

template <class T>
Stream<T> Merge(const std::vector<Stream<T>>& streams) {
    std::vector<detail::RawStream> raw;
    for (const auto& stream : streams) raw.push_back(stream.Raw());
    return Stream<T>(detail::RawStream::Merge(std::move(raw)));
}

/// A signal whenever any of several streams, of any types, emits.
template <class... Streams>
Stream<> AnyOf(const Streams&... streams) {
    return Stream<>(detail::RawStream::Merge({streams.Raw()...})).AsUnit();
}

}  // namespace orvale
