/*
 * Checks the points that the shop shows on an entry against the calendar and the lobby events set
 * up by the fixture; the entry is worth 40, and 0 means that none are earned.
 */
#include "game/lobby_event/LobbyEventFixture.h"
#include "game/shop/views/ShopEventPoints.h"

namespace orvale {
namespace {

/// Halloween takes shop points (7) and merges (9); Christmas only merges.
struct ShopEventPointsRule : LobbyEventFixture {
    ShopEventPointsRule() {
        Events(
            "Halloween_0|EventPoint||9;7|0|2|30|60|20211001|20211231|20211104|20211001|20211110\n"
            "Christmas_0|EventPoint||9|0|2|30|60|20211201|20211231|20211224|20211201|20211230\n");
        entry.LobbyEventPoint = 40;
        Controller();
    }

    BaseShopData entry;
};

TEST_F(ShopEventPointsRule, APurchaseShowsItsPointsOnlyWhileARunningEventTakesShopPoints) {
    const struct {
        DateTime now;
        int points;
        const char* why;
    } cases[] = {
        {DateTime(2021, 10, 5, 10, 0, 0), 40, "Halloween runs and takes purchases"},
        {DateTime(2021, 9, 20), 0, "before any event"},
        {DateTime(2021, 12, 10), 0, "only Christmas runs, and it does not take purchases"},
    };
    for (const auto& c : cases) {
        // The dates fall in different stretches: 5 October within Halloween's, 20 September before
        // them and 10 December within Christmas's.
        At(c.now);
        EXPECT_EQ(ShopEventPoints(&entry), c.points) << c.why;
    }
}

TEST_F(ShopEventPointsRule, NoEntryOrNoEventsEarnsNothing) {
    EXPECT_EQ(ShopEventPoints(nullptr), 0);
    // The fixture made a controller, so it is taken away again; the entry still has its 40 points.
    LobbyEventController::Instance = nullptr;
    EXPECT_EQ(ShopEventPoints(&entry), 0);
}

}  // namespace
}  // namespace orvale
