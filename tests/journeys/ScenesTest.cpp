#include "driver/Driver.h"
#include "driver/Targets.h"
#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "engine/scene/Canvas.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city_objects/DialogueController.h"
#include "game/city_objects/characters/AICharacterFacade.h"
#include "game/city_objects/characters/CharacterManager.h"
#include "game/city_objects/views/FullDialogueView.h"
#include "game/data/UserData.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestDesign.h"
#include "support/Testing.h"

namespace orvale {
namespace {

class ScenesJourney : public testing::Test {
protected:
    static const DialogueRow& Shown() { return DialogueController::Instance->GetDatas(); }
    static bool IsChoice() { return Shown().size() > 1; }
    static std::string Row() {
        const DialogueRow& shown = Shown();
        return shown.empty() ? "" : Format("{0}/{1}", shown.front()->Group, shown.front()->Index);
    }

    void UntilRow(int group, int index) {
        game.Until([&] { return FullDialogueView::CheckCurrentDialogue(group, index); },
                   Format("the row {0}/{1}", group, index));
    }

    /// Reads on, a row at a time, until the answers show.
    void ReadToAnswers() {
        game.Until(
            [&] {
                if (IsChoice()) return true;
                if (game.Shown("nextMark")) game.Tap("touchBG");
                return false;
            },
            "the answers");
        game.Wait(0.6f);
    }

    /// Starts with the story played up to, but without, that quest.
    void StartBefore(int quest) {
        game.StartPastTutorial();
        game.StartOn(*Saves::Before(quest));
    }

    /// Everyone who speaks in the group, in the order in which they first do.
    static std::vector<std::string> Speakers(int group) {
        std::vector<std::string> speakers;
        for (int index = DialogueController::FirstIndex;; ++index) {
            const DialogueRow row = DialogueController::GetDiaglogueData(group, index);
            if (row.empty()) return speakers;
            for (const DialogueDesign* line : row)
                if (!line->Actor.empty() && std::ranges::count(speakers, line->Actor) == 0)
                    speakers.push_back(line->Actor);
        }
    }

    /// The middle of a figure standing there is on the screen, and neither the dialogue's box nor a portrait covers it.
    static bool InSight(Vec2 feet) {
        const Vec2 at = SceneGame::Instance->cameraManager->WorldToScreenPoint(feet + Vec2{0, 0.6f});
        if (!Rect{{0, 0}, Canvas::Size()}.Contains(at)) return false;
        if (Targets::ScreenRect(*Targets::Find("ViewFullDialogue/defaultView")).Contains(at)) return false;
        for (const char* talker : {"leftTalker", "centerTalker", "rightTalker"}) {
            const Ref<Node> portrait = Targets::Find(Format("ViewFullDialogue/{0}/portrait", talker));
            if (!portrait || !Targets::IsShown(*portrait)) continue;
            // The picture has room beside the figure.
            const Rect picture = Targets::ScreenRect(*portrait);
            const Vec2 margin{picture.Size().x * 0.15f, 0};
            if (Rect{picture.min + margin, picture.max - margin}.Contains(at)) return false;
        }
        return true;
    }

    /// What is wrong with the town on this row: a speaker of the group who is not there to be seen, or two drawn
    /// on one spot. Empty when all is well.
    static std::string StageFaults(int group) {
        const SceneGame& city = *SceneGame::Instance;
        std::string faults;
        for (const std::string& speaker : Speakers(group)) {
            const Ref<AICharacterFacade> there = city.characterManager->GetCharacters().GetOr(speaker);
            if (!there || there->finalPos == Vec2{}) faults += speaker + " is not in the town; ";
            else if (!InSight(there->finalPos)) faults += speaker + " is out of sight; ";
        }
        const auto& everyone = city.characterManager->GetCharacters();
        for (const auto& [key, one] : everyone) {
            for (const auto& [otherKey, other] : everyone) {
                if (key < otherKey && one && other && one->finalPos != Vec2{} &&
                    Distance(one->finalPos, other->finalPos) < 0.5f)
                    faults += key + " and " + otherKey + " stand on one spot; ";
            }
        }
        return faults;
    }

