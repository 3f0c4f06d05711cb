#include "driver/Driver.h"
#include "engine/base/Format.h"
#include "engine/base/Localization.h"
#include "engine/scene/Scenes.h"
#include "game/data/UserData.h"
#include "game/foundation/GlobalVars.h"
#include "game/quests/QuestLocal.h"
#include "game/tutorial/GuideController.h"
#include "game/ui/UIViewController.h"
#include "platform/Network.h"
#include "support/GuideHands.h"
#include "support/Testing.h"

namespace orvale {
namespace {

constexpr int GateQuest = 200000;
constexpr int PostBoxQuest = 200001;

struct FirstTask : testing::Test {
    /// A new player's first minutes, by the hands, as far as the task that asks for the post box.
    void ReachThePostBox(BackendFault server = BackendFault::None) {
        game.Start();
        Network::SimulateFault(server);
        ObeyGuideUntil(game, TutorialStep::QuestClear200000);
        // The brambles' scene plays out, and the town's buttons come back.
        for (int wait = 0; wait < 60 && !game.Shown("questButton"); ++wait) {
            if (game.Shown("answerButton")) game.Tap("answerButton");
            else if (game.Shown("ViewFullDialogue")) game.Tap("ViewFullDialogue");
            game.Wait(0.5f);
        }
    }

    void TapThrough(std::initializer_list<std::string> targets) {
        for (const std::string& target : targets) {
            game.Until(target);
            game.Wait(0.8f);
            game.Tap(target);
        }
        game.Wait(0.8f);
    }

    Driver game;
};

/// The server answering at once, slowly or not at all, from the first orders on: while the brambles' completion is
/// uploaded, and while the task is shown.
struct FirstTaskBesideTheServer : FirstTask, testing::WithParamInterface<BackendFault> {
    ~FirstTaskBesideTheServer() override { Network::SimulateFault(BackendFault::None); }
};

TEST_P(FirstTaskBesideTheServer, ShowingThePostBoxOverAndOverKeepsTheGameAndEverythingInIt) {
    if (GetParam() != BackendFault::None) AllowErrors();
    ReachThePostBox(GetParam());
    const UserData& user = game.Get<UserData>();
    ASSERT_TRUE(user.Quest->Completed.Contains(GateQuest));
    ASSERT_TRUE(user.Quest->Opened.Contains(PostBoxQuest));
    const int exp = user.Exp.Value(), gold = user.Gold.Value(), orders = user.QuestOrder->Completed.Count();

    for (int round = 0; round < 4; ++round) {
        game.Until("questButton");
        game.Tap("questButton");
        game.Until(Format("quest{0}/buttonFind", PostBoxQuest));
        // Twice, as fast as a finger goes: the second tap lands wherever the list was as it fades and the camera
        // sets off.
        const Vec2 show = game.Locate(Format("quest{0}/buttonFind", PostBoxQuest));
        game.Press(show);
        game.Press(show);
        game.Wait(round % 2 ? 0.05f : 1.5f);
        game.CloseViews();
    }
    game.Wait(2);

    EXPECT_EQ(Scenes::CurrentName(), SceneName::GameScene);
    const UserData& after = game.Get<UserData>();
    EXPECT_EQ(&after, &user) << "the game was made anew";
    EXPECT_EQ(after.Exp.Value(), exp);
    EXPECT_EQ(after.Gold.Value(), gold);
    EXPECT_EQ(after.QuestOrder->Completed.Count(), orders);
    EXPECT_TRUE(after.Quest->Completed.Contains(GateQuest));
    EXPECT_FALSE(game.Shown("videoPlayerPopup"));

    // And what reaches the disk is the same game.
    Network::SimulateFault(BackendFault::None);
    game.Relaunch();
    game.Start();
    EXPECT_EQ(game.Get<UserData>().Exp.Value(), exp);
    EXPECT_TRUE(game.Get<UserData>().Quest->Completed.Contains(GateQuest));
}

INSTANTIATE_TEST_SUITE_P(, FirstTaskBesideTheServer,
                         testing::Values(BackendFault::None, BackendFault::Slow, BackendFault::Down),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

TEST_F(FirstTask, AfterARestartThroughTheTitleEveryTapReachesTheViewOnScreen) {
    game.StartPastTutorial();
    const int exp = game.Get<UserData>().Exp.Value();
    TapThrough({"settingsButton", "language", "Spanish", "ViewRequest/buttonOK"});
    ASSERT_TRUE(game.Shown("StartScene"));
    game.Start();
    ASSERT_EQ(Localization::CurrentLanguage(), "Spanish");
    EXPECT_EQ(game.Get<UserData>().Exp.Value(), exp);
    EXPECT_TRUE(game.Get<UserData>().Quest->Completed.Contains(GateQuest));
    EXPECT_TRUE(game.Get<UIViewController>().IsEmpty());
    const int task = *game.Get<UserData>().Quest->Opened.begin();

    // The back key closes the settings that are on screen.
    TapThrough({"settingsButton"});
    ASSERT_TRUE(game.Shown("ViewSettings"));
    game.Back();
    game.Wait(0.8f);
    EXPECT_FALSE(game.Shown("ViewSettings"));

    // The task's own button, and no other popup's.
    TapThrough({"questButton", Format("quest{0}/buttonFind", task)});
    game.Until("ViewQuestInfoItem");
    TapThrough({game.Shown("buttonNotComplete_Event") ? "buttonNotComplete_Event" : "buttonNotComplete"});
    EXPECT_FALSE(game.Shown("ViewLanguage"));
    EXPECT_FALSE(game.Shown("ViewSettings"));
    // The board, where what the task lacks is earned.
    game.Until("boardTasks");
    TapThrough({"exitButton"});

    // The language list's cross closes it, and asks nothing.
    TapThrough({"settingsButton", "language", "ViewLanguage/close"});
    EXPECT_FALSE(game.Shown("ViewLanguage"));
    EXPECT_FALSE(game.Shown("ViewRequest"));
    EXPECT_EQ(Localization::CurrentLanguage(), "Spanish");
    EXPECT_EQ(Scenes::CurrentName(), SceneName::GameScene);
}

}  // namespace
}  // namespace orvale
