/*
 * Checks how an advertisement extends a point multiplier and how the factor and the time left are
 * written as text. The functions receive their times as arguments, so no player, table or clock is
 * set up.
 */
#include "game/lobby_event/pass/views/LobbyEventMultipleViews.h"
#include "support/Testing.h"

namespace orvale {
namespace {

TEST(LobbyEventMultiple, AnAdAddsItsMinutesFromNowOrFromTheRunningEndUpToTheCap) {
    const DateTime now(2026, 3, 1, 12, 0, 0);
    struct Case {
        DateTime end;
        DateTime expected;
        const char* what;
    };
    // The cap counts from now, not from the old end: with 45 minutes left, 45 + 30 = 75 is cut to
    // 60.
    const Case cases[] = {
        {DateTime(), now.AddMinutes(30), "never run: from now"},
        {now.AddMinutes(-5), now.AddMinutes(30), "run out: from now"},
        {now.AddMinutes(30), now.AddMinutes(60), "the second ad reaches the cap"},
        {now.AddMinutes(20), now.AddMinutes(50), "20 minutes left"},
        {now.AddMinutes(45), now.AddMinutes(60), "an ad that ends during another is capped"},
    };
    for (const Case& c : cases) EXPECT_EQ(ExtendedMultipleEndTime(c.end, now, 30, 60), c.expected) << c.what;
}

TEST(LobbyEventMultiple, TheFactorAndTheCountdownReadAsThePlayerExpects) {
    EXPECT_EQ(LobbyEventMultipleText(2.0f), "x2");
    EXPECT_EQ(LobbyEventMultipleText(2.0004f), "x2");
    EXPECT_EQ(LobbyEventMultipleText(1.5f), "x1.5");
    EXPECT_EQ(LobbyEventMultipleRemainText(TimeSpan::FromSeconds(59 * 60 + 59)), "59:59");
    EXPECT_EQ(LobbyEventMultipleRemainText(TimeSpan::FromHours(1)), "1:00:00");
    // The fraction of a second is dropped: 65.9 seconds reads as 01:05, not 01:06.
    EXPECT_EQ(LobbyEventMultipleRemainText(TimeSpan::FromSeconds(65.9)), "01:05");
}

}  // namespace
}  // namespace orvale
