/*
 * Trims, searches, splits, parses and re-encodes text, byte by byte except where whole characters
 * matter. Number parsing runs through ParseWhole, and decoding through TakeCodePoint, which the
 * UTF-16 functions reach by way of ToCodePoints. The functions share no mutable state. Those that
 * return views point into the caller's text, which must outlive the result.
 */
#include "engine/base/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace orvale::Strings {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;
constexpr char32_t LastCodePoint = 0x10FFFF;

char LowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus, so one plus is dropped first. "+-5" keeps its plus and
    // therefore fails instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Leftover characters fail the parse, so "12px" gives nothing rather than 12. An empty text
    // and a number outside T's range fail too.
    if (result.ec != std::errc() || result.ptr != end) {
        return std::nullopt;
    }
    return value;
}

// Removes one character from the front of the text, which must not be empty. At least one byte
// goes on every call, so a loop that runs until the text is empty ends.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only start overlong forms, and
    // leads above 0xF4 would pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) {
        return ReplacementCharacter;
    }
    const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // The mask keeps the lead's own share of the bits. For the euro sign, E2 82 AC, two bytes
    // follow, the mask is 0x0F, and the value grows from 0x2 over 0x82 to 0x20AC.
    char32_t value = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The byte that breaks the sequence stays in the text and starts the next character, so a
        // cut-off sequence does not swallow the letter behind it.
        if (text.empty() || !IsContinuationByte(text.front())) {
            return ReplacementCharacter;
        }
        value = value << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool isSurrogate = value >= 0xD800 && value <= 0xDFFF;
    return value <= LastCodePoint && !isSurrogate ? value : ReplacementCharacter;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    // A character that is not blank exists by now, so the search from the end cannot fail.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool IsBlank(std::string_view text) { return Trim(text).empty(); }

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerCase, LowerCase);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), LowerCase);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), UpperCase);
    return result;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty part would match at once without end, so it replaces nothing. Each search starts
    // behind the last match and never sees inserted text: replacing "aa" by "b" in "aaa" gives
    // "ba".
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string_view> SplitViews(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t at; (at = text.find(separator)) != std::string_view::npos;) {
        parts.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // What follows the last separator is a part even when empty, so "a;" gives "a" and "".
    parts.push_back(text);
    return parts;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    const auto views = SplitViews(text, separator);
    return std::vector<std::string>(views.begin(), views.end());
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string result;
    for (size_t i = 0; i < parts.size(); ++i) {
        result.append(i > 0 ? separator : "").append(parts[i]);
    }
    return result;
}

std::optional<int> TryParseInt(std::string_view text) { return ParseWhole<int>(text); }

std::optional<int64_t> TryParseLong(std::string_view text) { return ParseWhole<int64_t>(text); }

std::optional<double> TryParseDouble(std::string_view text) {
    const auto value = ParseWhole<double>(text);
    // from_chars also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

int ParseInt(std::string_view text) {
    if (const auto value = TryParseInt(text)) {
        return *value;
    }
    throw FormatError("\"" + std::string(text) + "\" is not a whole number");
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string result;
    while (!text.empty()) {
        result += TakeCodePoint(text);
    }
    return result;
}

std::string FromCodePoints(std::u32string_view codePoints) {
    constexpr unsigned LeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string result;
    for (const char32_t c : codePoints) {
        // The number of following bytes also picks the lead mark. U+00E9 has one, so its bytes are
        // 0xC0 | 0x03 and 0x80 | 0x29, that is C3 A9.
        const int following = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
        result += static_cast<char>(LeadMarks[following] | c >> (6 * following));
        for (int i = following - 1; i >= 0; --i) {
            result += static_cast<char>(0x80 | (c >> (6 * i) & 0x3F));
        }
    }
    return result;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string result;
    for (const char32_t c : ToCodePoints(text)) {
        if (c < 0x10000) {
            result += static_cast<char16_t>(c);
        } else {
            result += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            // 0x10000 has no bits among the low ten, so it need not be subtracted here. U+1F600
            // becomes D83D DE00.
            result += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        }
    }
    return result;
}

int Utf16Length(std::string_view text) { return static_cast<int>(ToUtf16(text).size()); }

std::string_view ByteRange(std::string_view text, size_t start, size_t length) {
    start = std::min(start, text.size());
    // The length is bounded by what is left, since start + length could wrap around for a huge
    // length.
    size_t end = start + std::min(length, text.size() - start);
    // A character cut by either edge is left out whole. In the bytes 61 C3 A9 62, start 2 with
    // length 2 gives only 62, and start 0 with length 2 gives only 61.
    while (start < end && IsContinuationByte(text[start])) {
        ++start;
    }
    while (end > start && end < text.size() && IsContinuationByte(text[end])) {
        --end;
    }
    return text.substr(start, end - start);
}

std::string UrlEncode(std::string_view text) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string result;
    for (const char c : text) {
        // The case helpers change ASCII letters only, so the bytes of other letters do not count
        // as letters here and are encoded, C3 A9 as "%C3%A9".
        const bool letter = LowerCase(c) != UpperCase(c);
        if (letter || (c >= '0' && c <= '9') || Contains("-._~", {&c, 1})) {
            result += c;
        } else {
            // Where char is signed, a byte from 0x80 up would otherwise give a negative index.
            const auto byte = static_cast<unsigned char>(c);
            result += {'%', digits[byte >> 4], digits[byte & 0xF]};
        }
    }
    return result;
}

std::string UrlDecode(std::string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // Both characters after the sign must exist and be hexadecimal digits; otherwise the sign
        // is copied as it stands, as in "%4G" or "100%". A plus is not turned into a space.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            result += static_cast<char>(byte);
            i += 2;
        } else {
            result += text[i];
        }
    }
    return result;
}

}  // namespace orvale::Strings
