/*
 * Checks the text and time helpers: number and date formatting, enum names, UTF-8 handling, a
 * scoped flag, and the calendar behind DateTime. The calendar tests run on a virtual clock that
 * the fixture sets anew for each test and that Jump moves. Local readings must not run backwards
 * when the device's clock is set back, up to a longest hold, while UTC readings follow the device
 * at once; a good part of the tests walks along that border.
 */
#include "engine/base/Calendar.h"
#include "engine/base/FlagWhile.h"
#include "engine/base/Format.h"

#include <gtest/gtest.h>

namespace orvale {
namespace {

// Pear follows -1 and so is 0, Quince is 11, and Default is a second name for 0, for which
// EnumName gives the name declared first.
ORVALE_ENUM(Fruit, Apple = -1, Pear, Plüm = 10, Quince, Default = Pear);

TEST(Format, FillsPlaceholders) {
    // The sign is not counted as a digit (D2 of -5 is -05), halves round away from zero (12.25 is
    // 12.3), rounding may add a group (999.95 is 1,000.0), and -0.04 loses its minus along with
    // its digits. A float prints by its own precision, 0.1 and not 0.10000000149, and an enum
    // value without a name prints as its number.
    const std::pair<std::string, std::string> cases[] = {
        {Format("{1}-{0} {{x}}", "a", 2), "2-a {x}"},
        {Format("{0:D2} {1:D2} {2:00}", 5, -5, 7), "05 -05 07"},
        {Format("{0:n0} {1:N1} {2:n0}", -1234567, 999.95, 999), "-1,234,567 1,000.0 999"},
        {Format("{0:0.#} {1:0.#} {2:0.#}k", 12.25, 3.0f, -0.04), "12.3 3 0k"},
        {Format("{0:F2} {1} {2}", 0.005, 0.1f, 2.0), "0.01 0.1 2"},
        {Format("{0:x8} {1:X}", -2, 255), "fffffffe FF"},
        {Format("[{0,3}][{0,-3}]", 1), "[  1][1  ]"},
        {Format("{0} {1} {2}", true, Fruit::Plüm, Fruit{7}), "True Plüm 7"},
        {Format("{0:mm:ss} {1:MMdd}", TimeSpan(1, 2, 3), DateTime(2026, 3, 1)), "02:03 0301"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

TEST(Format, WritesNumbersInTheStyleGivenAndOnlyThere) {
    const NumberStyle comma{",", ".", "{0} US$"};
    const FormatArg args[] = {1234.5, 0.3f, 1234567, 12.25, 7, "3.5"};
    EXPECT_EQ(FormatList("{0:N1} {1}% {2:n0} {3:0.#}k {4:D2} {5}", args, comma), "1.234,5 0,3% 1.234.567 12,3k 07 3.5")
        << "marks only in numbers, not in texts passed in";
    EXPECT_EQ(FormatList("{0:N1} {1}% {2:n0} {3:0.#}k {4:D2} {5}", args), "1,234.5 0.3% 1,234,567 12.3k 07 3.5");
    // Prices keep two decimals and take no group marks: 1999.999 rounds to 2000,00, not 2.000,00.
    const std::pair<std::string, std::string> prices[] = {
        {UsdPrice(0.99), "$0.99"},
        {UsdPrice(4.5), "$4.50"},
        {UsdPrice(0.99, comma), "0,99 US$"},
        {UsdPrice(1999.999, comma), "2000,00 US$"},
    };
    for (const auto& [actual, expected] : prices) EXPECT_EQ(actual, expected);
}

TEST(Format, RejectsBadFormats) {
    // A single double is passed, so {1} has no argument, and D2 is refused because it is for
    // integers.
    for (const char* format : {"{1}", "{0", "0}", "{}", "{a}", "{-1}", "{0:q}", "{0:D2}"}) {
        EXPECT_THROW(Format(format, 1.5), FormatError) << format;
    }
}

TEST(FlagWhile, NestedScopesGiveBackWhatTheFlagHeldBeforeEach) {
    bool flag = false;
    {
        const FlagWhile outer(flag);
        EXPECT_TRUE(flag);
        {
            // The guards end in reverse order: again puts back false, then inner puts back the
            // true it found.
            const FlagWhile inner(flag, false);
            EXPECT_FALSE(flag);
            const FlagWhile again(flag);
            EXPECT_TRUE(flag);
        }
        EXPECT_TRUE(flag) << "the inner scopes end with the outer one's value";
    }
    EXPECT_FALSE(flag);
}

TEST(Enum, TableFollowsTheDeclaration) {
    EXPECT_EQ(EnumName(Fruit::Quince), "Quince");
    EXPECT_EQ(EnumName(Fruit::Default), "Pear");
    EXPECT_EQ(EnumFromName<Fruit>("Apple"), Fruit::Apple);
    EXPECT_EQ(EnumFromName<Fruit>("apple"), std::nullopt);
    EXPECT_EQ(EnumFromName<Fruit>("apple", true), Fruit::Apple);
    EXPECT_EQ(EnumValues<Fruit>().back(), Fruit::Quince);
}

TEST(Strings, KeepCharactersWhole) {
    // The € takes bytes 1 to 3. The first range cuts it after two of them and the second starts
    // inside it; both drop it rather than leave a broken character.
    EXPECT_EQ(Strings::ByteRange("a€b", 0, 3), "a");
    EXPECT_EQ(Strings::ByteRange("a€b", 2, 99), "b");
    EXPECT_EQ(Strings::Utf16Length("aü😀"), 4);
    EXPECT_EQ(Strings::FromCodePoints(Strings::ToCodePoints("ü😀\xE2\x82")), "ü😀\uFFFD");
    EXPECT_EQ(Strings::UrlDecode(Strings::UrlEncode("a b/ü%")), "a b/ü%");
}

struct VirtualCalendar : testing::Test {
    // Local noon at 3:30 behind UTC, so UTC reads 15:30.
    VirtualCalendar() { Calendar::UseVirtual(DateTime(2026, 3, 1, 12), TimeSpan(-3, -30, 0)); }
};

TEST_F(VirtualCalendar, ReadingsNeverRepeatAndFollowJumps) {
    const DateTime first = DateTime::Now();
    EXPECT_EQ(first, DateTime(2026, 3, 1, 12));
    EXPECT_GT(DateTime::Now(), first);
    Calendar::Jump(TimeSpan::FromDays(-1));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 2, 28, 15, 30));
}

TEST_F(VirtualCalendar, APeekGivesTheTimeWithoutMovingTheReadingsThatFollow) {
    const DateTime first = DateTime::Now();
    EXPECT_EQ(Calendar::PeekLocalNow(), first);
    EXPECT_EQ(Calendar::PeekLocalNow(), first);
    const DateTime second = DateTime::Now();
    EXPECT_EQ(second, first.AddTicks(1)) << "as without the peeks";
    // Held ahead of the device, as a reading would be.
    Calendar::HoldAtLeast(second.AddHours(5));
    EXPECT_NEAR((Calendar::PeekLocalNow() - second).TotalHours(), 5, 0.001);
}

TEST_F(VirtualCalendar, LocalTimeGoesOnFromWhereItWasWhenTheClockIsSetBackAndFollowsItWhenPutRight) {
    // Local time holds at 2:30 and then runs on to 3:00, while the device's own time goes back by
    // the step: with one hour, 2:30 - 1:00 + 0:30 = 2:00.
    for (const TimeSpan step : {TimeSpan::FromHours(1), TimeSpan::FromDays(1)}) {
        SCOPED_TRACE(step.TotalHours());
        Calendar::UseVirtual(DateTime(2026, 10, 25, 2, 30));
        const DateTime reached = DateTime::Now();
        Calendar::Jump(-step);
        EXPECT_GT(DateTime::Now(), reached);
        EXPECT_LT(DateTime::Now() - reached, TimeSpan::FromSeconds(1));
        Calendar::Jump(TimeSpan::FromMinutes(30));
        EXPECT_NEAR((DateTime::Now() - reached).TotalMinutes(), 30, 0.01) << "and runs on at the device's pace";
        EXPECT_NEAR((DateTime(2026, 10, 25, 3, 0) - step - DateTime::UtcNow()).TotalSeconds(), 0, 0.01)
            << "the device's own time is not held";
    }

    // Steps that come to more than the longest hold put the device's clock right.
    Calendar::UseVirtual(DateTime(2026, 10, 25, 2, 30));
    // The gap to be held adds up: 1 + 1.5 days is too much, so local time follows the device back
    // to 22 October, 14:30.
    Calendar::Jump(-TimeSpan::FromDays(1));
    Calendar::Jump(-TimeSpan::FromDays(1.5));
    EXPECT_EQ(DateTime::Now().Date(), DateTime(2026, 10, 22));
}

TEST_F(VirtualCalendar, LocalTimeIsHeldAtASavesTimeThatTheDeviceHasNotReached) {
    const DateTime start = DateTime::Now();
    Calendar::HoldAtLeast(start.AddHours(5));
    EXPECT_NEAR((DateTime::Now() - start).TotalHours(), 5, 0.001);
    Calendar::HoldAtLeast(start);
    EXPECT_NEAR((DateTime::Now() - start).TotalHours(), 5, 0.001) << "a time already passed changes nothing";

    // Starting the virtual clock again drops the hold set above.
    Calendar::UseVirtual(start);
    Calendar::HoldAtLeast(start + Calendar::LongestHold + TimeSpan::FromMinutes(1));
    EXPECT_LT(DateTime::Now() - start, TimeSpan::FromSeconds(1)) << "beyond the longest hold the device is right";
}

TEST_F(VirtualCalendar, IsoTextKeepsTheKindAndConvertsOffsets) {
    // With the fixture's offset, 02:00+09:00 is 17:00 UTC the day before and so 13:30-03:30.
    // Digits past the seventh are cut, not rounded (.123456789 ends in 567), and trailing zeros
    // go.
    const std::pair<const char*, const char*> cases[] = {
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
        {"2024-02-29 23:59:50.1230", "2024-02-29T23:59:50.123"},
        {"2026-03-01T10:00:00.123456789Z", "2026-03-01T10:00:00.1234567Z"},
        {"2026-03-01T02:00:00+09:00", "2026-02-28T13:30:00-03:30"},
        {"9999-12-31T23:59:59.9999999", "9999-12-31T23:59:59.9999999"},
        {"0987-07-04T05:06:10.0500Z", "0987-07-04T05:06:10.05Z"},
        {"2026-03-01T00:00:10.0000001", "2026-03-01T00:00:10.0000001"},
    };
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(DateTime::Parse(text).ToIso8601(), written);
    }
    for (const char* text : {"", "2026-02-30", "2026-03-01T25:00:00", "2026-03-01T10:00:00+9", "2026-03-01x"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
}

TEST(DateTime, KnowsTheCalendar) {
    EXPECT_EQ(DateTime(1970, 1, 1), DateTime::UnixEpoch());
    EXPECT_EQ(DateTime(2026, 3, 1).DayOfWeek(), DayOfWeek::Sunday);
    // There is no 31 February, so the month's last day is taken, the 29th in a leap year.
    EXPECT_EQ(DateTime(2024, 1, 31, 8).AddMonths(1), DateTime(2024, 2, 29, 8));
    EXPECT_FALSE(DateTime().AddDays(-1).IsSet());
    EXPECT_EQ(TimeSpan::Parse("-1.02:03:04.5").ToString(), "-1.02:03:04.5000000");
}

}  // namespace
}  // namespace orvale
