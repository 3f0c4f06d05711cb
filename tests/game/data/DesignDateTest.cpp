/*
 * Compares DesignDate with an exact yyyyMMdd parse of the same figures: where the parse succeeds
 * both must agree, and where it fails DesignDate must throw.
 */
#include "game/data/DesignDate.h"

#include <gtest/gtest.h>

namespace orvale {
namespace {

TEST(DesignDate, ADayReadsAsItsFiguresWouldAndAnythingElseThrows) {
    struct Case {
        int date;
        const char* what;
    };
    const Case cases[] = {
        {20261031, "a day"},
        {20240229, "a leap day"},
        {10000101, "the first with eight figures"},
        {99991231, "the last day"},
        {20230229, "no leap day"},
        {20261301, "no thirteenth month"},
        {20261000, "no day nought"},
        {20260431, "no 31 April"},
        {2026103, "seven figures"},
        {123456789, "nine figures"},
        {0, "nought"},
        {-20261031, "below nought"},
        {99999999, "no month 99"},
    };
    for (const Case& c : cases) {
        const std::optional<DateTime> read = DateTime::TryParseExact(std::to_string(c.date), "yyyyMMdd");
        if (read) {
            EXPECT_EQ(DesignDate::Start(c.date), *read) << c.what;
            EXPECT_EQ(DesignDate::Start(c.date).Kind(), read->Kind()) << c.what;
            // A day ends on its last second: 20261031 gives 1 November 00:00 less one second, 31
            // October 23:59:59.
            EXPECT_EQ(DesignDate::End(c.date), read->AddDays(1).AddSeconds(-1)) << c.what;
        } else {
            EXPECT_THROW(DesignDate::Start(c.date), FormatError) << c.what;
        }
    }
    // The loop trusts the parser to sort the cases, so these two pin one accepted and one refused
    // date without it.
    EXPECT_EQ(DesignDate::Start(20261031), DateTime(2026, 10, 31));
    EXPECT_THROW(DesignDate::Start(20230229), FormatError);
}

}  // namespace
}  // namespace orvale
