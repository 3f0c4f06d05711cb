/*
 * Checks the small time and range helpers: count-down texts, a clamped timer, integer ranges and a
 * once-a-day test. They are called directly, and only the last needs the calendar moved.
 */
#include "engine/base/Calendar.h"
#include "game/friends/FriendTimes.h"
#include "support/Testing.h"

namespace orvale::Friends {
namespace {

TEST(FriendTimesTest, CountDownTextsAlwaysUseTwoDigits) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. A negative time loses its sign, fractions
    // are cut off, and the energy text gains hours from 3600 on.
    const std::pair<std::string, std::string> cases[] = {
        {Timer::GetDisplayString(3725, false), "01:02:05"},
        {Timer::GetDisplayString(-5, false), "00:00:05"},
        {Timer::GetEnergyCountDownString(59.9), "00:59"},
        {Timer::GetEnergyCountDownString(3600), "01:00:00"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);

    Timer timer(10);
    // The time left stays between 0 and the 10 it began with: 12 overshoots to 0, and -20 refills
    // no further than 10.
    timer.Update(12, true);
    EXPECT_EQ(timer.TimeLeft(), 0);
    EXPECT_TRUE(timer.Done());
    timer.Update(-20, true);
    EXPECT_EQ(timer.TimeLeft(), 10);
}

TEST(FriendTimesTest, RangesKeepTheirEnds) {
    // Contains leaves out the upper end; IsContains and Random include it.
    EXPECT_FALSE(RangeI(2, 5).Contains(5));
    EXPECT_TRUE(RangeI(2, 5).IsContains(5));
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(RangeI(3, 3).Random(), 3);
        const int drawn = RangeI(1, 2).Random();
        EXPECT_TRUE(drawn == 1 || drawn == 2);
    }
    EXPECT_EQ(RangeI(4, 4).ToReadableString(), "4");
    EXPECT_EQ(RangeI(4, 6).ToReadableString(), "4-6");
}

TEST(FriendTimesTest, NextDayIsTrueOncePerUtcDay) {
    // Asking also records the day under that key, so the second call is false.
    EXPECT_TRUE(Date::IsNextDay("friends.test.day"));
    EXPECT_FALSE(Date::IsNextDay("friends.test.day"));
    Calendar::Jump(TimeSpan::FromDays(1));
    EXPECT_TRUE(Date::IsNextDay("friends.test.day"));
}

}  // namespace
}  // namespace orvale::Friends
