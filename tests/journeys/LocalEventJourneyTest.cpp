#include "driver/Driver.h"
#include "engine/base/Calendar.h"
#include "game/data/UserData.h"
#include "game/local_event/EventDataLocal.h"
#include "game/local_event/LocalEventController.h"
#include "game/quests/QuestLocal.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "support/Testing.h"

namespace orvale {
namespace {

constexpr int LemonOpener = 100000;

/// A player whose lemonade stand has just been restored, so that the grove is on offer at the stand.
struct LemonGrove : testing::Test {
    LemonGrove() { save->Gold = 500; }

    void OpenGrove() {
        game.StartOn(*save);
        game.LookAt("OrchardFrontGate");
        game.Tap("EventQuestArrow");
        game.Tap("buttonComplete");
        game.Wait(3);
    }
    EventDataLocal& Event() { return *game.Get<UserData>().EventDataLocal; }
    ScreenState Screen() { return game.Get<ScreenController>().ScreenState().Value(); }

    Driver game;
    std::shared_ptr<UserData> save = Saves::After(75);
};

TEST_F(LemonGrove, TheStandsQuestOpensTheGroveOnItsOwnBoardWithItsFirstOrder) {
    OpenGrove();
    EXPECT_TRUE(Event().CheckEventKey(LocalEvent::Lemon));
    EXPECT_EQ(Event().ProgressQuestID.Value(), LemonOpener);
    EXPECT_EQ(Screen(), ScreenState::MissionGame);
    EXPECT_TRUE(game.Shown("eventProgressButton"));
    EXPECT_TRUE(Event().Quest->Opened.Contains(100000)) << "the grove's first order";

    game.Tap("eventProgressButton");
    game.Until("ViewEventProgress");
}

TEST_F(LemonGrove, WhenTimeRunsOutThePlayerIsInTownAndTheEndPopupPaysTheLevelsOnce) {
    OpenGrove();
    game.Get<LocalEventController>().AddEventXp(60);
    Calendar::Jump(TimeSpan::FromHours(73));
    // Sent off on the next tick; the way back to town takes its curtain.
    game.Until([this] { return Screen() == ScreenState::Lobby; }, "the town", 4);
    game.Wait(1);
    EXPECT_TRUE(UIViewController::Instance->IsEmpty());

    const int diamonds = game.Get<UserData>().Jewel.Value();
    game.Tap("lemonBoardButton");
    game.Until("ViewEventLevel");
    game.Tap("buttonGet");
    game.Wait(2);
    // Levels 1 to 3 of the grove: 20 + 40 coins and 3 diamonds, among the items.
    EXPECT_EQ(game.Get<UserData>().Jewel.Value(), diamonds + 3);
    EXPECT_TRUE(Event().EventKey.Value().empty());
    EXPECT_EQ(game.Get<UserData>().FindBoard(MergeBoardIdent::LemonTree), nullptr);
    EXPECT_EQ(Event().GetPastCompleteCount("Lemon"), 1);
    EXPECT_TRUE(game.Get<UserData>().Quest->Opened.Contains(100010)) << "the next opener";
}

}  // namespace
}  // namespace orvale
