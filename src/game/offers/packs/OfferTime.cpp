#include "game/offers/packs/OfferTime.h"

#include "game/foundation/AppUtils.h"

namespace orvale::OfferTime {

TimeSpan Left(DateTime end) {
    const DateTime now = AppUtils::GetGameTime();
    return end > now ? end - now : TimeSpan();
}

std::string Text(TimeSpan left, int extraSecond) {
    const auto minutes = static_cast<int64_t>(left.TotalMinutes());
    const auto seconds = static_cast<int64_t>(left.TotalSeconds()) + extraSecond;
    if (minutes >= 1) return AppUtils::GetTwoDuration_Min(static_cast<float>(minutes));
    return AppUtils::GetDuration_Sec(static_cast<float>(seconds));
}

bool IsOver(TimeSpan left) { return static_cast<int64_t>(left.TotalSeconds()) + 1 <= 1; }

DateTime CurrentSaleEnd(const BaseShopData& entry) {
    const DateTime now = AppUtils::GetGameTime();
    for (size_t i = 0; i < entry.StartDateParse.size() && i < entry.EndDateParse.size(); ++i)
        if (entry.StartDateParse[i] <= now && now <= entry.EndDateParse[i]) return entry.EndDateParse[i];
    return DateTime::MinValue();
}

}  // namespace orvale::OfferTime
