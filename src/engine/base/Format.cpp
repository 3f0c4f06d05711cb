/*
 * Fills numbered placeholders such as {0,8:N2} with arguments. FormatList copies the plain parts
 * and hands each placeholder to FillPlaceholder, which asks the argument for its text and pads it.
 * A number first becomes decimal text with a point; unless it is wanted in hexadecimal or without
 * a format, LayOut then rounds and groups that text, steered by a layout from a letter format or a
 * pattern. The NumberStyle passed down supplies the separators.
 */
#include "engine/base/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace orvale {
namespace {

constexpr int MaxPrecision = 99;
constexpr int MaxWidth = 1000;

struct NumberLayout {
    size_t minWhole = 1;
    size_t minDecimals = 0;
    size_t maxDecimals = 0;
    bool grouped = false;
};

template <class T>
std::string ShortestDecimal(T value) {
    char buffer[400];
    return {buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed).ptr};
}

void Increment(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, "1");
}

/// Works on the decimal text, so that halves round away from zero as people expect.
std::string LayOut(std::string_view decimal, const NumberLayout& layout, const NumberStyle& style) {
    const bool negative = decimal.starts_with('-');
    const auto parts = Strings::Split(decimal.substr(negative ? 1 : 0), '.');
    std::string decimals = parts.size() > 1 ? parts[1] : "";
    // Only the first dropped digit decides. With two decimals 2.345 drops a 5, so the digits 234
    // become 235 and give 2.35.
    const bool roundUp = decimals.size() > layout.maxDecimals && decimals[layout.maxDecimals] >= '5';
    decimals.resize(layout.maxDecimals, '0');
    std::string digits = parts[0] + decimals;
    if (roundUp) {
        Increment(digits);
    }

    // A carry may have added a digit, so the split is counted from the right: 9.99 at one decimal
    // is 99, then 100, and splits into 10 and 0.
    std::string whole = digits.substr(0, digits.size() - layout.maxDecimals);
    decimals = digits.substr(whole.size());
    // Trailing zeros go, down to minDecimals. When all are zeros the search gives npos, and npos +
    // 1 wraps to 0.
    decimals.resize(std::max(layout.minDecimals, decimals.find_last_not_of('0') + 1));
    // A whole part of zeros is erased entirely and refilled to minWhole, so 0.5 under the pattern
    // #.0 starts with the decimal separator.
    whole.erase(0, whole.find_first_not_of('0'));
    whole.insert(0, layout.minWhole - std::min(layout.minWhole, whole.size()), '0');
    // Works from the right so that positions still to come do not shift: 1234567 takes a separator
    // at 4, then at 1.
    for (size_t at = whole.size(); layout.grouped && at > 3; at -= 3) {
        whole.insert(at - 3, style.group);
    }
    // A negative number that rounds to zero loses its sign: -0.004 at two decimals is 0.00.
    const bool isZero = digits.find_first_not_of('0') == std::string::npos;
    return (negative && !isZero ? "-" : "") + whole + (decimals.empty() ? "" : style.decimal + decimals);
}

std::string LayOutByPattern(std::string_view decimal, std::string_view pattern, const NumberStyle& style) {
    const size_t first = pattern.find_first_of("0#");
    if (first == std::string_view::npos) {
        throw FormatError("unknown number format \"" + std::string(pattern) + "\"");
    }
    const size_t end = pattern.find_last_of("0#") + 1;
    const auto parts = Strings::SplitViews(pattern.substr(first, end - first), '.');
    const std::string_view decimals = parts.size() > 1 ? parts[1] : "";
    // For #,##0.0# this gives at least one whole digit, one to two decimals, and grouping. Text
    // before the first and after the last 0 or # is copied as it stands.
    const NumberLayout layout{static_cast<size_t>(std::ranges::count(parts[0], '0')), decimals.find_last_of('0') + 1,
                              decimals.size(), Strings::Contains(parts[0], ",")};
    return std::string(pattern.substr(0, first)) + LayOut(decimal, layout, style) + std::string(pattern.substr(end));
}

std::string Hexadecimal(uint64_t value, size_t minDigits) {
    char buffer[16];
    const std::string digits(buffer, std::to_chars(buffer, std::end(buffer), value, 16).ptr);
    return std::string(minDigits - std::min(minDigits, digits.size()), '0') + digits;
}

