/*
 * Follows timed events with a board of their own from opening to payout. The lemonade grove is
 * opened through its quest in town and played on through a kill, the end of its time and a
 * purchase of board room. The story events start instead from a run already held in the save, with
 * chosen experience and time left, so that a win, a repeated win or a shortfall can be collected
 * at once. In both, the save must be complete before StartOn, and results are read from the user
 * data of the running game.
 */
#include "driver/Driver.h"
#include "engine/base/Calendar.h"
#include "engine/base/Settings.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/data/UserData.h"
#include "game/local_event/EventDataLocal.h"
#include "game/local_event/LocalEventController.h"
#include "game/quests/QuestLocal.h"
#include "game/shop/ShopFrom.h"
#include "game/shop/ShopLocal.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "platform/Store.h"
#include "support/Testing.h"

namespace orvale {
namespace {

// The number is looked up in two separate lists: the town's quests, where the opening completes
// it, and the event's own quests, where it is the first order.
constexpr int LemonOpener = 100000;

/// A player whose lemonade stand has just been restored, so that the grove is on offer at the stand.
struct LemonGrove : testing::Test {
    LemonGrove() { save->Gold = 500; }

    // Starts the game itself, so changes to the save or to Settings have to come before this call.
    // The camera goes to the gate first to bring the quest's arrow within reach, and the final
    // wait covers the move to the grove's board.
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

TEST_F(LemonGrove, AGameKilledJustAfterTheOpeningKeepsTheRunAndNotTheOffer) {
    OpenGrove();
    game.Kill();
    // What is checked from here on was read back from the save: the quest is completed and no
    // longer open, so the grove cannot be offered again.
    game.Start();
    EXPECT_TRUE(Event().CheckEventKey(LocalEvent::Lemon));
    EXPECT_TRUE(game.Get<UserData>().Quest->Completed.Contains(LemonOpener));
    EXPECT_FALSE(game.Get<UserData>().Quest->Opened.Contains(LemonOpener));
}

TEST_F(LemonGrove, WhenTimeRunsOutThePlayerIsInTownAndTheEndPopupPaysTheLevelsOnce) {
    OpenGrove();
    // Given while the run is still on; 60 experience reaches level 3, whose rewards are counted
    // below.
    game.Get<LocalEventController>().AddEventXp(60);
    Calendar::Jump(TimeSpan::FromHours(73));
    // Sent off on the next tick; the way back to town takes its curtain.
    game.Until([this] { return Screen() == ScreenState::Lobby; }, "the town", 4);
    game.Wait(1);
    // The end popup does not open by itself in town; it waits for a tap on the grove's button.
    EXPECT_TRUE(UIViewController::Instance->IsEmpty());

    const int diamonds = game.Get<UserData>().Jewel.Value();
    game.Tap("lemonBoardButton");
    game.Until("ViewEventLevel");
    game.Tap("buttonGet");
    game.Wait(2);
    // Levels 1 to 3 of the grove: 20 + 40 coins and 3 diamonds, among the items.
    EXPECT_EQ(game.Get<UserData>().Jewel.Value(), diamonds + 3);
    // Collecting clears the run as a whole: its key and board go, the completion is counted, and
    // the town gets the next quest.
    EXPECT_TRUE(Event().EventKey.Value().empty());
    EXPECT_EQ(game.Get<UserData>().FindBoard(MergeBoardIdent::LemonTree), nullptr);
    EXPECT_EQ(Event().GetPastCompleteCount("Lemon"), 1);
    EXPECT_TRUE(game.Get<UserData>().Quest->Opened.Contains(100010)) << "the next opener";
}

TEST_F(LemonGrove, TheGrovesOfferOfRoomLeadsToItsRowWhichIsBoughtOnce) {
    Settings::Override("storeOutcome", "approve");
    OpenGrove();
    game.Until("lemonCustomers");
    // The reference is kept across the purchase, so the change from 7 rows to 8 shows this same
    // board growing in place.
    MergeBoardContent& board = *game.Get<MergeBoardController>().Board();
    ASSERT_EQ(board.GetRow(), 7);

    game.Tap("lemonBoardExpand");
    game.Wait(1);
    ASSERT_TRUE(game.Shown("EventBoardExpand_0/buy")) << "the shop opens at the grove's row";
    // The grove's own goods stand beside it, and the section bears the grove's name.
    EXPECT_TRUE(game.Shown("EventSale_Lemon_0/buy"));
    game.Tap("EventBoardExpand_0/buy");
    game.Wait(1.5f);

    ShopLocal& shop = *game.Get<UserData>().Shop;
    EXPECT_TRUE(shop.CheckEventBoardExpand());
    EXPECT_EQ(shop.GetPurchaseCount("EventBoardExpand_0"), 1);
    EXPECT_TRUE(Store::PendingReceipts().empty()) << "the receipt is granted and settled";
    EXPECT_EQ(board.GetRow(), 8);
    EXPECT_FALSE(game.Shown("lemonBoardExpand"));

    // Nothing sells it a second time.
    UIViewController::ShowView(ViewDB::Shop, {std::string("EventSale"), ShopFrom::MissionGameEvent});
    game.Wait(1);
    EXPECT_FALSE(game.Shown("EventBoardExpand_0/buy"));
    EXPECT_EQ(shop.GetPurchaseCount("EventBoardExpand_0"), 1);
}

/// A story event held by a player well into the town, at `exp` experience and `hoursLeft` of its time.
struct StoryEnd : testing::Test {
    // A negative hoursLeft gives a run that is already over: -2 ended two hours ago. Experience of
    // 1000 or more is stored as level 5, anything less as level 1, so 300 falls short. The 200
    // diamonds are the base for the price check in the last test. The game starts here, so nothing
    // written to the save afterwards reaches it.
    void Hold(LocalEvent which, int exp, int hoursLeft) {
        EventDataLocal& event = Saves::HoldEvent(*save, std::string(EnumName(which)), 23999, TimeSpan::FromHours(10),
                                                 TimeSpan::FromHours(hoursLeft));
        event.Exp = exp;
        event.Level = exp >= 1000 ? 5 : 1;
        save->Jewel = 200;
        game.StartOn(*save);
    }
    // Must be called before Hold(), which starts the game from this save. The recorded level 5
    // makes the next win a repeated one, paid through the shared reward popup instead of the
    // story's own.
    void PlayedToTheEndBefore(const char* key) {
        auto history = std::make_shared<EventDataDetailLocal>();
        history->ReachMaxLevel = history->MaxLevel = 5;
        save->EventDataLocal->DetailLocals[key] = history;
    }
    UserData& User() { return game.Get<UserData>(); }
    int Jewels() { return User().Jewel.Value(); }

