#pragma once

#include <any>
#include <optional>
#include <vector>

namespace orvale {

/// What a popup is opened with: values of any type, the main one first.
using ViewArgs = std::vector<std::any>;

/// The argument at `index`, if there is one and it is exactly a T.
template <class T>
std::optional<T> ArgAt(const ViewArgs& args, size_t index = 0) {
    const T* value = index < args.size() ? std::any_cast<T>(&args[index]) : nullptr;
    return value ? std::optional<T>(*value) : std::nullopt;
}

}  // namespace orvale
