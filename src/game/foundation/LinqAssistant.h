#pragma once

#include "engine/base/Random.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace orvale {

namespace LinqAssistant {

/// One element by chance; a default value when there is none.
template <class Range>
auto Random(const Range& source) {
    using Item = std::remove_cvref_t<decltype(*source.begin())>;
    const auto count = static_cast<int>(std::distance(source.begin(), source.end()));
    return count > 0 ? *std::next(source.begin(), orvale::Random::Shared().Range(0, count)) : Item();
}

/// Swaps two random elements, once for each element.
template <class T>
void Shuffle(std::vector<T>& list) {
    const auto count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
        const int a = orvale::Random::Shared().Range(0, count);
        const int b = orvale::Random::Shared().Range(0, count);
        std::swap(list[a], list[b]);
    }
}

/// Maps each element to a pointer or handle and drops the empty ones.
template <class Range, class Selector>
auto SelectWhereNotNull(const Range& source, Selector selector) {
    std::vector<decltype(selector(*source.begin()))> results;
    for (const auto& item : source) {
        if (auto result = selector(item)) {
            results.push_back(std::move(result));
        }
    }
    return results;
}

}  // namespace LinqAssistant

/// Checks that a list of handles holds no dead one.
namespace GameValidor {

template <class Range>
bool Valid(const Range& handles) {
    return std::all_of(handles.begin(), handles.end(), [](const auto& handle) { return static_cast<bool>(handle); });
}

template <class Range>
bool ValidCount(const Range& handles, int count) {
    return std::distance(handles.begin(), handles.end()) == count && Valid(handles);
}

}  // namespace GameValidor
}  // namespace orvale
