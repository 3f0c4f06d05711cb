#include "engine/base/Design.h"
#include "game/foundation/TimeUtil.h"
#include "game/season/LobbyEventPassStepData.h"
#include "game/season/PeriodicalEventDesign.h"
#include "game/shop/DataShop.h"
#include "support/Testing.h"

namespace orvale {
namespace {

// The shipped calendar of the botanical garden, as docs/calendar.md lays it out.

DateTime Day(int date) { return TimeUtil::ParseIntToDateTime(date); }

const PeriodicalEventDesign* SeasonOn(DateTime day) {
    for (const PeriodicalEventDesign& row : Design::All<PeriodicalEventDesign>())
        if (Day(row.StartDate) <= day && day <= Day(row.EndDate)) return &row;
    return nullptr;
}

TEST(BotanicalCalendar, EveryDayOfTheNextTenYearsHasASeasonOrIsTheEveOfOne) {
    const DateTime first(2026, 1, 1), last(2037, 12, 31);
    for (DateTime day = first; day <= last; day = day.AddDays(1)) {
        SCOPED_TRACE(day.ToString("yyyy-MM-dd"));
        if (SeasonOn(day)) continue;
        // The Saturday between two seasons: the last pass's rewards are settled and the next season opens tomorrow.
        EXPECT_EQ(day.DayOfWeek(), DayOfWeek::Saturday);
        EXPECT_NE(SeasonOn(day.AddDays(1)), nullptr);
    }
}

TEST(BotanicalCalendar, EachSeasonRunsWholeWeeksOfPassesWithinAYear) {
    for (const PeriodicalEventDesign& row : Design::All<PeriodicalEventDesign>()) {
        SCOPED_TRACE(row.Key);
        const DateTime start = Day(row.StartDate), end = Day(row.EndDate);
        EXPECT_LT((end - start).TotalDays(), 365);
        // The first coming-soon day is the season's first, and the last pass ends on its last.
        EXPECT_EQ(start.AddDays(1).DayOfWeek(), static_cast<DayOfWeek>(row.PassStartDayOfWeek));
        EXPECT_EQ(end.DayOfWeek(), static_cast<DayOfWeek>(row.PassEndDayOfWeek));
        const int length = (row.PassEndDayOfWeek - row.PassStartDayOfWeek + 7) % 7 + 1;
        EXPECT_GE(length, 2);
        EXPECT_LE(length, 6);
        for (const std::string& passKey : {row.Key, row.EasyPassKey}) {
            ASSERT_NE(LobbyEventPassStepData::GetData(passKey, 0), nullptr) << passKey;
            EXPECT_EQ(LobbyEventPassStepData::GetData(passKey, 0)->NeedXP, 0);
            int need = 0;
            for (const auto* step : LobbyEventPassStepData::GetAllData(passKey)) {
                EXPECT_GE(step->NeedXP, need) << passKey << " " << step->Step;
                need = step->NeedXP;
            }
        }
        for (const std::string& ticket : {row.PassShopKeyInventory, row.PassShopKeyNormal, row.PassShopKeyComplete})
            EXPECT_NE(DataShop::GetData(ticket), nullptr) << ticket;
    }
    EXPECT_NE(LobbyEventPassStepData::GetData("Botanical_Music_0", 0), nullptr);
}

}  // namespace
}  // namespace orvale
