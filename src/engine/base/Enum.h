#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares an enum class together with its name table:
///
///     ORVALE_ENUM(ChestState, NotOpen = 0, Opening, Opened);
///
/// A value is a decimal literal or an earlier member. Inside a class, use ORVALE_NESTED_ENUM.
#define ORVALE_ENUM(Name, ...)                                                                           \
    enum class Name : int { __VA_ARGS__ };                                                               \
    [[maybe_unused]] constexpr ::orvale::EnumSource SourceOfEnum(Name) { return {#Name, #__VA_ARGS__}; } \
    static_assert(true)

#define ORVALE_NESTED_ENUM(Name, ...)                                                                           \
    enum class Name : int { __VA_ARGS__ };                                                                      \
    [[maybe_unused]] friend constexpr ::orvale::EnumSource SourceOfEnum(Name) { return {#Name, #__VA_ARGS__}; } \
    static_assert(true)

namespace orvale {

struct EnumSource {
    const char* name;
    const char* members;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { SourceOfEnum(value); };

/// The names and values of one enum. Constant once built, so any thread may read it.
class EnumTable {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    explicit EnumTable(EnumSource source);

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable table(SourceOfEnum(E{}));
        return table;
    }

    /// In ascending order of value.
    const std::vector<Member>& Members() const { return _byValue; }
    const Member* Find(int value) const;
    /// The decimal number for a value without a name.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name, bool ignoreCase = false) const;
    /// Reads a name or a number. Throws FormatError.
    int Parse(std::string_view text) const;

private:
    std::string_view _name;
    std::vector<Member> _byValue;
    std::vector<Member> _byName;
};

template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name, bool ignoreCase = false) {
    const auto value = EnumTable::Of<E>().ValueOf(name, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
bool IsEnumMember(E value) {
    return EnumTable::Of<E>().Find(static_cast<int>(value)) != nullptr;
}

/// Every member, in ascending order of value.
template <NamedEnum E>
const std::vector<E>& EnumValues() {
    static const std::vector<E> values = [] {
        std::vector<E> all;
        for (const auto& member : EnumTable::Of<E>().Members()) {
            all.push_back(static_cast<E>(member.value));
        }
        return all;
    }();
    return values;
}

}  // namespace orvale
