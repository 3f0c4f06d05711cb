/*
 * Turns an offer's end into time left, text and a countdown, all by the game clock.
 */
#include "game/offers/packs/OfferTime.h"

#include "engine/core/Lifetime.h"
#include "engine/ui/Label.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"

namespace orvale::OfferTime {

TimeSpan Left(DateTime end) {
    const DateTime now = AppUtils::GetGameTime();
    return end > now ? end - now : TimeSpan();
}

std::string Text(TimeSpan left, int extraSecond) {
    const auto minutes = static_cast<int64_t>(left.TotalMinutes());
    const auto seconds = static_cast<int64_t>(left.TotalSeconds()) + extraSecond;
    // Decided without the extra second: 59.5 seconds left reads as 60 seconds, not as one minute.
    if (minutes >= 1) return AppUtils::GetTwoDuration_Min(static_cast<float>(minutes));
    return AppUtils::GetDuration_Sec(static_cast<float>(seconds));
}

// True below one whole second: 0.9 left is over, 1.2 is not.
bool IsOver(TimeSpan left) { return static_cast<int64_t>(left.TotalSeconds()) + 1 <= 1; }

bool ShowLeft(const Ref<Label>& text, DateTime end) {
    const TimeSpan left = Left(end);
    AppUtils::LocSetFont(text, Text(left));
    return IsOver(left);
}

void CountDown(Lifetime& timer, const Ref<Label>& text, DateTime end, const std::function<void()>& over) {
    timer.Clear();
    if (end <= AppUtils::GetGameTime()) return over();
    // Captured by value, because the timer runs it after this call has returned.
    const auto write = [text, end, over] {
        if (ShowLeft(text, end)) over();
    };
    write();
    const auto seconds = static_cast<int>(Left(end).TotalSeconds());
    // Whole seconds are cut off, hence one more: 5.4 left counts from 6.
    AppUtils::createCountDownObservable(seconds + 1).Subscribe(timer, write);
}

DateTime CurrentSaleEnd(const BaseShopData& entry) {
    const DateTime now = AppUtils::GetGameTime();
    for (size_t i = 0; i < entry.StartDateParse.size() && i < entry.EndDateParse.size(); ++i)
        if (entry.StartDateParse[i] <= now && now <= entry.EndDateParse[i]) return entry.EndDateParse[i];
    return DateTime::MinValue();
}

}  // namespace orvale::OfferTime
