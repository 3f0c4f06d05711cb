#include "driver/Driver.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/local_event/EventDataLocal.h"
#include "game/ui/ScreenController.h"
#include "support/Testing.h"

namespace orvale {
namespace {

/// A player who has opened the lemon grove and gone back to town.
struct QuestListEvent : testing::Test {
    QuestListEvent() { save->Gold = 500; }

    void OpenGroveAndLeave() {
        game.StartOn(*save);
        game.LookAt("OrchardFrontGate");
        game.Tap("EventQuestArrow");
        game.Tap("buttonComplete");
        game.Until("lemonCustomers");
        game.Wait(1);
        game.Tap("exitButton");
        game.Until("lemonBoardButton");
        game.Wait(1);
    }
    ScreenState Screen() { return game.Get<ScreenController>().ScreenState().Value(); }
    EventDataLocal& Event() { return *game.Get<UserData>().EventDataLocal; }

    Driver game;
    std::shared_ptr<UserData> save = Saves::After(75);
};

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