    Driver game;
};

struct Scene {
    const char* name;
    int quest;
    int group;
};

void PrintTo(const Scene& scene, std::ostream* out) { *out << scene.name; }

class SceneCast : public ScenesJourney, public testing::WithParamInterface<Scene> {};

// A scene that a task's completion plays: on every line, everyone who speaks in it stands in the town, where the
// camera looks, and nobody stands inside another.
TEST_P(SceneCast, EverySpeakerStandsInTheTownApartFromTheOthers) {
    const Scene scene = GetParam();
    StartBefore(scene.quest);
    // As the last task's completion leaves it.
    SceneGame::Instance->cameraManager->UpdateScreenToDefault();
    game.Wait(1);
    ASSERT_TRUE(QuestController::Instance->CompleteQuest_Force(scene.quest));
    UntilRow(scene.group, DialogueController::FirstIndex);
    for (int rows = 0; rows < 10 && DialogueController::IsProgress() && !IsChoice(); ++rows) {
        game.Until([&] { return !DialogueController::IsProgress() || game.Shown("nextMark") || IsChoice(); }, "a row");
        if (!DialogueController::IsProgress() || IsChoice()) break;
        // Whoever walks in has had time to arrive.
        game.Wait(2.5f);
        EXPECT_EQ(StageFaults(Shown().front()->Group), "") << Row();
        game.Tap("touchBG");
        game.Wait(0.3f);
    }
}

INSTANTIATE_TEST_SUITE_P(, SceneCast,
                         testing::Values(Scene{"Daisies", 200000, 100}, Scene{"PostBox", 200001, 200},
                                         Scene{"ThreeJobs", 200002, 300}, Scene{"Lodge", 200007, 20000700},
                                         Scene{"ClockTower", 200011, 20001100}),
                         [](const auto& info) { return std::string(info.param.name); });

class SceneKilled : public ScenesJourney, public testing::WithParamInterface<Scene> {};

// A scene that a task's completion plays, killed on its first line while the line is still being typed: the next
// start takes it up on that line, in the same place, and plays the rest of it.
TEST_P(SceneKilled, ComesBackAtTheLineItWasCutOn) {
    const Scene scene = GetParam();
    StartBefore(scene.quest);
    ASSERT_TRUE(QuestController::Instance->CompleteQuest_Force(scene.quest));
    UntilRow(scene.group, DialogueController::FirstIndex);
    game.Wait(0.3f);
    const Vec2 looked = SceneGame::Instance->cameraManager->GetTarget()->Position();
    game.Save();
    game.Kill();
    game.ReachGame();
    game.Until([] { return DialogueController::IsProgress() && !Shown().empty(); }, "a scene");
    EXPECT_EQ(Row(), Format("{0}/{1}", scene.group, DialogueController::FirstIndex));
    // In its place, with its cast.
    game.Until("nextMark");
    game.Wait(2.5f);
    const Vec2 looks = SceneGame::Instance->cameraManager->GetTarget()->Position();
    EXPECT_LT(Distance(looks, looked), 1.f)
        << "the camera looks at " << looks.x << ", " << looks.y << ", not at " << looked.x << ", " << looked.y;
    EXPECT_EQ(StageFaults(scene.group), "");
    // Read on: the rest of the scene follows, before anything that asked to play meanwhile.
    int last = 0;
    for (int rows = 0; rows < 12 && DialogueController::IsProgress() && !IsChoice(); ++rows) {
        game.Until([&] { return !DialogueController::IsProgress() || game.Shown("nextMark") || IsChoice(); }, "a row");
        if (!DialogueController::IsProgress() || IsChoice() || Shown().front()->Group != scene.group) break;
        EXPECT_EQ(Shown().front()->Index, last + 1) << Row();
        last = Shown().front()->Index;
        game.Tap("touchBG");
        game.Wait(0.3f);
    }
    int rows = 0;
    while (!DialogueController::GetDiaglogueData(scene.group, rows + 1).empty() &&
           DialogueController::GetDiaglogueData(scene.group, rows + 1).size() == 1)
        ++rows;
    EXPECT_EQ(last, rows) << "the scene broke off at " << Row();
}

INSTANTIATE_TEST_SUITE_P(, SceneKilled,
                         testing::Values(Scene{"Daisies", 200000, 100}, Scene{"Lodge", 200007, 20000700},
                                         Scene{"ClockTower", 200011, 20001100}),
                         [](const auto& info) { return std::string(info.param.name); });

/// What else wants the screen when a scene cut by a kill comes back.
enum class AtTheRestart {
    /// A dialogue asked for as the town opens, as a task's or an event's is.
    Asked,
    /// A dialogue that has begun already, as one that a tap goes on with does.
    Begun,
    /// The same, and the game is killed again while it plays.
    BegunAndKilledAgain,
};

struct Cut {
    const char* name;
    Scene scene;
    /// The row it is killed on.
    int row;
    AtTheRestart other;
};

void PrintTo(const Cut& cut, std::ostream* out) { *out << cut.name; }

class SceneCutBehindAnother : public ScenesJourney, public testing::WithParamInterface<Cut> {
protected:
    /// A short dialogue of the town, that nothing else plays in these tests.
    static constexpr int Other = 209000;

