#pragma once

#include "engine/base/JsonMapping.h"

namespace orvale {

namespace JsonUtil {

/// An empty text reads as "{}". Throws JsonError.
template <class T>
T DeserializeObject(std::string_view text) {
    return FromJsonText<T>(text.empty() ? "{}" : text);
}

}  // namespace JsonUtil

/// The JSON form of the save.
namespace PlainJsonUtils {

template <class T>
std::string SerializeObject(const T& value, bool isPretty = false) {
    return ToJsonText(value, isPretty);
}

/// Throws JsonError.
template <class T>
T DeserializeObject(std::string_view text) {
    return FromJsonText<T>(text);
}

}  // namespace PlainJsonUtils
}  // namespace orvale
