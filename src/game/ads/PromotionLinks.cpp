#include "game/ads/PromotionLinks.h"

#include "engine/base/Strings.h"

namespace orvale {

bool PromotionLinks::IsOpenable(std::string_view url) {
    static constexpr std::string_view Schemes[] = {"https://", "http://", "market://", "itms-apps://"};
    const std::string lower = Strings::ToLower(url);
    for (const std::string_view scheme : Schemes) {
        // Something must follow the scheme, and nothing in the address may break it into another command.
        if (lower.starts_with(scheme) && lower.size() > scheme.size() &&
            url.find_first_of(" \t\r\n\"'<>\\") == std::string_view::npos)
            return true;
    }
    return false;
}

}  // namespace orvale