    /// Reads the rows of the group on, a tap each, and gives those that it showed.
    std::vector<int> ReadGroup(int group) {
        std::vector<int> shown;
        for (int rows = 0; rows < 20 && DialogueController::IsProgress(); ++rows) {
            game.Until([&] { return !DialogueController::IsProgress() || game.Shown("nextMark") || IsChoice(); },
                       "a row");
            if (!DialogueController::IsProgress() || IsChoice() || Shown().front()->Group != group) break;
            shown.push_back(Shown().front()->Index);
            game.Tap("touchBG");
            game.Wait(0.3f);
        }
        return shown;
    }
};

// A scene killed some rows in comes back at that row, in its place and with its cast, whether the other dialogue
// waits behind it or plays before it.
TEST_P(SceneCutBehindAnother, ComesBackAtItsRow) {
    const Cut cut = GetParam();
    StartBefore(cut.scene.quest);
    ASSERT_TRUE(QuestController::Instance->CompleteQuest_Force(cut.scene.quest));
    UntilRow(cut.scene.group, DialogueController::FirstIndex);
    while (!FullDialogueView::CheckCurrentDialogue(cut.scene.group, cut.row)) {
        game.Until([&] { return game.Shown("nextMark"); }, "a row");
        game.Tap("touchBG");
        game.Wait(0.3f);
    }
    game.Until("nextMark");
    game.Wait(2.5f);
    const Vec2 looked = SceneGame::Instance->cameraManager->GetTarget()->Position();
    game.Save();
    game.Kill();
    game.Until([] { return SceneGame::Instance && DialogueController::Instance; }, "the town");
    if (cut.other == AtTheRestart::Asked) DialogueController::Instance->StartDiaglogue(Other, true);
    else DialogueController::Instance->StartNextDialogue(Other, DialogueController::FirstIndex);
    game.ReachGame();
    if (cut.other == AtTheRestart::BegunAndKilledAgain) {
        game.Until([] { return FullDialogueView::CheckCurrentDialogue(Other, DialogueController::FirstIndex); },
                   "the other dialogue");
        game.Save();
        game.Kill();
        game.ReachGame();
    }
    if (cut.other == AtTheRestart::Begun) {
        game.Until([] { return FullDialogueView::CheckCurrentDialogue(Other, DialogueController::FirstIndex); },
                   "the other dialogue");
        ReadGroup(Other);
    }
    game.Until([] { return DialogueController::IsProgress() && Shown().size() == 1; }, "the cut scene");
    EXPECT_EQ(Row(), Format("{0}/{1}", cut.scene.group, cut.row));
    game.Until("nextMark");
    game.Wait(2.5f);
    const Vec2 looks = SceneGame::Instance->cameraManager->GetTarget()->Position();
    EXPECT_LT(Distance(looks, looked), 1.f)
        << "the camera looks at " << looks.x << ", " << looks.y << ", not at " << looked.x << ", " << looked.y;
    EXPECT_EQ(StageFaults(cut.scene.group), "");
    const std::vector<int> read = ReadGroup(cut.scene.group);
    ASSERT_FALSE(read.empty());
    EXPECT_EQ(read.front(), cut.row);
    // The other comes after it, when it waited.
    if (cut.other != AtTheRestart::Begun) {
        game.Until([] { return FullDialogueView::CheckCurrentDialogue(Other, DialogueController::FirstIndex); },
                   "the other dialogue");
    }
}

INSTANTIATE_TEST_SUITE_P(
    , SceneCutBehindAnother,
    testing::Values(Cut{"LodgeAsked", {"Lodge", 200007, 20000700}, 3, AtTheRestart::Asked},
                    Cut{"LodgeBegun", {"Lodge", 200007, 20000700}, 3, AtTheRestart::Begun},
                    Cut{"ClockTowerBegun", {"ClockTower", 200011, 20001100}, 5, AtTheRestart::Begun},
                    Cut{"LodgeKilledAgain", {"Lodge", 200007, 20000700}, 3, AtTheRestart::BegunAndKilledAgain}),
    [](const auto& info) { return std::string(info.param.name); });

struct Choice {
    const char* name;
    int group;
    int answer;
    /// Where one Skip on the answer lands: a row as "group/index", or "" for the end of the scene.
    const char* landsOn;
};

void PrintTo(const Choice& choice, std::ostream* out) { *out << choice.name; }

class SkipAfterAChoice : public ScenesJourney, public testing::WithParamInterface<Choice> {};

// The answer just picked offers Skip, and one press passes over the rest as Skip does on any other row: to the end of
// the scene, or to the next answers, which never offer it.
TEST_P(SkipAfterAChoice, PassesOverTheRestWithOnePress) {
    const Choice choice = GetParam();
    game.StartPastTutorial();
    DialogueController::Instance->StartDiaglogue(choice.group, true);
    ReadToAnswers();
    EXPECT_FALSE(game.Shown("skip"));
    game.Tap(Format("answerButton#{0}", choice.answer));
    game.Wait(0.3f);
    ASSERT_FALSE(IsChoice());
    ASSERT_TRUE(game.Shown("skip")) << "the answer " << Row() << " offers no Skip";
    game.Tap("skip");
    game.Wait(1.5f);
    if (*choice.landsOn == 0) {
        EXPECT_FALSE(DialogueController::IsProgress()) << "still at " << Row();
    } else {
        EXPECT_EQ(Row(), choice.landsOn);
        EXPECT_TRUE(IsChoice());
        EXPECT_FALSE(game.Shown("skip"));
    }
}

INSTANTIATE_TEST_SUITE_P(, SkipAfterAChoice,
                         testing::Values(Choice{"Daisies", 100, 1, ""}, Choice{"PostBox", 200, 0, ""},
                                         Choice{"Opening", 200000, 1, "2000002/4"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvale
