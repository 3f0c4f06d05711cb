#include "driver/Driver.h"
#include "driver/Targets.h"
#include "engine/anim/Animator.h"
#include "engine/base/Calendar.h"
#include "engine/base/Format.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Sprite.h"
#include "engine/world/World.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/city/MapDataLocal.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city/camera/CameraRig.h"
#include "game/city/map/MapController.h"
#include "game/city_objects/DialogueController.h"
#include "game/city_objects/QuestArrow.h"
#include "game/city_objects/QuestArrowController.h"
#include "game/city_objects/characters/AICharacterFacade.h"
#include "game/city_objects/characters/CharacterManager.h"
#include "game/city_objects/conditions/Conditions.h"
#include "game/city_objects/views/DialogueCharacterView.h"
#include "game/city_objects/views/FullDialogueView.h"
#include "game/data/UserData.h"
#include "game/economy/FundController.h"
#include "game/economy/RewardController.h"
#include "game/economy/RewardData.h"
#include "game/foundation/AppUtils.h"
#include "game/profile_mail/ProfileImageController.h"
#include "game/profile_mail/ProfileImageDesign.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestDesign.h"
#include "game/quests/QuestLocal.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "support/Testing.h"

namespace orvale {
namespace {

class CityObjectsJourney : public testing::Test {
protected:
    /// Starts with the story played up to, but without, that quest.
    void StartBefore(int quest) {
        game.StartPastTutorial();
        Download(Design::Get<QuestDesign>(quest).CompleteAreaKey);
        game.StartOn(*Saves::Before(quest));
    }

    void Download(const std::string& area) {
        const Task<bool> download = City().mapManager->Init_MapAreaAsync(area);
        game.Until([&] { return download.IsDone(); }, area);
    }

    void Visit(const std::string& object) {
        City().cameraManager->Rig()->JumpTo(City().GetNode()->FindDeep(object)->Position());
        game.Wait(0.2f);
    }

    /// Taps a treasure and then its price; true when its popup stays open, as it does when the price cannot be paid.
    bool TryToPayFor(const std::string& treasure) {
        game.Tap(treasure);
        game.Until("getReward");
        game.Wait(1);
        game.Tap("getReward");
        game.Wait(1);
        return game.Get<UIViewController>().ContainsName("TreasureReward");
    }

    void ReadRow() {
        game.Until("nextMark");
        game.Tap("touchBG");
    }

    void ReadUntil(int group, int index) {
        for (int rows = 0; rows < 10 && !FullDialogueView::CheckCurrentDialogue(group, index); ++rows) ReadRow();
    }

    /// Reads whatever dialogue plays, row by row, until none does.
    void ReadDialogue() {
        game.Wait(3);
        for (int rows = 0; rows < 10 && DialogueController::IsProgress(); ++rows) {
            game.Until([&] { return !DialogueController::IsProgress() || game.Shown("nextMark"); }, "a row");
            if (DialogueController::IsProgress()) game.Tap("touchBG");
            game.Wait(0.5f);
        }
        EXPECT_FALSE(DialogueController::IsProgress());
    }

    /// Starts just before a chapter's first quest and opens it as the last quest before it does, and not, as at
    /// start-up, with nothing to show: its opening dialogue plays and stages the camera.
    void OpenAsTheStoryDoes(int quest) {
        StartBefore(quest);
        // The last quest's completion visits its object, in the usual view.
        City().cameraManager->UpdateScreenToDefault();
        game.Wait(1);
        User().Quest->Opened.Remove(quest);
        const Task<> opening = QuestController::Instance->OpenQuest(quest);
        ReadDialogue();
        game.Wait(2);
    }

    /// The marker is in the middle half of the screen, well clear of the buttons at its edges.
    static bool InTheMiddle(int quest) {
        const Ref<QuestArrow> marker = City().questMarkManager->FindQuestArrow(quest);
        if (!marker) return false;
        const Vec2 size = Canvas::Size();
        const Rect middle{size * 0.25f, size * 0.75f};
        const Rect at = Targets::ScreenRect(*marker->GetNode());
        return middle.Contains(at.min) && middle.Contains(at.max);
    }

    /// The marker is wholly on the screen, and no button of the town's screen covers any of it.
    static bool ClearOfTheButtons(int quest) {
        const Ref<QuestArrow> marker = City().questMarkManager->FindQuestArrow(quest);
        return marker && ClearOfTheButtons(Targets::ScreenRect(*marker->GetNode()));
    }

    static bool ClearOfTheButtons(const Rect& at) {
        const Rect screen{{0, 0}, Canvas::Size()};
        if (!screen.Contains(at.min) || !screen.Contains(at.max)) return false;
        for (const char* buttons : {"strip", "settingsButton", "leftColumn", "iconBar", "rightColumn", "bottomBar",
                                    "boardColumn", "mainBoardButton"}) {
            for (const Ref<Node>& group : Targets::FindAll(Format("lobbyLayer/{0}", buttons))) {
                for (const Ref<Node>& button : group->Children()) {
                    if (Targets::IsShown(*button) && Targets::ScreenRect(*button).Overlaps(at)) return false;
                }
            }
        }
        return true;
    }

