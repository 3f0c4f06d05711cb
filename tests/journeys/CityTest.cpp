#include "driver/Driver.h"
#include "driver/Targets.h"
#include "engine/base/Calendar.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Paths.h"
#include "engine/base/Settings.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/world/Collider.h"
#include "engine/world/World.h"
#include "game/ads/AdsController.h"
#include "game/app/LanguageChoice.h"
#include "game/city/SceneGame.h"
#include "game/city/ads/DailyAdSpots.h"
#include "game/city/ads/RewardAdsInteractionObj.h"
#include "game/city/camera/CameraController.h"
#include "game/city/camera/CameraPanZoomExtension.h"
#include "game/city/camera/CameraRig.h"
#include "game/city/map/MapController.h"
#include "game/city_objects/DialogueController.h"
#include "game/city_objects/QuestArrow.h"
#include "game/city_objects/QuestArrowController.h"
#include "game/city_objects/characters/AICharacterFacade.h"
#include "game/city_objects/characters/CharacterManager.h"
#include "game/data/UserData.h"
#include "game/decorations/LobbyObjectController.h"
#include "game/decorations/LobbyObjectDesign.h"
#include "game/decorations/slots/ChangeablePressInteractionObj.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestDesign.h"
#include "game/shop/ShopLocal.h"
#include "game/tutorial/steps/CitySteps.h"
#include "game/tutorial/views/GuideHandClick.h"
#include "game/tutorial/views/HintPlacement.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"
#include "platform/Network.h"
#include "support/ServedContent.h"
#include "support/Testing.h"
#include "support/Windows.h"

#include <functional>
#include <limits>
#include <set>

namespace orvale {
namespace {

constexpr Vec2 Middle{270, 480};

struct CityJourney : testing::Test {
    static MapController& Map() { return *SceneGame::Instance->mapManager; }
    static Rect View() { return CameraController::Main()->ViewRect(); }

    void LookAt(NodeArg object) {
        SceneGame::Instance->cameraManager->MoveTo(object);
        game.Wait(1.5f);
    }
    void LookAt(std::string_view name) { LookAt(SceneGame::Instance->GetNode()->FindDeep(name)); }

