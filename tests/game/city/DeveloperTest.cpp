/*
 * Steps through quest objects, shifts the game clock and jumps to the weekly pass date with the
 * developer tools, then reads the outcome back from the map's placeables and from AppUtils. The
 * cases run on the small town's fixture and are built only with ORVALE_DEVELOPER.
 */
#include "game/city/SmallTown.h"
#include "game/city/developer/CityDeveloper.h"
#include "game/foundation/AppUtils.h"

#ifdef ORVALE_DEVELOPER

namespace orvale {
namespace {

using DeveloperTools = SmallTown;

TEST_F(DeveloperTools, StepThroughObjectsAndBackInReverse) {
    const auto states = [] {
        return std::pair(Map().GetPlaceableOnOff("Yard", 0), Map().GetPlaceableOnOff("Yard", 1));
    };
    CityDeveloper& developer = *CityDeveloper::Instance;
    developer.Test_LoadNextObjects(true, false);
    developer.Test_LoadNextObjects(true, false);
    EXPECT_EQ(states(), std::pair(false, true));
    // Quest 1 lists 0, -1 and 1, so the way back takes three steps: the first turns Yard 1 off,
    // and Yard 0 is on again after the third.
    developer.Test_RollbackObjects(false);
    EXPECT_EQ(states(), std::pair(false, false));
    developer.Test_RollbackObjects(false);
    developer.Test_RollbackObjects(false);
    EXPECT_EQ(states(), std::pair(true, false));
}

TEST_F(DeveloperTools, TheShiftedClockEndsWithTheCity) {
    const auto minutesAhead = [] { return (AppUtils::GetGameTime() - DateTime::Now()).TotalMinutes(); };
    CityDeveloper::Instance->AddTestTime(1, 30);
    EXPECT_NEAR(minutesAhead(), 90, 0.01);
    SceneGame::DestroySelf();
    EXPECT_NEAR(minutesAhead(), 0, 0.01);
}

TEST_F(DeveloperTools, TheWeeklyPassDateGoesOnTo96HoursIntoTheWeekAndNeverBack) {
    const auto hoursIntoWeek = [] {
        return (AppUtils::GetGameTime() - AppUtils::GetFlooredGameTime_Week()).TotalHours();
    };
    const DateTime weekStart = AppUtils::GetFlooredGameTime_Week();
    for (const double start : {0.5, 95.0, 100.0}) {
        // The offset is taken from the real clock, so game time lands that many hours into the
        // week; 0.5 and 95 must then move on to 96, while 100 stays.
        AppUtils::TestTimeOffset = weekStart + TimeSpan::FromHours(start) - DateTime::Now();
        CityDeveloper::Instance->PreiodicalDate();
        EXPECT_NEAR(hoursIntoWeek(), std::max(start, 96.0), 0.01) << start;
    }
}

}  // namespace
}  // namespace orvale

#endif