    static std::string Placement(int quest) {
        const Ref<QuestArrow> marker = City().questMarkManager->FindQuestArrow(quest);
        if (!marker) return "no marker";
        const Rect at = Targets::ScreenRect(*marker->GetNode());
        const Vec2 size = Canvas::Size();
        return Format("marker at {0},{1} to {2},{3} on a screen of {4} by {5}", at.min.x, at.min.y, at.max.x, at.max.y,
                      size.x, size.y);
    }

    static constexpr float Touch = 0.06f;
    static bool IsChoice() { return DialogueController::Instance->GetDatas().size() > 1; }

    /// Starts a new game and taps to read on through its opening at a reader's pace until its first answers show.
    void ReadOnToTheFirstAnswers() {
        constexpr float Pace = 0.25f;
        game.Start();
        game.Until("ViewFullDialogue");
        const Vec2 readingSpot = Canvas::ToWindow(Targets::ScreenRect(*Targets::Find("defaultView")).Center());
        for (int tap = 0; tap < 400 && !game.Shown("answerButton"); ++tap) {
            game.Press(readingSpot, Touch);
            game.Wait(Pace - Touch);
        }
    }

    /// Reads the dialogue to its end, taking the first answer of each choice, and checks on every row that Skip is
    /// offered just where the table offers it: never with answers.
    void ReadOnCheckingSkip() {
        for (int rows = 0; rows < 30 && DialogueController::IsProgress(); ++rows) {
            if (IsChoice()) {
                game.Until("answerButton");
                game.Wait(0.5f);
                EXPECT_FALSE(game.Shown("skip"));
                game.Tap("answerButton#0");
                game.Wait(0.5f);
                continue;
            }
            game.Until([&] { return !DialogueController::IsProgress() || game.Shown("nextMark"); }, "a row");
            if (!DialogueController::IsProgress()) break;
            const DialogueRow row = DialogueController::Instance->GetDatas();
            if (row.size() == 1) EXPECT_EQ(game.Shown("skip"), row.front()->CanSkip) << row.front()->Key;
            game.Tap("touchBG");
            game.Wait(0.5f);
        }
    }

    /// Who sits in the dialogue, in order of their names, and who of them speaks.
    static std::vector<std::string> Seated() { return Talkers(false); }
    static std::vector<std::string> Speaking() { return Talkers(true); }
    static std::vector<std::string> Talkers(bool speaking) {
        std::vector<std::string> seen;
        for (const char* seat : {"leftTalker", "centerTalker", "rightTalker"}) {
            const Ref<Node> node = Targets::Find(Format("ViewFullDialogue/{0}", seat));
            const auto talker = node ? node->GetComponent<DialogueCharacterView>() : nullptr;
            if (!talker || !node->ActiveInHierarchy()) continue;
            if (!speaking || Targets::IsShown(*node->FindDeep("talk"))) seen.push_back(talker->GetCurrentTarget());
        }
        std::ranges::sort(seen);
        return seen;
    }

    static SceneGame& City() { return *SceneGame::Instance; }
    static UserData& User() { return *UserData::Instance; }

