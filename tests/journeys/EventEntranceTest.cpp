/*
 * Drives the running game to check the marker that the town shows for the grove's event: a star
 * while the event runs, a red dot once its end has passed, and nothing after the reward is taken.
 * The tests open the grove and leave it first, then move the event's EndTime around the game clock
 * and wait for the marker to follow.
 */
#include "driver/Driver.h"
#include "game/city/SceneGame.h"
#include "game/city_objects/QuestArrowController.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/local_event/EventDataLocal.h"
#include "game/local_event/LocalEventController.h"
#include "game/local_event/board/EventEntranceArrow.h"
#include "game/ui/ScreenController.h"
#include "support/LemonGroveJourney.h"
#include "support/Testing.h"

namespace orvale {
namespace {

struct EventEntrance : LemonGroveJourney {
    // Asks the manager anew at each call, so a check sees the marker as it is at that moment, or
    // its absence.
    Ref<EventEntranceArrow> Marker() { return SceneGame::Instance->questMarkManager->FindEventEntranceArrow("Lemon"); }
};

TEST_F(EventEntrance, TheRunningGroveHasAStarAtTheStandThatLeadsToItsBoard) {
    OpenGroveAndLeave();
    ASSERT_TRUE(Marker());
    EXPECT_TRUE(game.Shown("EventEntranceArrow"));
    EXPECT_FALSE(Marker()->IsRedDot());

    game.Tap("EventEntranceArrow");
    game.Until("lemonCustomers");
    EXPECT_EQ(Screen(), ScreenState::MissionGame);
}

TEST_F(EventEntrance, AtTheEndTheStarTurnsRedAndATapPaysOnceAndTakesTheMarkerAway) {
    OpenGroveAndLeave();
    ASSERT_TRUE(Marker());
    Event().EndTime = AppUtils::GetGameTime().AddSeconds(2);
    // After 1.5 of the 2 seconds the end is still ahead, so no dot may show.
    game.Wait(1.5f);
    EXPECT_FALSE(Marker()->IsRedDot());
    game.Until([&] { return Marker()->IsRedDot(); }, "a red dot within a second of the end", 1.5f);

    game.Tap("EventEntranceArrow");
    game.Until("ViewEventLevel");
    game.Tap("buttonGet");
    game.Wait(2);
    EXPECT_TRUE(Event().EventKey.Value().empty());
    EXPECT_FALSE(Marker()) << "the marker goes with the run";
    EXPECT_FALSE(game.Shown("EventEntranceArrow"));
}

TEST_F(EventEntrance, AProlongedRunGoesBackToItsStar) {
    OpenGroveAndLeave();
    Event().EndTime = AppUtils::GetGameTime().AddSeconds(-1);
    game.Until([&] { return Marker()->IsRedDot(); }, "a red dot", 1.5f);
    // More time, counted from now since the end has passed.
    Event().ExpandEndTime(1);
    game.Wait(0.1f);
    EXPECT_FALSE(Marker()->IsRedDot());
    // The added minute has about 1.9 seconds left after these waits, so the last wait of 3 spans
    // the new end.
    game.Wait(58);
    EXPECT_FALSE(Marker()->IsRedDot());
    game.Until([&] { return Marker()->IsRedDot(); }, "a red dot at the new end", 3);
}

}  // namespace
}  // namespace orvale
