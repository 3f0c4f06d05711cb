#include "driver/Targets.h"
#include "engine/base/Calendar.h"
#include "engine/base/Format.h"
#include "engine/base/Settings.h"
#include "engine/core/Clock.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/UIView.h"
#include "game/app/title/StartGameCanvas.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city/map/MapController.h"
#include "game/city/pingmu_guodu.h"
#include "game/city/placeables/AppearFacade.h"
#include "game/city_objects/DialogueController.h"
#include "game/data/UserData.h"
#include "game/economy/GetEffectController.h"
#include "game/economy/LevelController.h"
#include "game/foundation/AppUtils.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/profile_mail/ProfileImageController.h"
#include "game/profile_mail/ProfileImageDesign.h"

#include "game/quests/QuestController.h"
#include "game/quests/QuestData.h"
#include "game/quests/QuestLocal.h"
#include "game/shop/DataShop.h"
#include "game/shop/ShopLocal.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIMessages.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "support/BoardJourney.h"
#include "support/Testing.h"

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

namespace orvale {
namespace {

constexpr int StarterQuest = 200006;
constexpr int BoosterQuest = 200011;
/// The quest after which the player is asked to rate the game.
constexpr int RatingQuest = 23520;

struct OffersJourney : BoardJourney {
    OffersJourney() { Settings::Override("storeOutcome", "approve"); }

