/*
 * Plays the city man's story event through taps on named nodes, then checks both the screen and
 * the saved event. A test edits a save first, starts the game on it and from then on reads the
 * running game's data, so anything placed in the save must go in before the start. The story's
 * place is a row number that moves on by timer, stops at requests and choices, and decides which
 * view, badge or reward comes next. The last two tests build their own driver, one for each window
 * size, to check the layout.
 */
#include "driver/Driver.h"
#include "driver/Targets.h"
#include "engine/base/Calendar.h"
#include "engine/ui/RecycleList.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/data/UserData.h"
#include "game/foundation/Coord.h"
#include "game/local_event/EventDataLocal.h"
#include "game/local_event/dialogue/views/EventDialogueViews.h"
#include "game/quests/QuestLocal.h"
#include "game/tutorial/views/HintPlacement.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "support/Testing.h"
#include "support/Windows.h"

namespace orvale {
namespace {

/// A player well into the town who holds the city man's story, at a place of it, with 20 hours left.
struct CityManStory : testing::Test {
    CityManStory() { save->Gold = 100; }

    /// `onBoard` goes into free cells of the story board, from its left column.
    void Hold(int place, std::initializer_list<ItemType> onBoard = {}) {
        // The event and the board are filled in before StartOn. A test that has to move the story
        // later does it through Event() on the running game instead.
        EventDataLocal& event =
            Saves::HoldEvent(*save, "CityMan", 23999, TimeSpan::FromHours(4), TimeSpan::FromHours(20));
        event.DialogueQuestID = place;
        // One cell for each item, so a test may pass at most four.
        const Coord free[] = {{1, 3}, {1, 5}, {3, 5}, {5, 5}};
        int next = 0;
        // The comma puts the increment after the assignment, so the first item lands on 1,3 and
        // the second on 1,5.
        for (const ItemType type : onBoard)
            save->GetBoard(MergeBoardIdent::CityMan)->BoardItems(free[next].x, free[next].y) =
                MergeItemLocalFactory::CreateDefault(type),
                                                                               ++next;
        game.StartOn(*save);
        game.Tap("cityManBoardButton");
        game.Wait(2);
    }
    // Looked up afresh on each call, so it still reads the current data after a Restart; a kept
    // reference might not.
    EventDataLocal& Event() { return *game.Get<UserData>().EventDataLocal; }
    int Place() { return Event().DialogueQuestID.Value(); }
    int Coins() { return game.Get<UserData>().Gold.Value(); }