    Driver game;
};

TEST_F(CityJourney, TheMapMovesUnlessAPopupIsOpenAndWaitsBehindTheBoard) {
    game.StartPastTutorial();
    const Rect opening = View();
    game.Drag(Middle, Middle + Vec2{-120, 150});
    game.Zoom(3);
    game.Wait(2);
    const Rect moved = View();
    EXPECT_GT(moved.Center().x, opening.Center().x);
    EXPECT_LT(moved.Size().y, opening.Size().y);

    UIViewController::ShowView(ViewDB::Settings);
    game.Wait(1);
    game.Drag(Vec2{270, 580}, Vec2{270, 900});
    game.Zoom(3);
    game.Back();
    game.Wait(1);
    EXPECT_EQ(View(), moved);

    game.OpenBoard();
    EXPECT_FALSE(SceneGame::Instance->ActiveInHierarchy());
    game.Tap("exitButton");
    game.Until("mainBoardButton");
    game.Wait(1);
    EXPECT_EQ(View(), moved);
}

TEST_F(CityJourney, TheNudgeToTheBoardPointsAtTheMergeButtonAndNowhereElse) {
    game.StartPastTutorial(6);
    game.Until([] { return GuideHandClick::ShowId() == GuideStepMoveToMerge::HandId; }, "the nudge to the board", 20);
    const Rect button = Targets::Find("mainBoardButton")->WorldRect();
    // Sampled through its whole motion: a hand that slid off over the town pointed at its flowers.
    for (int look = 0; look < 10 && GuideHandClick::IsShow(); ++look) {
        const Rect glove = GuideHandClick::Instance->GetNode()->FindDeep("glove")->WorldRect();
        EXPECT_TRUE(glove.Overlaps(button)) << "at " << look * 0.15f << " s";
        game.Wait(0.15f);
    }
}

TEST_F(CityJourney, ARestorationIsFramedAndSurvivesACrashHalfWay) {
    constexpr int LodgeQuest = 200007, Ruin = 14, Lodge = 15;
    game.StartPastTutorial(7);
    game.Get<QuestController>().CompleteQuest_Force(LodgeQuest);
    game.Wait(0.6f);
    EXPECT_FALSE(Map().GetPlaceableOnOff("FrontGate", Ruin) || Map().GetPlaceableOnOff("FrontGate", Lodge));
    EXPECT_TRUE(SceneGame::Instance->cameraManager->IsLetterBox());
    EXPECT_FALSE(game.Shown("mainBoardButton") || game.Shown("ViewFullDialogue"));

    game.Kill();
    game.Start();
    EXPECT_FALSE(Map().GetPlaceableOnOff("FrontGate", Ruin));
    EXPECT_TRUE(Map().GetPlaceableOnOff("FrontGate", Lodge));
}

/// In a window wider than a phone's, clouds stand at the view's edges: their sign slides along them to stay whole,
/// and goes back to its place when they are in the middle again.
TEST(CloudSigns, StayWholeInAWideWindowAsTheirCloudsReachItsEdge) {
    GameOptions wide;
    wide.width = 1024, wide.height = 768;
    Driver game(wide);
    game.StartPastTutorial();
    Node& clouds = *SceneGame::Instance->GetNode()->FindDeep("Clouds_MazeGarden");
    Node& sign = *SceneGame::Instance->GetNode()->FindDeep("Download_MazeGarden");
    const Vec2 atRest = sign.LocalPosition();
    const auto look = [&](float shift) {
        SceneGame::Instance->cameraManager->MoveTo(&clouds, {shift, 0});
        game.Wait(1.5f);
    };
    const auto whole = [&] {
        // As far as the camera's last glide of a frame.
        constexpr float Slack = 0.05f;
        const Rect view = CameraController::Main()->ViewRect(), rect = sign.GetComponent<Collider>()->Bounds();
        return rect.min.x >= view.min.x - Slack && rect.max.x <= view.max.x + Slack &&
               rect.min.y >= view.min.y - Slack && rect.max.y <= view.max.y + Slack;
    };
    for (const float side : {-1.f, 1.f}) {
        // The clouds' middle a little inside the view's edge on that side.
        look(side * (CameraController::Main()->ViewRect().Size().x / 2 - 2));
        EXPECT_TRUE(whole()) << "on side " << side;
        EXPECT_NE(sign.LocalPosition().x, atRest.x) << "on side " << side;
    }
    look(0);
    EXPECT_TRUE(whole());
    EXPECT_NEAR(sign.LocalPosition().x, atRest.x, 0.01);
}

/// Where clouds show too little of themselves at the view's edge to hold their sign, the sign waits past the edge
/// rather than stand cut by it; and a sign kept in view stands below the HUD's strip, clear of the level badge, and
/// above the HUD's buttons along the bottom.
TEST(CloudSigns, AreWholeInTheViewAndClearOfTheHudOrOutOfIt) {
    for (const auto& [width, height] : {std::pair{800, 1280}, std::pair{1280, 800}}) {
        GameOptions window;
        window.width = width, window.height = height;
        Driver game(window);
        game.StartPastTutorial();
        Node& clouds = *SceneGame::Instance->GetNode()->FindDeep("Clouds_MazeGarden");
        Node& sign = *SceneGame::Instance->GetNode()->FindDeep("Download_MazeGarden");
        const Rect strip = Targets::ScreenRect(*Targets::Find("topHudLayer/strip"));
        const Rect buttons[] = {Targets::ScreenRect(*Targets::Find("bottomBar")),
                                Targets::ScreenRect(*Targets::Find("mainBoardButton"))};
        const Rect screen{{}, Canvas::Size()};
        const Vec2 view = CameraController::Main()->ViewRect().Size();
        // The clouds' middle just past each side of the view, near its bottom behind the HUD's buttons (a camera
        // above the clouds) and near its top under the HUD's strip (a camera below them).
        for (const Vec2 shift : {Vec2{view.x / 2 + 1.5f, 0}, Vec2{-view.x / 2 - 1.5f, 0}, Vec2{0, view.y / 2 - 1},
                                 Vec2{0, -view.y / 2 + 1}, Vec2{0, -view.y / 2 + 2.5f}}) {
            SceneGame::Instance->cameraManager->MoveTo(&clouds, shift);
            game.Wait(1.5f);
            const std::string where = Format("{0}x{1}, clouds at {2},{3}", width, height, shift.x, shift.y);
            Rect drawn = Targets::ScreenRect(sign);
            for (const Ref<Label>& words : sign.GetComponentsInChildren<Label>(false)) {
                const Rect text = Targets::ScreenRect(*words->GetNode());
                drawn = {{std::min(drawn.min.x, text.min.x), std::min(drawn.min.y, text.min.y)},
                         {std::max(drawn.max.x, text.max.x), std::max(drawn.max.y, text.max.y)}};
            }
            if (!drawn.Overlaps(screen)) continue;
            EXPECT_TRUE(screen.Contains(drawn.min) && screen.Contains(drawn.max)) << where << ": the sign is cut";
            EXPECT_FALSE(drawn.Overlaps(strip)) << where << ": the sign lies under the HUD";
            for (const Rect& row : buttons)
                EXPECT_FALSE(drawn.Overlaps(row)) << where << ": the sign lies under the HUD's buttons";
        }
    }
}

/// A cloud sign kept above the HUD's buttons follows them as they go and come while the camera stands still.
TEST(CloudSigns, FollowTheHudWhileTheCameraStandsStill) {
    Driver game;
    game.StartPastTutorial();
    Node& clouds = *SceneGame::Instance->GetNode()->FindDeep("Clouds_MazeGarden");
    Node& sign = *SceneGame::Instance->GetNode()->FindDeep("Download_MazeGarden");
    const Vec2 view = CameraController::Main()->ViewRect().Size();
    // The clouds' middle near the view's bottom, behind the HUD's buttons.
    SceneGame::Instance->cameraManager->MoveTo(&clouds, Vec2{0, view.y / 2 - 1});
    game.Wait(1.5f);
    // It waits past the view's bottom edge rather than stand cut under the buttons; without them it comes in.
    const Rect waiting = Targets::ScreenRect(sign);
    const Ref<Node> buttons[] = {Targets::Find("bottomBar"), Targets::Find("mainBoardButton")};
    for (const Ref<Node>& row : buttons) row->SetActive(false);
    game.Wait(0.2f);
    const Rect screen{{}, Canvas::Size()};
    EXPECT_TRUE(screen.Contains(Targets::ScreenRect(sign).min) && screen.Contains(Targets::ScreenRect(sign).max));
    for (const Ref<Node>& row : buttons) row->SetActive(true);
    game.Wait(0.2f);
    // Where it waited, within the fraction of a unit that its words move it by once they have been in view.
    EXPECT_NEAR(Targets::ScreenRect(sign).max.y, waiting.max.y, 1);
}

TEST_F(CityJourney, CloudsStayUntilTheirAreaCanBeFetchedAndThenForGood) {
    // A catalogue fetched after the game was built, whose maze garden the game does not carry, and a content server
    // that fails.
    Files::Write(Paths::Data("downloads/catalog.json"), ServedContent::BuiltInCatalogWithUnknownBundle("MazeGarden"));
    Network::SimulateFault(BackendFault::Down, "/content/");
    game.StartPastTutorial();
    LookAt("Clouds_MazeGarden");
    ExpectError("MazeGarden 区域可寻址下载失败!");
    game.Tap("Download_MazeGarden");
    game.Wait(2);
    EXPECT_FALSE(Map().ContainsArea("MazeGarden"));

    // Offline it is no fault of the game's: no error, and the player is told what the clouds need.
    Settings::Override("offline", true);
    game.Tap("Download_MazeGarden");
    game.Wait(0.5f);
    EXPECT_FALSE(Map().ContainsArea("MazeGarden"));
    EXPECT_TRUE(std::ranges::count(BubbleupNoticeView::Instance->LiveTexts(), "You need an internet connection.") > 0);
    game.Wait(2);
    EXPECT_TRUE(game.Shown("Download_MazeGarden"));
    Settings::Override("offline", false);

    Network::SimulateFault(BackendFault::None);
    game.Tap("Download_MazeGarden");
    game.Until([] { return Map().ContainsArea("MazeGarden"); }, "the area");
    game.Wait(1.1f);
    EXPECT_FALSE(game.Shown("Clouds_MazeGarden") || game.Shown("MapDownloadView"));
    EXPECT_FALSE(Map().ContainsArea("MazeRoad"));

    // It is on the device now, so it comes by itself with the camera.
    game.Restart();
    game.Wait(1);
    LookAt("Clouds_MazeGarden");
    EXPECT_TRUE(Map().ContainsArea("MazeGarden"));
}

TEST_F(CityJourney, AnAreaThatTheGameCarriesNeedsNoServer) {
    game.StartPastTutorial();
    for (const bool offline : {true, false}) {
        SCOPED_TRACE(offline ? "offline" : "the server is down");
        Files::Remove(Paths::Data("downloads"));
        offline ? Settings::Override("offline", true) : Network::SimulateFault(BackendFault::Down);
        game.Restart();
        LookAt("Clouds_MazeGarden");
        ASSERT_FALSE(Map().ContainsArea("MazeGarden"));
        game.Tap("Download_MazeGarden");
        game.Until([] { return Map().ContainsArea("MazeGarden"); }, "the area");
        Settings::Override("offline", false);
        Network::SimulateFault(BackendFault::None);
    }
}

struct AdSpotJourney : CityJourney {
    AdSpotJourney() {
        constexpr int PastTheAdQuest = 20;
        game.StartPastTutorial(PastTheAdQuest);
        spot = AdsController::Instance().AdsDataCount().at(0);
        LookAt(spot);
    }

