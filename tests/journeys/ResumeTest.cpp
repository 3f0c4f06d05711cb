#include <functional>
#include <optional>

#include "driver/Driver.h"
#include "driver/Targets.h"
#include "engine/base/Format.h"
#include "engine/scene/Canvas.h"
#include "game/board/MergeBoardController.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city/camera/CameraRig.h"
#include "game/city_objects/DialogueDataLocal.h"
#include "game/city_objects/QuestArrow.h"
#include "game/city_objects/QuestArrowController.h"
#include "game/data/UserData.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestLocal.h"
#include "game/season/SeasonPassDesign.h"
#include "game/season/SeasonPassLocal.h"
#include "game/tutorial/GuideLocal.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "support/GuideHands.h"
#include "support/Testing.h"

namespace orvale {
namespace {

/// A start after a stop of any kind opens where the player was: the board they were on, or the town at the task.
struct ResumeJourney : testing::Test {
    static SceneGame& City() { return *SceneGame::Instance; }

    /// The marker of the first task in the list that has one.
    static Ref<QuestArrow> CurrentMarker() {
        for (const QuestProgressPtr& task : QuestController::Instance->GetSortProgresses(false))
            if (const Ref<QuestArrow> marker = City().questMarkManager->FindQuestArrow(task->Id)) return marker;
        return nullptr;
    }

    /// The current task's marker lies in the middle of the screen, clear of the buttons along its edges.
    static std::string WhereTheTaskIs() {
        const Ref<QuestArrow> marker = CurrentMarker();
        if (!marker) return "no marker";
        const Vec2 size = Canvas::Size();
        const Rect at = Targets::ScreenRect(*marker->GetNode());
        const Rect middle{size * 0.2f, size * 0.8f};
        if (middle.Contains(at.min) && middle.Contains(at.max)) return "in the middle";
        return Format("at {0},{1} to {2},{3} on a screen of {4} by {5}", at.min.x, at.min.y, at.max.x, at.max.y, size.x,
                      size.y);
    }

    static ScreenState Screen() { return ScreenController::Instance->ScreenState().Value(); }
    static MergeBoardIdent Board() { return MergeBoardController::Instance->BoardIdent().Value(); }

    void EnterBoard(MergeBoardIdent board) {
        ScreenController::Instance->Transition(ScreenState::MissionGame,
                                               [board] { MergeBoardController::Instance->Init(board); });
        game.Wait(2);
        ASSERT_EQ(Screen(), ScreenState::MissionGame);
        ASSERT_EQ(Board(), board);
    }

    void RestartAndWait() {
        game.Restart();
        game.Wait(3);
    }

    void KillAndStart() {
        game.Kill();
        game.Start();
        game.Wait(3);
    }

    /// Taps the toolbox that the lesson keeps for later, which says so.
    void TapTheRestingToolbox() {
        const Coord cell = game.Get<GuideController>().GetItem(ItemType::huayuan_gongjuxiang_04)->Coord().value();
        game.Tap(Format("{0},{1}", cell.x, cell.y));
        game.Pass(0.5f);
    }

