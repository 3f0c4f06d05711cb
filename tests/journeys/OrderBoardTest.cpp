/*
 * Drives the farm's and garden's order boards through simulated taps on a virtual calendar, then
 * checks the user data and the nodes on screen. A board test sets the day, arranges `save`, and
 * then starts the game on it; from there the checks read the running game's data through `User()`.
 * The parameterised tests run for both board kinds, with `Kind()` supplying the record, board and
 * view names. Two further groups follow: one measures badge rectangles at several window sizes,
 * the other checks that the garden's introduction appears once and not again after a restart.
 */
#include "driver/Targets.h"
#include "engine/base/Calendar.h"
#include "engine/base/Format.h"
#include "engine/base/Settings.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UIView.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/farm_garden/FarmBoardQuestLocal.h"
#include "game/farm_garden/FarmLocal.h"
#include "game/farm_garden/entry/FlowerGardenSwitch.h"
#include "game/farm_garden/quest_board/QuestBoardKind.h"
#include "game/farm_garden/quest_board/views/BoardQuestItemView.h"
#include "game/farm_garden/quest_board/views/BoardQuestPopup.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestDesign.h"
#include "game/quests/QuestLocal.h"
#include "game/season/PeriodicalEventLocal.h"
#include "game/ui/UIViewController.h"
#include "support/BoardJourney.h"

#include <string>

namespace orvale {
namespace {

/// The farm's and the garden's order boards, played by touch on a save past the farm's opening.
struct OrderBoard : testing::TestWithParam<const QuestBoardKind*> {
    /// 2026-03-02 is a Monday.
    static void StartOnDay(int day) { Calendar::UseVirtual(DateTime(2026, 3, 2 + day, 10)); }

    const QuestBoardKind& Kind() const { return *GetParam(); }
    // Compares addresses, not contents, so the suite has to be instantiated with pointers to the
    // `QuestBoardKind` objects themselves.
    bool IsFarm() const { return &Kind() == &QuestBoardKind::Farm; }
    std::string Prefix() const { return IsFarm() ? "farm" : "flower"; }
    std::string View() const { return std::string("View") + std::string(Kind().ViewName); }
    FarmBoardQuestLocal& Board(UserData& user) const { return Kind().Record(user); }
    // Both kinds keep their stock in the same inventory type, so a test can fill or read it
    // without knowing which board it runs on.
    FlowerGardenInventoryLocal& Storage(UserData& user) const {
        if (IsFarm()) return user.FarmLocal->Inventory;
        return user.FlowerGardenLocal->Inventory;
    }
    ItemType Need() const { return IsFarm() ? ItemType::zuowu_tudou_01 : ItemType::hua_baihe_01; }
    int QuestId() const { return IsFarm() ? 1001 : 2001; }

    /// Every slot asks for the same item; the side board holds `count` of it.
    void Arrange(int count) {
        // With the same quest in all nine slots, it does not matter which order a tap on
        // `btnReceive` reaches; `Delivered()` finds out afterwards.
        for (int index = 0; index < 9; ++index) Board(*save).SetOpenedQuest(index, QuestId());
        // Fills the first `count` cells and empties all the rest, so nothing from the loaded save
        // adds to the stock. With a count of 1, the first cell gets the item; the counter then
        // reads 0 and goes negative, so the later cells become null.
        for (auto& cell : save->GetBoard(Kind().Board)->BoardItems) {
            cell = count-- > 0 ? MergeItemLocalFactory::CreateDefault(Need()) : nullptr;
        }
    }
    // Arrange the save before calling this, as the game starts from it here. The first tap enters
    // the farm or garden, the second opens its order board, and the waits let each finish before
    // the next step.
    void Open() {
        game.StartOn(*save);
        game.Tap(Prefix() + "BoardButton");
        game.Wait(2);
        game.Tap(Prefix() + "QuestBoardButton");
        game.Wait(1.5f);
    }
    // Counts cells holding the wanted item in the running game, not in `save`. Empty cells are
    // null, hence the check before the type is read.
    int Held() {
        int count = 0;
        for (const auto& cell : User().GetBoard(Kind().Board)->BoardItems) count += cell && cell->ItemType == Need();
        return count;
    }
    UserData& User() { return game.Get<UserData>(); }
    DataFarmBoard& Slot(int index) { return *Board(User()).Opened.Item(index); }
    /// The one slot that has been delivered, or -1.
    int Delivered() {
        // A second completed slot turns the result into -2, and it stays there for a third.
        // Asserting that the result is at least 0 therefore demands exactly one delivery, not
        // merely one or more.
        int found = -1;
        for (int index = 0; index < 9; ++index)
            if (Slot(index).IsComplete) found = found == -1 ? index : -2;
        return found;
    }