std::string FillPlaceholder(std::string_view placeholder, std::span<const FormatArg> args, const NumberStyle& style) {
    const size_t colon = placeholder.find(':');
    const auto head = Strings::SplitViews(placeholder.substr(0, colon), ',');
    const int index = Strings::ParseInt(head[0]);
    if (index < 0 || static_cast<size_t>(index) >= args.size()) {
        throw FormatError("no argument for {" + std::string(placeholder) + "}");
    }
    const std::string text =
        args[index].Text(colon == std::string_view::npos ? "" : placeholder.substr(colon + 1), style);
    // A positive width pads on the left, a negative one on the right. The clamp keeps a huge width
    // from producing huge padding.
    const int width = head.size() > 1 ? std::clamp(Strings::ParseInt(head[1]), -MaxWidth, MaxWidth) : 0;
    if (width == 0) {
        return text;
    }
    const std::string padding(std::max(0, std::abs(width) - Strings::Utf16Length(text)), ' ');
    return width > 0 ? padding + text : text + padding;
}

}  // namespace

std::string FormatArg::Text(std::string_view specifier, const NumberStyle& style) const {
    switch (_kind) {
        case Kind::Text: return _text;
        case Kind::Span: return TimeSpan::FromTicks(_whole).ToString(specifier);
        case Kind::Date: {
            const DateTime time = DateTime::FromTicks(_whole);
            return specifier.empty() ? time.ToString() : time.ToString(specifier);
        }
        default: return NumberText(specifier, style);
    }
}

std::string FormatArg::NumberText(std::string_view specifier, const NumberStyle& style) const {
    const bool isWhole = _kind == Kind::Int || _kind == Kind::Long;
    // A float is narrowed back first, so that 0.1f gives 0.1 and not the longer digits of its
    // double.
    std::string decimal = isWhole                 ? std::to_string(_whole)
                          : _kind == Kind::Single ? ShortestDecimal(static_cast<float>(_real))
                                                  : ShortestDecimal(_real);
    if (!std::isfinite(_real)) {
        return decimal;
    }
    if (specifier.empty()) {
        const size_t point = decimal.find('.');
        return point == std::string::npos ? decimal : decimal.replace(point, 1, style.decimal);
    }
    const auto given = Strings::TryParseInt(specifier.substr(1));
    // True for a letter with an optional precision, such as N0. The pattern 00 also passes, but
    // its first character is none of the letters below, so it still reaches LayOutByPattern.
    const bool isStandard = specifier.size() == 1 || (given && *given >= 0 && *given <= MaxPrecision);
    const char letter = isStandard ? Strings::ToLower(specifier).front() : '\0';
    if (letter == 'n' || letter == 'f') {
        const size_t decimals = given.value_or(2);
        return LayOut(decimal, {1, decimals, decimals, letter == 'n'}, style);
    }
    if (letter != 'd' && letter != 'x') {
        return LayOutByPattern(decimal, specifier, style);
    }
    if (!isWhole) {
        throw FormatError("the format \"" + std::string(specifier) + "\" needs a whole number");
    }
    const size_t digits = std::max(1, given.value_or(1));
    if (letter == 'd') {
        return LayOut(decimal, {.minWhole = digits}, style);
    }
    // A negative int is cut to 32 bits, so -1 gives ffffffff and not sixteen digits.
    const uint64_t bits = _kind == Kind::Int ? static_cast<uint32_t>(_whole) : static_cast<uint64_t>(_whole);
    const std::string hex = Hexadecimal(bits, digits);
    return specifier.front() == 'X' ? Strings::ToUpper(hex) : hex;
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args, const NumberStyle& style) {
    std::string text;
    for (size_t at; (at = format.find_first_of("{}")) != std::string_view::npos;) {
        text += format.substr(0, at);
        format.remove_prefix(at);
        // Doubled braces are tested before placeholders, so {{0}} yields {0} as plain text.
        if (format.starts_with("{{") || format.starts_with("}}")) {
            text += format.front();
            format.remove_prefix(2);
            continue;
        }
        const size_t close = format.find('}');
        if (close == 0 || close == std::string_view::npos) {
            throw FormatError("unmatched brace in a format text");
        }
        text += FillPlaceholder(format.substr(1, close - 1), args, style);
        format.remove_prefix(close + 1);
    }
    return text.append(format);
}

std::string UsdPrice(double dollars, const NumberStyle& style) {
    // The amount is rounded to two decimals first and then placed where style.usd has its
    // placeholder, so the currency sign may stand on either side.
    const FormatArg amount[] = {FormatArg(ToText(dollars, "F2", style))};
    return FormatList(style.usd, amount);
}

}  // namespace orvale