    int UsedToday() { return game.Get<UserData>().Shop->GetPurchaseCount("AdsInteraction_0"); }

    Ref<RewardAdsInteractionObj> spot;
};

TEST_F(AdSpotJourney, PaysOnceForAFinishedAdAndTheCountStartsAnewTomorrow) {
    game.Tap(spot->Name());
    game.Until("adClose");
    game.Tap("adClose");
    game.Wait(2);
    EXPECT_TRUE(game.Shown(spot->Name()));
    EXPECT_EQ(UsedToday(), 0);

    int ends = 0;
    Lifetime listening;
    MapObjInteraction::Receive(MapObjInteraction::MapObjType::RewardAds).Subscribe(listening, [&](const auto& ended) {
        ends += spot->GetComponentInParent<MapAreaFacade>()->GetName() == ended.data;
    });
    game.Tap(spot->Name());
    game.Until("adContinue");
    game.Tap("adContinue");
    game.Until("ViewGetReward");
    EXPECT_EQ(game.Text("TextView")[0], 'x');
    EXPECT_EQ(UsedToday(), 1);
    game.App().Advance(static_cast<float>(DailyAdSpots::ChangeTimeSeconds()), Clock::MaxDeltaTime);
    EXPECT_EQ(ends, 1) << "the claimed spot also expired";
    listening.Dispose();

    game.Restart();
    game.Wait(2);
    EXPECT_EQ(UsedToday(), 1);
    Calendar::Jump(TimeSpan::FromDays(1));
    game.Restart();
    game.Wait(2);
    EXPECT_EQ(UsedToday(), 0);
}

/// A present that lies by a task's sign, in the box round the sign's pin that takes its taps, takes the tap that lands
/// on its own picture: the sign keeps the taps on its pin.
TEST_F(AdSpotJourney, APresentBesideATasksSignTakesTheTapThatLandsOnIt) {
    Ref<QuestArrow> sign;
    for (const Ref<QuestArrow>& shown : SceneGame::Instance->GetNode()->GetComponentsInChildren<QuestArrow>(false))
        if (shown->GetNode()->ActiveInHierarchy()) sign = shown;
    ASSERT_TRUE(sign) << "no task's sign in the town";
    LookAt(sign->GetNode());
    const auto onPicture = [](const Node& node, Vec2 point) {
        for (const Ref<Sprite>& sprite : node.GetComponentsInChildren<Sprite>(false))
            if (sprite->GetNode()->ActiveInHierarchy() && sprite->GetNode()->WorldRect().Contains(point)) return true;
        return false;
    };
    // A point in the sign's box but off its pictures, as where the present by the well lay.
    const Rect box = sign->WorldBounds();
    std::optional<Vec2> beside;
    constexpr int Steps = 24;
    for (int y = 1; y < Steps && !beside; ++y)
        for (int x = 1; x < Steps && !beside; ++x) {
            const Vec2 point = box.min + Vec2{box.Size().x * x / Steps, box.Size().y * y / Steps};
            if (!onPicture(*sign->GetNode(), point)) beside = point;
        }
    ASSERT_TRUE(beside) << "the sign's pictures fill its box";
    Node& present = *spot->GetNode();
    ASSERT_TRUE(onPicture(present, present.WorldRect().Center()));
    const Vec2 offset = present.WorldRect().Center() - present.Position();
    present.SetLocalPosition(present.Parent()->InverseTransformPoint(*beside - offset));
    game.Wait(0.2f);
    ASSERT_TRUE(onPicture(present, *beside));
    ASSERT_TRUE(sign->WorldBounds().Contains(*beside)) << "the sign moved";
    const Vec2 pixel = Canvas::ToWindow(CameraController::Main()->WorldToScreen(*beside));
    game.Tap(Format("@{0},{1}", static_cast<int>(pixel.x), static_cast<int>(pixel.y)));
    game.Wait(1.5f);
    EXPECT_TRUE(game.Shown("adClose")) << "the tap on the present went to the sign";
}

TEST_F(AdSpotJourney, PaysEvenIfItExpiresDuringTheAd) {
    game.Tap(spot->Name());
    game.App().Advance(static_cast<float>(DailyAdSpots::ChangeTimeSeconds()), Clock::MaxDeltaTime);
    ASSERT_FALSE(spot->IsOn());
    game.Tap("adContinue");
    game.Until("ViewGetReward");
    EXPECT_EQ(UsedToday(), 1);
}

/// A quest's sign at the edge of the view, beside the HUD's columns, under its top strip or over its bottom bar, stands
/// clear of their buttons, so that a tap on it reaches the sign and not the button over it.
TEST(QuestSigns, StandClearOfTheHudButtonsAndTakeTheirTap) {
    struct Case {
        int width, height, quests;
    };
    // Saves whose opening view has a sign by the left column, under the top strip and by the right one.
    for (const Case& test :
         {Case{412, 915, 17}, Case{412, 915, 20}, Case{412, 915, 30}, Case{540, 960, 20}, Case{540, 960, 30}}) {
        SCOPED_TRACE(Format("{0}x{1} past {2} quests", test.width, test.height, test.quests));
        Driver game(GameOptions{.width = test.width, .height = test.height});
        game.StartPastTutorial(test.quests);
        game.Wait(3);
        std::vector<Rect> buttons;
        for (const char* layer : {"lobbyLayer", "topHudLayer"})
            for (const Ref<Button>& button : Canvas::Root()->FindDeep(layer)->GetComponentsInChildren<Button>(false))
                if (Targets::IsShown(*button->GetNode())) buttons.push_back(button->GetNode()->WorldRect());
        const Rect screen{{}, Canvas::Size()};
        std::vector<Ref<Node>> signs;
        for (const Ref<Node>& sign : Targets::FindAll("QuestArrow")) {
            const Rect rect = Targets::ScreenRect(*sign);
            if (!Targets::IsShown(*sign) || !screen.Contains(rect.Center())) continue;
            signs.push_back(sign);
            for (const Rect& button : buttons)
                EXPECT_FALSE(rect.min.x < button.max.x && button.min.x < rect.max.x && rect.min.y < button.max.y &&
                             button.min.y < rect.max.y)
                    << "a sign at " << rect.min.x << "," << rect.min.y << " under a button at " << button.min.x << ","
                    << button.min.y;
        }
        ASSERT_FALSE(signs.empty());
        // Where the player sees it; a tap there that a button took would open no quest.
        game.Press(Canvas::ToWindow(Targets::ScreenRect(*signs.front()).Center()));
        game.Wait(1.5f);
        EXPECT_TRUE(game.Shown("ViewQuestInfoItem") || game.Shown("ViewQuestInfoLevel") ||
                    game.Shown("ViewEventQuestInfoLevel"));
    }
}

/// A game in the window of the case, in its language.
struct TownInWindow : testing::TestWithParam<Window> {
    static GameOptions Options() {
        LanguageChoice::Apply(GetParam().language);
        return WindowOf(GetParam().width, GetParam().height);
    }
    Driver game{Options()};
};

/// The sparkle of every empty decoration slot and every task's sign comes whole into the part of the town that the HUD
/// leaves in sight, its side columns and icon bar aside, when the camera is brought to it as far as the town's bounds
/// let it, at the zoom that the town opens at and zoomed out as far as it goes: the gnome's slot by the orchard's
/// gate, at the town's western edge, lay half under the icon bar.
struct TownMarks : TownInWindow {};

TEST_P(TownMarks, ComeWholeIntoTheTownThatTheHudLeavesInSight) {
    game.StartPastTutorial(std::numeric_limits<int>::max());
    game.Wait(3);
    game.CloseViews();
    // Wherever they stand in the town, in view or not.
    std::vector<Ref<Node>> marks;
    size_t sparkles = 0;
    const std::function<void(const Ref<Node>&)> gather = [&](const Ref<Node>& node) {
        const bool sparkle = node->Name() == "sparkle" && node->Parent() && node->Parent()->Name() == "marker";
        if ((sparkle || (node->Name() == "sign" && node->GetComponentInParent<QuestArrow>())) &&
            node->ActiveInHierarchy())
            marks.push_back(node), sparkles += sparkle ? 1 : 0;
        for (const Ref<Node>& child : node->Children()) gather(child);
    };
    gather(Canvas::Root()->FindDeep("cityLayer"));
    ASSERT_GT(sparkles, 20u) << "the slots' sparkles";
    std::vector<Rect> hud;
    for (const char* part : {"leftColumn", "iconBar", "rightColumn"})
        if (const Ref<Node> node = Targets::Find(part); node && Targets::IsShown(*node))
            hud.push_back(Targets::ScreenRect(*node));
    ASSERT_FALSE(hud.empty());
    const Rect screen{{}, Canvas::Size()};
    CameraRig& rig = *SceneGame::Instance->cameraManager->Rig();
    const float opening = rig.Size();
    for (const float zoom : {1.f, SceneGame::Instance->cameraManager->Extension()->MaxZoomOutAmount}) {
        rig.SetSize(opening * zoom);
        game.Wait(0.5f);
        std::set<std::string> faults;
        for (const Ref<Node>& mark : marks) {
            rig.JumpTo(mark->WorldRect().Center());
            game.Pass(0.1f);
            const Rect rect = Targets::ScreenRect(*mark);
            const bool whole = rect.min.x >= screen.min.x && rect.max.x <= screen.max.x && rect.min.y >= screen.min.y &&
                               rect.max.y <= screen.max.y;
            const bool clear =
                std::ranges::none_of(hud, [&](const Rect& part) { return HintPlacement::OverlapArea(part, rect) > 0; });
            if (!whole || !clear)
                faults.insert(mark->Path() + (whole ? " lies under the HUD" : " runs off the window"));
        }
        for (const std::string& fault : faults) ADD_FAILURE() << fault << ", zoomed to " << rig.Size();
    }
}

ORVALE_IN_WINDOWS(TownMarks, Window{540, 960, "English"}, Window{1440, 900, "English"}, Window{480, 854, "Spanish"},
                  Window{1024, 600, "English"}, Window{1920, 1080, "English"}, Window{360, 740, "English"});

/// A task that gives a decoration ends with the slot where it goes in sight, its ring and sparkle whole in the window
/// with room about them: clear of the dialogue while Hob's line points at it ("See the sparkle by the wall?"), and of
/// the HUD once the scene is over and the player is to press it. The planter's and the cat statue's sparkles lay half
/// off the left edge of a portrait window, the camera still on the task's first object.
struct RewardedSlots : TownInWindow {
    /// The slot's ring and sparkle, on the canvas.
    static Rect MarkOf(const LobbyObjectDesign& row) {
        const Ref<Node> marker = SceneGame::Instance->mapManager->GetChangeable(row.MapArea, row.ChangeableIndex)
                                     ->GetNode()
                                     ->FindDeep("marker");
        Rect mark = Targets::ScreenRect(*marker->Children().front());
        for (const Ref<Node>& part : marker->Children()) {
            const Rect rect = Targets::ScreenRect(*part);
            mark = {{std::min(mark.min.x, rect.min.x), std::min(mark.min.y, rect.min.y)},
                    {std::max(mark.max.x, rect.max.x), std::max(mark.max.y, rect.max.y)}};
        }
        return mark;
    }
    /// What keeps the mark from being seen whole, with that share of the window's shorter side about it, behind
    /// whatever of these is shown; empty when nothing does.
    static std::string SightFault(const Rect& mark, const std::vector<std::string>& covers, float share = 1.f / 20) {
        const Vec2 size = Canvas::Size();
        const float margin = std::min(size.x, size.y) * share;
        const Rect room{{margin, margin}, size - Vec2{margin, margin}};
        if (!room.Contains(mark.min) || !room.Contains(mark.max))
            return Format("at {0},{1} to {2},{3}, out of the window's room", mark.min.x, mark.min.y, mark.max.x,
                          mark.max.y);
        for (const std::string& cover : covers) {
            for (const Ref<Node>& found : Targets::FindAll(cover)) {
                // The letterbox is its bars.
                std::vector<Ref<Node>> parts = cover == "cameraLetterbox" ? found->Children() : std::vector{found};
                for (const Ref<Node>& node : parts)
                    if (Targets::IsShown(*node) && HintPlacement::OverlapArea(Targets::ScreenRect(*node), mark) > 0)
                        return Format("at {0},{1} to {2},{3}, under {4}", mark.min.x, mark.min.y, mark.max.x,
                                      mark.max.y, node->Path());
            }
        }
        return "";
    }
    /// Plays the quest's completion in a town just before it, tapping through its scene's lines.
    void CompleteAndReadThrough(int quest, const std::function<void(int group)>& onLine);
};

/// The HUD of the town, which hides what lies under it.
const std::vector<std::string> TownHud{"leftColumn",        "rightColumn",     "iconBar",
                                       "topHudLayer/strip", "mainBoardButton", "bottomBar"};

void RewardedSlots::CompleteAndReadThrough(int quest, const std::function<void(int group)>& onLine) {
    game.StartPastTutorial();
    game.StartOn(*Saves::Before(quest));
    const auto& task = Design::Get<QuestDesign>(quest);
    game.Wait(2);
    game.CloseViews();
    // As the last task's completion leaves it.
    SceneGame::Instance->cameraManager->UpdateScreenToDefault();
    game.Wait(1);
    ASSERT_TRUE(QuestController::Instance->CompleteQuest_Force(quest));
    // A reward that the task's end shows first is taken, as the player would.
    game.Until(
        [&] {
            if (task.CompleteDialogue == 0 || DialogueController::IsProgress()) return true;
            if (!game.Get<UIViewController>().IsEmpty()) game.Back();
            return false;
        },
        "the scene", 20);
    for (int rows = 0; rows < 20 && DialogueController::IsProgress(); ++rows) {
        game.Until(
            [&] { return !DialogueController::IsProgress() || game.Shown("nextMark") || game.Shown("answerButton"); },
            "a line", 20);
        if (!DialogueController::IsProgress()) break;
        if (game.Shown("answerButton")) {
            game.Tap("answerButton");
            game.Wait(0.3f);
            continue;
        }
        const auto& line = DialogueController::Instance->GetDatas();
        if (!line.empty() && onLine) onLine(line.front()->Group);
        game.Tap("touchBG");
        game.Wait(0.3f);
    }
}

TEST_P(RewardedSlots, ComeIntoSightAsTheirTaskEnds) {
    // The planter by the wall, whose sparkle Hob's line points at, the bench, the tree and the statue on its plinth.
    for (const int quest : {200004, 200005, 200006, 200007}) {
        SCOPED_TRACE(quest);
        // The tables are read again at each start.
        const auto given = [quest] {
            const auto& task = Design::Get<QuestDesign>(quest);
            const auto found = std::ranges::find_if(task.Reward, &LobbyObjectController::IsLobbyObject);
            return found == task.Reward.end() ? nullptr : &Design::Get<LobbyObjectDesign>(*found);
        };
        CompleteAndReadThrough(quest, [&](int group) {
            if (group != 20000400) return;
            game.Wait(1.5f);
            ASSERT_TRUE(given());
            EXPECT_EQ(SightFault(MarkOf(*given()),
                                 {"ViewFullDialogue/defaultView", "cameraLetterbox", "ViewFullDialogue/skip"}),
                      "")
                << "while Hob points at it";
        });
        // The scene is over and the HUD is back: the player is to press the slot.
        game.Wait(3);
        game.CloseViews();
        game.Wait(1);
        EXPECT_FALSE(DialogueController::IsProgress());
        ASSERT_TRUE(given());
        EXPECT_EQ(SightFault(MarkOf(*given()), TownHud), "") << "once the scene is over";
    }
}

/// A task that gives no decoration ends with the sign of the task that leads in sight, to be pressed next: after the
/// post box's scene the camera stood zoomed in on it, the fallen tree's sign off the window.
TEST_P(RewardedSlots, LeaveTheNextTasksSignInSightAsTheirSceneEnds) {
    // The post box's, the fallen tree's and the gate's scenes.
    for (const int quest : {200001, 200002, 200003}) {
        SCOPED_TRACE(quest);
        CompleteAndReadThrough(quest, {});
        // The scene hands the town back, and the camera glides on.
        game.Until([] { return !DialogueController::IsProgress(); }, "the scene's end", 20);
        game.Wait(1.5f);
        game.CloseViews();
        const int next = Design::Get<QuestDesign>(quest).CompleteOpenQuest.front();
        const Ref<QuestArrow> sign = SceneGame::Instance->questMarkManager->FindQuestArrow(next);
        ASSERT_TRUE(sign) << "the sign of " << next;
        // Whole: the camera keeps to the town's bounds, which may leave it near the window's edge.
        EXPECT_EQ(SightFault(Targets::ScreenRect(*sign->GetNode()), TownHud, 0), "") << "the sign of " << next;
    }
}

ORVALE_IN_WINDOWS(RewardedSlots, Window{800, 1261, "English"}, Window{540, 960, "Spanish"}, Window{320, 568, "English"},
                  Window{1920, 1080, "English"}, Window{2560, 1080, "Spanish"});

/// The quests' signs in the town of a player that many quests on, once they have come.
std::vector<Ref<Node>> SignsOfTheTown(Driver& game, int quests) {
    game.StartPastTutorial(quests);
    game.Wait(3);
    return Targets::FindAll("QuestArrow");
}

/// A quest's sign whose spot the player has panned or zoomed to near the top corners, under the HUD's columns and its
/// top strip, stays clear of their buttons, even where it only reaches into the view or is too big to fit beside them.
struct QuestSignsAtTheCorners : TownInWindow {};

TEST_P(QuestSignsAtTheCorners, StandClearOfTheHudButtons) {
    const std::vector<Ref<Node>> signs = SignsOfTheTown(game, 20);
    ASSERT_FALSE(signs.empty());
    const Ref<Node> sign = signs.front();
    const Ref<World> world = CameraController::Main();
    const Vec2 size = Canvas::Size();
    const Rect screen{{}, size};
    int looks = 0;
    // The town's opening view, zoomed in, close in and out again.
    for (const int zoom : {0, 4, 8, -4}) {
        game.Zoom(zoom);
        game.Wait(1);
        for (const float across : {0.05f, 0.15f, 0.25f, 0.75f, 0.85f, 0.95f}) {
            for (const float up : {0.7f, 0.8f, 0.9f, 0.95f, 1.f}) {
                // The camera puts the spot there, as far as the town's bounds let it.
                const Vec2 spot{size.x * across, size.y * up};
                SceneGame::Instance->cameraManager->JumpTo(sign->Parent(),
                                                           world->ScreenToWorld(size / 2) - world->ScreenToWorld(spot));
                game.Wait(0.5f);
                const Rect rect = Targets::ScreenRect(*sign);
                if (!Targets::IsShown(*sign) || HintPlacement::OverlapArea(rect, screen) == 0) continue;
                ++looks;
                for (const char* layer : {"lobbyLayer", "topHudLayer"})
                    for (const Ref<Button>& button :
                         Canvas::Root()->FindDeep(layer)->GetComponentsInChildren<Button>(false))
                        if (Targets::IsShown(*button->GetNode()))
                            EXPECT_EQ(HintPlacement::OverlapArea(rect, button->GetNode()->WorldRect()), 0)
                                << "zoomed to " << CameraController::GetScreenSize() << ", the spot at " << across
                                << "," << up << ": the sign lies under " << button->GetNode()->Name();
            }
        }
    }
    EXPECT_GT(looks, 40);
}

ORVALE_IN_WINDOWS(QuestSignsAtTheCorners, Window{540, 960, "English"}, Window{700, 900, "English"},
                  Window{480, 854, "Spanish"}, Window{1024, 600, "English"}, Window{410, 730, "English"});

/// A quest's sign that leans off the HUD's buttons follows them as they go and come while the camera stands still:
/// it stands where it was put only while neither the camera nor the HUD has moved.
TEST(QuestSigns, FollowTheHudWhileTheCameraStandsStill) {
    Driver game(WindowOf(540, 960));
    const std::vector<Ref<Node>> signs = SignsOfTheTown(game, 20);
    ASSERT_FALSE(signs.empty());
    const Ref<Node> sign = signs.front();
    const Ref<World> world = CameraController::Main();
    const Vec2 size = Canvas::Size();
    const Ref<Node> layers[] = {Canvas::Root()->FindDeep("lobbyLayer"), Canvas::Root()->FindDeep("topHudLayer")};
    const auto hudButtons = [&] {
        std::vector<Rect> buttons;
        for (const Ref<Node>& layer : layers)
            for (const Ref<Button>& button : layer->GetComponentsInChildren<Button>(false))
                if (Targets::IsShown(*button->GetNode())) buttons.push_back(button->GetNode()->WorldRect());
        return buttons;
    };
    int followed = 0;
    for (const float across : {0.05f, 0.15f, 0.85f, 0.95f}) {
        for (const float up : {0.8f, 0.9f, 0.95f}) {
            const Vec2 spot{size.x * across, size.y * up};
            SceneGame::Instance->cameraManager->JumpTo(sign->Parent(),
                                                       world->ScreenToWorld(size / 2) - world->ScreenToWorld(spot));
            game.Wait(0.5f);
            const Rect leaning = Targets::ScreenRect(*sign);
            for (const Ref<Node>& layer : layers) layer->SetActive(false);
            game.Wait(0.2f);
            const Rect alone = Targets::ScreenRect(*sign);
            for (const Ref<Node>& layer : layers) layer->SetActive(true);
            game.Wait(0.2f);
            const Rect back = Targets::ScreenRect(*sign);
            if (alone == leaning) continue;
            ++followed;
            EXPECT_NEAR(back.min.x, leaning.min.x, 0.01) << "the spot at " << across << "," << up;
            EXPECT_NEAR(back.min.y, leaning.min.y, 0.01) << "the spot at " << across << "," << up;
            for (const Rect& button : hudButtons())
                EXPECT_EQ(HintPlacement::OverlapArea(back, button), 0) << "the spot at " << across << "," << up;
        }
    }
    // Spots where the sign leaned off a button, and went back over its spot once the buttons had gone.
    EXPECT_GT(followed, 2);
}

/// A task's sign over the spot it marks goes a little aside, where it can, to leave the residents who stand there in
/// sight, and the decorations that the player has put in the town: at the fourth task it lay on the face of the girl
/// by the gate, and later on Wren's feet; at the sixth, on the barrel planter just put by the wall.
struct QuestSignsBesideResidents : TownInWindow {
    /// A slot of the gate's area and the kind of decoration chosen there, as its first variant.
    struct Placed {
        int slot;
        std::string kind;
    };
    /// The town that many quests on, with these decorations chosen.
    void ExpectClearOfTheResidents(int quests, std::vector<Placed> gateDecorations = {});
};

TEST_P(QuestSignsBesideResidents, LeaveThemInSightAtTheFourthTask) { ExpectClearOfTheResidents(4); }
TEST_P(QuestSignsBesideResidents, LeaveThemInSightAtTheFifthTask) { ExpectClearOfTheResidents(5); }
TEST_P(QuestSignsBesideResidents, LeaveThePlanterJustPlacedInSightAtTheSixthTask) {
    ExpectClearOfTheResidents(6, {{0, "DecoFrontGate_Main"}});
}

void QuestSignsBesideResidents::ExpectClearOfTheResidents(int quests, std::vector<Placed> gateDecorations) {
    const std::shared_ptr<UserData> save = Saves::After(quests);
    if (!gateDecorations.empty()) {
        auto gate = save->MapData->MapSaveDatas.GetOr("FrontGate");
        if (!gate) gate = std::make_shared<MapSaveData>(MapSaveData{.key = "FrontGate"});
        save->MapData->MapSaveDatas.Set("FrontGate", gate);
        for (const Placed& placed : gateDecorations) gate->SetChangeable(placed.slot, placed.kind, 0);
    }
    game.StartOn(*save);
    game.Wait(3);
    const std::vector<Ref<Node>> signs = Targets::FindAll("QuestArrow");
    ASSERT_FALSE(signs.empty());
    int figures = 0;
    for (const Ref<Node>& sign : signs) {
        const Rect rect = Targets::ScreenRect(*sign);
        for (const Ref<Node>& head : Targets::FindAll("head")) {
            if (!head->InWorld()) continue;
            ++figures;
            // The figure from its head to its feet, as it is drawn.
            const Ref<Node> figure = head->Parent();
            Rect drawn = Targets::ScreenRect(*figure);
            for (const Ref<Node>& part : figure->Children())
                if (part->ActiveInHierarchy()) drawn = HintPlacement::Around(drawn, Targets::ScreenRect(*part));
            EXPECT_EQ(HintPlacement::OverlapArea(rect, drawn), 0) << "the sign lies on " << figure->Parent()->Name();
        }
        for (const Placed& placed : gateDecorations) {
            const auto slot = SceneGame::Instance->mapManager->GetChangeable("FrontGate", placed.slot);
            ASSERT_TRUE(slot);
            const Ref<Node> picture = slot->GetNode()->FindDeep("picture");
            ASSERT_TRUE(picture && Targets::IsShown(*picture)) << placed.kind;
            EXPECT_EQ(HintPlacement::OverlapArea(rect, Targets::ScreenRect(*picture)), 0)
                << "the sign lies on " << placed.kind;
        }
    }
    EXPECT_GT(figures, 0);
}

ORVALE_IN_WINDOWS(QuestSignsBesideResidents, Window{540, 960, "English"}, Window{480, 854, "Spanish"},
                  Window{1024, 600, "English"}, Window{1920, 1080, "English"}, Window{540, 743, "Spanish"},
                  Window{1366, 749, "Spanish"}, Window{683, 749, "Spanish"}, Window{1920, 1080, "Spanish"});

/// The residents whom the town brings near wherever the camera comes to rest stand clear of the town's buttons, as they
/// stand clear of the counters: Hob, who gives the tasks, stood behind VIP in a laptop's half-screen window.
struct ResidentsBesideTheHud : TownInWindow {};

TEST_P(ResidentsBesideTheHud, StandClearOfItsButtons) {
    game.StartPastTutorial(20);
    game.Wait(3);
    game.CloseViews();
    const Ref<World> world = CameraController::Main();
    const Ref<Node> layers[] = {Canvas::Root()->FindDeep("lobbyLayer"), Canvas::Root()->FindDeep("topHudLayer")};
    std::vector<Ref<Node>> places;
    for (const Ref<ChangeablePressInteractionObj>& spot :
         world->GetNode()->GetComponentsInChildren<ChangeablePressInteractionObj>(true))
        if (places.size() < 8 && spot->GetNode()->ActiveInHierarchy()) places.push_back(spot->GetNode());
    ASSERT_FALSE(places.empty());
    int looked = 0;
    for (const Ref<Node>& place : places) {
        SceneGame::Instance->cameraManager->MoveTo(place);
        // The camera comes to rest, and the residents walk to the places near it.
        game.Wait(12);
        std::vector<Rect> buttons;
        for (const Ref<Node>& layer : layers)
            for (const Ref<Button>& button : layer->GetComponentsInChildren<Button>(false))
                if (Targets::IsShown(*button->GetNode())) buttons.push_back(button->GetNode()->WorldRect());
        for (const auto& [key, character] : SceneGame::Instance->characterManager->GetCharacters()) {
            if (!character || !Targets::IsShown(*character->GetNode()) || character->CheckMoving() ||
                character->finalPos == Vec2{})
                continue;
            const Rect figure = CharacterManager::FigureAt(character->GetNode()->Position());
            const Vec2 a = world->WorldToScreen(figure.min), b = world->WorldToScreen(figure.max);
            const Rect drawn{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
            ++looked;
            for (const Rect& button : buttons)
                EXPECT_EQ(HintPlacement::OverlapArea(drawn, button), 0)
                    << key << " stands under a button of the town, by " << place->Name();
        }
    }
    EXPECT_GT(looked, 0) << "no resident in the town";
}

ORVALE_IN_WINDOWS(ResidentsBesideTheHud, Window{540, 743, "Spanish"}, Window{540, 743, "English"},
                  Window{683, 749, "Spanish"}, Window{1366, 749, "Spanish"}, Window{540, 960, "Spanish"},
                  Window{480, 854, "Spanish"}, Window{1920, 1080, "Spanish"}, Window{1920, 1080, "English"});

/// The open bar of offers ends at its last whole icon, over the folding arrow: none stands cut at the edge of its room,
/// its timer under the arrow, in a laptop's short window as in a phone's.
struct IconBar : testing::TestWithParam<Window> {};

TEST_P(IconBar, HoldsItsIconsWhole) {
    LanguageChoice::Apply(GetParam().language);
    GameOptions options = WindowOf(GetParam().width, GetParam().height);
    // On a 1280x720 screen, which leaves a window no taller than it asks.
    if (GetParam().height < 720) options.screenWidth = 1280, options.screenHeight = 720;
    Driver game(options);
    auto save = Saves::After(80);
    save->Level = 8;
    game.StartOn(*save);
    game.Settle();
    const Ref<Node> icons = Targets::Find("lobbyLayer/iconBar/icons");
    ASSERT_TRUE(icons && Targets::IsShown(*icons));
    const Rect room = Targets::ScreenRect(*icons->Parent());
    int whole = 0;
    for (const Ref<Node>& icon : icons->Children()) {
        if (!icon->ActiveInHierarchy()) continue;
        const Rect at = Targets::ScreenRect(*icon);
        const bool inside = at.min.y >= room.min.y - 0.5f && at.max.y <= room.max.y + 0.5f;
        const bool beyond = at.min.y >= room.max.y - 0.5f || at.max.y <= room.min.y + 0.5f;
        EXPECT_TRUE(inside || beyond) << icon->Name() << " is cut at the edge of the bar's room, from " << at.min.y
                                      << " to " << at.max.y << " in a room to " << room.min.y << "-" << room.max.y;
        whole += inside;
    }
    EXPECT_GE(whole, 2);
}

ORVALE_IN_WINDOWS(IconBar, Window{540, 695, "Spanish"}, Window{1000, 695, "Spanish"}, Window{540, 960, "Spanish"},
                  Window{480, 854, "Spanish"}, Window{1024, 600, "English"});

}  // namespace
}  // namespace orvale
