#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Enum.h"
#include "engine/base/Strings.h"

#include <concepts>
#include <span>

namespace orvale {

/// How a language writes numbers for its readers. The default is the invariant style, in which data, logs and
/// requests are written whatever the language: "1,234.5" and "$0.99".
struct NumberStyle {
    std::string decimal = ".";
    std::string group = ",";
    /// A price in US dollars, the amount as {0}.
    std::string usd = "${0}";
};

/// One argument of Format. It owns its value, so it can be kept and formatted again later.
class FormatArg {
public:
    FormatArg() = default;
    FormatArg(std::string text) : _text(std::move(text)) {}
    FormatArg(std::string_view text) : _text(text) {}
    FormatArg(const char* text) : _text(text) {}
    FormatArg(const std::exception& error) : _text(error.what()) {}
    FormatArg(char letter) : _text(1, letter) {}
    FormatArg(std::same_as<bool> auto flag) : _text(flag ? "True" : "False") {}
    FormatArg(float number) : _kind(Kind::Single), _real(number) {}
    FormatArg(double number) : _kind(Kind::Double), _real(number) {}
    FormatArg(DateTime time) : _kind(Kind::Date), _whole(time.Ticks()) {}
    FormatArg(TimeSpan span) : _kind(Kind::Span), _whole(span.Ticks()) {}

    template <std::integral T>
        requires(!std::same_as<T, bool>)
    FormatArg(T number) : _kind(sizeof(T) > 4 ? Kind::Long : Kind::Int), _whole(static_cast<int64_t>(number)) {}

    template <class E>
        requires std::is_enum_v<E>
    FormatArg(E value) {
        if constexpr (NamedEnum<E>) {
            _text = EnumName(value);
        } else {
            _text = std::to_string(static_cast<int>(value));
        }
    }

    template <class T>
        requires requires(const T& value) { value.ToString(); }
    FormatArg(const T& value) : _text(value.ToString()) {}

    /// Numbers know D, N, F and X with an optional precision, and patterns such as 0.# or #,##0.
    /// Dates and spans take their own patterns.
    std::string Text(std::string_view specifier = {}, const NumberStyle& style = {}) const;

private:
    enum class Kind { Text, Int, Long, Single, Double, Date, Span };

    std::string NumberText(std::string_view specifier, const NumberStyle& style) const;

    Kind _kind = Kind::Text;
    int64_t _whole = 0;
    double _real = 0;
    std::string _text;
};

using FormatArgs = std::vector<FormatArg>;

/// Fills "{index[,width][:specifier]}" placeholders; "{{" and "}}" are braces. Throws FormatError.
/// Numbers are written in the style given, the invariant one by default.
std::string FormatList(std::string_view format, std::span<const FormatArg> args, const NumberStyle& style = {});

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg()};
    return FormatList(format, {list, sizeof...(Args)});
}

/// ToText(1234, "n0") is "1,234".
inline std::string ToText(const FormatArg& value, std::string_view specifier = {}, const NumberStyle& style = {}) {
    return value.Text(specifier, style);
}

/// A price in dollars with its cents: "$0.99", or "0,99 US$" in a style that writes it so.
std::string UsdPrice(double dollars, const NumberStyle& style = {});

}  // namespace orvale
