#pragma once

#include "engine/base/Format.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace orvale {

struct Color;

/// Searches, counters and short texts. They take plain and reactive collections alike.
namespace AppCommonUtils {

template <class Range, class T>
bool Contains(const Range& range, const T& item) {
    return std::find(range.begin(), range.end(), item) != range.end();
}

/// -1 when nothing matches.
template <class Range, class Match>
int FindIndex(const Range& range, Match match) {
    const auto found = std::find_if(range.begin(), range.end(), match);
    return found != range.end() ? static_cast<int>(std::distance(range.begin(), found)) : -1;
}

/// A copy of the first match, or a default value such as a null pointer.
template <class Range, class Match>
typename Range::value_type Find(const Range& range, Match match) {
    const auto found = std::find_if(range.begin(), range.end(), match);
    return found != range.end() ? *found : typename Range::value_type();
}

template <class Range, class Match>
auto FindAll(const Range& range, Match match) {
    std::vector<typename Range::value_type> matches;
    std::copy_if(range.begin(), range.end(), std::back_inserter(matches), match);
    return matches;
}

/// False when the list already holds the item.
template <class T>
bool TryAdd(std::vector<T>& list, const std::type_identity_t<T>& item) {
    if (Contains(list, item)) {
        return false;
    }
    list.push_back(item);
    return true;
}

/// Adds to the counter under the key, which starts at 0.
template <class Map>
void TryAddInt(Map& counters, const typename Map::key_type& key, int value) {
    if constexpr (requires { counters[key]; }) {
        counters[key] += value;
    } else {
        counters.Set(key, counters.GetOr(key) + value);
    }
}

/// Adds the entries of source. Stops, logs and gives false at the first key that is already there.
template <class Map>
bool Merge(Map& map, const Map& source) {
    for (const auto& [key, value] : source) {
        if (map.Contains(key)) {
            Log::Error(Format("Dictionary Merge failed, {0} already exists", key));
            return false;
        }
        map.Add(key, value);
    }
    return true;
}

template <class Range>
bool ContainsIndex(const Range& range, int index) {
    return index >= 0 && index < std::distance(range.begin(), range.end());
}

/// The member with that name or number. Throws FormatError.
template <NamedEnum E>
E ToEnumString(std::string_view text) {
    return static_cast<E>(EnumTable::Of<E>().Parse(text));
}

template <NamedEnum E>
std::vector<E> ToEnumList() {
    return EnumValues<E>();
}

/// "999", "12.3k", "1m". Rounds down, so it never shows more than the amount.
std::string ToCostString(int64_t amount);

/// Tables mark an unused key cell with nothing or with "0".
constexpr bool IsAvailableKey(std::string_view key) { return !key.empty() && key != "0"; }

}  // namespace AppCommonUtils

namespace Extensions {

/// An HTML colour, with or without its "#".
Color HexToColor(std::string_view text);

}  // namespace Extensions
}  // namespace orvale