    void Tap(std::string_view target) {
        game.Tap(target);
        game.Wait(1);
    }
    int Diamonds() { return User().Jewel.Value(); }
    static bool Stacked(std::string_view viewName) { return UIViewController::Instance->ContainsName(viewName); }
    /// A player at the guilds' level, with a name, started again as a start that brings the VIP page, in the town.
    void StartAtTheGuildsLevel() {
        save = Saves::After();
        save->Level = 6;
        save->ProfileData->NickName = "Wren";
        game.StartOn(*save);
        game.Relaunch();
        game.Until(
            [&] {
                if (game.Shown("skipPrelude")) game.Tap("skipPrelude");
                return SceneGame::Instance && !StartGameCanvas::Instance;
            },
            "the town");
    }
    /// From such a start, left alone, how long until the VIP page comes (none if it does not within 40 s); it is
    /// closed again.
    double SecondsUntilTheVipPage() {
        StartAtTheGuildsLevel();
        double due = 0;
        for (; !Stacked(ViewDB::Subscribe) && due < 40; due += 0.05) game.Wait(0.05f);
        if (!Stacked(ViewDB::Subscribe)) return 0;
        game.CloseViews();
        return due;
    }
    /// A moment to look at the offer, then one press of the back key, which leaves nothing open.
    void CloseWithOneEsc() {
        game.Wait(1);
        game.Back();
        game.Wait(0.5f);
        EXPECT_TRUE(game.Get<UIViewController>().IsEmpty()) << "one Esc did not close it";
    }
    /// A player at the level where the board's last row is offered, to whom it never was.
    static std::shared_ptr<UserData> NotYetOfferedTheBiggerBoard() {
        auto save = Saves::After(6);
        save->Level = 4;
        save->Shop->IsFirstOpenExpandBoard = false;
        return save;
    }
    /// That player with nothing on the main board but pairs of the first fork, one pair a column down its first two
    /// rows.
    static std::shared_ptr<UserData> ForkPairs(int pairs) {
        auto save = NotYetOfferedTheBiggerBoard();
        auto& board = save->GetBoard(MergeBoardIdent::Main)->BoardItems;
        for (auto& item : board) item = nullptr;
        for (int pair = 0; pair < pairs; ++pair) {
            board(0, pair) = MergeItemLocalFactory::CreateDefault(ItemType::huayuan_gongju_01);
            board(1, pair) = MergeItemLocalFactory::CreateDefault(ItemType::huayuan_gongju_01);
        }
        return save;
    }
    /// Just enough experience for the next level, which waits on the bar to be taken.
    void FillTheLevelBar() {
        auto& levels = game.Get<LevelController>();
        levels.AddExp(levels.NextExp().Value() - levels.Exp().Value());
        game.Wait(0.1f);
        ASSERT_TRUE(levels.PossibleLevelUp().Value());
    }
    /// On the main board of that player, at `level` where one is given, settled in.
    void OnTheBoardWithForkPairs(int pairs, int level = 0) {
        save = ForkPairs(pairs);
        if (level) save->Level = level;
        game.StartOn(*save);
        game.Settle();
        game.OpenBoard();
    }
    /// The next level filled and its panel opened from the bar, its "Level Up!" in sight.
    void OpenTheLevelFromTheBar() {
        FillTheLevelBar();
        game.Tap("levelBar");
        game.Until("buttonLevelUp");
        game.Wait(0.5f);
    }
    /// The next level filled and taken from the bar, its panel left standing after its "Level Up!".
    void TakeTheLevelFromTheBar() {
        OpenTheLevelFromTheBar();
        game.Tap("buttonLevelUp");
        game.Wait(2.5f);
    }
    /// From the town, a task's "Make the items", which brings the player onto the main board.
    void MakeTheItemsOfATask() {
        game.Tap("questButton");
        game.Wait(0.5f);
        game.Tap(Format("quest{0}/buttonFind", User().Quest->Opened.Items().front()));
        game.Wait(2);
        if (!game.Shown("ViewQuestInfoItem")) game.Tap("QuestArrow");
        game.Until("ViewQuestInfoItem");
        game.Wait(0.5f);
        game.Tap(game.Shown("buttonNotComplete_Event") ? "buttonNotComplete_Event" : "buttonNotComplete");
        game.Until([] { return ScreenController::Instance->ScreenState().Value() == ScreenState::MissionGame; },
                   "the board");
    }
    /// A player some quests on, to whom the quest that brings the starter pack has just come.
    void OfferTheStarterPack() {
        save = Saves::After(6);
        game.StartOn(*save);
        game.Settle();
        game.Get<QuestController>().CompleteQuest_Force(StarterQuest);
        game.Until("ViewStarterPack");
    }
    /// The quest's lines read and the restored area's reward taken, as the player does before the town is theirs.
    void ReadTheStory() {
        for (int step = 0, quiet = 0; step < 400; ++step) {
            bool read = true;
            if (game.Shown("answerButton")) game.Tap("answerButton");
            else if (game.Shown("ViewFullDialogue")) game.Tap("ViewFullDialogue");
            else if (game.Shown("ViewCompleteArea/btnHide")) game.Tap("ViewCompleteArea/btnHide");
            else read = false;
            // Two seconds with nothing to read or watch: the story is over.
            const bool still = !read && !DialogueController::IsProgress() && !SceneGame::Instance->DoingQuest() &&
                               game.Get<UIViewController>().IsEmpty();
            quiet = still ? quiet + 1 : 0;
            if (quiet > 8) return;
            game.Wait(0.25f);
        }
        FAIL() << "the story never ended";
    }
    /// The quest that brings the starter pack, just completed, and its build played out; the pack waits for rest.
    void BuildTheStarterQuest() {
        save = Saves::After(6);
        game.StartOn(*save);
        game.Get<QuestController>().CompleteQuest_Force(StarterQuest);
        game.Until([] { return !SceneGame::Instance->DoingQuest() && !AppearFacade::AnySettling(); }, "the build");
    }
};

TEST_F(OffersJourney, TheStarterPackOffersItselfAfterItsQuestAndIsBoughtOnceForGood) {
    save = Saves::After(6);
    game.StartOn(*save);
    game.Settle();
    EXPECT_FALSE(game.Shown("starterPackButton"));

    game.Get<QuestController>().CompleteQuest_Force(StarterQuest);
    game.Until("ViewStarterPack");
    game.Wait(1);
    game.Back();
    game.Wait(1);
    EXPECT_TRUE(game.Shown("starterPackButton"));
    EXPECT_EQ(game.Text("starterPackButton/timerText"), "2d 23h");

    const int diamonds = Diamonds();
    Tap("starterPackButton");
    Tap("ViewStarterPack/buy");
    game.Wait(2);
    EXPECT_FALSE(game.Shown("ViewStarterPack"));
    EXPECT_EQ(Diamonds(), diamonds + DataShop::Require("StarterPack_0")->ItemCount.at(0));
    EXPECT_FALSE(game.Shown("starterPackButton"));

    game.Restart();
    game.Settle();
    EXPECT_FALSE(game.Shown("starterPackButton"));
    EXPECT_EQ(User().Shop->GetPurchaseCount("StarterPack_0"), 1);
}

/// An offer that opens by itself waits while the player is busy: here panning the town, tap after tap.
/// When it comes, a tap that the player had meant for the town's Merge neither closes nor buys it: the offer gives way
/// to it, Merge still there under it opens the board, and back in the town the offer comes again at the next rest,
/// and one Esc closes it.
TEST_F(OffersJourney, TheStarterPackWaitsForAMomentOfRestAndTakesNoTapMeantForWhatWasUnderIt) {
    save = Saves::After(6);
    game.StartOn(*save);
    game.Settle();
    const Vec2 merge = game.Locate("mainBoardButton");
    const Vec2 middle{270, 480}, aside = middle + Vec2{120, 40};

    game.Get<QuestController>().CompleteQuest_Force(StarterQuest);
    for (int pan = 0; pan < 6; ++pan) {
        game.Drag(pan % 2 ? aside : middle, pan % 2 ? middle : aside);
        game.Wait(1.5f);
        ASSERT_FALSE(Stacked("StarterPack")) << "it opened while the player was panning, after " << pan << " pans";
    }
    // A pan is play, which the player watches play out; the idle nudge at the tasks may come and go first.
    game.Until([] { return Stacked("StarterPack"); }, "the starter pack at rest",
               static_cast<float>(UIViewController::UnplayedSeconds));

    game.Press(merge);
    game.Wait(0.5f);
    EXPECT_FALSE(Stacked("StarterPack")) << "the offer took the tap meant for Merge";
    EXPECT_EQ(User().Shop->GetPurchaseCount("StarterPack_0"), 0);
    game.Until([this] { return game.Get<ScreenController>().ScreenState().Value() == ScreenState::MissionGame; },
               "the board that Merge opens", 3);
    game.Wait(2);
    game.Tap("exitButton");
    game.Until([] { return Stacked("StarterPack"); }, "the starter pack again at rest in the town",
               static_cast<float>(UIViewController::UnplayedSeconds) + 4);
    CloseWithOneEsc();
}

/// A click that lands as the offer appears, or in its first moment, was meant for the town's button under it, which is
/// still there to take it: the offer gives way and the button does what it does. A click after that moment is the
/// offer's, and the town's buttons have left under it.
TEST_F(OffersJourney, AClickInTheOffersFirstMomentReachesTheTownsButtonUnderIt) {
    struct Case {
        std::string_view button;
        float after;
        /// What the button opens, or empty for a click that the offer keeps.
        std::function<bool()> opened;
    };
    const auto onTheBoard = [] {
        return ScreenController::Instance->ScreenState().Value() == ScreenState::MissionGame;
    };
    const auto theTasks = [] { return UIViewController::CheckView(ViewDB::Quest); };
    const float fresh = static_cast<float>(UIViewController::FreshSeconds);
    const std::vector<Case> cases = {
        {"mainBoardButton", 0, onTheBoard},
        {"mainBoardButton", fresh / 2, onTheBoard},
        {"mainBoardButton", fresh - 0.1f, onTheBoard},
        {"questButton", 0, theTasks},
        {"questButton", fresh - 0.1f, theTasks},
        {"mainBoardButton", fresh + 0.6f, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(Format("{0} clicked {1} ms after the offer opened", test.button,
                            static_cast<int>(std::lround(test.after * 1000))));
        BuildTheStarterQuest();
        const Vec2 button = game.Locate(test.button);
        // What the task's build left is taken in first.
        game.Until([] { return Stacked("StarterPack"); }, "the starter pack at rest",
                   static_cast<float>(UIViewController::UnplayedSeconds) + 2);
        if (test.after > 0) game.Wait(test.after);
        game.Press(button);
        game.Wait(1.5f);
        EXPECT_EQ(User().Shop->GetPurchaseCount("StarterPack_0"), 0);
        if (test.opened) {
            EXPECT_TRUE(test.opened()) << "the click reached nothing";
            EXPECT_FALSE(Stacked("StarterPack")) << "the offer took the click";
        } else {
            EXPECT_FALSE(onTheBoard()) << "a click on the offer went through it to Merge";
        }
    }
}

/// The back key pressed as an offer opens by itself, before the player has seen it whole, was meant for the town: it
/// asks whether they are leaving, at the first press, and the offer comes again at the next rest.
TEST_F(OffersJourney, TheBackKeyInTheOffersFirstMomentAsksTheTownsQuestion) {
    BuildTheStarterQuest();
    for (int frame = 0; !Stacked(ViewDB::StarterPack); ++frame) {
        ASSERT_LT(frame, 60 * 60) << "never offered";
        game.App().Step();
    }
    game.Back();
    game.Wait(1);
    EXPECT_TRUE(Stacked(ViewDB::ExitGame)) << "the first Esc did not ask whether the player is leaving";
    EXPECT_FALSE(Stacked(ViewDB::StarterPack));
    game.Back();
    game.Wait(0.5f);
    EXPECT_FALSE(Stacked(ViewDB::ExitGame));
    game.Until([] { return Stacked(ViewDB::StarterPack); }, "the starter pack again at rest",
               static_cast<float>(UIViewController::UnplayedSeconds) + 2);
    CloseWithOneEsc();
}

/// A view that the game makes as it offers it shows itself in the next frame, which on a slow machine comes long after:
/// it is the offer all the same, and a click in the moment after it is first seen goes to the town's button under it.
TEST_F(OffersJourney, AViewMadeAsItIsOfferedLetsAClickThroughInItsFirstMomentHoweverLongTheMakingTook) {
    save = Saves::After(6);
    game.StartOn(*save);
    game.Settle();
    const Vec2 merge = game.Locate("mainBoardButton");
    ASSERT_FALSE(UIViewController::CheckView<UIView>(ViewDB::ExitGame)) << "made before it was offered";
    const Lifetime waiting;
    bool made = false;
    UIViewController::ShowAtRest(waiting, [&made] {
        made = true;
        UIViewController::GetView<UIView>(ViewDB::ExitGame);
    });
    for (int frame = 0; !made; ++frame) {
        ASSERT_LT(frame, 10 * 60) << "never offered";
        game.App().Step();
    }
    // The frame after the one that made it.
    game.App().Step(0.8f);
    ASSERT_TRUE(Stacked(ViewDB::ExitGame));
    game.Wait(0.2f);
    game.Press(merge);
    game.Wait(1.5f);
    EXPECT_FALSE(Stacked(ViewDB::ExitGame)) << "it took the click meant for Merge";
    EXPECT_EQ(game.Get<ScreenController>().ScreenState().Value(), ScreenState::MissionGame)
        << "the click meant for Merge did not open the board";
}

/// What waits for rest may open nothing when its moment comes, as an ad that has not loaded: the view that the
/// player's own tap opens just after is theirs, and stays.
TEST_F(OffersJourney, ATapJustAfterAWaitThatOpenedNothingOpensWhatItWasMeantFor) {
    save = Saves::After(6);
    game.StartOn(*save);
    game.Settle();
    const Vec2 tasks = game.Locate("questButton");
    const float fresh = static_cast<float>(UIViewController::FreshSeconds);
    for (const float after : {0.0f, fresh / 2, fresh - 0.1f}) {
        SCOPED_TRACE(Format("Tasks tapped {0} ms after", static_cast<int>(std::lround(after * 1000))));
        const Lifetime waiting;
        bool ran = false;
        UIViewController::ShowAtRest(waiting, [&ran] { ran = true; });
        for (int frame = 0; !ran; ++frame) {
            ASSERT_LT(frame, 20 * 60) << "never at rest";
            game.App().Step();
        }
        if (after > 0) game.Wait(after);
        game.Press(tasks);
        game.Wait(1.5f);
        EXPECT_TRUE(UIViewController::CheckView(ViewDB::Quest)) << "the tap on Tasks was lost";
        game.CloseViews();
        game.Wait(1);
    }
}

/// A player with a mouse takes a second or two to bring the pointer to a button, with no button down: the offer waits
/// while the pointer moves, and the click at the end of the way goes to Merge, which opens the board.
TEST_F(OffersJourney, TheStarterPackWaitsWhileTheMouseMovesTowardAButtonAndTheClickAtTheEndGoesToMerge) {
    save = Saves::After(6);
    game.StartOn(*save);
    game.Settle();
    const Vec2 merge = game.Locate("mainBoardButton");
    const Vec2 far{40, 200};
    game.App().MouseMove(far);
    game.Wait(static_cast<float>(UIViewController::RestSeconds) + 1);

    game.Get<QuestController>().CompleteQuest_Force(StarterQuest);
    // A slow hand, longer on its way to Merge than the offer waits after its quest, a few pixels a step.
    constexpr int Steps = 160;
    for (int step = 1; step <= Steps; ++step) {
        game.App().MouseMove(Lerp(far, merge, static_cast<float>(step) / Steps));
        game.Wait(0.1f);
        ASSERT_FALSE(Stacked("StarterPack")) << "it opened under the moving pointer, " << step * 0.1 << " s on";
    }
    game.Press(merge);
    game.Wait(3);
    EXPECT_EQ(game.Get<ScreenController>().ScreenState().Value(), ScreenState::MissionGame)
        << "the click meant for Merge did not open the board";
    EXPECT_EQ(User().Shop->GetPurchaseCount("StarterPack_0"), 0);
}

/// A player who taps at a player's pace, a second or so more than the usual rest between taps, is at work: after each
/// tap what it did plays out, an item flying from a generator or a screen on its way after a button. Every offer that
/// opens by itself waits through such taps, in the town as on the board, and comes once the player stops; one Esc
/// closes it.
TEST_F(OffersJourney, EveryOfferThatOpensByItselfWaitsWhileThePlayerTapsAtAPlayersPace) {
    struct Case {
        const char* what;
        std::string_view offer;
        std::function<void(OffersJourney&)> start;
        /// Where the player taps, again and again.
        std::string_view tap;
    };
    // A board with room on it, and the player on it.
    const auto onTheBoard = [](OffersJourney& test) {
        test.save = ForkPairs(1);
        test.game.StartOn(*test.save);
        test.game.OpenBoard();
    };
    const auto readTheStory = [](OffersJourney& test) { test.ReadTheStory(); };
    const Case cases[] = {
        {"the starter pack after its task's build, the town tapped", ViewDB::StarterPack,
         [](OffersJourney& test) { test.BuildTheStarterQuest(); }, "@270,640"},
        {"the booster pack after its chapter, the town tapped", ViewDB::BoosterPack,
         [readTheStory](OffersJourney& test) {
             test.save = Saves::After(10);
             test.save->Quest->Completed.Remove(BoosterQuest);
             test.game.StartOn(*test.save);
             test.game.Settle();
             test.game.Get<QuestController>().CompleteQuest_Force(BoosterQuest);
             readTheStory(test);
         },
         "@270,640"},
        {"the rating prompt after its quest, the town tapped", ViewDB::InduceRating,
         [readTheStory](OffersJourney& test) {
             test.save = Saves::Before(RatingQuest);
             test.game.StartOn(*test.save);
             test.game.Get<QuestController>().CompleteQuest_Force(RatingQuest);
             readTheStory(test);
         },
         "@270,640"},
        {"the bigger board, an empty cell of the board tapped", ViewDB::ExpandBoard, onTheBoard, "4,4"},
        // The tap that it gave way to asks for it again: it comes back at the next rest, and the taps after hold it
        // back as they would the first time.
        {"the bigger board that gave way to a tap as it opened, the board tapped on", ViewDB::ExpandBoard,
         [onTheBoard](OffersJourney& test) {
             onTheBoard(test);
             test.game.Until([] { return Stacked(ViewDB::ExpandBoard); }, "the offer",
                             static_cast<float>(UIViewController::UnplayedSeconds));
             test.game.Tap("4,4");
             test.game.Wait(0.2f);
             ASSERT_TRUE(UIViewController::GaveWay(ViewDB::ExpandBoard)) << "the tap in its first moment was its";
         },
         "4,4"},
    };
    constexpr int Taps = 5;
    const float pace = static_cast<float>(UIViewController::RestSeconds) + 1;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        each.start(*this);
        bool opened = false;
        for (int tap = 0; tap < Taps && !opened; ++tap) {
            game.Tap(each.tap);
            game.Wait(pace);
            opened = Stacked(each.offer);
            EXPECT_FALSE(opened) << "it opened " << pace << " s after tap " << tap + 1;
        }
        if (!opened)
            game.Until([&each] { return Stacked(each.offer); }, "the offer once the player stopped",
                       static_cast<float>(UIViewController::UnplayedSeconds));
        CloseWithOneEsc();
    }
}

/// A quick player taps the town's buttons a second or three apart, and stops for three to six seconds between bursts:
/// Tasks opened, a look, then closed by Esc or by its cross. Whenever an offer that opens by itself falls due, at a
/// start or after what brings it, every tap still reaches the button it was meant for; the offers come once the
/// player has stopped, and one Esc closes each.
TEST_F(OffersJourney, EveryTapOfAQuickPlayerOnTheTownsButtonsReachesItsButtonWhileOffersFallDue) {
    struct Case {
        const char* what;
        std::vector<std::string_view> offers;
        std::function<void(OffersJourney&)> start;
    };
    // A start with the welcome pack on sale and not yet seen, and the VIP page that every start brings.
    const auto startWithTheWelcomePackDue = [](OffersJourney& test) {
        test.save = Saves::After();
        test.game.StartOn(*test.save);
        test.User().Shop->SetEndTime("StarterPack_0", AppUtils::GetGameTime().AddDays(7));
        test.User().FirstViewTime.Remove(ViewDB::StarterPack);
        test.game.Relaunch();
        test.game.ReachGame();
    };
    const Case cases[] = {
        {"a start, with the welcome pack and the VIP page due",
         {ViewDB::StarterPack, ViewDB::Subscribe},
         startWithTheWelcomePackDue},
        // What a start offers waits while the player is on a board, and, back in the town, for rest once more.
        {"a start's welcome pack and VIP page, the player back in the town from the board",
         {ViewDB::StarterPack, ViewDB::Subscribe},
         [startWithTheWelcomePackDue](OffersJourney& test) {
             startWithTheWelcomePackDue(test);
             test.game.Tap("mainBoardButton");
             test.game.Until([] { return UIViewController::Waiting() > 0 && !UIViewController::InTown(); },
                             "the board, with the start's offers waiting");
             test.game.Wait(static_cast<float>(UIViewController::UnplayedSeconds));
             ASSERT_TRUE(test.game.Get<UIViewController>().IsEmpty()) << "a start's offer opened on the board";
             test.game.Tap("exitButton");
             test.game.Until([] { return UIViewController::InTown() && !pingmu_guodu::IsCovering(); }, "the town");
         }},
        {"the starter pack after its task's build",
         {ViewDB::StarterPack},
         [](OffersJourney& test) { test.BuildTheStarterQuest(); }},
        {"the booster pack after its chapter",
         {ViewDB::BoosterPack},
         [](OffersJourney& test) {
             test.save = Saves::After(10);
             test.save->Quest->Completed.Remove(BoosterQuest);
             test.game.StartOn(*test.save);
             test.game.Get<QuestController>().CompleteQuest_Force(BoosterQuest);
             test.ReadTheStory();
         }},
        {"the rating prompt after its quest",
         {ViewDB::InduceRating},
         [](OffersJourney& test) {
             test.save = Saves::Before(RatingQuest);
             test.game.StartOn(*test.save);
             test.game.Get<QuestController>().CompleteQuest_Force(RatingQuest);
             test.ReadTheStory();
         }},
    };
    enum class Close { Esc, Cross };
    struct Round {
        /// How long Tasks stays open, and how the player then closes it.
        float look;
        Close close;
        /// The stop before the next burst.
        float pause;
    };
    const Round rounds[] = {
        {1.5f, Close::Esc, 3.5f},   {2.0f, Close::Cross, 5.8f}, {1.0f, Close::Esc, 6.0f}, {2.5f, Close::Esc, 4.5f},
        {1.2f, Close::Cross, 3.2f}, {3.0f, Close::Esc, 5.5f},   {1.8f, Close::Esc, 6.0f}, {1.0f, Close::Cross, 4.0f},
        {2.2f, Close::Esc, 5.0f},   {1.4f, Close::Esc, 3.0f},   {2.6f, Close::Esc, 5.9f}, {1.1f, Close::Cross, 6.0f},
    };
    constexpr float Look = 0.4f;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        each.start(*this);
        const Vec2 tasks = game.Locate("questButton");
        std::optional<Vec2> cross;
        // What opened other than Tasks, which a tap may have met.
        std::vector<std::string> opened;
        const Lifetime watching;
        MessageBus::Receive<UIViewPush>().Subscribe(watching, [&opened](const UIViewPush& push) {
            if (push.View->ViewName() != ViewDB::Quest) opened.push_back(push.View->ViewName());
        });
        int tap = 0;
        for (const Round& round : rounds) {
            ++tap;
            game.Press(tasks);
            game.Wait(Look);
            if (const Ref<UIView> top = game.Get<UIViewController>().Top(); !top || top->ViewName() != ViewDB::Quest) {
                ADD_FAILURE() << "tap " << tap << " on Tasks went to " << (opened.empty() ? "nothing" : opened.back())
                              << ", which opened before it";
                break;
            }
            game.Wait(round.look - Look);
            if (round.close == Close::Esc) {
                game.Back();
            } else {
                if (!cross) cross = game.Locate("ViewQuest/close");
                game.Press(*cross);
            }
            game.Wait(Look);
            if (!game.Get<UIViewController>().IsEmpty()) {
                ADD_FAILURE() << "closing Tasks after tap " << tap << " left "
                              << game.Get<UIViewController>().Top()->ViewName() << " open";
                break;
            }
            game.Wait(round.pause - Look);
        }
        for (const std::string_view offer : each.offers) {
            float waited = 0;
            constexpr float Patience = UIViewController::UnplayedSeconds + UIViewController::AfterPlaySeconds;
            for (; !Stacked(offer) && waited < Patience; waited += 0.1f) game.Wait(0.1f);
            EXPECT_TRUE(Stacked(offer)) << offer << " did not come once the player stopped";
            if (Stacked(offer)) CloseWithOneEsc();
        }
        game.CloseViews();
    }
}

/// The VIP page that every start brings waits for the player to have seen the town and rested in it: a quick player's
/// first taps on Merge, seconds after the title has gone, open the board.
TEST_F(OffersJourney, TheVipPageOfAStartLetsTheTapsOnMergeAsTheTownAppearsOpenTheBoard) {
    struct Case {
        /// Whether the player taps the title as it loads; when, after it has gone, they first tap Merge.
        bool tapsTheTitle;
        float firstTap;
    };
    for (const Case& each : {Case{false, 1.5f}, Case{false, 4.5f}, Case{true, 2.0f}, Case{true, 8.0f}}) {
        SCOPED_TRACE(Format("title tapped: {0}, Merge first tapped {1} s after the town appeared", each.tapsTheTitle,
                            each.firstTap));
        save = Saves::After();
        game.StartOn(*save);
        game.Relaunch();
        game.Until(
            [&] {
                if (game.Shown("skipPrelude")) game.Tap("skipPrelude");
                else if (each.tapsTheTitle && game.Shown("TitleCanvas")) game.Press({270, 700});
                return SceneGame::Instance && !StartGameCanvas::Instance;
            },
            "the town");
        std::vector<std::string> opened;
        const Lifetime watching;
        MessageBus::Receive<UIViewPush>().Subscribe(
            watching, [&opened](const UIViewPush& push) { opened.push_back(push.View->ViewName()); });
        const Vec2 merge = game.Locate("mainBoardButton");
        game.Wait(each.firstTap);
        // The board did not come: the player taps again at once.
        bool onBoard = false;
        for (int tap = 1; tap <= 4 && !onBoard; ++tap) {
            game.Press(merge);
            for (float waited = 0; waited < 1 && !onBoard; waited += 0.05f) {
                game.Wait(0.05f);
                onBoard = !UIViewController::InTown();
            }
        }
        EXPECT_TRUE(opened.empty()) << opened.front() << " opened before the board came";
        if (!onBoard) {
            ADD_FAILURE() << "Merge never opened the board";
            continue;
        }
        game.Wait(3);
        EXPECT_TRUE(game.Get<UIViewController>().IsEmpty()) << "a start's offer opened on the board";
        game.Tap("exitButton");
        game.Until([] { return UIViewController::InTown() && !pingmu_guodu::IsCovering(); }, "the town");
        // Back in the town, the page comes once the player rests, and one Esc closes it.
        float waited = 0;
        constexpr float Patience = UIViewController::UnplayedSeconds + UIViewController::AfterPlaySeconds;
        for (; !Stacked(ViewDB::Subscribe) && waited < Patience; waited += 0.1f) game.Wait(0.1f);
        ASSERT_TRUE(Stacked(ViewDB::Subscribe)) << "the VIP page did not come once the player rested";
        EXPECT_GE(waited, UIViewController::RestSeconds) << "it opened as the player came back";
        CloseWithOneEsc();
    }
}

/// A player at the guilds' level, with a name, whose start brings the VIP page: their first tap on a town button,
/// a hand's press of a tenth of a second at any moment after the town appears, even as the page falls due, opens that
/// button's screen; the page comes later, at rest, and one Esc closes it.
TEST_F(OffersJourney, TheVipPageOfAStartNeverTakesTheFirstTapOnATownButton) {
    struct Button {
        const char* name;
        std::string_view opens;
    };
    const Button buttons[] = {{"guildButton", ViewDB::Guild}, {"questButton", ViewDB::Quest}};
    const auto start = [this] { StartAtTheGuildsLevel(); };
    // When the page comes to a player who leaves the town alone.
    const double due = SecondsUntilTheVipPage();
    ASSERT_GT(due, 0) << "the VIP page never came";
    // Its moment comes as the press goes down, as it is held, and just after.
    const double firstTaps[] = {2, 5, 10, due - 0.1, due, due + 0.1};
    constexpr float Hold = 0.12f;
    for (const Button& button : buttons) {
        for (const double firstTap : firstTaps) {
            SCOPED_TRACE(Format("{0} first tapped {1} s after the town appeared", button.name, firstTap));
            start();
            const Vec2 at = game.Locate(button.name);
            for (double waited = 0; waited + 0.025 < firstTap; waited += 0.05) game.Wait(0.05f);
            game.Press(at, Hold);
            bool opened = false;
            for (float waited = 0; waited < 2 && !opened; waited += 0.05f) {
                game.Wait(0.05f);
                const Ref<UIView> top = game.Get<UIViewController>().Top();
                opened = top && top->ViewName() == button.opens && top->IsVisible();
            }
            const Ref<UIView> top = game.Get<UIViewController>().Top();
            EXPECT_TRUE(opened) << "the tap opened " << (top ? top->ViewName() : std::string("nothing"));
            EXPECT_FALSE(Stacked(ViewDB::Subscribe) && !opened) << "the VIP page took the tap";
            game.CloseViews();
            // The page is not lost: it comes once the player rests, and one Esc closes it.
            float waited = 0;
            constexpr float Patience = UIViewController::UnplayedSeconds + UIViewController::AfterPlaySeconds + 5;
            for (; !Stacked(ViewDB::Subscribe) && waited < Patience; waited += 0.1f) game.Wait(0.1f);
            EXPECT_TRUE(Stacked(ViewDB::Subscribe)) << "the VIP page did not come once the player rested";
            if (Stacked(ViewDB::Subscribe)) CloseWithOneEsc();
        }
    }
}

/// A mouse's click comes as one event, its press and release in the same frame. One on a town button just as the VIP
/// page of a start opens, in the page's first moment, opens that button's screen; the page gives way and does not come
/// back as that screen closes, over the town, where it took the player's next taps (Tasks, then Finish, then "Do it!",
/// which did nothing). It comes once the player rests, and one Esc closes it. The same holds for the current task's
/// pin, which the town takes, not a button.
TEST_F(OffersJourney, AClickInTheVipPagesFirstMomentOpensTheButtonUnderItAndThePageWaitsForTheNextRest) {
    struct Button {
        const char* name;
        std::string_view opens;
    };
    const Button buttons[] = {
        {"questButton", ViewDB::Quest}, {"QuestArrow", ViewDB::QuestInfoItem}, {"guildButton", ViewDB::Guild}};
    // How long after the page has begun to open the click comes.
    const float moments[] = {0, 0.2f, 0.45f};
    const auto topIs = [this](std::string_view name) {
        const Ref<UIView> top = game.Get<UIViewController>().Top();
        return top && top->ViewName() == name && top->IsVisible();
    };
    for (const Button& button : buttons)
        for (const float moment : moments) {
            SCOPED_TRACE(Format("{0} clicked {1} s after the VIP page began to open", button.name, moment));
            StartAtTheGuildsLevel();
            const Vec2 at = game.Locate(button.name);
            game.Until([] { return Stacked(ViewDB::Subscribe); }, "the VIP page",
                       static_cast<float>(UIViewController::UnplayedSeconds) + 5);
            game.Wait(moment);
            game.App().MouseDown(at);
            game.App().MouseUp(at);
            game.App().Step();
            game.Wait(1);
            EXPECT_TRUE(topIs(button.opens)) << "the click did not open " << button.opens;
            EXPECT_FALSE(Stacked(ViewDB::Subscribe)) << "the VIP page waits under " << button.opens;
            // The player closes what they opened and goes on: nothing comes back over the town as it closes.
            game.Back();
            game.Wait(0.6f);
            EXPECT_TRUE(game.Get<UIViewController>().IsEmpty())
                << "the VIP page came back as " << button.opens << " closed";
            game.CloseViews();
            float waited = 0;
            constexpr float Patience = UIViewController::UnplayedSeconds + UIViewController::AfterPlaySeconds + 5;
            for (; !Stacked(ViewDB::Subscribe) && waited < Patience; waited += 0.1f) game.Wait(0.1f);
            EXPECT_GE(waited, UIViewController::RestSeconds) << "it came back before the player had rested";
            EXPECT_TRUE(Stacked(ViewDB::Subscribe)) << "the VIP page did not come once the player rested";
            if (Stacked(ViewDB::Subscribe)) CloseWithOneEsc();
        }
}

/// A sale that comes at rest after a level's panel has closed, and is clicked through in its first moment: the click
/// was meant for what lay under it, the current task's pin or the gift icon, which opens as it would have.
TEST_F(OffersJourney, AClickInTheFirstMomentOfASaleAfterALevelsPanelOpensWhatLayUnderIt) {
    struct Target {
        const char* name;
        std::string_view opens;
    };
    const Target targets[] = {{"QuestArrow", ViewDB::QuestInfoItem}, {"adsStorageButton", ViewDB::AdsStorage}};
    for (const Target& target : targets) {
        SCOPED_TRACE(target.name);
        BuildTheStarterQuest();
        TakeTheLevelFromTheBar();
        game.Back();
        game.UntilGone("ViewPlayerLevel");
        game.Until([] { return Stacked(ViewDB::StarterPack); }, "the starter pack at rest",
                   static_cast<float>(UIViewController::UnplayedSeconds + UIViewController::AfterPlaySeconds));
        const Vec2 at = game.Locate(target.name);
        game.App().MouseDown(at);
        game.App().MouseUp(at);
        game.App().Step();
        game.Wait(1);
        const Ref<UIView> top = game.Get<UIViewController>().Top();
        EXPECT_TRUE(top && top->ViewName() == target.opens && top->IsVisible())
            << "the click opened " << (top ? top->ViewName() : std::string("nothing"));
        EXPECT_FALSE(Stacked(ViewDB::StarterPack)) << "the sale took the click";
        game.CloseViews();
    }
}

/// A player whose start brings the VIP page brings the mouse onto one of the town's buttons and leaves it there, about
/// to click, while the page falls due: the page waits, and the click, however long after, opens that button's screen.
/// A mouse left on the town itself, where nothing is clicked, lets the page come as it would.
TEST_F(OffersJourney, TheVipPageOfAStartWaitsWhileTheMouseRestsOnATownButtonAndTheClickThereIsTheButtons) {
    const auto start = [this] { StartAtTheGuildsLevel(); };
    const double due = SecondsUntilTheVipPage();
    ASSERT_GT(due, 0) << "the VIP page never came";

    struct Case {
        /// Where the mouse rests, and what a click there opens; none for the town's ground.
        const char* button;
        std::string_view opens;
    };
    for (const Case& each :
         {Case{"adsStorageButton", ViewDB::AdsStorage}, Case{"questButton", ViewDB::Quest}, Case{nullptr, {}}}) {
        SCOPED_TRACE(each.button ? each.button : "the town's ground");
        start();
        ASSERT_TRUE(!each.button || game.Shown(each.button));
        const Vec2 at = each.button ? game.Locate(each.button) : game.App().WindowSize() / 2 + Vec2{0, 60};
        // Brought there from elsewhere, with no button down.
        game.App().MouseMove(at + Vec2{0, 150});
        game.Wait(1);
        game.App().MouseMove(at);
        game.Wait(static_cast<float>(due) + 5);
        if (!each.button) {
            EXPECT_TRUE(Stacked(ViewDB::Subscribe)) << "the page waited for a mouse on no button";
            CloseWithOneEsc();
            continue;
        }
        EXPECT_FALSE(Stacked(ViewDB::Subscribe)) << "the page came under the mouse on the button";
        game.Press(at);
        game.Wait(1.5f);
        const Ref<UIView> top = game.Get<UIViewController>().Top();
        EXPECT_TRUE(top && top->ViewName() == each.opens && top->IsVisible())
            << "the click opened " << (top ? top->ViewName() : std::string("nothing"));
        game.CloseViews();
        // The page is not lost: it comes once the player rests, and one Esc closes it.
        game.App().MouseMove(at + Vec2{0, 150});
        float waited = 0;
        constexpr float Patience = UIViewController::UnplayedSeconds + UIViewController::AfterPlaySeconds + 5;
        for (; !Stacked(ViewDB::Subscribe) && waited < Patience; waited += 0.1f) game.Wait(0.1f);
        EXPECT_TRUE(Stacked(ViewDB::Subscribe)) << "the VIP page did not come once the player rested";
        if (Stacked(ViewDB::Subscribe)) CloseWithOneEsc();
    }
}

/// A mouse on the board's "Open this row", the row that a level has just brought, is about to click it, whether the
/// player brought it there or left it where they clicked "Level up!", which lay there, and closed the level's panel by
/// Esc: the offer of that row does not open by itself under it, and the click there opens the offer as the button
/// does.
TEST_F(OffersJourney, TheBiggerBoardWaitsWhileTheMouseRestsOnOpenThisRowAndTheClickThereOpensIt) {
    for (const bool leftThere : {true, false}) {
        SCOPED_TRACE(leftThere ? "left where it clicked Level up" : "brought onto the button");
        OnTheBoardWithForkPairs(1, 3);
        game.Wait(static_cast<float>(UIViewController::UnplayedSeconds));
        OpenTheLevelFromTheBar();
        const Rect levelUp = Targets::ScreenRect(*Targets::Find("buttonLevelUp"));
        Vec2 at = game.Locate("buttonLevelUp");
        game.Press(at);
        game.Wait(2.5f);
        game.Back();
        game.UntilGone("ViewPlayerLevel");
        ASSERT_EQ(User().Level.Value(), 4);
        ASSERT_TRUE(game.Shown("frame/btnBuy")) << "the offer of the last row on the board";
        const Rect row = Targets::ScreenRect(*Targets::Find("frame/btnBuy"));
        ASSERT_TRUE(row.Contains(Canvas::FromWindow(at)) && levelUp.Contains(Canvas::FromWindow(at)))
            << "Open this row is not where Level up was";
        if (!leftThere) {
            // Brought there from elsewhere, with no button down.
            at = game.Locate("frame/btnBuy");
            game.App().MouseMove(at + Vec2{0, -150});
            game.Wait(1);
            game.App().MouseMove(at);
        }
        for (float waited = 0; waited < UIViewController::UnplayedSeconds + 5; waited += 0.1f) {
            game.Wait(0.1f);
            ASSERT_FALSE(Stacked("ExpandBoard")) << "the offer came under the mouse after " << waited << " s";
        }
        game.Press(at);
        game.Until("ViewExpandBoard/buy");
        CloseWithOneEsc();
        EXPECT_TRUE(MergeBoardController::Instance->Board());
    }
}

/// The offer of the board's last row opens on the board, but not as the player comes in and taps a generator.
TEST_F(OffersJourney, TheBiggerBoardWaitsUntilThePlayerHasStoppedTappingTheBoard) {
    constexpr ItemType Toolbox = ItemType::huayuan_gongjuxiang_04;
    save = NotYetOfferedTheBiggerBoard();
    for (auto& item : save->GetBoard(MergeBoardIdent::Main)->BoardItems) item = nullptr;
    save->GetBoard(MergeBoardIdent::Main)->BoardItems(3, 4) = MergeItemLocalFactory::CreateDefault(Toolbox);
    game.StartOn(*save);
    game.OpenBoard();
    const int energy = User().Energy.Value();
    game.Tap("3,4");
    for (int tap = 0; tap < 4; ++tap) {
        game.Wait(0.8f);
        game.Tap("3,4");
    }
    game.Wait(0.5f);
    EXPECT_EQ(User().Energy.Value(), energy - 4) << "taps on the garden box were lost";
    EXPECT_FALSE(Stacked("ExpandBoard")) << "it opened while the player tapped";

    game.Until("ViewExpandBoard");
    EXPECT_TRUE(User().Shop->IsFirstOpenExpandBoard);
    CloseWithOneEsc();
    EXPECT_TRUE(MergeBoardController::Instance->Board()) << "the Esc meant for the offer left the board";
}

/// Come onto the board, the player looks it over before the first move: the offer of its last row does not open then,
/// as that first move lands.
TEST_F(OffersJourney, TheBiggerBoardDoesNotOpenAsThePlayerComesOntoTheBoard) {
    save = NotYetOfferedTheBiggerBoard();
    game.StartOn(*save);
    game.OpenBoard();
    game.Wait(static_cast<float>(UIViewController::ArrivalSeconds) - 1);
    EXPECT_FALSE(Stacked("ExpandBoard")) << "it opened as the player came onto the board";
    game.Until("ViewExpandBoard");
    CloseWithOneEsc();
}

/// The offer of the board's last row and a drag that the player begins on the board: however the player came there
/// and whenever the offer comes, the drag merges, and the offer is not up while the gesture goes on. Then, left alone,
/// the board offers it all the same.
TEST_F(OffersJourney, TheBiggerBoardNeverTakesADragThatThePlayerBegins) {
    constexpr ItemType Fork = ItemType::huayuan_gongju_02;
    constexpr Coord From{2, 3}, Onto{4, 5};
    struct Case {
        const char* what;
        std::function<void(OffersJourney&)> before;
    };
    const Case cases[] = {
        // Back on the board after a moment in the town, while the offer had begun to wait there before: the board
        // has just come in all the same.
        {"on coming back onto the board",
         [](OffersJourney& test) {
             test.game.Wait(1);
             test.game.Tap("exitButton");
             test.game.Wait(4);
             test.game.OpenBoard();
             test.game.Wait(static_cast<float>(UIViewController::RestSeconds) + 0.2f);
         }},
        // The player who starts a drag just as it opens.
        {"as it opens",
         [](OffersJourney& test) { test.game.Until([] { return Stacked("ExpandBoard"); }, "the offer"); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        save = NotYetOfferedTheBiggerBoard();
        for (auto& item : save->GetBoard(MergeBoardIdent::Main)->BoardItems) item = nullptr;
        save->GetBoard(MergeBoardIdent::Main)->BoardItems(From.x, From.y) = MergeItemLocalFactory::CreateDefault(Fork);
        save->GetBoard(MergeBoardIdent::Main)->BoardItems(Onto.x, Onto.y) = MergeItemLocalFactory::CreateDefault(Fork);
        game.StartOn(*save);
        game.Settle();
        game.OpenBoard();
        each.before(*this);
        game.Drag(Format("{0},{1}", From.x, From.y), Format("{0},{1}", Onto.x, Onto.y));
        EXPECT_FALSE(Stacked("ExpandBoard")) << "the offer was up at the end of the drag";
        game.Wait(0.5f);
        EXPECT_NE(At(Onto), Fork) << "the two forks did not merge";
        EXPECT_EQ(At(From), ItemType::None);
        // One that gave way to the drag waits for a longer rest.
        game.Until([] { return Stacked("ExpandBoard"); }, "the offer at rest after the drag",
                   static_cast<float>(UIViewController::UnplayedSeconds) + 2);
        CloseWithOneEsc();
    }
}

/// Come onto the board by a task's "Make the items", the player merges, looking a few seconds each time for the next
/// pair: each merge is play that holds the offer of the last row back, longer than a plain rest, and the offer comes
/// once they have stopped.
TEST_F(OffersJourney, TheBiggerBoardWaitsWhileThePlayerMergesOnABoardEnteredByATasksButton) {
    constexpr int Merges = 5;
    save = ForkPairs(Merges);
    game.StartOn(*save);
    game.Settle();
    MakeTheItemsOfATask();
    game.Wait(2);
    // Longer than a rest between merges, shorter than what follows play.
    const float look = static_cast<float>(UIViewController::RestSeconds + UIViewController::AfterPlaySeconds) / 2;
    for (int pair = 0; pair < Merges; ++pair) {
        game.Drag(Format("0,{0}", pair), Format("1,{0}", pair));
        game.Wait(0.3f);
        ASSERT_EQ(At({0, pair}), ItemType::None) << "merge " << pair + 1 << " was lost";
        game.Wait(look);
        ASSERT_FALSE(Stacked("ExpandBoard")) << "it opened between merges, after " << pair + 1;
    }
    game.Until([] { return Stacked("ExpandBoard"); }, "the offer once the player stopped",
               static_cast<float>(UIViewController::AfterPlaySeconds));
    CloseWithOneEsc();
}

/// The level that brings the board's last row is taken on the board, from its bar, and the player goes on merging,
/// looking a few seconds each time for the next pair, as a newcomer does: the offer of that row, which the level has
/// just brought, opens at no moment between their merges, however they closed the level's panel, and comes once they
/// have stopped; one Esc closes it.
TEST_F(OffersJourney, TheBiggerBoardThatALevelBringsWaitsWhileThePlayerMerges) {
    constexpr int Merges = 5;
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "the level's panel closed by Esc" : "the level's panel closed by its button");
        OnTheBoardWithForkPairs(Merges, 3);
        game.Wait(static_cast<float>(UIViewController::UnplayedSeconds));
        TakeTheLevelFromTheBar();
        if (byKey) game.Back();
        else game.Tap("ViewPlayerLevel/close");
        game.UntilGone("ViewPlayerLevel");
        ASSERT_EQ(User().Level.Value(), 4);
        ASSERT_TRUE(game.Shown("frame/btnBuy")) << "the offer of the last row on the board";
        const float look = static_cast<float>(UIViewController::RestSeconds + UIViewController::AfterPlaySeconds) / 2;
        game.Wait(1);
        for (int pair = 0; pair < Merges; ++pair) {
            game.Drag(Format("0,{0}", pair), Format("1,{0}", pair));
            game.Wait(0.3f);
            ASSERT_EQ(At({0, pair}), ItemType::None) << "merge " << pair + 1 << " was lost";
            for (float waited = 0; waited < look; waited += 0.1f) {
                game.Wait(0.1f);
                ASSERT_FALSE(Stacked("ExpandBoard")) << "it opened between merges, after " << pair + 1;
            }
        }
        game.Until([] { return Stacked("ExpandBoard"); }, "the offer once the player stopped",
                   static_cast<float>(UIViewController::UnplayedSeconds) + 2);
        CloseWithOneEsc();
    }
}

/// The offer of the last row has come up by itself while the player looked the board over, and they go on to the
/// board's Tasks button under it at a slow player's pace: the first tap, beside the offer, closes it, and the next
/// opens the tasks, rather than being held back as one more tap meant for the offer.
TEST_F(OffersJourney, TheTapAfterTheOneThatClosedTheBiggerBoardIsTheBoards) {
    for (const float between : {0.45f, 0.55f}) {
        SCOPED_TRACE(Format("a tap every {0} s", between));
        OnTheBoardWithForkPairs(1);
        game.Until([] { return Stacked("ExpandBoard"); }, "the offer",
                   static_cast<float>(UIViewController::UnplayedSeconds) + 2);
        game.Wait(2);
        const Vec2 tasks = game.Locate("boardQuestButton");
        game.Press(tasks);
        game.Wait(between);
        EXPECT_FALSE(Stacked("ExpandBoard")) << "a tap beside the offer did not close it";
        game.Press(tasks);
        game.Wait(1);
        EXPECT_TRUE(game.Shown("ViewQuest")) << "the tap on Tasks after the one that closed the offer did nothing";
        game.CloseViews();
    }
}

/// A fast player, who has looked the board over for a while, makes three merges in a row, each drag over in a tenth of
/// a second: whenever the offer of the last row was due, before, as the first drag begins or as it grows in, all three
/// merge, and the offer is not up while they play; it comes once they rest.
TEST_F(OffersJourney, TheBiggerBoardNeverTakesAFastPlayersMerges) {
    constexpr int Merges = 3;
    const auto prepare = [this] { OnTheBoardWithForkPairs(Merges); };
    // When the offer opens for a player who only looks.
    prepare();
    const double entered = Clock::RealTime();
    game.Until([] { return Stacked("ExpandBoard"); }, "the offer",
               static_cast<float>(UIViewController::UnplayedSeconds) + 2);
    const double due = Clock::RealTime() - entered;
    const auto fastDrag = [this](Coord from, Coord onto) {
        const Vec2 a = game.Locate(Format("{0},{1}", from.x, from.y)),
                   b = game.Locate(Format("{0},{1}", onto.x, onto.y));
        game.App().MouseDown(a);
        for (int step = 1; step <= 3; ++step) {
            game.App().Step(0.03f);
            game.App().MouseMove(Lerp(a, b, step / 3.0f));
        }
        game.App().MouseUp(b);
        game.App().Step(0.03f);
    };
    // Up to the moment that the offer, grown in, has been seen whole for a while: a player who began the burst of
    // merges as it came could not have stopped for it.
    for (const double lead : {-1.0, -0.5, -0.1, 0.0, 0.1, 0.3, 0.5, 0.7}) {
        SCOPED_TRACE(Format("the first drag {0} s from when the offer was due", lead));
        prepare();
        const double start = Clock::RealTime();
        game.Wait(static_cast<float>(due + lead - (Clock::RealTime() - start)));
        bool upWhilePlaying = false;
        for (int pair = 0; pair < Merges; ++pair) {
            fastDrag({0, pair}, {1, pair});
            game.Wait(0.25f);
            upWhilePlaying = upWhilePlaying || Stacked("ExpandBoard");
        }
        game.Wait(0.5f);
        for (int pair = 0; pair < Merges; ++pair)
            EXPECT_EQ(At({0, pair}), ItemType::None) << "merge " << pair + 1 << " was taken";
        EXPECT_FALSE(upWhilePlaying) << "the offer was up over the merges";
        game.Until([] { return Stacked("ExpandBoard"); }, "the offer once the player rests",
                   static_cast<float>(UIViewController::UnplayedSeconds) + 2);
        CloseWithOneEsc();
    }
}

/// However the player came onto the board, and whenever what the game offers began to wait, the board has come in once
/// the cover of the change has gone, not as it began to lift: nothing opens by itself for `ArrivalSeconds` from then.
TEST_F(OffersJourney, ABoardHasComeInOnceTheCoverOfTheChangeHasGone) {
    save = NotYetOfferedTheBiggerBoard();
    save->Shop->IsFirstOpenExpandBoard = true;
    game.StartOn(*save);
    game.Settle();
    MakeTheItemsOfATask();
    game.Until([] { return !pingmu_guodu::IsCovering(); }, "the cover gone");
    const double uncovered = Clock::RealTime();
    const Lifetime waiting;
    double opened = -1;
    UIViewController::ShowAtRest(waiting, [&opened] { opened = Clock::RealTime(); });
    game.Until([&opened] { return opened >= 0; }, "the board at rest",
               static_cast<float>(UIViewController::UnplayedSeconds) + 2);
    EXPECT_GE(opened - uncovered, UIViewController::ArrivalSeconds - 0.05) << "it came as the board came in";
}

/// The offer of the last row that gave way to a drag, its board left before it came again, is made the next time.
TEST_F(OffersJourney, TheBiggerBoardThatGaveWayToADragComesAgainOnTheNextVisit) {
    save = NotYetOfferedTheBiggerBoard();
    game.StartOn(*save);
    game.Settle();
    game.OpenBoard();
    game.Until([] { return Stacked("ExpandBoard"); }, "the offer");
    game.Drag("0,0", "1,1");
    game.Wait(0.2f);
    ASSERT_FALSE(Stacked("ExpandBoard"));
    game.Tap("exitButton");
    game.Wait(3);
    EXPECT_FALSE(User().Shop->IsFirstOpenExpandBoard) << "an offer that the player never saw counts as made";
    game.OpenBoard();
    game.Until([] { return Stacked("ExpandBoard"); }, "the offer on the next visit",
               static_cast<float>(UIViewController::UnplayedSeconds) + 2);
}

/// The offer of the last row gives way to the player's play as it opens, a merge or a tap on an empty cell: it does not
/// come again at the next rest, which would read as a second opening, but only once the player has left the board
/// alone for longer; one Esc closes it then.
TEST_F(OffersJourney, TheBiggerBoardThatGaveWayWaitsForALongerRestBeforeItComesAgain) {
    struct Case {
        const char* what;
        std::function<void(Driver&)> play;
    };
    const Case cases[] = {
        {"a merge", [](Driver& game) { game.Drag("0,0", "1,0"); }},
        {"a tap on an empty cell", [](Driver& game) { game.Tap("3,3"); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        OnTheBoardWithForkPairs(1);
        game.Until([] { return Stacked("ExpandBoard"); }, "the offer",
                   static_cast<float>(UIViewController::UnplayedSeconds) + 2);
        each.play(game);
        game.Wait(0.2f);
        ASSERT_FALSE(Stacked("ExpandBoard")) << "it did not give way";
        for (float waited = 0.2f; waited < UIViewController::UnplayedSeconds - 0.5f; waited += 0.1f) {
            game.Wait(0.1f);
            ASSERT_FALSE(Stacked("ExpandBoard")) << "it came again " << waited << " s after it gave way";
        }
        game.Until([] { return Stacked("ExpandBoard"); }, "the offer after a longer rest", 3);
        CloseWithOneEsc();
    }
}

/// The offer of the last row has come up over the board and stood there past its first moment, and the player, head
/// down, drags on the board under it: each drag merges where it began, the offer closing at the first, as a tap beside
/// it would close it, and it is not made again.
TEST_F(OffersJourney, ADragOnTheBoardUnderTheBiggerBoardMergesAndClosesIt) {
    constexpr int Merges = 2;
    for (const float after : {1.0f, 1.5f, 4.0f}) {
        SCOPED_TRACE(Format("the first drag {0} s after the offer came", after));
        OnTheBoardWithForkPairs(Merges);
        game.Until([] { return Stacked("ExpandBoard"); }, "the offer",
                   static_cast<float>(UIViewController::UnplayedSeconds) + 2);
        game.Wait(after);
        ASSERT_TRUE(game.Shown("ViewExpandBoard"));
        for (int pair = 0; pair < Merges; ++pair) {
            game.Drag(Format("0,{0}", pair), Format("1,{0}", pair));
            game.Wait(0.3f);
            EXPECT_EQ(At({0, pair}), ItemType::None) << "merge " << pair + 1 << " was taken by the offer";
            EXPECT_NE(At({1, pair}), ItemType::huayuan_gongju_01) << "merge " << pair + 1;
            EXPECT_FALSE(Stacked("ExpandBoard")) << "the offer stayed over the board";
        }
        game.Wait(static_cast<float>(UIViewController::UnplayedSeconds) + 3);
        EXPECT_FALSE(Stacked("ExpandBoard")) << "the offer that the player had seen and played past came again";
        EXPECT_TRUE(User().Shop->IsFirstOpenExpandBoard);
    }
}

/// Come onto the board by a task's "Make the items", the player takes in what is there before touching it: the offer of
/// the last row does not open while they look, however still they are, but after a long rest, or once they have
/// played and paused.
TEST_F(OffersJourney, TheBiggerBoardWaitsOnABoardComeIntoUntilThePlayerHasPlayedOnIt) {
    for (const bool plays : {false, true}) {
        SCOPED_TRACE(plays ? "a tap on the board" : "the board left untouched");
        save = NotYetOfferedTheBiggerBoard();
        game.StartOn(*save);
        game.Settle();
        MakeTheItemsOfATask();
        game.Until([] { return !pingmu_guodu::IsCovering(); }, "the cover gone");
        const double uncovered = Clock::RealTime();
        double tapped = uncovered;
        if (plays) {
            game.Wait(2);
            game.Tap("0,0");
            tapped = Clock::RealTime();
        }
        game.Until([] { return Stacked("ExpandBoard"); }, "the offer",
                   static_cast<float>(UIViewController::UnplayedSeconds) + 2);
        const double opened = Clock::RealTime();
        if (plays) {
            EXPECT_GE(opened - tapped, UIViewController::RestSeconds - 0.05) << "it came over the tap";
            EXPECT_LT(opened - uncovered, UIViewController::UnplayedSeconds) << "the tap was no play";
        } else {
            EXPECT_GE(opened - uncovered, UIViewController::UnplayedSeconds - 0.05)
                << "it came as the player looked the board over";
        }
        CloseWithOneEsc();
    }
}

/// A panel that the player has worked in, the level's here, leaves them looking at what it gave: the sale that waits
/// does not come in that still moment, but after a long rest, or once they have played on and paused.
TEST_F(OffersJourney, ASaleWaitsAfterAPanelThePlayerWorkedInUntilTheyHavePlayedOn) {
    const Vec2 middle{270, 480}, aside = middle + Vec2{120, 40};
    for (const bool plays : {false, true}) {
        SCOPED_TRACE(plays ? "the town panned after the panel" : "the town left alone after the panel");
        BuildTheStarterQuest();
        TakeTheLevelFromTheBar();
        game.Back();
        game.UntilGone("ViewPlayerLevel");
        const double closed = Clock::RealTime();
        double panned = closed;
        if (plays) {
            game.Wait(1);
            game.Drag(middle, aside);
            panned = Clock::RealTime();
        }
        double opened = -1;
        for (; opened < 0; game.Wait(0.05f)) {
            ASSERT_LT(Clock::RealTime() - closed, 30) << "the sale never came";
            if (Stacked(ViewDB::StarterPack)) opened = Clock::RealTime();
        }
        if (plays) {
            EXPECT_GE(opened - panned, UIViewController::AfterPlaySeconds - 0.05) << "it came as the town moved";
            EXPECT_LT(opened - closed, UIViewController::UnplayedSeconds) << "the pan was no play";
        } else {
            EXPECT_GE(opened - closed, UIViewController::UnplayedSeconds - 0.05) << "it came as the panel went";
        }
        CloseWithOneEsc();
    }
}

/// A level left waiting longer than a sale waits for it does not let the sale open while the player drags the town
/// about, looking a few seconds between drags: each drag is play, and the sale comes once they have stopped.
TEST_F(OffersJourney, ASaleWhoseLevelWaitIsOverStillWaitsWhileThePlayerDragsTheTown) {
    BuildTheStarterQuest();
    FillTheLevelBar();
    const Vec2 middle{270, 480}, aside = middle + Vec2{120, 40};
    // Longer than a rest between drags, shorter than what follows play.
    const float look = static_cast<float>(UIViewController::RestSeconds + UIViewController::AfterPlaySeconds) / 2;
    const double began = Clock::RealTime();
    for (int pan = 0; Clock::RealTime() - began < UIViewController::LevelWaitSeconds + 3 * look; ++pan) {
        game.Drag(pan % 2 ? aside : middle, pan % 2 ? middle : aside);
        game.Wait(look);
        ASSERT_FALSE(Stacked(ViewDB::StarterPack))
            << "it opened between drags, " << Clock::RealTime() - began << " s after the level came to wait";
    }
    game.Until([] { return Stacked(ViewDB::StarterPack); }, "the sale once the player stopped",
               static_cast<float>(UIViewController::AfterPlaySeconds));
    CloseWithOneEsc();
}

/// The guilds' hint, which comes on as a level opens them while the player plays, is read before anything opens by
/// itself over it: what waits comes after a long rest, or once the player has played on.
TEST_F(OffersJourney, AHintThatComesOnAsThePlayerPlaysIsReadBeforeAnythingOpens) {
    save = Saves::After(80);
    save->Level = 5;
    game.StartOn(*save);
    game.Settle();
    // The friends' hint, which stands there from the start, is put away: the town shows one hint at a time.
    game.Tap("tutorialFriends/buttonHide");
    game.Wait(static_cast<float>(UIViewController::AfterPlaySeconds));
    const Lifetime waiting;
    double opened = -1;
    UIViewController::ShowAtRest(waiting, [&opened] { opened = Clock::RealTime(); });
    User().Level = 6;
    game.Until("guildButton/tutorialGuild");
    const double hinted = Clock::RealTime();
    game.Until([&opened] { return opened >= 0; }, "what waits",
               static_cast<float>(UIViewController::UnplayedSeconds) + 2);
    EXPECT_GE(opened - hinted, UIViewController::UnplayedSeconds - 0.1) << "it came as the hint did";
}

/// A scene read to its end, or a task's change of the town played out, leaves the player looking at what it left, as
/// a chest that a task puts in the town: the presses that read its lines were no play, and what waits comes after a
/// long rest, not a short one after the show.
TEST_F(OffersJourney, WhatASceneOrATaskLeavesIsTakenInBeforeAnythingOpens) {
    constexpr int SceneBeforeTheBoosterPack = 209000;
    struct Case {
        const char* what;
        std::function<void(OffersJourney&)> show;
    };
    const Case cases[] = {
        {"a scene read to its end",
         [](OffersJourney&) { DialogueController::Instance->StartDiaglogue(SceneBeforeTheBoosterPack); }},
        {"a task's build in the town",
         [](OffersJourney& test) { test.game.Get<QuestController>().CompleteQuest_Force(StarterQuest); }},
    };
    const Vec2 middle{270, 480}, aside = middle + Vec2{120, 40};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        save = Saves::After(6);
        game.StartOn(*save);
        game.Settle();
        // The player has played in the town before, and rested since.
        game.Drag(middle, aside);
        game.Wait(static_cast<float>(UIViewController::UnplayedSeconds));
        const Lifetime waiting;
        double opened = -1;
        UIViewController::ShowAtRest(waiting, [&opened] { opened = Clock::RealTime(); });
        each.show(*this);
        double shown = Clock::RealTime();
        for (; opened < 0; game.Wait(0.05f)) {
            ASSERT_LT(Clock::RealTime() - shown, 40) << "what waits never came";
            const auto& city = SceneGame::Instance;
            if (DialogueController::IsProgress() || (city && (city->DoingQuest() || city->ShowingQuest())))
                shown = Clock::RealTime();
            if (game.Shown("answerButton")) game.Tap("answerButton");
            else if (game.DialogueTakesTaps()) game.Tap("ViewFullDialogue");
        }
        EXPECT_GE(opened - shown, UIViewController::UnplayedSeconds - 0.1) << "it came as the show ended";
    }
}

/// An item taken from the board's rewards flies to its cell: the offer of the board's last row waits until it has
/// landed and the player has watched it, as after a drag, not a mere rest after the tap.
TEST_F(OffersJourney, TheBiggerBoardWaitsWhileARewardTakenOntoTheBoardPlaysOut) {
    save = NotYetOfferedTheBiggerBoard();
    game.StartOn(*save);
    game.OpenBoard();
    game.Wait(static_cast<float>(UIViewController::ArrivalSeconds) - 2);
    ASSERT_FALSE(Stacked("ExpandBoard"));
    MergeBoardController::Instance->Board()->Data()->InsertStack(
        MergeItemLocalFactory::CreateDefault(ItemType::huapen_01));
    game.Wait(0.2f);
    game.Tap("stackButton");
    const double tapped = Clock::RealTime();
    game.Until([] { return Stacked("ExpandBoard"); }, "the offer",
               static_cast<float>(UIViewController::UnplayedSeconds) + 2);
    const double opened = Clock::RealTime();
    EXPECT_GE(opened - tapped, UIViewController::AfterPlaySeconds - 0.05) << "it came as the reward landed";
    EXPECT_LT(opened - tapped, UIViewController::UnplayedSeconds) << "the reward taken was no play";
    CloseWithOneEsc();
}

/// The booster pack offers itself once its quest is done, but only once the player has stopped: not right after the
/// tap that took the restored area's reward, nor while they pan the town; one Esc closes it.
TEST_F(OffersJourney, TheBoosterPackWaitsForAMomentOfRestAfterItsQuest) {
    save = Saves::After(10);
    save->Quest->Completed.Remove(BoosterQuest);
    game.StartOn(*save);
    game.Settle();
    const Vec2 middle{270, 480}, aside = middle + Vec2{120, 40};
    game.Get<QuestController>().CompleteQuest_Force(BoosterQuest);
    // The quest's lines are read and the restored area's reward is taken, tap after tap; then the town is panned.
    for (int pans = 0, step = 0; pans < 6; ++step) {
        ASSERT_LT(step, 400) << "the story never ended";
        ASSERT_FALSE(Stacked("BoosterPack")) << "it opened while the player was busy, after " << pans << " pans";
        if (game.Shown("answerButton")) game.Tap("answerButton");
        else if (game.Shown("ViewFullDialogue")) game.Tap("ViewFullDialogue");
        else if (game.Shown("ViewCompleteArea/btnHide")) game.Tap("ViewCompleteArea/btnHide");
        else if (!DialogueController::IsProgress() && game.Get<UIViewController>().IsEmpty()) {
            game.Drag(pans % 2 ? aside : middle, pans % 2 ? middle : aside);
            ++pans;
            game.Wait(1.25f);
        }
        game.Wait(0.25f);
    }
    game.Until([] { return Stacked("BoosterPack"); }, "the booster pack at rest",
               static_cast<float>(UIViewController::AfterPlaySeconds) + 2);
    game.Wait(1);
    game.Back();
    game.Wait(0.5f);
    EXPECT_FALSE(Stacked("BoosterPack")) << "one Esc did not close it";
}

/// How long the player had been left in peace when an offer opened: since the last thing that played out before their
/// eyes (a build, the camera's glide to it, an icon flying to its counter, a level reached), and since the last popup
/// or dialogue was on screen.
struct Quiet {
    double sincePlay = 0;
    double sinceView = 0;
};

/// Plays on as a patient player would, reading each line and taking each reward, until the offer opens.
Quiet QuietBefore(Driver& game, std::string_view offer) {
    constexpr float Step = 0.05f;
    const auto& views = game.Get<UIViewController>();
    const auto offered = [&] { return views.ContainsName(offer); };
    // What played out before the watch began is the case's to have waited for.
    double now = 0, played = -std::numeric_limits<double>::infinity(), viewed = played;
    int level = game.Get<UserData>().Level.Value();
    for (; !offered(); now += Step) {
        if (now > 90) throw std::runtime_error("the offer never came");
        const auto& city = SceneGame::Instance;
        const int reached = game.Get<UserData>().Level.Value();
        if (std::exchange(level, reached) != reached || GetEffectController::Flying() || AppearFacade::AnySettling() ||
            (city && city->DoingQuest())) {
            played = now;
        }
        if (!views.IsEmpty() || !UIView::VisibleViews().empty() || DialogueController::IsProgress()) viewed = now;
        if (game.Shown("answerButton")) game.Tap("answerButton");
        else if (game.DialogueTakesTaps()) game.Tap("ViewFullDialogue");
        else if (game.Shown("ViewCompleteArea/btnHide")) game.Tap("ViewCompleteArea/btnHide");
        game.Wait(Step);
    }
    return {now - played, now - viewed};
}

/// Whatever the player has just done plays out before their eyes, and the offer that it brings waits until it has, and
/// a few quiet seconds more: not over a build that "Do it!" began, nor as the chapter's rewards fly in after "Claim",
/// nor as a level's rewards do; the rating prompt after its quest likewise; after a plain popup, the usual rest.
TEST_F(OffersJourney, AnOfferWaitsUntilWhatThePlayerDidHasPlayedOut) {
    struct Case {
        const char* what;
        std::string_view offer;
        std::function<void(OffersJourney&)> play;
    };
    const Case cases[] = {
        {"a build begun by the task's button", ViewDB::StarterPack,
         [](OffersJourney& test) {
             test.save = Saves::Before(StarterQuest);
             test.save->Gold = 1000;
             test.game.StartOn(*test.save);
             test.game.Tap("questButton");
             test.game.Wait(0.5f);
             test.game.Tap(Format("quest{0}/buttonView", StarterQuest));
             test.game.Until("buttonComplete");
             test.game.Wait(0.5f);
             test.game.Tap("buttonComplete");
         }},
        {"the chapter's reward claimed", ViewDB::BoosterPack,
         [](OffersJourney& test) {
             test.save = Saves::After(10);
             test.save->Quest->Completed.Remove(BoosterQuest);
             test.game.StartOn(*test.save);
             test.game.Get<QuestController>().CompleteQuest_Force(BoosterQuest);
         }},
        {"a level reached while the offer waits", ViewDB::StarterPack,
         [](OffersJourney& test) {
             test.BuildTheStarterQuest();
             test.game.Get<LevelController>().AddExp(1000);
             test.game.Tap("levelBar");
             test.game.Until("buttonLevelUp");
             test.game.Tap("buttonLevelUp");
             test.game.Wait(0.3f);
             test.game.Back();
         }},
        // The prompt follows its quest's dialogue, and waits for rest after it like the offers.
        {"the rating prompt after its quest", ViewDB::InduceRating,
         [](OffersJourney& test) {
             test.save = Saves::Before(RatingQuest);
             test.game.StartOn(*test.save);
             test.game.Get<QuestController>().CompleteQuest_Force(RatingQuest);
         }},
        {"a popup closed while the offer waits", ViewDB::StarterPack,
         [](OffersJourney& test) {
             test.BuildTheStarterQuest();
             test.game.Tap("questButton");
             test.game.Wait(2);
             test.game.Back();
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        each.play(*this);
        const Quiet quiet = QuietBefore(game, each.offer);
        // A frame's slack: the rule and this watch look at the same moment from two sides of a frame.
        constexpr double Frame = 0.05;
        EXPECT_GE(quiet.sincePlay, UIViewController::AfterPlaySeconds - Frame) << "it opened over what was playing out";
        EXPECT_GE(quiet.sinceView, UIViewController::RestSeconds - Frame) << "it opened as a popup or a line went";
        CloseWithOneEsc();
    }
}

/// A level that waits to be taken, its bar full and "Level Up!" on it, is play still for a sale: the starter pack
/// that the finished task brings waits while the player leaves it there, and once the level is taken, what its panel
/// gave plays out before it comes. A notice that the story's own sequence brings, a new portrait, does not wait for
/// the level.
TEST_F(OffersJourney, ASaleWaitsWhileALevelWaitsToBeTakenAndANoticeDoesNot) {
    BuildTheStarterQuest();
    FillTheLevelBar();
    game.Wait(3 * UIViewController::AfterPlaySeconds);
    EXPECT_FALSE(Stacked(ViewDB::StarterPack)) << "the sale opened while the level waited";

    game.Tap("levelBar");
    game.Until("buttonLevelUp");
    game.Tap("buttonLevelUp");
    game.Wait(2.5f);
    game.Back();
    game.UntilGone("ViewPlayerLevel");
    double waited = 0;
    for (; !Stacked(ViewDB::StarterPack); waited += 0.05) {
        ASSERT_LT(waited, 30) << "the sale never came";
        game.Wait(0.05f);
    }
    EXPECT_GE(waited, UIViewController::AfterPlaySeconds - 0.05) << "it opened as the level's panel went";
    CloseWithOneEsc();

    FillTheLevelBar();
    game.Wait(1);
    std::vector<ProfileImageDesign> portraits;
    for (const ProfileImageDesign& row : Design::All<ProfileImageDesign>())
        if (row.ConditionList.size() != 1 || row.ConditionList.front() != ProfileCondition::None) portraits = {row};
    ASSERT_FALSE(portraits.empty());
    const Task<> notice = ProfileImageController::Instance->TryShowPopup(portraits);
    game.Until([] { return Stacked(ViewDB::NewProfile); }, "the new portrait, the level still waiting",
               static_cast<float>(UIViewController::AfterPlaySeconds) + 2);
}

/// The starter pack seen in play counts as that day's, however it came: the next start does not offer it again, even
/// once a day has passed since a start last offered it.
TEST_F(OffersJourney, TheStarterPackSeenInPlayIsNotOfferedAgainAtTheNextStartThatDay) {
    struct Case {
        const char* what;
        std::function<void(OffersJourney&)> see;
    };
    const Case cases[] = {
        {"offered by itself after its task", [](OffersJourney& test) { test.OfferTheStarterPack(); }},
        {"opened from its button in the town, a start having offered it the evening before",
         [](OffersJourney& test) {
             test.save = Saves::After(6);
             test.save->Quest->Completed.Add(StarterQuest);
             test.save->Shop->SetEndTime("StarterPack_0", DateTime::Now().AddDays(2));
             test.save->FirstViewTime.Add(ViewDB::StarterPack, DateTime::Now().AddHours(-23));
             test.game.StartOn(*test.save);
             ASSERT_FALSE(Stacked(ViewDB::StarterPack)) << "the start offered it again within the day";
             test.game.Tap("starterPackButton");
             test.game.Until("ViewStarterPack");
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        each.see(*this);
        game.Wait(1);
        game.Back();
        game.Wait(1);
        // Long enough after the start that offered it the evening before, not after this sight of it.
        Calendar::Jump(TimeSpan::FromHours(2));

        game.Restart();
        std::vector<std::string> opened;
        constexpr size_t MostViews = 8;
        for (double since = 0;
             since < UIViewController::ArrivalSeconds + UIViewController::AfterPlaySeconds && opened.size() < MostViews;
             since += 0.1) {
            game.Wait(0.1f);
            const Ref<UIView> top = game.Get<UIViewController>().Top();
            if (!top) continue;
            opened.push_back(top->ViewName());
            // Seen before it is closed: the back key in its first moment would go to the town.
            CloseWithOneEsc();
            since = 0;
        }
        EXPECT_EQ(std::ranges::count(opened, std::string(ViewDB::StarterPack)), 0) << testing::PrintToString(opened);
    }
}

TEST_F(OffersJourney, AStarterPackWhoseTimeRunsOutClosesAndLeavesTheStack) {
    OfferTheStarterPack();

    Calendar::Jump(TimeSpan::FromDays(3) - TimeSpan::FromSeconds(5));
    game.Wait(8);
    EXPECT_FALSE(game.Shown("ViewStarterPack"));
    EXPECT_FALSE(Stacked("StarterPack"));
    EXPECT_FALSE(game.Shown("starterPackButton"));
}

TEST_F(OffersJourney, ThreePacksBoughtPayTheirBonusOnceWithConfettiAndAPopup) {
    // The winter pack is sold in December and January, while Christmas takes points.
    Calendar::Jump(TimeSpan::FromDays(280));
    save->FirstAccessDate = DateTime::Now().AddDays(-30);
    save->Quest->Completed.Add(17000);
    game.StartOn(*save);
    game.Settle();
    // Both count down to the player's own end of Christmas, not to the tables' last date for it.
    const std::string left = "3d 23h";
    EXPECT_NE(game.Text("triplePackButton").find(left), std::string::npos) << game.Text("triplePackButton");
    Tap("triplePackButton");
    ASSERT_TRUE(game.Shown("ViewChristmasTriplePack"));
    EXPECT_NE(game.Text("ViewChristmasTriplePack").find(left), std::string::npos);
    EXPECT_TRUE(game.Shown("bonusClosed"));

    const std::vector<int> bonus = DataShop::Require("ChristmasTriplePack")->MultipleRewardItemCount;
    int diamonds = Diamonds();
    for (const char* pack : {"pack0", "pack1"}) {
        Tap(std::string(pack) + "/buy");
        diamonds = Diamonds();
        EXPECT_TRUE(game.Shown(std::string(pack) + "/bought")) << pack;
    }
    EXPECT_TRUE(game.Shown("ViewChristmasTriplePack"));
    EXPECT_FALSE(game.Shown("bonusOpen"));

    game.Tap("pack2/buy");
    game.Wait(0.5f);
    EXPECT_TRUE(game.Shown("FX_Paperconfetti"));
    EXPECT_TRUE(game.Shown("bonusOpen"));
    EXPECT_FALSE(game.Shown("ViewGetReward"));
    game.Wait(1.5f);
    EXPECT_TRUE(game.Shown("ViewGetReward"));
    const int withBonus = Diamonds();
    EXPECT_EQ(withBonus - diamonds, DataShop::Require("ChristmasTriplePack_2")->ItemCount.at(0) + bonus.at(0));

    game.Restart();
    game.Settle();
    UIViewController::ShowView("ChristmasTriplePack");
    game.Wait(3);
    EXPECT_EQ(Diamonds(), withBonus);
    EXPECT_FALSE(game.Shown("ViewGetReward"));
}

}  // namespace
}  // namespace orvale

namespace orvale {
namespace {

struct IslandOffer : OffersJourney {
    /// The island's quest is completed, and its dialogue read through.
    void CompleteItsQuest() {
        save = Saves::After(128);
        game.StartOn(*save);
        game.Get<QuestController>().CompleteQuest_Force(29999);
        // After the quest's dialogue, which would otherwise sweep the offer away unseen.
        game.ReadUntil("ViewMysteryIslandPurchase");
        EXPECT_FALSE(game.Shown("ViewFullDialogue"));
        game.Wait(1);
        EXPECT_TRUE(User().FirstViewTime.Contains("MysteryIslandPurchase"));
    }
};

TEST_F(IslandOffer, IsMadeOnceAfterItsQuestAndBoughtOpensTheIslandsStory) {
    CompleteItsQuest();
    const int diamonds = Diamonds();
    Tap("ViewMysteryIslandPurchase/buy");
    game.Wait(2);
    EXPECT_FALSE(game.Shown("ViewMysteryIslandPurchase"));
    EXPECT_FALSE(Stacked("MysteryIslandPurchase"));
    EXPECT_EQ(Diamonds(), diamonds + DataShop::Require("AreaMysteryIsland_0")->ItemCount.at(0));
    EXPECT_EQ(User().Shop->GetPurchaseCount("AreaMysteryIsland_0"), 1);
    EXPECT_TRUE(game.Shown("ViewFullDialogue")) << "the island's first quest opens with its dialogue";

    game.Restart();
    game.Settle();
    EXPECT_FALSE(game.Shown("ViewMysteryIslandPurchase"));
}

TEST_F(IslandOffer, DeclinedLooksAcrossAtTheSignpostToTheIsland) {
    CompleteItsQuest();
    game.Back();
    game.Wait(2);
    EXPECT_FALSE(game.Shown("ViewMysteryIslandPurchase"));
    const auto scene = SceneGame::Instance;
    const Vec2 signpost = scene->mapManager->GetPlaceable("FrontGate", 61)->Position();
    EXPECT_LT(scene->cameraManager->GetDistance(signpost), 1.f);
}

}  // namespace

}  // namespace orvale