    Driver game;
};

TEST_F(CityObjectsJourney, AMarkerShowsWhenItsQuestIsReadyOpensItAndLeavesWithIt) {
    constexpr int Quest = 200004;
    StartBefore(Quest);
    EXPECT_TRUE(game.Shown("QuestArrow/defaultStar"));
    EXPECT_FALSE(game.Shown("QuestArrow/redDot"));

    const auto& needs = Design::Get<QuestDesign>(Quest);
    for (const RewardData& need : RewardData::Parse(needs.NeedItem, needs.NeedItemCount)) {
        if (need.Item() == ItemType::None) RewardController::Instance->GetReward(need);
        for (int i = 0; i < need.Count && need.Item() != ItemType::None; ++i) {
            User().Inventory.Add(MergeItemLocalFactory::CreateDefault(need.Item()));
        }
    }
    game.Restart();
    game.Until("QuestArrow/redDot");
    game.Wait(2);

    game.Tap("QuestArrow");
    game.Until("ViewQuestInfoItem");
    game.Wait(1);
    game.Tap("buttonComplete");
    game.Wait(2);
    EXPECT_FALSE(City().questMarkManager->FindQuestArrow(Quest));
    game.Until([] { return static_cast<bool>(City().questMarkManager->FindQuestArrow(Quest + 1)); }, "the next marker");
}

TEST_F(CityObjectsJourney, ATreasureIsPaidForOnceAndStaysGone) {
    constexpr int TakenQuest = 503;
    StartBefore(7070);
    EXPECT_FALSE(QuestController::Instance->IsQuestClear(TakenQuest));
    User().Jewel = 14;
    Visit("Treasure_KioskRight");
    EXPECT_TRUE(TryToPayFor("Treasure_KioskRight"));
    EXPECT_EQ(User().Jewel.Value(), 14);
    EXPECT_EQ(User().Gold.Value(), 0);

    while (!UIViewController::CheckLastView("TreasureReward")) game.Back();
    User().Jewel = 15;
    game.Wait(1);
    game.Tap("getReward");
    game.Wait(0.4f);
    game.Tap("Treasure_KioskRight");
    game.Wait(2);
    EXPECT_EQ(User().Jewel.Value(), 0);
    EXPECT_GT(User().Gold.Value(), 0);
    EXPECT_GT(User().Energy.Value(), 100);
    EXPECT_FALSE(game.Shown("ViewTreasureReward") || game.Shown("Treasure_KioskRight"));
    EXPECT_TRUE(QuestController::Instance->IsQuestClear(TakenQuest));

    game.Restart();
    game.Wait(1);
    Visit("Treasure_KioskRight");
    EXPECT_FALSE(game.Shown("Treasure_KioskRight"));
}

/// A tap on the album right after a treasure's reward has flown out opens it, however soon it comes: neither the
/// fly-in nor the tap on the reward's button before it takes it.
TEST_F(CityObjectsJourney, TheAlbumTakesTheFirstTapAfterATreasuresReward) {
    for (const float after : {0.05f, 0.2f, 0.4f, 0.7f, 1.2f}) {
        SCOPED_TRACE(Format("the album tapped {0} ms after the reward", static_cast<int>(after * 1000)));
        StartBefore(7070);
        User().Jewel = 100;
        Visit("Treasure_KioskRight");
        ASSERT_TRUE(game.Shown("bookButton"));
        const Vec2 album = game.Locate("bookButton");
        game.Tap("Treasure_KioskRight");
        game.Until("getReward");
        game.Wait(1);
        game.Tap("getReward");
        game.Wait(after);
        game.Press(album);
        game.Wait(1.5f);
        EXPECT_TRUE(UIViewController::Instance->ContainsName(ViewDB::Book)) << "the tap on the album did nothing";
    }
}

/// A popup is still fading away for a moment after the player closes it, and covers the town: a tap on the chest
/// beside it then went through to the town and was lost there, as if the town were still covered. It opens the chest.
TEST_F(CityObjectsJourney, ATreasureTakesTheFirstTapAfterAPopupCloses) {
    struct Case {
        const char* closedBy;
        float after;
    };
    StartBefore(1030);
    Visit("Treasure_CentralRoad");
    const Vec2 chest = game.Locate("Treasure_CentralRoad");
    for (const Case& test : {Case{"Esc", 0}, Case{"Esc", 0.1f}, Case{"its close button", 0},
                             Case{"its close button", 0.1f}, Case{"Esc", 0.5f}}) {
        SCOPED_TRACE(Format("the tasks closed by {0}, the chest tapped {1} ms later", test.closedBy,
                            static_cast<int>(test.after * 1000)));
        game.Tap("questButton");
        game.Until("ViewQuest/close");
        game.Wait(1);
        if (test.closedBy == std::string_view("Esc")) game.Back();
        else game.Tap("ViewQuest/close");
        if (test.after > 0) game.Wait(test.after);
        game.Press(chest);
        game.Wait(1);
        EXPECT_TRUE(UIViewController::CheckLastView("TreasureReward")) << "the tap on the chest did nothing";
        game.CloseViews();
        game.Wait(1);
    }
}

/// A new portrait opens by itself once the town is quiet: a tap on the task's star that lands as it opens, or in its
/// first moment, was meant for the task, which opens, while the portrait waits for the next rest. That moment runs
/// from when the player first sees it: the frame that makes it, the first time, may be long on a big window.
TEST_F(CityObjectsJourney, ATapOnTheTasksStarAsANewPortraitOpensOpensTheTask) {
    constexpr int Quest = 7070;
    StartBefore(Quest);
    const Ref<QuestArrow> marker = City().questMarkManager->FindQuestArrow(Quest);
    ASSERT_TRUE(marker);
    std::vector<ProfileImageDesign> portraits;
    for (const ProfileImageDesign& row : Design::All<ProfileImageDesign>())
        if (row.ConditionList.size() != 1 || row.ConditionList.front() != ProfileCondition::None) portraits = {row};
    ASSERT_FALSE(portraits.empty());
    const auto portraitUp = [] { return UIViewController::Instance->ContainsName(ViewDB::NewProfile); };
    struct Case {
        /// How long the frame after the one that opened it took, and when the tap came after that.
        float firstFrame, after;
    };
    for (const Case test : {Case{0, 0}, Case{0, 0.3f}, Case{0.8f, 0.3f}}) {
        SCOPED_TRACE(Format("tapped {0} ms after the portrait was seen, its first frame {1} ms long",
                            static_cast<int>(test.after * 1000), static_cast<int>(test.firstFrame * 1000)));
        City().cameraManager->Rig()->JumpTo(marker->GetNode()->Position());
        game.Wait(1);
        const Vec2 star = Canvas::ToWindow(Targets::ScreenRect(*marker->GetNode()).Center());
        const Task<> offer = ProfileImageController::Instance->TryShowPopup(portraits);
        for (int frame = 0; !portraitUp(); ++frame) {
            ASSERT_LT(frame, 15 * 60) << "the new portrait never came";
            game.App().Step();
        }
        if (test.firstFrame > 0) game.App().Step(test.firstFrame);
        if (test.after > 0) game.Wait(test.after);
        game.Press(star);
        game.Wait(1.5f);
        EXPECT_TRUE(UIViewController::CheckLastView(ViewDB::QuestInfoItem) ||
                    UIViewController::CheckLastView(ViewDB::QuestInfoLevel))
            << "the tap on the star did not open the task";
        EXPECT_FALSE(portraitUp()) << "the portrait took the tap meant for the task";
        game.CloseViews();
        game.Until(portraitUp, "the portrait again at rest", 15);
        game.CloseViews();
        game.Wait(1);
    }
}

TEST_F(CityObjectsJourney, ATreasuresPopupShowsWhatWasTapped) {
    StartBefore(7110);
    // The popup is kept between taps, so each picture must replace the last.
    const std::pair<const char*, const char*> treasures[] = {{"Treasure_KioskRight", "treasure_chest"},
                                                             {"Treasure_CH_Hall", "treasure_chest_wooden"},
                                                             {"hauledCrate", "treasure_hauled_crate"},
                                                             {"Treasure_KioskRight", "treasure_chest"}};
    for (const auto& [treasure, picture] : treasures) {
        Visit(treasure);
        game.Tap(treasure);
        game.Until("ViewTreasureReward/picture");
        EXPECT_EQ(Targets::Find("ViewTreasureReward/picture")->GetComponent<Sprite>()->SpriteName(), picture)
            << treasure;
        while (UIViewController::CheckLastView("TreasureReward")) game.Back();
        game.UntilGone("ViewTreasureReward");
    }
}

TEST_F(CityObjectsJourney, AMarkerOverATreasureTakesTheTapAndAFingerThatStraysTakesNothing) {
    constexpr int Quest = 7070;
    StartBefore(Quest);
    const Ref<QuestArrow> marker = City().questMarkManager->FindQuestArrow(Quest);
    ASSERT_TRUE(marker);
    City().cameraManager->Rig()->JumpTo(marker->GetNode()->Position());
    const Ref<Node> treasure = City().GetNode()->FindDeep("Treasure_KioskRight");
    treasure->SetPosition(marker->GetNode()->Position());
    game.Wait(0.2f);

    const Vec2 at = Canvas::ToWindow(Targets::ScreenRect(*marker->GetNode()).Center());
    const Ref<World> world = CameraController::Main();
    const auto under = world->OverlapPoint(world->ScreenToWorld(Canvas::FromWindow(at)));
    ASSERT_GE(under.size(), 2u) << "the treasure lies under the marker";

    game.Drag(at, at + Vec2{11, 0});
    game.Wait(1);
    EXPECT_FALSE(game.Shown("ViewQuestInfoItem") || game.Shown("ViewTreasureReward"));

    game.Drag(at, at + Vec2{6, 0});
    game.Until("ViewQuestInfoItem");
    EXPECT_FALSE(game.Shown("ViewTreasureReward"));
}

/// The window narrowed to a column and widened back, as a player drags its side: the current task's marker, whole in
/// sight before, is whole in sight after each change, wherever across the view it stood and however short a way the
/// camera was from it.
TEST_F(CityObjectsJourney, ATasksMarkerInSightStaysWholeInSightAsTheWindowIsResized) {
    constexpr int Quest = 7070;
    constexpr float Margin = 24;
    game.App().Resize(1066, 1421);
    StartBefore(Quest);
    const Ref<QuestArrow> marker = City().questMarkManager->FindQuestArrow(Quest);
    ASSERT_TRUE(marker);
    const auto whole = [&] {
        const Rect at = Targets::ScreenRect(*marker->GetNode()), screen{{-2, -2}, Canvas::Size() + Vec2{2, 2}};
        return screen.Contains(at.min) && screen.Contains(at.max);
    };
    for (const float side : {-1.f, 1.f}) {
        game.App().Resize(1066, 1421);
        game.Wait(1);
        // The camera stands so that the marker is just inside that side of the view.
        const Ref<World> world = CameraController::Main();
        City().cameraManager->Rig()->JumpTo(marker->GetNode()->Position());
        game.Wait(0.5f);
        const Rect at = Targets::ScreenRect(*marker->GetNode());
        const float edge = side < 0 ? Margin - at.min.x : Canvas::Size().x - Margin - at.max.x;
        const Vec2 by = world->ScreenToWorld({0, 0}) - world->ScreenToWorld({edge, 0});
        City().cameraManager->Rig()->JumpTo(City().cameraManager->GetTarget()->Position() + by);
        game.Wait(0.5f);
        ASSERT_TRUE(whole()) << side << ": " << Placement(Quest);
        for (const auto& [width, height] : {std::pair{600, 1400}, std::pair{1066, 1421}, std::pair{600, 1400}}) {
            game.App().Resize(width, height);
            game.Wait(2);
            EXPECT_TRUE(whole()) << side << ", " << width << 'x' << height << ": " << Placement(Quest);
        }
    }
}

TEST_F(CityObjectsJourney, TheIslandsFirstTwoMarkersAreFramedWhenTheirQuestsOpen) {
    constexpr int Landing = 22000;
    constexpr int Beach = 22010;
    OpenAsTheStoryDoes(Landing);
    EXPECT_TRUE(InTheMiddle(Landing)) << Placement(Landing);

    User().Gold = 1000;
    game.Tap("QuestArrow");
    game.Until("buttonComplete");
    game.Wait(1);
    game.Tap("buttonComplete");
    game.Until([] { return static_cast<bool>(City().questMarkManager->FindQuestArrow(Beach)); }, "the next marker");
    ReadDialogue();
    game.Wait(1);
    EXPECT_TRUE(InTheMiddle(Beach)) << Placement(Beach);
}

TEST_F(CityObjectsJourney, TheMagnoliaHasSomethingNewToSayAfterEachTwoOClock) {
    StartBefore(72660);
    Visit("Magnolia");
    game.Tap("Magnolia");
    game.Until("nextMark");
    EXPECT_TRUE(FullDialogueView::CheckCurrentDialogue(2022072702, 1));
    ReadRow();

    game.Restart();
    // The start-up offers come first.
    game.Settle();
    Visit("Magnolia");
    EXPECT_FALSE(game.Shown("Magnolia"));
    Calendar::Jump(TimeSpan::FromHours(2));
    game.Until("Magnolia");
    game.Tap("Magnolia");
    game.Until("nextMark");
    EXPECT_TRUE(FullDialogueView::CheckCurrentDialogue(2022072703, 1));
    ReadRow();
    game.Wait(2);
    EXPECT_FALSE(game.Shown("Magnolia"));
}

TEST_F(CityObjectsJourney, TheOpeningIsTypedAnsweredAndActedOutOnTheMap) {
    game.Start();
    game.Until("ViewFullDialogue");
    EXPECT_FALSE(game.Shown("suitcase") || game.Shown("mainBoardButton"));
    ReadUntil(200000, 2);
    game.Wait(0.1f);
    EXPECT_TRUE(game.Shown("suitcase"));
    EXPECT_EQ(Targets::Find("startledCrow")->GetComponent<Animator>()->Current(), "Startle");

    game.Tap("skip");
    game.Until("answerButton");
    game.Wait(0.5f);
    EXPECT_FALSE(game.Shown("skip"));
    game.Tap("answerButton#1");
    ReadRow();
    game.Until([] { return FullDialogueView::CheckCurrentDialogue(2000002, 1); }, "the answer's own dialogue");
}

// A scene that the game was killed in plays again at the row it had reached, with those whom its earlier rows brought
// on stage standing in the town and sitting in the dialogue as they did; Skip is offered where the table offers it.
TEST_F(CityObjectsJourney, ASceneTakenUpAfterAKillHasItsCastOnStageAndInTheDialogue) {
    // Hob comes on stage in the opening's first row, speaks in the third, and listens in the fourth.
    constexpr int Row = 4;
    game.Start();
    game.Until("ViewFullDialogue");
    ReadUntil(200000, Row);
    game.Until("nextMark");
    const std::vector<std::string> before = Seated();
    ASSERT_EQ(before, (std::vector<std::string>{"Hob", "Zidozu"}));
    game.Save();
    game.Kill();
    game.ReachGame();
    game.Until([] { return FullDialogueView::CheckCurrentDialogue(200000, Row); }, "the row again");
    game.Until("nextMark");
    EXPECT_EQ(Seated(), before);
    for (const char* character : {"Hob", "Zidozu"}) {
        const Ref<AICharacterFacade> there = City().characterManager->GetCharacters().GetOr(character);
        ASSERT_TRUE(there) << character;
        EXPECT_TRUE(City().cameraManager->IsVisible(there->GetNode())) << character;
    }
    EXPECT_TRUE(game.Shown("skip"));
}

// A game killed while the opening's first answers wait comes back to the line that they answer, spoken by Hob with
// Wren beside him and with Skip as that line offers it, and then to the answers as they stood: so the player who
// comes back is not asked to answer what nobody has said. Past the answer, Skip follows the table as ever.
TEST_F(CityObjectsJourney, AKillAtAChoiceBringsBackTheLineItAnswersWithItsSpeaker) {
    ReadOnToTheFirstAnswers();
    ASSERT_TRUE(game.Shown("answerButton")) << "the opening never came to its answers";
    game.Wait(0.5f);
    // The tables are read again by the next start.
    const DialogueDesign answered = *DialogueController::GetDiaglogueData(200000, 5).front();
    const DialogueRow answers = DialogueController::Instance->GetDatas();
    ASSERT_EQ(answers.size(), 2u);
    ASSERT_EQ(answers.front()->Index, answered.Index + 1);
    const std::vector<std::string> before = Seated();
    ASSERT_EQ(before, (std::vector<std::string>{"Hob", "Zidozu"}));
    ASSERT_EQ(Speaking(), (std::vector<std::string>{answered.Actor}));
    game.Save();
    game.Kill();
    game.ReachGame();

    game.Until([&] { return FullDialogueView::CheckCurrentDialogue(200000, answered.Index); }, "the line answered");
    game.Until("nextMark");
    EXPECT_EQ(Seated(), before);
    EXPECT_EQ(Speaking(), (std::vector<std::string>{answered.Actor}));
    EXPECT_EQ(game.Text("ViewFullDialogue/line"), AppUtils::LocFormat(answered.DescriptionKey));
    EXPECT_EQ(game.Shown("skip"), answered.CanSkip);
    ReadRow();
    game.Until("answerButton");
    game.Wait(0.5f);
    EXPECT_EQ(Seated(), before);
    EXPECT_FALSE(game.Shown("skip"));

    game.Tap("answerButton#1");
    ReadOnCheckingSkip();
}

// After a choice the answer and the rows that the table lets the player skip offer Skip again, to the scene's end; the
// answers themselves, while they wait to be picked, never do.
TEST_F(CityObjectsJourney, SkipComesBackAfterAChoiceWhereTheTableOffersIt) {
    game.Start();
    game.Until("ViewFullDialogue");
    game.Tap("skip");
    game.Until("answerButton");
    game.Wait(0.5f);
    game.Tap("answerButton#1");
    ReadRow();
    game.Until([] { return FullDialogueView::CheckCurrentDialogue(2000002, 1); }, "the answer's own dialogue");
    ReadOnCheckingSkip();
}

// A player who reads on to the opening's first answers and taps at once on one picks none unread: an answer takes a
// tap only once it has been in sight for a moment.
TEST_F(CityObjectsJourney, AnAnswerIsPickedOnlyByATapBegunOnceItIsInSight) {
    ReadOnToTheFirstAnswers();
    ASSERT_TRUE(game.Shown("answerButton")) << "the opening never came to its answers";
    ASSERT_TRUE(IsChoice());

    const Rect answer = Targets::ScreenRect(*Targets::Find("answerButton#0"));
    game.Press(Canvas::ToWindow(answer.Center()), Touch);
    EXPECT_TRUE(IsChoice()) << "the tap after the one that read on picked an answer unread";
    EXPECT_TRUE(game.Shown("answerButton#1"));

    game.Wait(1);
    game.Press(Canvas::ToWindow(answer.Center()), Touch);
    EXPECT_FALSE(IsChoice()) << "an answer in sight takes the tap";
}

// A tap that lands on an answer while it still fades in goes nowhere, and so does the quick one after it: the answer
// never counts it as a first tap at itself, whatever the player's pace.
TEST_F(CityObjectsJourney, ATapOnAFadingAnswerLeavesTheNextQuickTapNothingToRepeat) {
    ReadOnToTheFirstAnswers();
    ASSERT_TRUE(game.Shown("answerButton")) << "the opening never came to its answers";
    const Vec2 answer = Canvas::ToWindow(Targets::ScreenRect(*Targets::Find("answerButton#1")).Center());
    // The answers came some 0.2 s ago; this tap begins after the router's moment but before they have faded in.
    game.Wait(0.23f);
    game.Press(answer, Touch);
    ASSERT_TRUE(IsChoice()) << "an answer still fading in took a tap";
    game.Wait(0.24f);
    game.Press(answer, Touch);
    EXPECT_TRUE(IsChoice()) << "the quick tap after one on a fading answer picked it";

    game.Wait(0.6f);
    game.Press(answer, Touch);
    EXPECT_FALSE(IsChoice()) << "an answer in sight takes the tap";
}

// After an answer, a player who taps on and on, quicker than the router's moment (36 taps in 3 s where the answer
// stood), moves the answer's dialogue on, as one slow tap does: the reading box has stood under the finger since.
TEST_F(CityObjectsJourney, TapsInAQuickRunAfterAnAnswerReadTheNextRowOn) {
    ReadOnToTheFirstAnswers();
    ASSERT_TRUE(game.Shown("answerButton")) << "the opening never came to its answers";
    const Vec2 answer = Canvas::ToWindow(Targets::ScreenRect(*Targets::Find("answerButton#1")).Center());
    game.Wait(1);
    game.Press(answer, Touch);
    ASSERT_FALSE(IsChoice()) << "the answer took its tap";
    const auto row = [] {
        const DialogueRow& shown = DialogueController::Instance->GetDatas();
        return shown.empty() ? std::pair{0, 0} : std::pair{shown.front()->Group, shown.front()->Index};
    };
    const std::pair answered = row();
    for (int tap = 0; tap < 36; ++tap) {
        game.Press(answer, Touch);
        game.Wait(3.f / 36 - Touch);
    }
    EXPECT_NE(row(), answered) << "36 quick taps left the row where it was";
}

// The "…" over a dialogue is the speaker's: its tail reaches into the speaking portrait's face, the middle of its upper
// half, and never stands out over the town where a player reads it as something there speaking.
TEST_F(CityObjectsJourney, TheSpeechBubbleComesFromTheSpeakersMouth) {
    game.Start();
    game.Until("ViewFullDialogue");
    int speakers = 0;
    for (int row = 0; row < 6 && !game.Shown("answerButton"); ++row) {
        game.Until([&] { return game.Shown("nextMark") || game.Shown("answerButton"); }, "a row");
        for (const char* talker : {"leftTalker", "centerTalker", "rightTalker"}) {
            const Ref<Node> bubble = Targets::Find(Format("{0}/talk", talker));
            if (!bubble || !Targets::IsShown(*bubble)) continue;
            ++speakers;
            const Rect face = Targets::ScreenRect(*Targets::Find(Format("{0}/portrait", talker)));
            const Rect at = Targets::ScreenRect(*bubble);
            const bool onTheLeft = at.Center().x < face.Center().x;
            // Across from the left and down from the top; the canvas counts up.
            const Vec2 share{((onTheLeft ? at.max.x : at.min.x) - face.min.x) / face.Size().x,
                             (face.max.y - at.min.y) / face.Size().y};
            EXPECT_TRUE(share.x > 0.22f && share.x < 0.78f && share.y > 0.25f && share.y < 0.6f)
                << talker << "'s bubble ends at " << share.x << ", " << share.y << " of the portrait, off its face";
        }
        game.Tap("touchBG");
        game.Wait(0.5f);
    }
    EXPECT_GT(speakers, 2);
}

TEST_F(CityObjectsJourney, TheFortsCatIsRemarkedOnAtFirstSightOnly) {
    StartBefore(27890);
    User().Quest->Completed.Add(27890);
    Visit("fortressCat");
    game.Until("nextMark");
    EXPECT_TRUE(FullDialogueView::CheckCurrentDialogue(2789002, 1));
    game.Tap("skip");
    game.UntilGone("ViewFullDialogue");
    Visit("suitcase");
    Visit("fortressCat");
    EXPECT_FALSE(DialogueController::IsProgress());
}

TEST_F(CityObjectsJourney, WrensSuitcaseRocksWhenTapped) {
    game.Start();
    game.Settle();
    ASSERT_TRUE(game.Shown("suitcase"));
    const Ref<Animator> suitcase = Targets::Find("suitcase")->GetComponent<Animator>();
    ASSERT_TRUE(suitcase);
    game.Tap("suitcase");
    game.Wait(0.1f);
    EXPECT_EQ(suitcase->Current(), "Rock");
}

TEST_F(CityObjectsJourney, TheQuayTelescopeLooksAcrossTheLakeToTheIsland) {
    StartBefore(7090);
    Visit("quayTelescope");
    const Ref<Node> telescope = City().GetNode()->FindDeep("quayTelescope");
    const Vec2 island = Vec2{39, 24.4f};
    const auto camera = [] { return City().cameraManager->Rig()->Position(); };
    ASSERT_GT((camera() - island).Magnitude(), 15);

    game.Tap("quayTelescope");
    game.Until([&] { return (camera() - island).Magnitude() < 1; }, "the island in view");
    EXPECT_EQ(telescope->GetComponent<Animator>()->Current(), "Look");

    // Nothing looks that way of itself: back at the quay, the camera stays put until the next look.
    City().cameraManager->Rig()->JumpTo(telescope->Position());
    game.Wait(2);
    EXPECT_LT((camera() - telescope->Position()).Magnitude(), 1);
}

TEST_F(CityObjectsJourney, TheCraneHaulsUpACrateForEveryFeePaidAndNoneOnCredit) {
    StartBefore(7110);
    User().Gold = 650;
    Visit("hauledCrate");
    const auto toolboxes = [] {
        const auto& stack = User().GetBoard(MergeBoardIdent::Main)->Stack;
        return std::count_if(stack.begin(), stack.end(),
                             [](const ItemLocalPtr& item) { return item->ItemType == ItemType::gongju_he_01; });
    };
    for (const int left : {350, 50}) {
        game.Tap("hauledCrate");
        game.Until("getReward");
        game.Wait(1);
        game.Tap("getReward");
        game.UntilGone("ViewTreasureReward");
        EXPECT_EQ(User().Gold.Value(), left);
        EXPECT_EQ(toolboxes(), left == 350 ? 1 : 2);
        EXPECT_TRUE(game.Shown("hauledCrate"));
        game.Wait(1);
    }

    EXPECT_TRUE(TryToPayFor("hauledCrate"));
    EXPECT_EQ(User().Gold.Value(), 50);
    EXPECT_EQ(toolboxes(), 2);
}

TEST_F(CityObjectsJourney, TheFountainsWishesShowOnlyToSomeoneLeaningClose) {
    StartBefore(1150);
    Visit("wishingCoins");
    game.Zoom(-30);
    game.Wait(2);
    EXPECT_FALSE(game.Shown("wishingCoins"));
    game.Zoom(30);
    game.Until("wishingCoins");
    game.Zoom(-30);
    game.UntilGone("wishingCoins");
}

TEST_F(CityObjectsJourney, ABiggerBoardBringsASecondWorkbenchForGood) {
    StartBefore(1060);
    Visit("CH_Hall");
    EXPECT_FALSE(game.Shown("secondWorkbench"));

    UIViewController::ShowView("ExpandBoard");
    game.Wait(1);
    game.Tap("ViewExpandBoard/buy");
    game.Wait(1);
    game.Tap("storeCancel");
    game.Wait(2);
    EXPECT_FALSE(game.Shown("secondWorkbench"));

    game.Tap("ViewExpandBoard/buy");
    game.Wait(1);
    game.Tap("storeApprove");
    game.Until("secondWorkbench");
    game.Restart();
    game.Wait(2);
    Visit("CH_Hall");
    EXPECT_TRUE(game.Shown("secondWorkbench"));
}

struct Moment {
    const char* name;
    int quest;
    /// The row that is hidden while it plays, and the one that comes afterwards.
    int hiddenRow, nextRow;
    const char* flag;
    int happened;
};

class StoryMoment : public CityObjectsJourney, public testing::WithParamInterface<Moment> {};

TEST_P(StoryMoment, TakesTheScreenFromItsDialogueAndHandsItBack) {
    const Moment& moment = GetParam();
    const int group = moment.quest * 100;
    StartBefore(moment.quest);
    QuestController::Instance->CompleteQuest_Force(moment.quest);
    ReadUntil(group, moment.hiddenRow);
    game.UntilGone("defaultView");
    game.Tap("touchBG");
    game.Tap("touchBG");
    EXPECT_FALSE(MapFlags().CheckValue(moment.flag, moment.happened));

    game.Until("defaultView");
    EXPECT_TRUE(FullDialogueView::CheckCurrentDialogue(group, moment.nextRow));
    EXPECT_TRUE(MapFlags().CheckValue(moment.flag, moment.happened));
}

INSTANTIATE_TEST_SUITE_P(Story, StoryMoment,
                         testing::Values(Moment{"TimeCapsule", 23520, 3, 4, "ReceivedTimeCapsule", 1},
                                         Moment{"Bluebird", 47940, 2, 2, "MazeBluebirdFly", 1},
                                         Moment{"Waterfall", 62600, 2, 2, "ReservoirWaterFall", 2}),
                         [](const auto& info) { return info.param.name; });

/// A task's sign whose spot the camera leaves at the window's edge, after the window has been resized to any shape:
/// the sign comes in, wholly on the screen, rather than being cut by the edge.
TEST_F(CityObjectsJourney, ATaskSignAtTheWindowsEdgeIsSeenWhole) {
    game.StartPastTutorial();
    const int quest = User().Quest->Opened.Items().front();
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{540, 960}, Size{1280, 1380}, Size{1280, 720}, Size{2560, 1421}}) {
        game.App().Resize(size.width, size.height);
        game.Wait(1);
        for (const float edge : {0.f, 1.f}) {
            SCOPED_TRACE(Format("{0}x{1}, spot at the {2} edge", size.width, size.height, edge > 0 ? "right" : "left"));
            const Ref<QuestArrow> marker = City().questMarkManager->FindQuestArrow(quest);
            ASSERT_TRUE(marker);
            const World& world = *CameraController::Main();
            const Vec2 spot = world.WorldToScreen(marker->GetNode()->Parent()->Position());
            const Vec2 wanted{edge * Canvas::Size().x, spot.y};
            CameraRig& rig = *City().cameraManager->Rig();
            rig.JumpTo(City().cameraManager->GetTarget()->Position() + world.ScreenToWorld(spot) -
                       world.ScreenToWorld(wanted));
            game.Wait(1);
            const float there = CameraController::Main()->WorldToScreen(marker->GetNode()->Parent()->Position()).x;
            // The camera keeps to the town's bounds: in a wide window the canvas is wide too, and a spot near the
            // town's side may stay off the window's edge; the sign must be whole all the same.
            if (size.width < size.height)
                ASSERT_NEAR(there, wanted.x, 40) << "the camera could not take the spot to the edge";
            const Rect at = Targets::ScreenRect(*marker->GetNode());
            // Within a hair of the edge: where the sign stands is worked out in the world.
            const Rect screen{{-0.5f, -0.5f}, Canvas::Size() + Vec2{0.5f, 0.5f}};
            EXPECT_TRUE(screen.Contains(at.min) && screen.Contains(at.max)) << Placement(quest);
        }
    }
}

