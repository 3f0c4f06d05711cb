#pragma once

#include "engine/base/Json.h"
#include "engine/base/Random.h"

namespace orvale {

/// Replaces one value, at any depth, with one of another shape or an extreme one. Damage to the bytes of a JSON text
/// seldom gets past the parser; this always does.
inline Json WithOneValueSpoilt(const Json& json, Random& dice) {
    static const Json oddities = Json::Parse(R"([null, true, 0, -1, 2147483647, -2147483648, 9223372036854775807,
        -9223372036854775808, 1e308, 0.5, "", "x", "NaN", "0001-01-01T00:00:00+14:00", "9999-12-31T23:59:59.9999999-14:00",
        "9999-12-31T23:59:59", "10675199.02:48:05", [], [null], [[]], [{}], {}, {"": null}, {"1": null}, {"1": {}}])");
    const auto pick = [&](size_t count) { return dice.NextBits() % count; };

    const size_t children = json.IsObject() ? json.Members().size() : json.IsArray() ? json.Items().size() : 0;
    if (children == 0 || pick(8) == 0) return oddities.Items()[pick(oddities.Items().size())];
    const size_t chosen = pick(children);
    if (json.IsObject()) {
        const auto& [name, value] = json.Members()[chosen];
        return Json(json).Set(name, WithOneValueSpoilt(value, dice));
    }
    Json array = Json::Array();
    for (size_t i = 0; i < children; ++i)
        array.Push(i == chosen ? WithOneValueSpoilt(json.Items()[i], dice) : json.Items()[i]);
    return array;
}

/// The same for an input whose last line is JSON. Nothing for any other.
inline std::optional<std::string> WithLastLineSpoilt(std::string_view input, Random& dice) {
    const size_t start = input.rfind('\n') + 1;
    const auto json = Json::TryParse(input.substr(start));
    if (!json) return std::nullopt;
    return std::string(input.substr(0, start)) + WithOneValueSpoilt(*json, dice).Dump();
}

}  // namespace orvale
