#include "driver/Driver.h"
#include "driver/Targets.h"
#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "engine/qt/Application.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/world/World.h"
#include "game/app/LanguageChoice.h"
#include "game/app/SettingsLocal.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city/camera/CameraRig.h"
#include "game/city/map/MapCharacterPos.h"
#include "game/city/map/MapController.h"
#include "game/city_objects/DialogueController.h"
#include "game/city_objects/DialogueDataLocal.h"
#include "game/city_objects/QuestArrow.h"
#include "game/city_objects/characters/AICharacterFacade.h"
#include "game/city_objects/characters/CharacterManager.h"
#include "game/city_objects/views/DialogueCharacterView.h"
#include "game/city_objects/views/FullDialogueView.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestDesign.h"
#include "game/tutorial/views/HintPlacement.h"
#include "game/ui/UIViewController.h"
#include "support/Testing.h"

#include <map>
#include <set>
#include "support/Windows.h"

namespace orvale {
namespace {

class ScenesJourney : public testing::Test {
protected:
    /// A figure's box about its feet, in world units, as the townsfolk's template gives it.
    static constexpr float FigureHalfWidth = 0.3f, FigureHeight = 1.3f;

    explicit ScenesJourney(GameOptions window = {}) : game(window) {}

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

    /// Completes the task and waits for the scene that its end plays, taking first a reward that the end shows, as the
    /// player would.
    void CompleteForItsScene(int quest) {
        ASSERT_TRUE(QuestController::Instance->CompleteQuest_Force(quest));
        game.Until(
            [&] {
                if (DialogueController::IsProgress() && !Shown().empty()) return true;
                if (!game.Get<UIViewController>().IsEmpty()) game.Back();
                return false;
            },
            "a scene");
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
    /// In the language that SCENE_LANGUAGE names, if any, for a look at the scenes with SCENE_SHOTS.
    void StartBefore(int quest) {
        const auto save = Saves::Before(quest);
        if (const char* language = std::getenv("SCENE_LANGUAGE")) {
            LanguageChoice::Apply(language);
            save->Settings->SelectedLanguage = language;
        }
        game.StartOn(*save);
    }

    /// Starts before a task that asks for coins, with those coins, and presses its Do it! from the town.
    void DoTheCoinTask(int quest) {
        StartBefore(quest);
        UserData::Instance->Gold = Design::Get<QuestDesign>(quest).NeedItemCount.front();
        game.Wait(2);
        game.Tap("QuestArrow");
        game.Until("ViewQuestInfoItem");
        game.Wait(1);
        game.Tap("buttonComplete");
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

    /// Where a figure standing there is drawn, on the canvas.
    static Rect FigureOnScreen(Vec2 feet) {
        const CameraController& camera = *SceneGame::Instance->cameraManager;
        const Vec2 low = camera.WorldToScreenPoint(feet + Vec2{-FigureHalfWidth, 0});
        const Vec2 high = camera.WorldToScreenPoint(feet + Vec2{FigureHalfWidth, FigureHeight});
        return {{std::min(low.x, high.x), std::min(low.y, high.y)}, {std::max(low.x, high.x), std::max(low.y, high.y)}};
    }

    /// What keeps a figure standing there from being seen whole: the window's edge, the letterbox, the dialogue's
    /// box, its Skip button or a portrait. Empty when nothing does.
    static std::string SightFault(Vec2 feet) {
        const Rect figure = FigureOnScreen(feet);
        const Rect window{{0, 0}, Canvas::Size()};
        if (!window.Contains(figure.min) || !window.Contains(figure.max)) return "cut by the window's edge";
        if (const Ref<Node> letterbox = Targets::Find("cameraLetterbox")) {
            for (const Ref<Node>& bar : letterbox->Children())
                if (Targets::ScreenRect(*bar).Overlaps(figure)) return "under the letterbox";
        }
        if (Targets::ScreenRect(*Targets::Find("ViewFullDialogue/defaultView")).Overlaps(figure))
            return "under the dialogue";
        if (const Ref<Node> skip = Targets::Find("ViewFullDialogue/skip");
            skip && Targets::ScreenRect(*skip).Overlaps(figure))
            return "under the Skip button";
        for (const char* talker : {"leftTalker", "centerTalker", "rightTalker"}) {
            const Ref<Node> portrait = Targets::Find(Format("ViewFullDialogue/{0}/portrait", talker));
            if (!portrait || !Targets::IsShown(*portrait)) continue;
            // The picture's sides are clear: the figure may stand over them, not behind the face.
            const Rect picture = Targets::ScreenRect(*portrait);
            const Vec2 margin{picture.Size().x * 0.15f, 0};
            if (Rect{picture.min + margin, picture.max - margin}.Overlaps(figure)) return "behind a portrait";
        }
        return "";
    }

    /// Whether a figure there stands on one of the town's character spots, which their layout keeps in sight.
    static bool OnASpot(Vec2 feet) {
        return std::ranges::any_of(
            CameraController::Main()->GetNode()->GetComponentsInChildren<MapCharacterPos>(),
            [&](const Ref<MapCharacterPos>& spot) { return Distance(spot->GetPos(), feet) < 0.05f; });
    }

    /// What is wrong with the town on this row: a speaker of the group who is not there to be seen, or two drawn
    /// on one spot. Empty when all is well.
    static std::string StageFaults(int group) {
        const SceneGame& city = *SceneGame::Instance;
        std::string faults;
        for (const std::string& speaker : Speakers(group)) {
            const Ref<AICharacterFacade> there = city.characterManager->GetCharacters().GetOr(speaker);
            if (!there || there->finalPos == Vec2{}) faults += speaker + " is not in the town; ";
            else if (const std::string fault = SightFault(there->finalPos); !fault.empty())
                faults += speaker + " is " + fault + "; ";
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

struct Scene : NamedCase {
    int quest;
    int group;
};

/// Every scene that a task's completion plays, in story order.
const Scene TaskScenes[] = {
    {"FrontGate_200000", 200000, 100},
    {"FrontGate_200001", 200001, 200},
    {"FrontGate_200002", 200002, 300},
    {"FrontGate_200003", 200003, 200001},
    {"FrontGate_200004", 200004, 20000400},
    {"FrontGate_200007", 200007, 20000700},
    {"CentralRoad_200011", 200011, 20001100},
    {"Hall_1030", 1030, 103000},
    {"Hall_1060", 1060, 106000},
    {"Hall_67999", 67999, 6799900},
    {"CentralGarden_210050", 210050, 210050},
    {"CentralGarden_1120", 1120, 112000},
    {"CentralGarden_6010", 6010, 601000},
    {"CentralGarden_23520", 23520, 2352000},
    {"KioskLeft_7010", 7010, 701000},
    {"KioskRight_7110", 7110, 711000},
    {"Terrarium_8020", 8020, 802000},
    {"Pool_8110", 8110, 811000},
    {"LemonOrchard_9050", 9050, 905000},
    {"LemonOrchard_9110", 9110, 911000},
    {"OrchardBackGate_9150", 9150, 915000},
    {"FlowerGardenEvent_210041", 210041, 21004100},
    {"FlowerGardenEvent_10050", 10050, 1005000},
    {"FlowerGardenCustom_10130", 10130, 1013000},
    {"Farmland_200037", -200037, 20003700},
    {"Farmland_11050", 11050, 1105000},
    {"Farmland_11090", 11090, 1109000},
    {"BotanicalGarden_72660", 72660, 7266000},
    {"BotanicalGarden_12060", 12060, 1206000},
    {"BotanicalGarden_12090", 12090, 1209000},
    {"MazeGarden_13060", 13060, 1306000},
    {"MazeGarden_47940", 47940, 4794000},
    {"WeddingHall_14030", 14030, 1403000},
    {"WeddingHall_44940", 44940, 4494000},
    {"WeddingHall_29999", 29999, 2999900},
    {"Reservoir_15040", 15040, 1504000},
    {"Reservoir_15080", 15080, 1508000},
    {"Reservoir_62600", 62600, 6260000},
    {"Fortress_16040", 16040, 1604000},
    {"Fortress_27890", 27890, 2789000},
    {"Fortress_68040", 68040, 6804000},
    {"MansionLeftPool_17050", 17050, 1705000},
    {"MansionRightGazebo_17090", 17090, 1709000},
    {"MansionBackGarden_17140", 17140, 1714000},
    {"MansionCentralStatue_17190", 17190, 1719000},
    {"MansionCentralStatue_17230", 17230, 1723000},
    {"MysteryIsland_22000", 22000, 2200000},
    {"MysteryIsland_22010", 22010, 2201000},
    {"MysteryIsland_22030", 22030, 2203000},
    {"MysteryIsland_22050", 22050, 2205000},
    {"MysteryIsland_22070", 22070, 2207000},
};

struct WindowSize {
    int width, height;
};

void PrintTo(const WindowSize& size, std::ostream* out) { *out << size.width << 'x' << size.height; }

/// A phone's window as the game opens it, a full-HD screen, a smaller phone, a netbook and the smallest phone.
constexpr WindowSize SceneWindows[] = {{540, 960}, {1920, 1080}, {480, 854}, {1024, 600}, {320, 568}};
/// A window maximised on a laptop's screen and one on a very wide screen, with bars beside the canvas that ends on a
/// whole pixel of the screen.
constexpr WindowSize BarredSceneWindows[] = {{1280, 1005}, {2560, 1061}};

GameOptions WindowFor(WindowSize size) {
    GameOptions options = WindowOf(size.width, size.height);
    options.screenWidth = size.width, options.screenHeight = size.height;
    return options;
}

TEST(SceneCastTable, HoldsEveryScenePlayedAtATasksEnd) {
    Driver game;
    std::set<std::pair<int, int>> listed;
    for (const Scene& scene : TaskScenes) listed.insert({scene.quest, scene.group});
    for (const QuestDesign& quest : Design::All<QuestDesign>()) {
        if (quest.CompleteDialogue != 0)
            EXPECT_TRUE(listed.contains({quest.Id, quest.CompleteDialogue}))
                << "the scene " << quest.CompleteDialogue << " of the task " << quest.Id << " is not in the table";
    }
    EXPECT_EQ(listed.size(), std::size(TaskScenes));
}

class SceneCast : public ScenesJourney, public testing::WithParamInterface<std::tuple<WindowSize, Scene>> {
protected:
    SceneCast() : ScenesJourney(WindowFor(std::get<0>(GetParam()))) {}
};

// A scene that a task's completion plays, in a window of each shape: on every line, everyone who speaks in it stands
// whole in the town, where the camera looks, clear of the dialogue, its portraits and the HUD, and nobody stands
// inside another.
TEST_P(SceneCast, EverySpeakerStandsInSightApartFromTheOthers) {
    const auto& [size, scene] = GetParam();
    StartBefore(scene.quest);
    // As the last task's completion leaves it.
    SceneGame::Instance->cameraManager->UpdateScreenToDefault();
    game.Wait(1);
    CompleteForItsScene(scene.quest);
    if (HasFatalFailure()) return;
    const char* shots = std::getenv("SCENE_SHOTS");
    // What the task's end plays, with whatever it brings into sight first, and what waited behind it.
    bool seen = false;
    for (int rows = 0; rows < 40 && DialogueController::IsProgress(); ++rows) {
        // A tutorial's row waits for what it teaches, and the rest of the scene with it.
        const auto atTutorial = [&] {
            return Shown().size() == 1 &&
                   DialogueController::IsTutorial(Shown().front()->Group, Shown().front()->Index);
        };
        game.Until(
            [&] { return !DialogueController::IsProgress() || game.Shown("nextMark") || IsChoice() || atTutorial(); },
            "a row");
        seen |= DialogueController::IsProgress() && !Shown().empty() && Shown().front()->Group == scene.group;
        if (!DialogueController::IsProgress() || atTutorial()) break;
        if (IsChoice()) {
            game.Wait(0.6f);
            game.Tap("answerButton");
            game.Wait(0.3f);
            continue;
        }
        const std::string row = Row();
        // Whoever walks in has had time to arrive.
        game.Wait(2.5f);
        // A story moment hides the dialogue while its clip plays, and goes on to the next row when it is over.
        if (!game.Shown("ViewFullDialogue/defaultView")) {
            game.Until([&] { return !DialogueController::IsProgress() || Row() != row; }, "the end of a moment");
            continue;
        }
        EXPECT_EQ(StageFaults(Shown().front()->Group), "") << row;
        if (shots) game.Shot(Format("{0}/{1}_{2}x{3}_{4}.png", shots, scene.name, size.width, size.height, rows));
        game.Tap("touchBG");
        game.Wait(0.3f);
    }
    EXPECT_TRUE(seen) << "the scene " << scene.group << " did not play";
}

const auto SceneCastName = [](const auto& info) {
    const WindowSize size = std::get<0>(info.param);
    return Format("{0}_{1}x{2}", std::get<1>(info.param).name, size.width, size.height);
};
INSTANTIATE_TEST_SUITE_P(, SceneCast, testing::Combine(testing::ValuesIn(SceneWindows), testing::ValuesIn(TaskScenes)),
                         SceneCastName);
INSTANTIATE_TEST_SUITE_P(Barred, SceneCast,
                         testing::Combine(testing::ValuesIn(BarredSceneWindows), testing::ValuesIn(TaskScenes)),
                         SceneCastName);

/// Every scene that a task's end plays and that offers answers.
const Scene ChoiceScenes[] = {
    {"FrontGate_200000", 200000, 100},
    {"FrontGate_200001", 200001, 200},
    {"Hall_67999", 67999, 6799900},
    {"KioskRight_7110", 7110, 711000},
    {"LemonOrchard_9110", 9110, 911000},
    {"Farmland_11090", 11090, 1109000},
    {"BotanicalGarden_12090", 12090, 1209000},
    {"WeddingHall_44940", 44940, 4494000},
    {"Fortress_16040", 16040, 1604000},
    {"MansionRightGazebo_17090", 17090, 1709000},
    {"MysteryIsland_22030", 22030, 2203000},
};

TEST(SceneAnswersTable, HoldsEveryTaskSceneThatOffersAnswers) {
    Driver game;
    std::set<int> listed;
    for (const Scene& scene : ChoiceScenes) listed.insert(scene.group);
    for (const Scene& scene : TaskScenes) {
        bool asks = false;
        for (int index = DialogueController::FirstIndex;; ++index) {
            const DialogueRow row = DialogueController::GetDiaglogueData(scene.group, index);
            if (row.empty()) break;
            asks |= row.size() > 1;
        }
        EXPECT_EQ(listed.contains(scene.group), asks) << scene.name;
    }
}

struct AnswersWindow {
    int width, height;
    const char* language;
};

void PrintTo(const AnswersWindow& window, std::ostream* out) {
    *out << window.width << 'x' << window.height << window.language;
}

/// A phone's window as the game opens it, a square monitor maximised, a full-HD screen, a smaller phone in Spanish,
/// a netbook and the smallest phone.
constexpr AnswersWindow AnswersWindows[] = {{540, 960, "English"}, {1280, 1024, "English"}, {1920, 1080, "English"},
                                            {480, 854, "Spanish"}, {1024, 600, "English"},  {320, 568, "English"},
                                            {540, 1260, "Spanish"}};

class SceneAnswers : public ScenesJourney, public testing::WithParamInterface<std::tuple<AnswersWindow, Scene>> {
protected:
    SceneAnswers() : ScenesJourney(WindowFor({std::get<0>(GetParam()).width, std::get<0>(GetParam()).height})) {}

    /// Where a box of the town is drawn, on the canvas.
    static Rect OnScreen(const Rect& world) {
        const CameraController& camera = *SceneGame::Instance->cameraManager;
        const Vec2 low = camera.WorldToScreenPoint(world.min), high = camera.WorldToScreenPoint(world.max);
        return {{std::min(low.x, high.x), std::min(low.y, high.y)}, {std::max(low.x, high.x), std::max(low.y, high.y)}};
    }

    /// What the task's end brought into the town, in world units: the pictures of the objects that it shows.
    static std::optional<Rect> Restored(int quest) {
        const QuestDesign& task = Design::Get<QuestDesign>(quest);
        std::optional<Rect> shown;
        for (size_t i = 0; i < task.CompleteObjIndexes.size(); ++i) {
            if (i < task.CompleteObjOnOff.size() && !task.CompleteObjOnOff[i]) continue;
            const Ref<Node> object =
                SceneGame::Instance->mapManager->GetPlaceable(task.CompleteAreaKey, task.CompleteObjIndexes[i]);
            if (!object) continue;
            for (const Ref<Sprite>& picture : object->GetComponentsInChildren<Sprite>()) {
                if (!picture->GetNode()->ActiveInHierarchy()) continue;
                shown = Union(shown, picture->GetNode()->WorldRect());
            }
        }
        return shown;
    }

    static Rect Union(const std::optional<Rect>& a, const Rect& b) {
        return !a ? b
                  : Rect{{std::min(a->min.x, b.min.x), std::min(a->min.y, b.min.y)},
                         {std::max(a->max.x, b.max.x), std::max(a->max.y, b.max.y)}};
    }

    /// Whether boxes of the town this large could stand together where the answers and the dialogue leave room, with
    /// the camera as wide as the player may make it: in a short window, one of the town's larger works cannot.
    static bool Fits(const Rect& together, int answers) {
        const float widest = SceneGame::Instance->cameraManager->CameraMaxSize();
        return std::ranges::any_of(CharacterManager::StagesBesideAnswers(answers, widest), [&](const Rect& part) {
            return together.Size().x <= part.Size().x && together.Size().y <= part.Size().y;
        });
    }
};

// A scene's answers, offered in a window of each shape and in both languages, leave in sight the one who spoke the line
// that they answer, those who answer and what the line speaks of, the task's work: on screen, off the answers and off
// the dialogue's box (the answers covered the post box that Hob speaks of, and Wren). Only a work too large to stand
// beside them anywhere that the answers leave, however wide the view, is let be.
TEST_P(SceneAnswers, LeaveWhatTheLineSpeaksOfAndItsSpeakersInSight) {
    const auto& [window, scene] = GetParam();
    const auto save = Saves::Before(scene.quest);
    LanguageChoice::Apply(window.language);
    save->Settings->SelectedLanguage = window.language;
    game.StartOn(*save);
    SceneGame::Instance->cameraManager->UpdateScreenToDefault();
    game.Wait(1);
    CompleteForItsScene(scene.quest);
    if (HasFatalFailure()) return;
    const auto& characters = SceneGame::Instance->characterManager->GetCharacters();
    const auto figureOf = [&](const std::string& key) -> std::optional<Rect> {
        const Ref<AICharacterFacade> there = characters.GetOr(key);
        if (!there || there->finalPos == Vec2{}) return std::nullopt;
        return Rect{there->finalPos + Vec2{-FigureHalfWidth, 0}, there->finalPos + Vec2{FigureHalfWidth, FigureHeight}};
    };
    // Through any scene that waited before it, and every choice of its own.
    for (int choices = 0; choices < 6 && DialogueController::IsProgress(); ++choices) {
        game.Until(
            [&] {
                if (!DialogueController::IsProgress() || (IsChoice() && Shown().front()->Group == scene.group))
                    return true;
                if (IsChoice()) game.Tap("answerButton");
                else if (game.Shown("nextMark")) game.Tap("touchBG");
                return false;
            },
            "the answers");
        if (!DialogueController::IsProgress()) break;
        const std::string row = Row();
        const int answers = static_cast<int>(Shown().size());
        // The camera has come to rest.
        game.Wait(2.5f);
        std::vector<Rect> offered;
        for (const Ref<Node>& answer : Targets::FindAll("answerButton"))
            if (Targets::IsShown(*answer)) offered.push_back(Targets::ScreenRect(*answer));
        ASSERT_EQ(std::ssize(offered), answers) << row;
        const Rect box = Targets::ScreenRect(*Targets::Find("ViewFullDialogue/questBox"));
        const Rect screen{{0, 0}, Canvas::Size()};
        // The line's box, where the player's eye is, points up to them where its mark to read on stands: in a tall
        // window they stood far above it with nothing to say so, and taps on the box did nothing.
        if (const Ref<Node> mark = Targets::Find("ViewFullDialogue/questBox/answersMark");
            !mark || !Targets::IsShown(*mark))
            ADD_FAILURE() << row << ": the line's box shows nothing that points to the answers";
        else
            for (const Rect& answer : offered)
                EXPECT_GT(answer.min.y, Targets::ScreenRect(*mark).max.y)
                    << row << ": an answer stands below the mark that points up to it";

        // In the town's units: the one who spoke the line, then those who answer, then the task's work.
        std::vector<std::pair<std::string, Rect>> seen;
        const DialogueRow asked =
            DialogueController::GetDiaglogueData(Shown().front()->Group, Shown().front()->Index - 1);
        const std::string speaker = asked.size() == 1 ? asked.front()->Actor : "";
        if (const auto figure = figureOf(speaker)) seen.emplace_back(speaker, *figure);
        for (const DialogueDesign* answer : Shown()) {
            const auto figure = figureOf(answer->Actor);
            if (figure && std::ranges::none_of(seen, [&](const auto& each) { return each.first == answer->Actor; }))
                seen.emplace_back(answer->Actor, *figure);
        }
        ASSERT_FALSE(seen.empty()) << row << ": nobody of the scene stands in the town";
        if (const std::optional<Rect> work = Restored(scene.quest)) {
            Rect together = *work;
            for (const auto& each : seen) together = Union(together, each.second);
            if (Fits(together, answers)) seen.emplace_back("the task's work", *work);
            else RecordProperty(Format("{0}_{1}", scene.name, row), "the task's work is too large for the room left");
        }
        std::string faults;
        for (const auto& [what, world] : seen) {
            const Rect rect = OnScreen(world);
            if (!screen.Contains(rect.min) || !screen.Contains(rect.max)) faults += what + " is cut by the edge; ";
            else if (rect.Overlaps(box)) faults += "the dialogue covers " + what + "; ";
            else if (std::ranges::any_of(offered, [&](const Rect& answer) { return answer.Overlaps(rect); }))
                faults += "the answers cover " + what + "; ";
        }
        EXPECT_EQ(faults, "") << row;
        if (const char* shots = std::getenv("SCENE_SHOTS"))
            game.Shot(
                Format("{0}/answers_{1}_{2}x{3}_{4}.png", shots, scene.name, window.width, window.height, choices));
        // A tap on the line, which the choice does not read on from, has the answers nod where they stand.
        const Ref<Node> list = Targets::Find("ViewFullDialogue/answerList");
        game.Press(Canvas::ToWindow(box.Center()));
        game.Wait(0.1f);
        EXPECT_TRUE(IsChoice()) << row << ": a tap on the line passed the answers by";
        EXPECT_GT(std::abs(list->Scale().x - 1), 0.01f) << row << ": a tap on the line shows nothing of the answers";
        game.Wait(1);
        EXPECT_NEAR(list->Scale().x, 1, 0.001f) << row << ": the answers' nod did not end";
        game.Tap("answerButton");
        game.Wait(0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(, SceneAnswers,
                         testing::Combine(testing::ValuesIn(AnswersWindows), testing::ValuesIn(ChoiceScenes)),
                         [](const auto& info) {
                             const AnswersWindow window = std::get<0>(info.param);
                             return Format("{0}_{1}x{2}{3}", std::get<1>(info.param).name, window.width, window.height,
                                           window.language);
                         });

/// The island's last scene gathers more speakers than its spots hold, and those who find none stand beside another:
/// in every window, on every line, clear of the fog bell in front of them (Pip, Odile and the cat stood half behind
/// it).
class SceneBesideTheBell : public ScenesJourney, public testing::WithParamInterface<std::tuple<WindowSize, Scene>> {
protected:
    SceneBesideTheBell() : ScenesJourney(WindowFor(std::get<0>(GetParam()))) {}
};

TEST_P(SceneBesideTheBell, KeepsThoseWhoStandBesideAnotherInSight) {
    constexpr int Bell = 11;
    constexpr float MostHidden = 0.35f;
    const Scene scene = std::get<1>(GetParam());
    StartBefore(scene.quest);
    CompleteForItsScene(scene.quest);
    if (HasFatalFailure()) return;
    const Ref<Node> bell = SceneGame::Instance->mapManager->GetPlaceable("MysteryIsland", Bell);
    ASSERT_TRUE(bell);
    int beside = 0;
    for (int rows = 0; rows < 40 && DialogueController::IsProgress(); ++rows) {
        game.Until([&] { return !DialogueController::IsProgress() || game.Shown("nextMark") || IsChoice(); }, "a row");
        if (!DialogueController::IsProgress()) break;
        if (IsChoice()) {
            game.Wait(0.6f);
            game.Tap("answerButton");
            game.Wait(0.3f);
            continue;
        }
        game.Wait(2.5f);
        for (const auto& [key, there] : SceneGame::Instance->characterManager->GetCharacters()) {
            if (!there || there->finalPos == Vec2{} || OnASpot(there->finalPos)) continue;
            ++beside;
            const Rect figure = CharacterManager::FigureAt(there->finalPos);
            for (const Ref<Sprite>& part : bell->GetComponentsInChildren<Sprite>(false))
                if (part->GetNode()->Position().y < there->finalPos.y)
                    EXPECT_LT(HintPlacement::OverlapArea(part->GetNode()->WorldRect(), figure),
                              MostHidden * figure.Size().x * figure.Size().y)
                        << key << " stands behind the fog bell, " << Row();
        }
        game.Tap("touchBG");
        game.Wait(0.3f);
    }
    // An upright window has fewer spots in sight than the scene has speakers, so that some stand beside another; a
    // wide one may give each a spot of their own, and then there is nobody beside the bell to keep in sight.
    const WindowSize size = std::get<0>(GetParam());
    if (size.width < size.height) EXPECT_GT(beside, 0) << "nobody stood beside another";
}

INSTANTIATE_TEST_SUITE_P(, SceneBesideTheBell,
                         testing::Combine(testing::ValuesIn(SceneWindows),
                                          testing::Values(Scene{"MysteryIsland_22070", 22070, 2207000})),
                         [](const auto& info) {
                             const WindowSize size = std::get<0>(info.param);
                             return Format("{0}_{1}x{2}", std::get<1>(info.param).name, size.width, size.height);
                         });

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
    // Killed outright: nothing is written on the way out.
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
                         testing::Values(Scene{"Daisies", 200000, 100}, Scene{"Planter", 200004, 20000400},
                                         Scene{"Lodge", 200007, 20000700}, Scene{"ClockTower", 200011, 20001100}),
                         [](const auto& info) { return std::string(info.param.name); });

class SceneKilledAsItBegins;

/// When, from the task's Do it!, the game is killed.
struct KilledAsItBegins : NamedCase {
    /// Waits from the tap up to the kill.
    std::function<void(SceneKilledAsItBegins&)> until;
};

class SceneKilledAsItBegins : public ScenesJourney, public testing::WithParamInterface<KilledAsItBegins> {
public:
    using ScenesJourney::game;
    using ScenesJourney::UntilRow;
};

// Hob's planter scene, whose line teaches the sparkle by the wall: killed as the task's change shows and before the
// scene is on screen, or on its only line, it plays at the next start, where the task's coins are already spent.
TEST_P(SceneKilledAsItBegins, PlaysAtTheNextStart) {
    constexpr int Quest = 200004, Group = 20000400;
    DoTheCoinTask(Quest);
    GetParam().until(*this);
    game.Kill();
    game.ReachGame();
    EXPECT_TRUE(QuestController::Instance->IsQuestClear(Quest));
    EXPECT_EQ(UserData::Instance->Gold.Value(), 0);
    game.Until([] { return DialogueController::IsProgress() && !Shown().empty(); }, "the scene");
    EXPECT_EQ(Row(), Format("{0}/{1}", Group, DialogueController::FirstIndex));
    game.Until("nextMark");
    game.Tap("touchBG");
    game.Until([] { return !DialogueController::IsProgress(); }, "the scene's end");
    // Once only.
    game.Restart();
    game.Wait(5);
    EXPECT_FALSE(DialogueController::IsProgress()) << Row();
}

INSTANTIATE_TEST_SUITE_P(, SceneKilledAsItBegins,
                         testing::Values(KilledAsItBegins{"BeforeItShows",
                                                          [](SceneKilledAsItBegins& test) { test.game.Wait(0.5f); }},
                                         KilledAsItBegins{"WhileItsLineTypes",
                                                          [](SceneKilledAsItBegins& test) {
                                                              test.UntilRow(20000400, DialogueController::FirstIndex);
                                                              test.game.Wait(0.3f);
                                                          }},
                                         KilledAsItBegins{"AtItsLinesEnd",
                                                          [](SceneKilledAsItBegins& test) {
                                                              test.UntilRow(20000400, DialogueController::FirstIndex);
                                                              test.game.Until("nextMark");
                                                          }}),
                         [](const auto& info) { return std::string(info.param.name); });

class SceneBegunFromItsTask : public ScenesJourney, public testing::WithParamInterface<Window> {
protected:
    SceneBegunFromItsTask() : ScenesJourney(WindowFor(WindowSize{GetParam().width, GetParam().height})) {
        setenv("SCENE_LANGUAGE", GetParam().language.c_str(), 1);
    }
    ~SceneBegunFromItsTask() override { unsetenv("SCENE_LANGUAGE"); }
};

// Hob's planter scene, begun from its task's Do it!, which takes the camera to the gate at the middle of the town:
// killed on its line, it comes back looking where it looked, not wherever the town opens.
TEST_P(SceneBegunFromItsTask, ComesBackWhereItLooked) {
    constexpr int Quest = 200004, Group = 20000400;
    DoTheCoinTask(Quest);
    UntilRow(Group, DialogueController::FirstIndex);
    game.Until("nextMark");
    game.Wait(2.5f);
    const Vec2 looked = SceneGame::Instance->cameraManager->GetTarget()->Position();
    const float size = SceneGame::Instance->cameraManager->Rig()->GoalSize();
    game.Save();
    game.Kill();
    game.ReachGame();
    UntilRow(Group, DialogueController::FirstIndex);
    game.Until("nextMark");
    game.Wait(2.5f);
    const Vec2 looks = SceneGame::Instance->cameraManager->GetTarget()->Position();
    EXPECT_LT(Distance(looks, looked), 1.f)
        << "the camera looks at " << looks.x << ", " << looks.y << ", not at " << looked.x << ", " << looked.y;
    EXPECT_NEAR(SceneGame::Instance->cameraManager->Rig()->GoalSize(), size, 0.25f);
    EXPECT_EQ(StageFaults(Group), "");
}

INSTANTIATE_TEST_SUITE_P(, SceneBegunFromItsTask,
                         testing::Values(Window{540, 960, "English"}, Window{1920, 1080, "Spanish"},
                                         Window{320, 568, "Spanish"}, Window{2560, 1080, "English"}),
                         WindowName{});

/// Whoever stands in sight of the scene now: its speakers, and the residents who had come near where it plays.
std::set<std::string> InSight() {
    std::set<std::string> seen;
    const CharacterManager& characters = *SceneGame::Instance->characterManager;
    for (const auto& [key, there] : characters.GetCharacters())
        if (there && there->ActiveInHierarchy() && characters.IsOnStage(*there)) seen.insert(key);
    return seen;
}

std::string Names(const std::set<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

// The clock tower's scene, killed on each of its rows: it comes back with everyone who stood in sight before the kill,
// the Mayor who had strolled to the tower as well as its speakers.
TEST_F(ScenesJourney, AKilledSceneComesBackWithEveryoneWhoStoodInSight) {
    const Scene scene{"ClockTower", 200011, 20001100};
    for (int cut = DialogueController::FirstIndex; !DialogueController::GetDiaglogueData(scene.group, cut).empty();
         ++cut) {
        SCOPED_TRACE(Format("killed on row {0}", cut));
        StartBefore(scene.quest);
        game.Wait(3);
        ASSERT_TRUE(QuestController::Instance->CompleteQuest_Force(scene.quest));
        UntilRow(scene.group, DialogueController::FirstIndex);
        for (int taps = 0; !FullDialogueView::CheckCurrentDialogue(scene.group, cut); ++taps) {
            ASSERT_LT(taps, 30) << "never came to row " << cut;
            game.Until([&] { return game.Shown("nextMark") || IsChoice(); }, "a row");
            game.Wait(0.6f);
            game.Tap(IsChoice() ? "answerButton" : "touchBG");
            game.Wait(0.3f);
        }
        game.Until("nextMark");
        game.Wait(2.5f);
        const std::set<std::string> before = InSight();
        game.Save();
        game.Kill();
        game.ReachGame();
        game.Until([] { return DialogueController::IsProgress() && !Shown().empty(); }, "a scene");
        game.Until("nextMark");
        game.Wait(2.5f);
        const std::set<std::string> after = InSight();
        for (const std::string& key : before)
            EXPECT_TRUE(after.contains(key))
                << key << " is gone; in sight were " << Names(before) << ", now " << Names(after);
    }
}

/// Where each one stands who is in sight of the scene now.
std::map<std::string, Vec2> PlacesInSight() {
    std::map<std::string, Vec2> places;
    const CharacterManager& characters = *SceneGame::Instance->characterManager;
    for (const auto& [key, there] : characters.GetCharacters())
        if (there && there->ActiveInHierarchy() && characters.IsOnStage(*there)) places[key] = there->finalPos;
    return places;
}

struct CutOnARow : NamedCase {
    Scene scene;
    /// The row that it is killed on, as "group/index", and the one it comes back on when that is another: answers come
    /// back after the line they answer.
    const char* row;
    Window window{540, 960, "English"};
    const char* comesBackOn = nullptr;
};

class SceneKilledOnARow : public ScenesJourney, public testing::WithParamInterface<CutOnARow> {
protected:
    SceneKilledOnARow() : ScenesJourney(WindowFor(WindowSize{GetParam().window.width, GetParam().window.height})) {
        setenv("SCENE_LANGUAGE", GetParam().window.language.c_str(), 1);
    }
    ~SceneKilledOnARow() override { unsetenv("SCENE_LANGUAGE"); }
};

// A scene killed on one of its rows comes back with everyone standing where they stood before the kill: nobody takes
// another's place, nor stands elsewhere in the town behind the dialogue. The row offers Skip as it did.
TEST_P(SceneKilledOnARow, ComesBackWithEveryoneWhereTheyStood) {
    const CutOnARow cut = GetParam();
    StartBefore(cut.scene.quest);
    game.Wait(3);
    ASSERT_TRUE(QuestController::Instance->CompleteQuest_Force(cut.scene.quest));
    UntilRow(cut.scene.group, DialogueController::FirstIndex);
    for (int taps = 0; Row() != cut.row; ++taps) {
        ASSERT_LT(taps, 30) << "never came to row " << cut.row << ", at " << Row();
        game.Until([&] { return game.Shown("nextMark") || IsChoice(); }, "a row");
        if (Row() == cut.row) break;
        game.Wait(0.6f);
        // The second answer, where the scene asks.
        game.Tap(IsChoice() ? "answerButton#1" : "touchBG");
        game.Wait(0.3f);
    }
    // A line read to its end, or answers that have settled.
    game.Until([&] { return game.Shown("nextMark") || IsChoice(); }, "the row");
    game.Wait(2.5f);
    const char* shots = std::getenv("SCENE_SHOTS");
    if (shots) game.Shot(Format("{0}/{1}_before.png", shots, cut.name));
    const std::map<std::string, Vec2> before = PlacesInSight();
    const bool skipped = game.Shown("ViewFullDialogue/skip");
    const CameraController& camera = *SceneGame::Instance->cameraManager;
    // Answers frame the town for themselves, and come back after the line they answer: that line is seen as it was
    // as they came.
    const DialogueDataLocal& noted = *UserData::Instance->DialogueData;
    const bool answers = cut.comesBackOn && IsChoice();
    const Vec2 looked = answers ? Vec2{noted.PlayingX.Value(), noted.PlayingY.Value()} : camera.GetTarget()->Position();
    const float size = answers ? noted.PlayingSize.Value() : camera.Rig()->GoalSize();
    game.Save();
    game.Kill();
    game.ReachGame();
    game.Until([] { return DialogueController::IsProgress() && !Shown().empty(); }, "a scene");
    const std::string comesBackOn = cut.comesBackOn ? cut.comesBackOn : cut.row;
    ASSERT_EQ(Row(), comesBackOn);
    game.Until("nextMark");
    game.Wait(2.5f);
    if (shots) game.Shot(Format("{0}/{1}_after.png", shots, cut.name));
    const CameraController& again = *SceneGame::Instance->cameraManager;
    const Vec2 looks = again.GetTarget()->Position();
    EXPECT_LT(Distance(looks, looked), 1.f)
        << "the camera looks at " << looks.x << ", " << looks.y << ", not at " << looked.x << ", " << looked.y;
    EXPECT_NEAR(again.Rig()->GoalSize(), size, 0.25f) << "the view is not as wide as it was";
    // Of the line it comes back on: the answers never offer Skip.
    if (comesBackOn == cut.row)
        EXPECT_EQ(game.Shown("ViewFullDialogue/skip"), skipped) << "Skip shows as it did before the kill";
    const std::map<std::string, Vec2> after = PlacesInSight();
    for (const auto& [key, was] : before) {
        const auto now = after.find(key);
        if (now == after.end()) {
            ADD_FAILURE() << key << " is gone from sight";
            continue;
        }
        EXPECT_LT(Distance(now->second, was), 0.05f)
            << key << " stands at " << now->second.x << ", " << now->second.y << ", not at " << was.x << ", " << was.y;
    }
    EXPECT_EQ(StageFaults(cut.scene.group), "");
}

INSTANTIATE_TEST_SUITE_P(
    , SceneKilledOnARow,
    testing::Values(CutOnARow{"DaisiesHob", {"Daisies", 200000, 100}, "100/2"},
                    CutOnARow{"DaisiesHobAgain", {"Daisies", 200000, 100}, "100/4", {1920, 1080, "Spanish"}},
                    CutOnARow{"DaisiesChoice", {"Daisies", 200000, 100}, "100/5", {320, 568, "Spanish"}, "100/4"},
                    CutOnARow{"DaisiesAnswered", {"Daisies", 200000, 100}, "102/1", {2560, 1080, "English"}},
                    CutOnARow{"DaisiesLastLine", {"Daisies", 200000, 100}, "102/2", {480, 854, "Spanish"}},
                    CutOnARow{"PostBoxHob", {"PostBox", 200001, 200}, "200/3", {480, 854, "Spanish"}},
                    CutOnARow{"ThreeTasks", {"ThreeTasks", 200002, 300}, "300/1", {540, 960, "Spanish"}},
                    CutOnARow{"HedgeHob", {"Hedge", 200003, 200001}, "200001/2", {320, 568, "English"}},
                    CutOnARow{"Planter", {"Planter", 200004, 20000400}, "20000400/1"},
                    CutOnARow{
                        "PlanterInAWideWindow", {"Planter", 200004, 20000400}, "20000400/1", {1920, 1080, "Spanish"}},
                    CutOnARow{"LodgeHob", {"Lodge", 200007, 20000700}, "20000700/1", {2560, 1080, "English"}},
                    CutOnARow{"LodgeWren", {"Lodge", 200007, 20000700}, "20000700/3", {1024, 600, "Spanish"}},
                    CutOnARow{"LodgeLastLine", {"Lodge", 200007, 20000700}, "20000700/5", {1920, 1080, "Spanish"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct PropCut : NamedCase {
    /// The opening scene's row that it is killed on.
    int index;
    /// What a row before it put in the town.
    const char* prop;
    Window window{540, 960, "English"};
};

class OpeningKilledOnARow : public ScenesJourney, public testing::WithParamInterface<PropCut> {
protected:
    OpeningKilledOnARow() : ScenesJourney(WindowFor(WindowSize{GetParam().window.width, GetParam().window.height})) {
        setenv("SCENE_LANGUAGE", GetParam().window.language.c_str(), 1);
    }
    ~OpeningKilledOnARow() override { unsetenv("SCENE_LANGUAGE"); }
};

// The opening scene killed on a row after the one that put something in the town comes back with it there, as its
// speakers are: Wren's suitcase, put down as she sees the place, was gone beside her after the kill.
TEST_P(OpeningKilledOnARow, ComesBackWithWhatItsRowsPutInTheTown) {
    constexpr int Opening = 200000;
    const PropCut cut = GetParam();
    const auto propShown = [&] {
        const Ref<Node> prop = Targets::Find(cut.prop);
        return prop && Targets::IsShown(*prop);
    };
    game.Start();
    UntilRow(Opening, DialogueController::FirstIndex);
    EXPECT_FALSE(propShown()) << cut.prop << " before its row";
    for (int taps = 0; Row() != Format("{0}/{1}", Opening, cut.index); ++taps) {
        ASSERT_LT(taps, 20) << "never came to row " << cut.index << ", at " << Row();
        game.Until([&] { return game.Shown("nextMark"); }, "a row");
        game.Tap("touchBG");
        game.Wait(0.3f);
    }
    game.Until("nextMark");
    game.Wait(1.5f);
    ASSERT_TRUE(propShown()) << cut.prop << " before the kill";
    game.Save();
    game.Kill();
    game.ReachGame();
    game.Until([] { return DialogueController::IsProgress() && !Shown().empty(); }, "a scene");
    ASSERT_EQ(Row(), Format("{0}/{1}", Opening, cut.index));
    game.Until("nextMark");
    game.Wait(1.5f);
    EXPECT_TRUE(propShown()) << cut.prop << " is gone after the kill";
}

INSTANTIATE_TEST_SUITE_P(, OpeningKilledOnARow,
                         testing::Values(PropCut{"SuitcaseOnHobsLine", 3, "suitcase"},
                                         PropCut{"SuitcaseLater", 5, "suitcase", {540, 900, "Spanish"}}),
                         [](const auto& info) { return std::string(info.param.name); });

/// The portraits that the dialogue shows now, left to right: who, and the picture of their face.
std::string Portraits() {
    std::string seen;
    for (const char* talker : {"leftTalker", "centerTalker", "rightTalker"}) {
        const Ref<Node> seat = Targets::Find(Format("ViewFullDialogue/{0}", talker));
        const Ref<Node> portrait = Targets::Find(Format("ViewFullDialogue/{0}/portrait", talker));
        if (!seat || !portrait || !Targets::IsShown(*portrait)) continue;
        seen += Format("{0}: {1} ({2}); ", talker, seat->GetComponent<DialogueCharacterView>()->GetCurrentTarget(),
                       portrait->GetComponent<Sprite>()->SpriteName());
    }
    return seen;
}

// The post box's scene, where Wren and Hob speak, closed on each of its lines and started again: the line comes back
// with the portraits that stood beside it, also on the first line of what an answer led to.
TEST_F(ScenesJourney, ASceneClosedOnAnyLineComesBackWithThePortraitsThatStoodThere) {
    const Scene scene{"PostBox", 200001, 200};
    struct Closed {
        const char* row;
        /// The answer picked where the scene asks.
        int answer;
    };
    for (const Closed closed :
         {Closed{"200/1", 0}, Closed{"200/2", 0}, Closed{"200/3", 0}, Closed{"201/1", 0}, Closed{"202/1", 1}}) {
        SCOPED_TRACE(Format("closed on {0}", closed.row));
        StartBefore(scene.quest);
        game.Wait(3);
        ASSERT_TRUE(QuestController::Instance->CompleteQuest_Force(scene.quest));
        UntilRow(scene.group, DialogueController::FirstIndex);
        for (int taps = 0; Row() != closed.row; ++taps) {
            ASSERT_LT(taps, 30) << "never came to row " << closed.row << ", at " << Row();
            game.Until([&] { return game.Shown("nextMark") || IsChoice(); }, "a row");
            if (Row() == closed.row) break;
            game.Wait(0.6f);
            game.Tap(IsChoice() ? Format("answerButton#{0}", closed.answer) : std::string("touchBG"));
            game.Wait(0.3f);
        }
        game.Until("nextMark");
        game.Wait(1.5f);
        const std::string before = Portraits();
        game.Restart();
        game.Until([] { return DialogueController::IsProgress() && !Shown().empty(); }, "a scene");
        ASSERT_EQ(Row(), closed.row);
        game.Until("nextMark");
        game.Wait(1.5f);
        EXPECT_EQ(Portraits(), before);
    }
}

struct CutLater : NamedCase {
    Scene scene;
    /// The answer to pick where the scene asks, and the row, as "group/index", that it is killed on.
    int answer;
    const char* row;
    Window window{540, 960, "English"};
};

class SceneKilledLater : public ScenesJourney, public testing::WithParamInterface<CutLater> {
protected:
    SceneKilledLater() : ScenesJourney(WindowOf(GetParam().window.width, GetParam().window.height)) {
        setenv("SCENE_LANGUAGE", GetParam().window.language.c_str(), 1);
    }
    ~SceneKilledLater() override { unsetenv("SCENE_LANGUAGE"); }

    struct Camera {
        Vec2 target;
        float size = 0;
    };
    static Camera Looking() {
        const CameraController& camera = *SceneGame::Instance->cameraManager;
        return {camera.GetTarget()->Position(), camera.Rig()->GoalSize()};
    }
};

// A scene killed rows in, after its camera has framed its cast, comes back on that row looking where it looked then,
// as near and as wide.
TEST_P(SceneKilledLater, ComesBackWithItsCamera) {
    const CutLater cut = GetParam();
    StartBefore(cut.scene.quest);
    // The player has looked closer at the town than it opens at.
    SceneGame::Instance->cameraManager->UpdateScreenToDefault();
    game.Wait(1);
    ASSERT_TRUE(QuestController::Instance->CompleteQuest_Force(cut.scene.quest));
    UntilRow(cut.scene.group, DialogueController::FirstIndex);
    for (int taps = 0; Row() != cut.row; ++taps) {
        ASSERT_LT(taps, 30) << "never came to " << cut.row << ", at " << Row();
        game.Until([&] { return game.Shown("nextMark") || IsChoice(); }, "a row");
        game.Wait(0.6f);
        if (IsChoice()) game.Tap(Format("answerButton#{0}", cut.answer));
        else game.Tap("touchBG");
        game.Wait(0.3f);
    }
    game.Until("nextMark");
    game.Wait(2.5f);
    const Camera looked = Looking();
    game.Save();
    game.Kill();
    game.ReachGame();
    game.Until([] { return DialogueController::IsProgress() && !Shown().empty(); }, "a scene");
    ASSERT_EQ(Row(), cut.row);
    game.Until("nextMark");
    game.Wait(2.5f);
    const Camera looks = Looking();
    EXPECT_LT(Distance(looks.target, looked.target), 1.f)
        << "the camera looks at " << looks.target.x << ", " << looks.target.y << ", not at " << looked.target.x << ", "
        << looked.target.y;
    EXPECT_NEAR(looks.size, looked.size, 0.25f) << "the view is not as wide as it was";
    EXPECT_EQ(StageFaults(Shown().front()->Group), "");
}

INSTANTIATE_TEST_SUITE_P(
    , SceneKilledLater,
    testing::Values(CutLater{"DaisiesFourthRow", {"Daisies", 200000, 100}, 0, "100/4"},
                    CutLater{"DaisiesAnswered", {"Daisies", 200000, 100}, 1, "102/1"},
                    CutLater{"PostBoxThirdRow", {"PostBox", 200001, 200}, 0, "200/3"},
                    CutLater{"PostBoxAnswered", {"PostBox", 200001, 200}, 0, "201/1"},
                    CutLater{"DaisiesInAWideWindow", {"Daisies", 200000, 100}, 0, "100/4", {1536, 864, "Spanish"}},
                    CutLater{"PostBoxInAWideWindow", {"PostBox", 200001, 200}, 0, "200/3", {2560, 1080, "English"}}),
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

struct Cut : NamedCase {
    Scene scene;
    /// The row it is killed on.
    int row;
    AtTheRestart other;
};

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

/// A scene that the player skipped, and when it plays: after a task (its quest), or at the start after one (the quest
/// negated).
struct SkippedScene : NamedCase {
    /// The chapter's own scene, which plays before the start that brings the other.
    static constexpr int Chapter = 20001100;
    static constexpr int BoosterPack = 209000;
    int quest;
    int group;
};

class SceneSkipped : public ScenesJourney, public testing::WithParamInterface<SkippedScene> {};

// A skipped scene is done with as a scene read to its end is: the game closed right after it does not play it again
// at the next start.
TEST_P(SceneSkipped, DoesNotComeBackAtTheNextStart) {
    const SkippedScene scene = GetParam();
    const auto skipToTheEnd = [this] {
        game.Until(
            [&] {
                if (!DialogueController::IsProgress() || Shown().empty()) return true;
                if (game.Shown("skip")) game.Tap("skip");
                else if (game.Shown("answerButton")) game.Tap("answerButton");
                else if (game.DialogueTakesTaps()) game.Tap("ViewFullDialogue");
                game.Wait(0.3f);
                return false;
            },
            "the scene's end");
    };
    if (scene.quest > 0) {
        StartBefore(scene.quest);
        ASSERT_TRUE(QuestController::Instance->CompleteQuest_Force(scene.quest));
    } else {
        // Theo's word about the booster pack, which a start plays once its chapter is done and the pack has not
        // offered itself yet: the game is closed as soon as the chapter's scene is over.
        StartBefore(-scene.quest);
        ASSERT_TRUE(QuestController::Instance->CompleteQuest_Force(-scene.quest));
        UntilRow(SkippedScene::Chapter, DialogueController::FirstIndex);
        skipToTheEnd();
        game.Save();
        game.Kill();
        game.ReachGame();
    }
    UntilRow(scene.group, DialogueController::FirstIndex);
    skipToTheEnd();
    game.Wait(0.5f);
    game.Save();
    game.Kill();
    game.ReachGame();
    for (float waited = 0; waited < 8; waited += 0.25f) {
        ASSERT_FALSE(DialogueController::IsProgress() && !Shown().empty() && Shown().front()->Group == scene.group)
            << "the skipped scene plays again at " << Row();
        game.Wait(0.25f);
    }
    // What its end leads to comes all the same: the pack that Theo told of offers itself, once the chapter that the
    // game was closed on has been claimed (its Claim comes back after a kill until it is).
    if (scene.group == SkippedScene::BoosterPack) {
        game.Until(
            [&] {
                if (game.Shown("ViewCompleteArea/btnHide")) game.Tap("ViewCompleteArea/btnHide");
                return UIViewController::CheckView(ViewDB::BoosterPack);
            },
            "the booster pack's offer",
            static_cast<float>(UIViewController::RestSeconds + UIViewController::UnplayedSeconds) + 10);
    }
}

INSTANTIATE_TEST_SUITE_P(, SceneSkipped,
                         testing::Values(SkippedScene{"BoosterPack", -200011, SkippedScene::BoosterPack},
                                         SkippedScene{"Daisies", 200000, 100}, SkippedScene{"PostBox", 200001, 200},
                                         SkippedScene{"Lodge", 200007, 20000700},
                                         SkippedScene{"ClockTower", 200011, 20001100},
                                         SkippedScene{"Farmland_11050", 11050, 1105000}),
                         [](const auto& info) { return std::string(info.param.name); });

// Skip that stops at the answers shows over them the line that they answer, the row just before them, with its speaker
// named: not the line that Skip was pressed on, which asked nothing.
TEST_F(ScenesJourney, SkipToTheAnswersShowsTheLineTheyAnswer) {
    constexpr int Opening = 200000, Answers = 6;
    game.StartPastTutorial();
    DialogueController::Instance->StartDiaglogue(Opening, true);
    UntilRow(Opening, DialogueController::FirstIndex);
    game.Until("skip");
    game.Tap("skip");
    game.Wait(1.5f);
    ASSERT_TRUE(IsChoice());
    ASSERT_EQ(Row(), Format("{0}/{1}", Opening, Answers));
    const DialogueDesign& asked = *DialogueController::GetDiaglogueData(Opening, Answers - 1).front();
    const Ref<Node> line = Targets::Find("questLine");
    ASSERT_TRUE(line && game.Shown("questLine"));
    EXPECT_EQ(line->GetComponent<Label>()->Text(), AppUtils::LocFormat(asked.DescriptionKey));
    std::vector<std::string> named;
    for (const Ref<Node>& speaker : Targets::FindAll("speaker"))
        if (Targets::IsShown(*speaker) && !speaker->GetComponent<Label>()->Text().empty())
            named.push_back(speaker->GetComponent<Label>()->Text());
    EXPECT_EQ(named, std::vector<std::string>{"Hob"}) << "the speaker of " << asked.Key;
}

struct Choice : NamedCase {
    int group;
    int answer;
    /// Where one Skip on the answer lands: a row as "group/index", or "" for the end of the scene.
    const char* landsOn;
};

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

struct Thumb : NamedCase {
    int group;
    int answer;
    /// Where the thumb goes on tapping: where the answer was, or in the middle of the line's box.
    const char* at;
    Window window;
};

class QuickTapsAfterAChoice : public ScenesJourney, public testing::WithParamInterface<Thumb> {
protected:
    QuickTapsAfterAChoice() : ScenesJourney(WindowOf(GetParam().window.width, GetParam().window.height)) {}
};

// A thumb that taps on through a scene, at one place, as quickly as a thumb does: it reads on, picks the answer
// there once the answers have settled, and reads on after it as taps do on any line, each tap finishing the typing
// or going to the next line. On the line's box, where no answer stands, it reads on to the answers and picks none.
TEST_P(QuickTapsAfterAChoice, ReadOn) {
    const Thumb thumb = GetParam();
    LanguageChoice::Apply(thumb.window.language);
    const auto save = Saves::After();
    save->Settings->SelectedLanguage = thumb.window.language;
    game.StartOn(*save);
    // Where the line and the answer stand.
    DialogueController::Instance->StartDiaglogue(thumb.group, true);
    UntilRow(thumb.group, DialogueController::FirstIndex);
    game.Until("nextMark");
    const std::optional<Vec2> line = *thumb.at ? std::optional(game.Locate(thumb.at)) : std::nullopt;
    ReadToAnswers();
    const Vec2 pixel = line.value_or(game.Locate(Format("answerButton#{0}", thumb.answer)));
    DialogueController::Instance->FinishDialogue();
    game.Wait(1);

    DialogueController::Instance->StartDiaglogue(thumb.group, true);
    UntilRow(thumb.group, DialogueController::FirstIndex);
    game.Until("nextMark");
    if (line) {
        for (int tap = 0; tap < 240 && !IsChoice(); ++tap) {
            game.Press(pixel);
            game.Wait(1.f / 12 - 2 * Application::FrameTime);
        }
        ASSERT_TRUE(IsChoice()) << "the taps on the line stopped at " << Row();
        for (int tap = 0; tap < 48; ++tap) {
            game.Press(pixel);
            game.Wait(1.f / 12 - 2 * Application::FrameTime);
        }
        EXPECT_TRUE(IsChoice()) << "a tap on the line's box picked an answer";
        return;
    }
    std::vector<std::string> rows{Row()};
    int picked = -1, taps = 0;
    // 12 taps a second, until three lines after the answer have been read.
    for (; taps < 240 && DialogueController::IsProgress(); ++taps) {
        if (IsChoice()) picked = -1;
        game.Press(pixel);
        game.Wait(1.f / 12 - 2 * Application::FrameTime);
        if (!DialogueController::IsProgress() || Row() == rows.back()) continue;
        rows.push_back(Row());
        if (picked < 0 && !IsChoice()) picked = static_cast<int>(rows.size()) - 1;
        if (picked >= 0 && rows.size() > static_cast<size_t>(picked) + 3) break;
    }
    ASSERT_GE(picked, 0) << "no answer was picked in " << taps << " taps";
    EXPECT_TRUE(!DialogueController::IsProgress() || rows.size() > static_cast<size_t>(picked) + 3)
        << "the taps stopped at " << rows.back() << " after the answer " << rows[picked];
}

INSTANTIATE_TEST_SUITE_P(
    , QuickTapsAfterAChoice,
    testing::Values(Thumb{"WhereTheAnswerWas", 100, 1, "", {540, 960, "English"}},
                    Thumb{"OnTheLine", 100, 0, "ViewFullDialogue/defaultView/line", {540, 960, "English"}},
                    Thumb{"WhereTheAnswerWasInSpanish", 100, 1, "", {442, 786, "Spanish"}},
                    Thumb{"WhereTheFirstAnswerWasInSpanish", 200, 0, "", {442, 786, "Spanish"}},
                    Thumb{"OnTheLineInSpanish", 200, 1, "ViewFullDialogue/defaultView/line", {442, 786, "Spanish"}},
                    Thumb{"OpeningInSpanish", 200000, 0, "", {442, 786, "Spanish"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvale

namespace orvale {
namespace {

/// A scene that a start plays before anything else has its speakers in the town, as one that a task's end plays:
/// Theo told of the booster pack, at the start after the chapter's end, with no Theo in the town.
TEST_F(ScenesJourney, AStartsSceneHasItsSpeakersInTheTown) {
    constexpr int ClockTower = 200011, Chapter = 20001100, PackScene = 209000;
    StartBefore(ClockTower);
    ASSERT_TRUE(QuestController::Instance->CompleteQuest_Force(ClockTower));
    UntilRow(Chapter, DialogueController::FirstIndex);
    game.Until(
        [&] {
            if (!DialogueController::IsProgress() || Shown().empty()) return true;
            if (game.Shown("skip")) game.Tap("skip");
            else if (game.DialogueTakesTaps()) game.Tap("ViewFullDialogue");
            game.Wait(0.3f);
            return false;
        },
        "the chapter's scene's end");
    game.Save();
    game.Kill();
    game.ReachGame();
    UntilRow(PackScene, DialogueController::FirstIndex);
    for (int rows = 0; rows < 10 && DialogueController::IsProgress() && !Shown().empty(); ++rows) {
        game.Until([&] { return !DialogueController::IsProgress() || game.Shown("nextMark"); }, "a row");
        if (!DialogueController::IsProgress()) break;
        game.Wait(2.5f);
        EXPECT_EQ(StageFaults(PackScene), "") << Row();
        if (const char* shots = std::getenv("SCENE_SHOTS")) game.Shot(Format("{0}/pack_{1}.png", shots, rows));
        game.Tap("touchBG");
        game.Wait(0.3f);
    }
}

}  // namespace
}  // namespace orvale
