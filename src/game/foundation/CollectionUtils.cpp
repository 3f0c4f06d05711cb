#include "game/foundation/CollectionUtils.h"

#include "engine/core/Math.h"
#include "game/foundation/AppUtils.h"

namespace orvale {

std::string AppCommonUtils::ToCostString(int64_t amount) {
    constexpr std::pair<int64_t, const char*> Scales[] = {
        {1'000'000'000, "{0:0.#}b"}, {1'000'000, "{0:0.#}m"}, {1'000, "{0:0.#}k"}};
    for (const auto& [unit, format] : Scales) {
        if (amount >= unit) {
            const int64_t tenths = amount / (unit / 10);
            return Format(format, static_cast<double>(tenths) / 10);
        }
    }
    return Format("{0:n0}", amount);
}

Color Extensions::HexToColor(std::string_view text) {
    return AppUtils::GetColorFromHtmlString((Strings::Contains(text, "#") ? "" : "#") + std::string(text));
}

}  // namespace orvale
