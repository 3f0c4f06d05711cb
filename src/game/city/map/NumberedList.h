#pragma once

#include "engine/scene/Node.h"

#include <map>

namespace orvale {

/// The objects of one kind in an area, by the `number` that the template gives each. Numbers may have gaps.
template <class T>
class NumberedList {
public:
    /// Takes the children of `group`, which may be empty.
    void Collect(const Ref<Node>& group) {
        if (!group) return;
        for (const Ref<Node>& child : group->Children()) {
            if constexpr (std::is_same_v<T, Node>) _items[child->Get("number").AsInt()] = child;
            else _items[child->Get("number").AsInt()] = child->GetComponent<T>();
        }
    }

    /// Empty when no object has that number.
    Ref<T> Find(int number) const {
        const auto found = _items.find(number);
        return found == _items.end() ? nullptr : found->second;
    }
    /// As Find, but a number past the end means the last object.
    Ref<T> Clamped(int number) const { return Find(std::min(number, Count() - 1)); }
    /// One more than the highest number.
    int Count() const { return _items.empty() ? 0 : _items.rbegin()->first + 1; }

    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    std::map<int, Ref<T>> _items;
};

}  // namespace orvale
