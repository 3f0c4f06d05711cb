/*
 * Writes amounts in short form and reads colours, leaving number style and parsing to AppUtils.
 */
#include "game/foundation/CollectionUtils.h"

#include "engine/core/Math.h"
#include "game/foundation/AppUtils.h"

namespace orvale {

std::string AppCommonUtils::ToCostString(int64_t amount) {
    constexpr std::pair<int64_t, const char*> Scales[] = {{1'000'000'000, "b"}, {1'000'000, "m"}, {1'000, "k"}};
    for (const auto& [unit, suffix] : Scales) {
        if (amount >= unit) {
            // Whole division cuts before the number is formatted: 12,345 / 100 = 123 shows as
            // 12.3k, and 999,999 stays at 999.9k.
            const int64_t tenths = amount / (unit / 10);
            return AppUtils::LocNumber(static_cast<double>(tenths) / 10, "0.#") + suffix;
        }
    }
    return AppUtils::LocNumber(amount, "n0");
}

Color Extensions::HexToColor(std::string_view text) {
    return AppUtils::GetColorFromHtmlString((Strings::Contains(text, "#") ? "" : "#") + std::string(text));
}

}  // namespace orvale