    Driver game;
};

TEST_F(ResumeJourney, TheTownOpensAtTheCurrentTaskWhereverThePlayerLookedLast) {
    game.StartOn(*Saves::After(30));
    // The player looks round the far side of the town and the game stops there.
    City().cameraManager->Rig()->JumpTo(City().cameraManager->Rig()->Boundaries.min);
    game.Wait(1);
    for (const bool kill : {false, true}) {
        if (kill) KillAndStart();
        else game.Restart();
        game.Settle();
        EXPECT_EQ(Screen(), ScreenState::Lobby);
        EXPECT_EQ(WhereTheTaskIs(), "in the middle") << (kill ? "after a kill" : "after a restart");
    }
}

/// A start in a window of another shape than the last, wide after upright and back, and one whose window changes size
/// just after it opens, as a window manager restores it: the town opens at the current task all the same, as wide as
/// every start opens it.
TEST_F(ResumeJourney, TheTownOpensAtTheCurrentTaskInAWindowOfAnotherSize) {
    game.StartOn(*Saves::After(30));
    const struct {
        int width, height;
        bool resizedAfterTheStart;
    } starts[] = {{1400, 720, false}, {540, 960, false}, {1400, 720, true}};
    for (const auto& start : starts) {
        SCOPED_TRACE(
            Format("{0}x{1}{2}", start.width, start.height, start.resizedAfterTheStart ? ", then resized" : ""));
        City().cameraManager->Rig()->JumpTo(City().cameraManager->Rig()->Boundaries.min);
        game.Wait(1);
        game.Relaunch();
        if (!start.resizedAfterTheStart) game.App().Resize(start.width, start.height);
        game.Start();
        if (start.resizedAfterTheStart) {
            game.Wait(0.5f);
            game.App().Resize(start.width, start.height);
        }
        game.Settle();
        // A window of tests grows to the reference height, keeping its shape.
        const Vec2 window = game.App().WindowSize();
        ASSERT_NEAR(window.x / window.y, static_cast<float>(start.width) / static_cast<float>(start.height), 0.01f);
        EXPECT_EQ(Screen(), ScreenState::Lobby);
        EXPECT_EQ(WhereTheTaskIs(), "in the middle");
        EXPECT_EQ(City().cameraManager->CameraSize(), City().cameraManager->CameraMaxSize());
    }
}

/// A restart in the middle of a task's build, the game stopped before the tasks that follow it had opened: they open
/// at the start, and the town opens at the one that leads, its marker in sight, as wide as every start opens it.
TEST_F(ResumeJourney, ARestartInATasksBuildOpensTheTownAtTheTaskThatFollows) {
    constexpr int Task = 8000;
    for (const float into : {0.5f, 1.5f}) {
        SCOPED_TRACE(Format("stopped {0} ms into the build", static_cast<int>(into * 1000)));
        auto save = Saves::Before(Task);
        game.StartOn(*save);
        game.Settle();
        game.Get<QuestController>().CompleteQuest_Force(Task);
        game.Wait(into);
        ASSERT_TRUE(City().DoingQuest()) << "the build had ended";
        game.Restart();
        game.Settle();
        EXPECT_EQ(WhereTheTaskIs(), "in the middle");
        EXPECT_EQ(City().cameraManager->CameraSize(), City().cameraManager->CameraMaxSize());
    }
}

TEST_F(ResumeJourney, TheBoardThatThePlayerWasOnOpensAgainAfterAKillOrARestart) {
    game.StartOn(*Saves::After(150));
    for (const MergeBoardIdent board : {MergeBoardIdent::Main, MergeBoardIdent::Farm}) {
        EnterBoard(board);
        for (const bool kill : {true, false}) {
            if (kill) KillAndStart();
            else RestartAndWait();
            EXPECT_EQ(Screen(), ScreenState::MissionGame) << EnumName(board) << (kill ? " after a kill" : "");
            EXPECT_EQ(Board(), board) << (kill ? "after a kill" : "after a restart");
        }
        // Back in the town, a start opens there.
        game.Tap("exitButton");
        game.Wait(2);
        KillAndStart();
        EXPECT_EQ(Screen(), ScreenState::Lobby) << EnumName(board);
    }
    // Lessons that come after the first course, which leads the player itself, do not keep a start in the town.
    for (const TutorialStep unfinished : {TutorialStep::QuestClear200004, TutorialStep::UnlockBook}) {
        auto save = Saves::After(150);
        save->Tutorial->TutorialStep[unfinished] = std::make_shared<ReactiveProperty<bool>>(false);
        game.StartOn(*save);
        EnterBoard(MergeBoardIdent::Main);
        KillAndStart();
        EXPECT_EQ(Screen(), ScreenState::MissionGame) << EnumName(unfinished);
    }
    // A save put in place anew starts in the town, whatever board the device was on.
    EnterBoard(MergeBoardIdent::Main);
    game.StartOn(*Saves::After(150));
    EXPECT_EQ(Screen(), ScreenState::Lobby);
}

/// A moment on a board at which the game is killed.
struct BoardMoment : NamedCase {
    std::function<void(ResumeJourney&)> arrange;
    MergeBoardIdent board = MergeBoardIdent::Main;
    /// A lesson that the hands still lead to from there.
    std::optional<TutorialStep> leadsOnTo;
};

struct KillOnABoard : ResumeJourney, testing::WithParamInterface<BoardMoment> {
    static void Past(ResumeJourney& test, MergeBoardIdent board) {
        test.game.StartOn(*Saves::After(150));
        test.EnterBoard(board);
    }
};

// A kill on a board opens that board again, whatever the player was in the middle of there: a lesson of the first
// sitting, which leads the player between the town and the board, goes on where they were.
TEST_P(KillOnABoard, OpensItAgain) {
    game.Start();
    GetParam().arrange(*this);
    if (HasFatalFailure()) return;
    ASSERT_EQ(Screen(), ScreenState::MissionGame);
    ASSERT_EQ(Board(), GetParam().board);
    KillAndStart();
    EXPECT_EQ(Screen(), ScreenState::MissionGame);
    EXPECT_EQ(Board(), GetParam().board);
    if (GetParam().leadsOnTo) ObeyGuideUntil(game, *GetParam().leadsOnTo);
}

using enum TutorialStep;
INSTANTIATE_TEST_SUITE_P(
    Moments, KillOnABoard,
    testing::Values(BoardMoment{"InTheFirstMergeLesson",
                                [](ResumeJourney& test) { ObeyGuideUntil(test.game, Merge_1_GardenToolBox02); }},
                    BoardMoment{"WithTheToolboxRestingUntilItsOrderIsGiven",
                                [](ResumeJourney& test) {
                                    ObeyGuideUntil(test.game, ProductItem1);
                                    test.TapTheRestingToolbox();
                                }},
                    BoardMoment{"RightAfterTheFirstOrdersReward",
                                [](ResumeJourney& test) { ObeyGuideUntil(test.game, QuestClear1000); },
                                MergeBoardIdent::Main, QuestClear200000},
                    BoardMoment{"BackOnTheBoardAfterTheFirstTasksScene",
                                [](ResumeJourney& test) { ObeyGuideUntil(test.game, ProductItem2); },
                                MergeBoardIdent::Main, QuestClear200001},
                    BoardMoment{"WithAPopupOpen",
                                [](ResumeJourney& test) {
                                    KillOnABoard::Past(test, MergeBoardIdent::Main);
                                    UIViewController::ShowView(ViewDB::Shop);
                                    test.game.Until("ViewShop");
                                }},
                    BoardMoment{"OnTheFarm",
                                [](ResumeJourney& test) { KillOnABoard::Past(test, MergeBoardIdent::Farm); },
                                MergeBoardIdent::Farm},
                    BoardMoment{"InTheFlowerGarden",
                                [](ResumeJourney& test) { KillOnABoard::Past(test, MergeBoardIdent::FlowerGarden); },
                                MergeBoardIdent::FlowerGarden}),
    [](const testing::TestParamInfo<BoardMoment>& moment) { return std::string(moment.param.name); });

TEST_F(ResumeJourney, TheSeasonsBoardOpensAgainWhileTheSeasonLasts) {
    // A player whose season began a moment ago, past its first words.
    auto save = Saves::After(150);
    save->Quest->Completed.Add(1000);
    SeasonPassLocal& season = *save->SeasonPass;
    season.Name = Design::All<SeasonPassDesign>().back().Name;
    season.StartTime = DateTime::Now();
    season.EndTime = DateTime::Now().AddDays(28);
    save->DialogueData->AddCompletedOneTime(20211220);
    save->GetBoard(MergeBoardIdent::Season);
    game.StartOn(*save);
    EnterBoard(MergeBoardIdent::Season);
    for (const bool kill : {true, false}) {
        if (kill) KillAndStart();
        else RestartAndWait();
        EXPECT_EQ(Screen(), ScreenState::MissionGame) << (kill ? "after a kill" : "after a restart");
        EXPECT_EQ(Board(), MergeBoardIdent::Season) << (kill ? "after a kill" : "after a restart");
    }
}

TEST_F(ResumeJourney, AKillInTheMiddleOfADragOpensTheBoardAgain) {
    game.StartOn(*Saves::After(150));
    EnterBoard(MergeBoardIdent::Main);
    const auto& cells = game.Get<UserData>().FindBoard(MergeBoardIdent::Main)->BoardItems;
    std::string from;
    for (int y = 0; y < Define::BoardRow && from.empty(); ++y)
        for (int x = 0; x < Define::BoardCol && from.empty(); ++x)
            if (cells(x, y)) from = Format("{0},{1}", x, y);
    ASSERT_FALSE(from.empty());
    // The item is held half-way across the board when the game is killed.
    const Vec2 start = game.Locate(from), end = start + Vec2{0, 200};
    game.App().MouseDown(start);
    for (int frame = 1; frame <= 10; ++frame) {
        game.App().Step();
        game.App().MouseMove(Lerp(start, end, frame / 10.f));
    }
    game.Wait(0.5f);
    KillAndStart();
    EXPECT_EQ(Screen(), ScreenState::MissionGame);
    EXPECT_EQ(Board(), MergeBoardIdent::Main);
}

}  // namespace
}  // namespace orvale
