/*
 * Prices the rest of a timer by the share of time that is left; the overload with dates only turns
 * them into seconds.
 */
#include "game/economy/CalcFund.h"

#include <algorithm>
#include <cmath>

namespace orvale {

int CalcFund::CalcJewelProgressTime(int price, double elapsedSeconds, double totalSeconds) {
    if (totalSeconds <= 0) return 1;
    const double shareLeft = std::clamp((totalSeconds - elapsedSeconds) / totalSeconds, 0.0, 1.0);
    // Price 10 with 25 of 100 seconds gone: 0.75 * 10 = 7.5, rounded up to 8.
    return std::max(static_cast<int>(std::ceil(shareLeft * price)), 1);
}

int CalcFund::CalcJewelProgressTime(int price, DateTime start, DateTime end, DateTime now) {
    return CalcJewelProgressTime(price, (now - start).TotalSeconds(), (end - start).TotalSeconds());
}

}  // namespace orvale