    Driver game;
    std::shared_ptr<UserData> save = Saves::After(75);
};

TEST_F(CityManStory, TheKiosksEventQuestOpensTheStoryOnItsBoardWithItsFirstLines) {
    game.StartOn(*save);
    ASSERT_TRUE(game.Get<UserData>().Quest->Opened.Contains(23999)) << "offered once the kiosk is restored";
    game.LookAt("KioskRight");
    game.Tap("EventQuestArrow");
    game.Tap("buttonComplete");
    game.Until("ViewCityManDialogue");
    EXPECT_TRUE(Event().CheckEventKey(LocalEvent::CityMan));
    EXPECT_EQ(game.Get<ScreenController>().ScreenState().Value(), ScreenState::MissionGame);
    game.Wait(2);
    // The story starts at row 10, so a greater place means that at least one line has passed by
    // itself.
    EXPECT_GT(Place(), 10);
}

TEST_F(CityManStory, TheLinesPassOneASecondUpToTheRequestWhoseCustomerPaysOnceForADoubleTap) {
    Hold(0, {ItemType::chengshi_nanxie_02, ItemType::chengshi_xin_02});
    EXPECT_EQ(Place(), 10) << "a new run starts at the story's first row";
    EXPECT_TRUE(game.Shown("dialogueCustomerButton")) << "the first request stands beside the board";

    game.Tap("eventDialogueButtonCityMan");
    game.Until("ViewCityManDialogue");
    game.Wait(1.5f);
    EXPECT_GT(Place(), 10);
    // With the wait above, 9.5 seconds have passed. The place must be exactly 80, so a timer that
    // ran on past the request would fail here too.
    game.Wait(8);
    EXPECT_EQ(Place(), 80) << "the lines stop at the request";
    game.Back();
    game.Wait(1);

    // Read just before the taps, so the difference is the payment alone: 80 coins once, where
    // paying for both taps would give 160. That 80 is a price; the 80 that Place() returns is a
    // row.
    const int coins = Coins();
    ASSERT_EQ(MergeBoardLocalExtensions::GetNormalItemCount(game.Get<UserData>().FindBoard(MergeBoardIdent::CityMan),
                                                            ItemType::chengshi_nanxie_02),
              1);
    // No wait stands between the two taps, so the second comes before the story has been given
    // time to move on.
    game.Tap("dialogueCustomerButton");
    game.Tap("dialogueCustomerButton");
    game.Wait(3);
    EXPECT_EQ(Coins(), coins + 80) << "paid once";
    EXPECT_GT(Place(), 80);
    EXPECT_EQ(MergeBoardLocalExtensions::GetNormalItemCount(game.Get<UserData>().FindBoard(MergeBoardIdent::CityMan),
                                                            ItemType::chengshi_nanxie_02),
              0)
        << "the shoes were handed over";
}

TEST_F(CityManStory, AtAChoiceTheBoardShowsItsMarkerAndTheAnswerPicksTheBranchThatARestartKeeps) {
    Hold(100);
    game.Tap("eventDialogueButtonCityMan");
    game.Until("ViewCityManDialogue");
    game.Wait(2);
    EXPECT_EQ(Place(), 110) << "the line before the choice has passed";
    // Zero while the choice is open; the answer below sets it to the request of the branch picked,
    // 170.
    EXPECT_EQ(Event().NextDialogueQuestID.Value(), 0);
    game.Back();
    game.Wait(1);
    EXPECT_TRUE(game.Shown("dialogueChoiceMarker"));
    EXPECT_FALSE(game.Shown("dialogueCustomerButton"));
    EXPECT_TRUE(game.Shown("dialogueRedBadgeCityMan"));

    game.Tap("eventDialogueButtonCityMan");
    game.Until("dialogueAnswer1");
    game.Wait(3);
    game.Tap("dialogueAnswer1");
    game.Wait(2);
    EXPECT_TRUE(Event().ContainsDialogueSelection(160)) << "the picnic";
    EXPECT_FALSE(Event().ContainsDialogueSelection(120));
    // Kept as read, since the branch's lines may already have moved on from 160; the restart must
    // bring back this same place.
    const int place = Place();
    EXPECT_GE(place, 160);
    EXPECT_EQ(Event().NextDialogueQuestID.Value(), 170) << "the picnic's request";
    EXPECT_FALSE(game.Shown("dialogueRedBadgeCityMan"));

    game.Restart();
    EXPECT_EQ(Place(), place);
    EXPECT_TRUE(Event().ContainsDialogueSelection(160));
}

TEST_F(CityManStory, TheStoryButtonShowsHowFarTheStoryHasComeInWholePercents) {
    Hold(210);
    // 210 / 421 is 49.88 percent, so the text drops the fraction; rounding would show 50%.
    EXPECT_EQ(game.Text("eventDialogueButtonCityMan/textProgress"), "49%") << "210 of 421";
}

// The rows grow from their templates' heights: 260 for a line.
TEST_F(CityManStory, ARowOfTheSameSpeakerIsShorterARequestTallerAndAnOpenChoiceMakesRoomForItsAnswers) {
    Hold(80);
    game.Tap("eventDialogueButtonCityMan");
    game.Until("ViewCityManDialogue");
    game.Wait(1);
    auto popup = UIViewController::GetView<CityManDialoguePopup>(ViewDB::CityManDialogue, false);
    ASSERT_TRUE(popup);
    const int rows = popup->GetNumberOfCells();
    ASSERT_GE(rows, 3);
    EXPECT_FLOAT_EQ(popup->GetCellViewSize(rows - 2), 260) << "Felix after Wren";
    // 289.5 in all: a row whose speaker also spoke the one before loses 50.5, and a request adds
    // 80.
    EXPECT_FLOAT_EQ(popup->GetCellViewSize(rows - 1), 260 - 50.5f + 80) << "Felix again, asking";
    game.Back();

    // The place is moved while the story is closed, and the popup found above is measured again
    // once it reopens. The number of rows is asked for anew, because it changes with the place.
    Event().SetDialogueID(110);
    game.Tap("eventDialogueButtonCityMan");
    game.Wait(1);
    EXPECT_FLOAT_EQ(popup->GetCellViewSize(popup->GetNumberOfCells() - 1), 260 + 380) << "two answers";
}

// A line's timer passes only its own row: once the place has moved on, here to a choice, it records nothing.
TEST_F(CityManStory, ALineWhoseTimeComesAfterThePlaceMovedOnPassesNothing) {
    Hold(100);
    game.Tap("eventDialogueButtonCityMan");
    game.Until("ViewCityManDialogue");
    // Set as soon as the view shows, while row 100 is still waiting out its second. After a longer
    // wait that row would pass by itself and the test would prove nothing.
    Event().SetDialogueID(110);
    game.Wait(3);
    EXPECT_EQ(Place(), 110) << "the choice waits for an answer";
    EXPECT_TRUE(Event().DialogueSelectionPassed.empty());
}

TEST_F(CityManStory, TheStorysEndGivesItsExperienceLeadsToThePrizeAndOpensTheNextVisit) {
    Hold(420);
    game.Tap("eventDialogueButtonCityMan");
    game.Until("ViewCityManDialogue");
    game.Wait(1.5f);
    EXPECT_EQ(Event().Exp.Value(), 1000);
    game.Until("ViewEventCityManReward");
    // The end of the story also leaves the board: the prize is shown over the town.
    EXPECT_EQ(game.Get<ScreenController>().ScreenState().Value(), ScreenState::Lobby);
    EXPECT_FALSE(game.Shown("ViewCityManDialogue"));
    EXPECT_TRUE(game.Shown("goNew"));
    game.Wait(1);
    game.Tap("btnGetReward");
    game.Wait(1);
    EXPECT_TRUE(Event().EventKey.Value().empty());
    EXPECT_TRUE(game.Get<UserData>().Quest->Opened.Contains(100100)) << "the next visit is on offer";
}

/// Opens the visitor's story from the board, on a save whose visit began that many hours ago.
void OpenStory(Driver& game, int hoursOpen) {
    // Sets no place, unlike Hold, so the story runs from its beginning and the caller's wait
    // decides how many lines have passed.
    const auto save = Saves::After(75);
    Saves::HoldEvent(*save, "CityMan", 23999, TimeSpan::FromHours(hoursOpen), TimeSpan::FromHours(20));
    game.StartOn(*save);
    game.Tap("cityManBoardButton");
    game.Wait(2);
    game.Tap("eventDialogueButtonCityMan");
    game.Until("ViewCityManDialogue");
}

/// On a short screen the story gives way below the customer over the board, whose request it repeats, rather than
/// lay its title on the request's button.
TEST(CityManStoryOnAShortScreen, StandsClearOfTheCustomersRequest) {
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1024, 768}}) {
        Driver game{WindowOf(width, height)};
        OpenStory(game, 4);
        game.Wait(1.5f);
        const Ref<Node> ribbon = Targets::Find("ViewCityManDialogue/dialogRibbon");
        const Ref<Node> customer = Targets::Find("eventDialogueQuestCustomerProfile");
        ASSERT_TRUE(ribbon && customer && customer->Parent());
        // Measured against the customer's parent, which takes in more of the request than the
        // portrait alone.
        EXPECT_EQ(HintPlacement::OverlapArea(Targets::ScreenRect(*ribbon), Targets::ScreenRect(*customer->Parent())), 0)
            << width << 'x' << height;
        const Ref<Node> story = Targets::Find("ViewCityManDialogue/dialogueList");
        ASSERT_TRUE(story);
        EXPECT_GE(Targets::ScreenRect(*story).Size().y, 150) << "the story keeps room to be read";
    }
}

