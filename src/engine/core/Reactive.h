#pragma once

#include <algorithm>

#include "engine/core/OrderedMap.h"
#include "engine/core/Stream.h"

namespace orvale {

/// A value that is also a stream: subscribers get the current value, then each change. Hand out
/// `const ReactiveProperty<T>&` for a read-only one. Copying takes the value, not the subscribers.
template <class T>
class ReactiveProperty : public Stream<T> {
public:
    ReactiveProperty(T value = {}) : ReactiveProperty(std::make_shared<State>(std::move(value)), 0) {}
    ReactiveProperty(const ReactiveProperty& other) : ReactiveProperty(other.Value()) {}
    ReactiveProperty& operator=(const ReactiveProperty& other) { return *this = other.Value(); }
    ReactiveProperty& operator=(T value) {
        SetValue(std::move(value));
        return *this;
    }

    const T& Value() const { return _state->value; }
    void SetValue(T value) {
        if (!(value == _state->value)) SetValueAndForceNotify(std::move(value));
    }
    void SetValueAndForceNotify(T value) {
        _state->value = value;
        _state->observers->Next(&value);
    }
    /// The changes only, without the current value.
    Stream<T> Changes() const { return Stream<T>(_state->observers->AsStream()); }

private:
    struct State {
        explicit State(T initial) : value(std::move(initial)) {}
        T value;
        std::shared_ptr<detail::Broadcast> observers = std::make_shared<detail::Broadcast>();
    };

    ReactiveProperty(std::shared_ptr<State> state, int)
        : Stream<T>(detail::RawStream([state](const detail::ObserverPtr& out) {
              state->observers->Add(out);
              const T current = state->value;
              out->Next(&current);
          })),
          _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

/// What reactive lists and maps have in common.
class ReactiveCollection {
public:
    Stream<int> ObserveCountChanged(bool notifyCurrent = false) const {
        return notifyCurrent ? Stream<int>(_count) : _count.Changes();
    }
    Stream<> ObserveReset() const { return _reset; }
    /// Every change of any kind, as it happens.
    Stream<> ObserveAny() const { return _changed; }
    /// At most one signal a frame, at its end, after any change.
    Stream<> ObserveChange(bool notifyCurrent = false) const {
        return (notifyCurrent ? _changed.StartWith() : ObserveAny()).BatchFrame();
    }

protected:
    /// Tells `event`'s subscribers, then those of the count, then those of any change.
    template <class Event, class Items>
    void Announce(const Subject<Event>& stream, const Event& event, const Items& items) {
        stream.OnNext(event);
        _count = static_cast<int>(items.size());
        _changed.OnNext();
    }

    Subject<> _reset;

private:
    ReactiveProperty<int> _count;
    Subject<> _changed;
};

/// A list that tells of its changes. To walk it while it may change, walk a copy of Items().
template <class T>
class ReactiveList : public ReactiveCollection {
public:
    using value_type = T;
    struct Event {
        int Index;
        T Value;
    };

    void Add(T value) { Insert(Count(), std::move(value)); }
    void Insert(int index, T value) {
        index = std::clamp(index, 0, Count());
        _items.insert(_items.begin() + index, value);
        Announce(_added, {index, std::move(value)}, _items);
    }
    void RemoveAt(int index) {
        T value = _items.at(index);
        _items.erase(_items.begin() + index);
        Announce(_removed, {index, std::move(value)}, _items);
    }
    bool Remove(const T& value) {
        const int index = IndexOf(value);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    void Set(int index, T value) {
        _items.at(index) = value;
        Announce(_replaced, {index, std::move(value)}, _items);
    }
    void Move(int from, int to) {
        T value = _items.at(from);
        _items.erase(_items.begin() + from);
        to = std::clamp(to, 0, Count());
        _items.insert(_items.begin() + to, value);
        Announce(_moved, {to, std::move(value)}, _items);
    }
    void Assign(std::vector<T> items) {
        _items = std::move(items);
        Announce(_reset, {}, _items);
    }
    void Clear() { Assign({}); }

    int IndexOf(const T& value) const {
        const auto found = std::find(begin(), end(), value);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }
    bool Contains(const T& value) const { return IndexOf(value) >= 0; }
    const T& operator[](int index) const { return _items.at(index); }
    const std::vector<T>& Items() const { return _items; }
    int Count() const { return static_cast<int>(_items.size()); }
    size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    Stream<Event> ObserveAdd() const { return _added; }
    Stream<Event> ObserveRemove() const { return _removed; }
    Stream<Event> ObserveReplace() const { return _replaced; }
    Stream<Event> ObserveMove() const { return _moved; }

private:
    std::vector<T> _items;
    Subject<Event> _added, _removed, _replaced, _moved;
};

/// An insertion-ordered map that tells of its changes.
template <class K, class V>
class ReactiveMap : public ReactiveCollection {
public:
    using key_type = K;
    using mapped_type = V;
    struct Event {
        K Key;
        V Value;
    };

    /// False, changing nothing, when the key is already there.
    bool Add(K key, V value) {
        if (!_items.Add(key, value)) return false;
        Announce(_added, {std::move(key), std::move(value)}, _items);
        return true;
    }
    /// Adds or replaces.
    void Set(K key, V value) {
        if (Add(key, value)) return;
        *Find(key) = value;
        Announce(_replaced, {std::move(key), std::move(value)}, _items);
    }
    bool Remove(K key) {
        if (!Contains(key)) return false;
        V value = *Find(key);
        _items.Remove(key);
        Announce(_removed, {std::move(key), std::move(value)}, _items);
        return true;
    }
    void Clear() {
        _items.Clear();
        Announce(_reset, {}, _items);
    }

    bool Contains(const K& key) const { return _items.Contains(key); }
    /// Null when absent. A change made through the pointer is not announced.
    V* Find(const K& key) { return _items.Find(key); }
    const V* Find(const K& key) const { return _items.Find(key); }
    V GetOr(const K& key, V fallback = {}) const { return _items.GetOr(key, std::move(fallback)); }
    std::vector<K> Keys() const { return _items.Keys(); }
    const OrderedMap<K, V>& Items() const { return _items; }
    int Count() const { return _items.Count(); }
    size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    Stream<Event> ObserveAdd() const { return _added; }
    Stream<Event> ObserveRemove() const { return _removed; }
    Stream<Event> ObserveReplace() const { return _replaced; }

private:
    OrderedMap<K, V> _items;
    Subject<Event> _added, _removed, _replaced;
};

}  // namespace orvale
