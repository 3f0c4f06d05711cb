/*
 * Follows the lemon grove event's entry in the Tasks list: while the event runs it offers Play and
 * leads to the event's board, and once it has ended it offers Collect and opens the level window
 * in the lobby.
 */
#include "driver/Driver.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/local_event/EventDataLocal.h"
#include "game/ui/ScreenController.h"
#include "support/LemonGroveJourney.h"
#include "support/Testing.h"

namespace orvale {
namespace {

struct QuestListEvent : LemonGroveJourney {};

TEST_F(QuestListEvent, TheRunningGroveLeadsTheListWithItsTimeAndPlayTakesThePlayerToItsBoard) {
    OpenGroveAndLeave();
    game.Tap("questButton");
    game.Until("openEventLemon");
    EXPECT_EQ(game.Text("openEventLemon/textShow"), "Play");
    EXPECT_EQ(game.Text("openEventLemon/textRemainTime"), "2d 23h");
    EXPECT_FALSE(game.Shown("openEventLemon/timerCityMan")) << "only the grove's own countdown";

    game.Tap("openEventPlay");
    game.Until("lemonCustomers");
    EXPECT_EQ(Screen(), ScreenState::MissionGame);
}

TEST_F(QuestListEvent, AnEndedGroveIsCollectedFromTheListAtItsStand) {
    OpenGroveAndLeave();
    // Ends the event by moving its end one second into the past; the wait gives the running game
    // time to notice before the list is opened.
    Event().EndTime = AppUtils::GetGameTime().AddSeconds(-1);
    game.Wait(1.5f);
    game.Tap("questButton");
    game.Until("openEventLemon");
    EXPECT_EQ(game.Text("openEventLemon/textShow"), "Collect");

    game.Tap("openEventCollect");
    game.Until("ViewEventLevel");
    EXPECT_EQ(Screen(), ScreenState::Lobby);
}

}  // namespace
}  // namespace orvale
