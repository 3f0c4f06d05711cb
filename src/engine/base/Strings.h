#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvale {

/// A text that does not have the form its reader expects.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Helpers for UTF-8 text. Case rules cover ASCII only, so they never depend on the locale.
namespace Strings {

std::string_view Trim(std::string_view text);
bool IsBlank(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty parts: "a;;b" has three, and the empty text has one.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string_view> SplitViews(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseLong(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
/// Throws FormatError.
int ParseInt(std::string_view text);

/// Malformed bytes decode to U+FFFD.
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);
std::u16string ToUtf16(std::string_view text);
int Utf16Length(std::string_view text);
/// Unicode's general categories Cn (no character there yet) and Co (private use).
bool IsUnassigned(char32_t codePoint);
bool IsPrivateUse(char32_t codePoint);

/// The whole characters that lie within a byte range.
std::string_view ByteRange(std::string_view text, size_t start, size_t length);

/// Percent-encodes everything but unreserved URL characters.
std::string UrlEncode(std::string_view text);
std::string UrlDecode(std::string_view text);

}  // namespace Strings
}  // namespace orvale
