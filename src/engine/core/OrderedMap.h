/*
 * Keeps the entries in a linked list, in the order they were added, and a sorted index from each
 * key to its place in that list. Lookups go through the index, iteration through the list alone.
 * Adding and removing must update both, and this works because list iterators survive inserts,
 * moves, swaps and the removal of other entries.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace orvale {

/// A map that iterates in insertion order. References to values stay valid until they are removed.
template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;

    OrderedMap() = default;
    // With a repeated key the first entry wins: {1, a}, {1, b} keeps a.
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) Add(key, value);
    }
    // Adds afresh, since a copied index would still point into the other map's list.
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) Add(key, value);
    }
    OrderedMap(OrderedMap&&) = default;
    // Taken by value, so one operator serves copy and move, and a copy that throws leaves this map
    // as it was.
    OrderedMap& operator=(OrderedMap other) {
        _entries.swap(other._entries);
        _index.swap(other._index);
        return *this;
    }

    /// False, changing nothing, when the key is already there.
    bool Add(const K& key, V value) {
        if (Contains(key)) return false;
        _index.emplace(key, _entries.emplace(_entries.end(), key, std::move(value)));
        return true;
    }
    bool Remove(const K& key) {
        const auto found = _index.find(key);
        if (found == _index.end()) return false;
        // Copied out first, because erasing from the index destroys the iterator stored there.
        const auto entry = found->second;
        _index.erase(found);
        _entries.erase(entry);
        return true;
    }
    // The old entries die with the assigned temporary, after this map is already empty.
    void Clear() { *this = {}; }

    bool Contains(const K& key) const { return _index.contains(key); }
    /// Null when absent.
    V* Find(const K& key) {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &found->second->second;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    V GetOr(const K& key, V fallback = {}) const {
        const V* value = Find(key);
        return value ? *value : fallback;
    }
    /// Adds a default value when absent.
    V& operator[](const K& key) {
        if (!Contains(key)) Add(key, V{});
        return *Find(key);
    }
    std::vector<K> Keys() const {
        std::vector<K> keys;
        for (const auto& entry : _entries) keys.push_back(entry.first);
        return keys;
    }

    int Count() const { return static_cast<int>(_entries.size()); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::list<value_type> _entries;
    std::map<K, typename std::list<value_type>::iterator> _index;
};

}  // namespace orvale