    Driver game;
    std::shared_ptr<UserData> save = Saves::After(100);
};

TEST_P(OrderBoard, AMondayDeliveryPaysCountsAndCoolsTheSlotWhichSurvivesARestart) {
    StartOnDay(0);
    Arrange(8);
    Open();
    // Taken before the tap, because the delivery itself pays gold.
    const int gold = User().Gold.Value();
    game.Tap(View() + "/btnReceive");
    game.Wait(1);
    const int delivered = Delivered();
    ASSERT_GE(delivered, 0);
    // The amount asked for varies with the slot's `Rate`, so it is read from the delivered slot
    // instead of being fixed here. `SendCount` grows by items, not by orders: an order for 2
    // leaves 6 on the board and a count of 2.
    const int need = Slot(delivered).NeedItemCount(Kind());
    EXPECT_EQ(Held(), 8 - need);
    EXPECT_GT(User().Gold.Value(), gold);
    EXPECT_EQ(Board(User()).SendCount.Value(), need);
    EXPECT_TRUE(game.Shown("ViewGetReward"));

    game.Restart();
    EXPECT_EQ(Delivered(), delivered) << "the cool-down was kept";
}

TEST_P(OrderBoard, OpensAsTheCopyMadeWhileTheGameStoodStill) {
    StartOnDay(0);
    Arrange(8);
    // Goes through the steps of `Open()` by hand, because the prepared node has to be found
    // between entering the farm or garden and tapping the order board's button.
    game.StartOn(*save);
    game.Tap(Prefix() + "BoardButton");
    game.Wait(2);
    Ref<Node> waiting;
    for (const Ref<Node>& node : Scenes::Wings()->Children())
        if (node->Name() == View()) waiting = node;
    ASSERT_TRUE(waiting) << "made out of sight while nothing was open";
    game.Tap(Prefix() + "QuestBoardButton");
    game.Wait(1.5f);
    const Ref<UIView> shown = UIViewController::CheckView<UIView>(Kind().ViewName);
    ASSERT_TRUE(shown);
    // Compares node identity: a view built afresh at the tap would have the same name but be
    // another node.
    EXPECT_EQ(shown->GetNode(), waiting.Get()) << "the opening took the copy";
    game.Tap(View() + "/btnReceive");
    game.Wait(1);
    EXPECT_GE(Delivered(), 0) << "and it delivers as one made at the tap";
}

TEST_P(OrderBoard, ASlotDeliveredWhileShownIsCoveredByItsCountdownAndItsSkip) {
    StartOnDay(0);
    Arrange(8);
    Open();
    EXPECT_FALSE(game.Shown(View() + "/btnRefreshMask")) << "no slot cools down yet";
    game.Tap(View() + "/btnReceive");
    game.Wait(1);
    const int delivered = Delivered();
    ASSERT_GE(delivered, 0);
    // The delivery leaves the reward view on top; going back dismisses it and uncovers the board
    // with its cooling slot.
    game.Back();
    game.Wait(1);
    ASSERT_TRUE(game.Shown(View() + "/btnRefreshMask"));
    EXPECT_FALSE(game.Text(View() + "/textRefreshTime").empty());
    // A cooling slot is skipped either for jewels or by an ad. The test does not choose which, so
    // it checks the control that matches the delivered slot.
    if (Slot(delivered).IsRefreshJewel())
        EXPECT_EQ(game.Text(View() + "/textRefreshMaskCost"), std::to_string(Slot(delivered).RefreshCost(Kind())));
    else EXPECT_TRUE(game.Shown(View() + "/skipAd"));
}

TEST_P(OrderBoard, ADeliveryTakesFromTheBoardFirstAndThenFromStorage) {
    StartOnDay(0);
    Arrange(1);
    for (const auto& slot : Board(*save).Opened) slot->Rate = 0;  // each asks for the least of its range, 2
    FlowerGardenInventoryLocal& storage = Storage(*save);
    storage.Slots[0] = std::make_shared<FarmInventorySlotLocal>(FarmInventorySlotLocal{.Type = Need()});
    // With 1 item on the board and 2 in storage, an order for 2 takes the board's one and then one
    // from storage, leaving 0 and 1. Taking from storage first would leave 1 and 0 instead.
    storage.Slots[0]->Count = 2;
    Open();
    game.Tap(View() + "/btnReceive");
    game.Wait(1);
    EXPECT_EQ(Held(), 0);
    const FlowerGardenInventoryLocal& stored = Storage(User());
    ASSERT_TRUE(stored.Slots[0]);
    EXPECT_EQ(stored.Slots[0]->Count.Value(), 1);
}

TEST_P(OrderBoard, ReachingTheNeedPaysTheLevelRewardAMomentLater) {
    StartOnDay(1);
    Arrange(8);
    // One short of the 12 needed, so any delivery reaches the level. The surplus carries over: an
    // order for 2 makes 13, and 13 - 12 leaves 1.
    Board(*save).SendCount = 11;
    Open();
    const int need = 12;
    const int gold = User().Gold.Value();
    EXPECT_EQ(Board(User()).Level.Value(), 1);
    game.Tap(View() + "/btnReceive");
    game.Tap("ViewGetReward/claim");
    game.Wait(2);
    EXPECT_EQ(Board(User()).Level.Value(), 2);
    EXPECT_EQ(Board(User()).SendCount.Value(), 11 + Slot(Delivered()).NeedItemCount(Kind()) - need);
    // A lower bound, since the order's own gold comes on top of the level reward of 150.
    EXPECT_GE(User().Gold.Value(), gold + 150);
}

TEST_P(OrderBoard, ACoolingSlotCannotBeDeliveredAgain) {
    StartOnDay(1);
    // Fills more cells than one order uses, so that a refused second delivery is not simply due to
    // missing items. After an order for 2, for example, 7 remain.
    Arrange(9);
    Open();
    game.Tap(View() + "/btnReceive");
    game.Wait(1);
    // Both baselines are taken after the first delivery, so any change seen below comes from the
    // second press.
    const int held = Held();
    const int sent = Board(User()).SendCount.Value();
    // Its cover hides the button, but a press that reaches it still must not pay twice.
    const auto popup = UIViewController::CheckView<BoardQuestPopup>(Kind().ViewName);
    ASSERT_TRUE(popup);
    const auto views = popup->GetNode()->GetComponentsInChildren<BoardQuestItemView>();
    ASSERT_EQ(views.size(), 9u);
    for (const auto& view : views)
        if (view->Index() == Delivered()) view->OnReceiveButtonClicked();
    EXPECT_EQ(Held(), held);
    EXPECT_EQ(Board(User()).SendCount.Value(), sent);
}

TEST_P(OrderBoard, AThursdayDeliveryPaysWithoutCountingAndTheWaitingGroupShows) {
    // Day 3 is Thursday, 5 March. The order can still be delivered, but `SendCount` has to stay at
    // 0, unlike on Monday, when it rises by the items handed over.
    StartOnDay(3);
    Arrange(8);
    Open();
    EXPECT_TRUE(game.Shown(View() + "/goWaiting"));
    EXPECT_FALSE(game.Shown(View() + "/goBoardEvent"));
    // The strip shows this week's days, whatever the template starts with.
    EXPECT_TRUE(game.Shown(View() + "/thu/goRest"));
    EXPECT_FALSE(game.Shown(View() + "/thu/goFlower"));
    EXPECT_TRUE(game.Shown(View() + "/mon/goFlower"));
    game.Tap(View() + "/btnReceive");
    game.Wait(1);
    EXPECT_GE(Delivered(), 0);
    EXPECT_EQ(Board(User()).SendCount.Value(), 0);
}

TEST_P(OrderBoard, NextMondayTheBoardStartsOverAtItsSecondLevel) {
    StartOnDay(2);
    Arrange(0);
    Open();
    // Values that differ from those expected after the reset, so the checks below cannot pass on
    // untouched data.
    Board(User()).Level = 3;
    Board(User()).SendCount = 5;
    game.Back();
    game.Wait(1);

    // Wednesday 4 March plus five days is Monday 9 March. The board is closed before the jump and
    // opened again after it, so the new week is met on opening.
    Calendar::Jump(TimeSpan::FromDays(5));
    game.Tap(Prefix() + "QuestBoardButton");
    game.Wait(1.5f);
    EXPECT_EQ(Board(User()).OpenType.Value(), 0);
    EXPECT_EQ(Board(User()).Level.Value(), 1);
    EXPECT_EQ(Board(User()).SendCount.Value(), 0);
}

TEST_P(OrderBoard, ASwapForDiamondsAsksForAnotherItem) {
    StartOnDay(0);
    Arrange(0);
    save->Jewel = 50;
    Open();
    game.Tap(View() + "/btnRefresh");
    game.Wait(1);
    EXPECT_LT(User().Jewel.Value(), 50);
    int swapped = 0;
    // All nine slots start out asking for `Need()`, so a slot that now asks for something else has
    // been swapped. The sum must be 1: the payment changes a single order and leaves the other
    // eight alone.
    for (int index = 0; index < 9; ++index) swapped += Slot(index).NeedItemType(Kind()) != Need();
    EXPECT_EQ(swapped, 1);
}

TEST_P(OrderBoard, AnAdSlotEndsItsCoolDownOnlyForAWatchedAd) {
    StartOnDay(0);
    Arrange(0);
    DataFarmBoard& slot = *Board(*save).Opened.Item(0);
    slot.IsComplete = true;
    slot.isAdsCoolTime = true;
    // The clock starts at 10:00, so two hours of cool-down remain. The short waits below cannot
    // use that up, which leaves the ad as the reason the slot opens.
    slot.NextQuestTime = DateTime(2026, 3, 2, 12);
    Open();
    // The outcome has to be set before the tap that starts the ad.
    Settings::Override("adsOutcome", "close");
    game.Tap(View() + "/btnRefreshMask");
    game.Wait(6);
    EXPECT_TRUE(Slot(0).IsComplete) << "an ad closed early changes nothing";

    Settings::Override("adsOutcome", "finish");
    game.Tap(View() + "/btnRefreshMask");
    game.Wait(6);
    EXPECT_FALSE(Slot(0).IsComplete);
    // Two ads were started but one was finished, so the closed one must not be counted.
    EXPECT_EQ(Board(User()).AdsSeenCount, 1);
}

/// The order slots at a Monday of the lotus season, while Summer and Halloween both run: every order shows its garden
/// points and two season badges, which are to stand clear of the icon, its counts, the rewards and one another.
TEST(OrderBoardBadges, StandClearOfTheOrderAtEveryWindowSize) {
    const std::pair<int, int> sizes[] = {{540, 960}, {540, 1260}, {768, 1024}};
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        Calendar::UseVirtual(DateTime(2026, 3, 2, 12));
        auto save = Saves::After(0);
        save->Quest->Completed.Clear();
        // Completes the main quests listed ahead of 15000 and stops there, so the result depends
        // on the order of the design table, not on comparing ids.
        for (const auto& quest : Design::All<QuestDesign>()) {
            if (quest.Id == 15000) break;
            if (quest.Type == "Main") save->Quest->Completed.Add(quest.Id);
        }
        save->Quest->Completed.Add(72660);
        save->FirstAccessDate = DateTime::Now().AddDays(-30);
        save->PeriodicalEventLocal->EventKey = "Botanical_0";
        save->PeriodicalEventLocal->IsEventStarted = true;
        save->PeriodicalEventLocal->CheckStart = true;
        Driver game(GameOptions{.width = width, .height = height});
        game.StartOn(*save);
        game.Tap("farmBoardButton");
        game.Wait(2);
        game.Tap("farmQuestBoardButton");
        game.Wait(1.5f);

        // Collects the screen rectangles of all nodes matching a name, since the same part repeats
        // across the orders.
        const auto rects = [](std::string_view target) {
            std::vector<Rect> found;
            for (const auto& node : Targets::FindAll(target)) found.push_back(Targets::ScreenRect(*node));
            return found;
        };
        std::vector<Rect> badges = rects("canEarnPeriodicalEventPointView");
        for (const char* season : {"summer", "halloween"}) std::ranges::copy(rects(season), std::back_inserter(badges));
        // Stops the test if badges are missing; with an empty list the overlap loops below would
        // check nothing and pass.
        ASSERT_EQ(badges.size(), 27u) << "three badges on each of the nine orders";
        std::vector<Rect> order;
        for (const char* part : {"info", "counts", "goReward"})
            std::ranges::copy(rects(part), std::back_inserter(order));
        for (size_t a = 0; a < badges.size(); ++a) {
            for (const Rect& part : order) EXPECT_FALSE(badges[a].Overlaps(part)) << "badge " << a;
            // Starting after `a` compares each pair once and never a badge with itself: 27 badges
            // make 351 pairs.
            for (size_t b = a + 1; b < badges.size(); ++b)
                EXPECT_FALSE(badges[a].Overlaps(badges[b])) << a << ", " << b;
        }
    }
}

// Runs each board test twice, and the lambda ends the test names in Farm or Garden, so a failure
// shows which board it came from.
INSTANTIATE_TEST_SUITE_P(Boards, OrderBoard, testing::Values(&QuestBoardKind::Farm, &QuestBoardKind::Flower),
                         [](const auto& info) { return info.param == &QuestBoardKind::Farm ? "Farm" : "Garden"; });

}  // namespace
}  // namespace orvale

