#pragma once

#include "engine/base/Enum.h"

/// Enum values as the name texts that key tables, saves and assets.
namespace orvale::EnumTool {

template <NamedEnum E>
const std::vector<E>& AllValues() {
    return EnumValues<E>();
}

template <NamedEnum E>
std::string ToEnumString(E value) {
    return EnumName(value);
}

/// Names only; never throws.
template <NamedEnum E>
std::optional<E> Parse(std::string_view name, bool ignoreCase = false) {
    return EnumFromName<E>(name, ignoreCase);
}

}  // namespace orvale::EnumTool
