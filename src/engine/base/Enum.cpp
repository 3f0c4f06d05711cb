/*
 * Splits the text of an enum's declaration once, in the constructor, into one list sorted by value
 * and one sorted by name. Lookups then use binary search, except the one that ignores case, which
 * scans. A lookup that misses gives null, nothing or the number as text; Parse alone throws.
 */
#include "engine/base/Enum.h"

#include "engine/base/Strings.h"

#include <algorithm>

namespace orvale {

EnumTable::EnumTable(EnumSource source) : _name(source.name) {
    int next = 0;
    for (const std::string_view declaration : Strings::SplitViews(source.members, ',')) {
        const size_t equals = declaration.find('=');
        const std::string_view name = Strings::Trim(declaration.substr(0, equals));
        if (equals != std::string_view::npos) {
            const std::string_view value = Strings::Trim(declaration.substr(equals + 1));
            const auto number = Strings::TryParseInt(value);
            // Neither list is sorted yet and _byName is still empty, so an earlier member is found
            // by the scan that ignores case. A name that was not declared before makes value()
            // throw.
            next = number ? *number : ValueOf(value, true).value();
        }
        // A comma after the last member leaves a blank entry, which is skipped. For "A = 5, B", A
        // gets 5 and B gets 6.
        if (!name.empty()) {
            _byValue.push_back({name, next++});
        }
    }
    _byName = _byValue;
    // Names point into the declaration, so of two with one value the first declared comes first.
    std::ranges::sort(_byValue, {}, [](const Member& member) { return std::pair(member.value, member.name.data()); });
    std::ranges::sort(_byName, {}, &Member::name);
}

const EnumTable::Member* EnumTable::Find(int value) const {
    const auto found = std::ranges::lower_bound(_byValue, value, {}, &Member::value);
    return found != _byValue.end() && found->value == value ? &*found : nullptr;
}

std::string EnumTable::NameOf(int value) const {
    const Member* member = Find(value);
    return member ? std::string(member->name) : std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name, bool ignoreCase) const {
    if (ignoreCase) {
        const auto found = std::ranges::find_if(
            _byValue, [&](const Member& member) { return Strings::EqualsIgnoreCase(member.name, name); });
        return found != _byValue.end() ? std::optional(found->value) : std::nullopt;
    }
    const auto found = std::ranges::lower_bound(_byName, name, {}, &Member::name);
    return found != _byName.end() && found->name == name ? std::optional(found->value) : std::nullopt;
}

int EnumTable::Parse(std::string_view text) const {
    if (const auto value = ValueOf(Strings::Trim(text))) {
        return *value;
    }
    // A number is taken as it is, even when no member has that value.
    if (const auto number = Strings::TryParseInt(text)) {
        return *number;
    }
    throw FormatError("\"" + std::string(text) + "\" is not a member of " + std::string(_name));
}

}  // namespace orvale