namespace orvale {
namespace {

// Prepares a save in which the garden's quest is still open but ready to complete, so a test can
// trigger the introduction itself.
struct GardenIntroduction : testing::Test {
    /// The story stands at the quest that opens the garden.
    static std::shared_ptr<UserData> BeforeTheGarden() {
        auto save = Saves::After(0);
        save->Quest->Completed.Clear();
        for (const auto& quest : Design::All<QuestDesign>()) {
            // Leaves `GardenQuest` and whatever follows it in the table uncompleted. Adding it
            // here would leave the test nothing to complete.
            if (quest.Id == GardenQuest) break;
            if (quest.Type == "Main") save->Quest->Completed.Add(quest.Id);
        }
        // What the quest asks for.
        save->Gold = 1000;
        // Places the two items on fixed cells, replacing whatever the loaded save had there.
        BoardJourney::CellOf(*save, {0, 0}) = MergeItemLocalFactory::CreateDefault(ItemType::hua_06);
        BoardJourney::CellOf(*save, {1, 0}) = MergeItemLocalFactory::CreateDefault(ItemType::huapen_06);
        return save;
    }

    static constexpr int GardenQuest = 210041;
    Driver game;
};

TEST_F(GardenIntroduction, TheGardenIsIntroducedOnceWhenItsQuestOpens) {
    game.StartOn(*BeforeTheGarden());
    // Lets the start-up finish first, so the check shows that the introduction does not appear
    // before the quest is completed.
    game.Settle();
    EXPECT_FALSE(game.Shown("ViewTutorialFlowerGarden"));
    // Completes the quest through the controller instead of by touch. The assertion ends the test
    // here if the quest is refused, before it waits for a view that would not come.
    ASSERT_TRUE(game.Get<QuestController>().CompleteQuest(GardenQuest));
    game.ReadUntil("ViewTutorialFlowerGarden");
    game.Tap("ViewTutorialFlowerGarden/btnClose");
    game.Wait(1);

    // Starting again after the view was closed shows that having seen it was saved, not just
    // remembered while the game ran.
    game.Restart();
    game.Settle();
    EXPECT_FALSE(game.Shown("ViewTutorialFlowerGarden"));
}

}  // namespace
}  // namespace orvale