struct ChapterStart {
    const char* chapter;
    int quest;
};

class ChapterOpening : public CityObjectsJourney, public testing::WithParamInterface<ChapterStart> {};

TEST_P(ChapterOpening, LeavesItsFirstMarkerOnTheScreenClearOfTheButtons) {
    const int quest = GetParam().quest;
    OpenAsTheStoryDoes(quest);
    EXPECT_TRUE(ClearOfTheButtons(quest)) << Placement(quest);
}

INSTANTIATE_TEST_SUITE_P(Story, ChapterOpening,
                         testing::Values(ChapterStart{"CoachHouse", 1000}, ChapterStart{"FountainSquare", 210050},
                                         ChapterStart{"Market", 7000}, ChapterStart{"Glasshouse", 8000},
                                         ChapterStart{"Orchard", 9000}, ChapterStart{"FlowerFair", 10000},
                                         ChapterStart{"Farm", 11000}, ChapterStart{"BotanicalGarden", 12000},
                                         ChapterStart{"Maze", 13000}, ChapterStart{"Chapel", 14000},
                                         ChapterStart{"MillFalls", 15000}, ChapterStart{"Fort", 16000},
                                         ChapterStart{"Manor", 17000}, ChapterStart{"LighthouseIsland", 22000}),
                         [](const auto& info) { return info.param.chapter; });

}  // namespace

}  // namespace orvale