/// Once a few lines have passed, the story stands at its newest line, and the row at the top of the list is whole:
/// no bubble or portrait is cut in half there.
TEST(CityManStoryInSmallWindows, OpensOnItsNewestLineUnderAWholeRow) {
    for (const auto& [width, height] : {std::pair{529, 942}, std::pair{600, 800}, std::pair{540, 960}}) {
        Driver game{WindowOf(width, height)};
        OpenStory(game, 52);
        game.Wait(6);
        const Ref<Node> story = Targets::Find("ViewCityManDialogue/dialogueList");
        ASSERT_TRUE(story);
        const Ref<RecycleList> list = story->GetComponent<RecycleList>();
        // If every row fitted, nothing could be cut and the checks below would pass without
        // testing anything.
        ASSERT_GT(list->ScrollSize(), 0) << "the story is longer than its list";
        const Rect view = Targets::ScreenRect(*story);
        std::vector<Ref<Node>> cells = list->ActiveCells();
        ASSERT_FALSE(cells.empty());
        constexpr float Slack = 1;
        // Screen y counts upwards, so max.y is a row's top edge. A row reaching more than Slack
        // above the list's top would be cut there.
        for (const Ref<Node>& cell : cells)
            EXPECT_LE(Targets::ScreenRect(*cell).max.y, view.max.y + Slack)
                << cell->Name() << " is cut at the top in " << width << 'x' << height;
        const Ref<Node> newest = list->CellAt(list->Count() - 1);
        ASSERT_TRUE(newest) << width << 'x' << height;
        // The other end of the list: the newest row's bottom edge may not fall below the view, so
        // the story is scrolled fully down.
        EXPECT_GE(Targets::ScreenRect(*newest).min.y, view.min.y - Slack) << width << 'x' << height;
    }
}

}  // namespace
}  // namespace orvale
