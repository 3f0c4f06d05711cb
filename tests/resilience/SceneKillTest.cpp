#include "driver/Autoplayer.h"
#include "driver/Driver.h"
#include "engine/base/Format.h"
#include "game/city_objects/DialogueController.h"
#include "game/city_objects/DialogueDataLocal.h"
#include "game/data/UserData.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestLocal.h"
#include "support/Testing.h"

namespace orvale {
namespace {

/// Long enough for the game to have saved what it did before the kill.
constexpr float Saved = 3;

struct SceneKill : testing::Test {
    UserData& User() { return game.Get<UserData>(); }

    /// The row on screen, as "group/index", or "" while none is.
    std::string Row() {
        const auto& lines = DialogueController::Instance ? DialogueController::Instance->GetDatas() : DialogueRow{};
        if (lines.empty() || !game.Shown("ViewFullDialogue")) return "";
        return Format("{0}/{1}", lines.front()->Group, lines.front()->Index);
    }

    void UntilRow(const std::string& row) {
        game.Until([&] { return Row() == row; }, "the row " + row);
    }

    /// Reads on, a tap at a time, until that row is on screen.
    void ReadUntil(const std::string& row) {
        game.Until(
            [&] {
                if (Row() == row) return true;
                if (game.Shown("ViewFullDialogue")) game.Tap("ViewFullDialogue");
                game.Wait(0.3f);
                return false;
            },
            "the row " + row);
    }

    void KillAndStart() {
        game.Wait(Saved);
        game.Kill();
        game.ReachGame();
    }

    Driver game;
};

// The opening scene in the brambles: a kill on its third line, and the next start takes it up on that line. Read to
// its end, it opens what it opens, as when it was never cut.
TEST_F(SceneKill, TheOpeningCutByAKillComesBackAtItsLine) {
    game.ReachGame();
    ReadUntil("200000/3");
    KillAndStart();
    UntilRow("200000/3");
    game.Settle();
    EXPECT_FALSE(DialogueController::IsProgress());
    EXPECT_EQ(User().DialogueData->PlayingGroup.Value(), 0) << "a scene read to its end does not come back";
    game.Kill();
    game.ReachGame();
    game.Wait(2);
    EXPECT_EQ(Row(), "") << "nothing comes back once the scene was read";
}

// Killed at its answers, the opening comes back on the line that they answer, with what its earlier rows put in the
// town: the suitcase that Wren set down on its second line stands beside her.
TEST_F(SceneKill, TheOpeningCutAtItsAnswersComesBackWithWrensSuitcase) {
    game.ReachGame();
    ReadUntil("200000/6");
    ASSERT_TRUE(game.Shown("suitcase")) << "the suitcase is down before the kill";
    KillAndStart();
    UntilRow("200000/5");
    EXPECT_TRUE(game.Shown("suitcase"));
}

// A later scene, and a group that waited behind it, which had passed its gate already.
TEST_F(SceneKill, ASceneAndTheScenesWaitingBehindItComeBackAfterAKill) {
    game.StartPastTutorial();
    auto& dialogues = *DialogueController::Instance;
    dialogues.StartDiaglogue(601000, true);
    dialogues.StartDiaglogue(112000, false);
    UntilRow("601000/1");
    ReadUntil("601000/2");
    KillAndStart();
    UntilRow("601000/2");
    ReadUntil("112000/1");
}

// The scene that a quest's completion brings, cut at every moment of it: the next start plays it again, on its line,
// or from its beginning, but never loses it.
TEST_F(SceneKill, ACompletionsSceneCutAtAnyMomentComesBack) {
    constexpr int Quest = 200004, Scene = 20000400;
    const std::string first = Format("{0}/1", Scene);
    // As a new player reaches it, the lessons still under way.
    std::optional<Json> story;
    // Seconds after the quest's completion, or, from 0 on, after the line appeared.
    const struct {
        const char* moment;
        float afterCompletion, afterLine;
    } moments[] = {{"as the quest completes", 0, -1},
                   {"as the town changes", 1, -1},
                   {"as the camera reaches the spot", 2.5f, -1},
                   {"as its line appears", 0, 0},
                   {"while its line types", 0, 0.4f},
                   {"once its line is read", 0, 3}};
    for (const auto& [moment, afterCompletion, afterLine] : moments) {
        SCOPED_TRACE(moment);
        if (!story) {
            game.Start();
            Autoplayer(game).Play(4);
            game.Settle();
            story = game.Save();
        } else {
            game.Load(*story);
            game.Settle();
        }
        ASSERT_TRUE(game.Get<QuestController>().CompleteQuest_Force(Quest));
        if (afterLine >= 0) {
            UntilRow(first);
            game.Pass(afterLine);
        } else {
            game.Pass(afterCompletion);
            ASSERT_EQ(Row(), "") << "the line came sooner";
        }
        game.Kill();
        game.ReachGame();
        UntilRow(first);
        ReadUntil("");
        game.Settle();
        EXPECT_EQ(User().DialogueData->PlayingGroup.Value(), 0);
        EXPECT_TRUE(User().DialogueData->WaitingGroups.empty());
    }
}

}  // namespace
}  // namespace orvale