    Driver game;
    std::shared_ptr<UserData> save = Saves::After(75);
};

TEST_F(StoryEnd, AFirstWinShowsItsBadgeAndOneCollectEndsTheRunAndPaysThePrize) {
    Hold(LocalEvent::CityMan, 1000, 20);
    game.Tap("cityManBoardButton");
    game.Until("ViewEventCityManReward");
    EXPECT_TRUE(game.Shown("goNew"));
    const int diamonds = Jewels();
    game.Tap("btnGetReward");
    game.Wait(1);
    EXPECT_EQ(Jewels(), diamonds + 30);
    EXPECT_TRUE(User().EventDataLocal->EventKey.Value().empty());
    EXPECT_EQ(User().EventDataLocal->GetReachMaxLevel("CityMan"), 5);
    EXPECT_EQ(User().FindBoard(MergeBoardIdent::CityMan), nullptr);
}

TEST_F(StoryEnd, ARepeatedWinIsPaidOnceWhenItsRewardIsCollected) {
    PlayedToTheEndBefore("CityMan");
    Hold(LocalEvent::CityMan, 1000, 20);
    // Read before the popup opens, so the first check below proves that opening it pays nothing.
    const int diamonds = Jewels();
    game.Tap("cityManBoardButton");
    game.Until("ViewGetReward");
    EXPECT_EQ(Jewels(), diamonds) << "paid before it was collected";
    // Leaving the popup with Back() collects the reward just as its button would.
    game.Back();
    game.Wait(2);
    EXPECT_EQ(Jewels(), diamonds + 30);
    EXPECT_TRUE(User().EventDataLocal->EventKey.Value().empty());
    EXPECT_EQ(User().EventDataLocal->GetPastCompleteCount("CityMan"), 1);
}

TEST_F(StoryEnd, DecliningMoreTimeTwiceEndsTheRunWithTheFirstLevelsRewards) {
    Hold(LocalEvent::Fortress, 300, -2);
    game.Tap("fortressBoardButton");
    game.Until("ViewEventFortressFailed");
    // Closing the offers asks for confirmation first. OK returns to the offers with the run
    // intact; the second time, NO gives it up.
    game.Tap("btnHide");
    game.Until("ViewRequest");
    game.Tap("buttonOK");
    game.Wait(1);
    EXPECT_TRUE(game.Shown("ViewEventFortressFailed")) << "keeping on leaves the offers open";
    EXPECT_FALSE(User().EventDataLocal->EventKey.Value().empty());

    const int coins = User().Gold.Value();
    game.Tap("btnHide");
    game.Until("ViewRequest");
    game.Tap("buttonNO");
    game.Until("ViewEventFortressFailReward");
    // The run has ended by the time the consolation appears, yet the coins come only with the tap
    // that follows.
    EXPECT_TRUE(User().EventDataLocal->EventKey.Value().empty());
    game.Tap("btnGetReward");
    game.Wait(1);
    EXPECT_EQ(User().Gold.Value(), coins + 50);
}

TEST_F(StoryEnd, TheConsolationOpenedWithoutAFinishedRunPaysNothing) {
    Hold(LocalEvent::CityMan, 300, 20);
    const int coins = User().Gold.Value();
    // Opened directly, past the button that would lead to it, while 20 hours are left: it must
    // neither pay nor end the run.
    UIViewController::ShowView(ViewDB::EventCityManFailReward);
    game.Until("ViewEventCityManFailReward");
    game.Tap("btnGetReward");
    game.Wait(1);
    EXPECT_EQ(User().Gold.Value(), coins);
    EXPECT_TRUE(User().EventDataLocal->IsProgress());
}

TEST_F(StoryEnd, ADayBoughtForDiamondsTakesTheRunOnFromNow) {
    Hold(LocalEvent::CityMan, 300, -2);
    game.Tap("cityManBoardButton");
    game.Until("ViewEventCityManFailed");
    // Taps in the popup's first half second buy nothing, so the test waits that out.
    game.Wait(1);
    game.Tap("shopItem1/buttonFace");
    game.Wait(2);
    EXPECT_FALSE(game.Shown("ViewEventCityManFailed"));
    const EventDataLocal& event = *User().EventDataLocal;
    EXPECT_TRUE(event.IsProgress());
    // The day counts from now. Added to the old end, two hours ago, it would leave 22 hours and
    // miss the tolerance.
    EXPECT_NEAR((event.EndTime.Value() - DateTime::Now()).TotalHours(), 24, 0.1);
    // The day costs 40 of the 200 diamonds that Hold() put into the save.
    EXPECT_EQ(Jewels(), 160);
}

}  // namespace
}  // namespace orvale
