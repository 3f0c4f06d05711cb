#include "driver/Driver.h"
#include "driver/Targets.h"
#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "engine/base/Localization.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Rest.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "game/board/IItemContent.h"
#include "game/board/ItemFeatures.h"
#include "game/board/ItemSelectController.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/board/live/MergeItemContentController.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city/map/MapController.h"
#include "game/city_objects/DialogueController.h"
#include "game/city_objects/DialogueMessages.h"
#include "game/data/UserData.h"
#include "game/economy/LevelController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/Define.h"
#include "game/foundation/GlobalVars.h"
#include "game/inventory/ItemInventoryController.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestData.h"
#include "game/quests/QuestDesign.h"
#include "game/quests/QuestLocal.h"
#include "game/shop/ShopLocal.h"
#include "game/tutorial/GuideController.h"
#include "game/tutorial/GuideLocal.h"
#include "game/tutorial/views/GuideDialog.h"
#include "game/tutorial/views/GuideHandClick.h"
#include "game/tutorial/views/GuideHandMerge.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"
#include "support/BoardJourney.h"
#include "support/GuideHands.h"
#include "support/Testing.h"

#include <algorithm>
#include <limits>
#include <numbers>
#include <optional>
#include <set>
#include <utility>

namespace orvale {
namespace {

using enum TutorialStep;

struct Tutorial : testing::Test {
    bool Finished(TutorialStep step) { return game.Get<GuideController>().IsFinish(step); }

    int FinishedSteps() {
        return static_cast<int>(std::ranges::count_if(EnumValues<TutorialStep>(), [&](auto s) { return Finished(s); }));
    }

    void Obey() { ObeyGuide(game); }
    void ObeyUntil(TutorialStep step) { ObeyGuideUntil(game, step); }

    UserData& User() { return game.Get<UserData>(); }

    int CountOf(ItemType type) {
        return MergeBoardLocalExtensions::GetNormalItemCount(User().GetBoard(MergeBoardIdent::Main), type);
    }

    /// The cell of the first usable item of that type, as a target.
    std::string CellOf(ItemType type) {
        const Coord cell = game.Get<GuideController>().GetItem(type)->Coord().value();
        return Format("{0},{1}", cell.x, cell.y);
    }

    void TapTimes(const std::string& target, int times) {
        for (int tap = 0; tap < times; ++tap) {
            game.Tap(target);
            game.Pass(0.5f);
        }
    }

    void ExpectAimOn(std::string_view target) {
        game.Until(&GuideHandClick::IsShow, Format("the hand on {0}", target), 3);
        // First, since finding the target may pass the frames in which its popup appears. Where it is, without waiting
        // for it to take a tap, as a button that took the place of the one just tapped would have the bot wait.
        game.Until(target);
        const Vec2 place = Canvas::ToWindow(Targets::ScreenRect(*Targets::Find(target)).Center());
        EXPECT_LT(Distance(Canvas::ToWindow(GuideHandClick::Instance->Aim()), place), 5) << target;
    }

    /// It aims at the target, and within one slide or press its finger comes down on it.
    void ExpectHandOn(std::string_view target) {
        ExpectAimOn(target);
        constexpr float Cycle = 1.25f, Step = 0.05f;
        const Rect area = Targets::ScreenRect(*Targets::Find(target));
        float nearest = std::numeric_limits<float>::max();
        for (float passed = 0; passed < Cycle && GuideHandClick::IsShow(); passed += Step) {
            const Vec2 finger = Targets::ScreenRect(*Targets::Find("guideHand/hand")).Center();
            nearest = std::min(nearest, Distance(area.Clamp(finger), finger));
            game.Pass(Step);
        }
        EXPECT_EQ(nearest, 0) << "the finger stays off " << target;
    }

    void ExpectText(std::string_view term) {
        EXPECT_EQ(game.Text("ViewGuideDialog/message"), AppUtils::LocFormat(term));
    }

    void ReadStory() {
        game.Until("ViewFullDialogue");
        while (DialogueController::IsProgress()) {
            if (game.Shown("answerButton")) game.Tap("answerButton");
            else if (game.Shown("ViewFullDialogue")) game.Tap("ViewFullDialogue");
            game.Pass(0.5f);
        }
    }

    /// On the board at the first merge lesson, Hob's line of it up.
    void AtTheFirstMergeLesson() {
        game.Start();
        ReadStory();
        game.OpenBoard();
        game.Until(&GuideHandMerge::IsShow, "the merge hand", 1.1f);
        game.Wait(2);
        ExpectText("TUTORIAL_MergeGardenToolBox01");
    }

    void StartBefore(int quest) {
        const auto& story = Design::All<QuestDesign>();
        const auto row = std::ranges::find(story, quest, &QuestDesign::Id);
        game.StartPastTutorial(static_cast<int>(std::ranges::count(story.begin(), row, "Main", &QuestDesign::Type)));
    }

    /// On the board, as a player who has been through everything but this step.
    void PlayWithOnly(TutorialStep step) {
        *save->Tutorial->TutorialStep[step] = false;
        game.StartOn(*save);
        game.OpenBoard();
    }

    Driver game;
    std::shared_ptr<UserData> save = Saves::After();
};

TEST_F(Tutorial, HandsAloneLeadThroughTheFirstSitting) {
    game.Start();
    ObeyUntil(OpenChest);
    for (const TutorialStep step : {Merge_1_GardenGloves02, Merge_2_GardenTool02, Merge_3_GardenTool03, ProductItem3,
                                    Quest1030, QuestClear200002, LevelUp, StackItemBlueChest01}) {
        EXPECT_TRUE(Finished(step)) << ToText(step);
    }

    // The last hand teaches the first chest's speed-up, which costs nothing.
    const int diamonds = User().Jewel.Value();
    ExpectHandOn("speedChestButton");
    Obey();
    game.Pass(1);
    EXPECT_EQ(User().Jewel.Value(), diamonds);
    TapTimes(CellOf(ItemType::lansede_xiongbu_01), 3);
    for (const ItemType type : {ItemType::bolirongqi_01, ItemType::huayuan_gongjuxiang_01, ItemType::huapen_01}) {
        EXPECT_EQ(CountOf(type), 1) << ToText(type);
    }
}

TEST_F(Tutorial, HandsTakeUpTheThreadAfterARestartAtEveryStep) {
    game.Start();
    for (int action = 0, done = 0; !Finished(OpenChest); ++action) {
        ASSERT_LT(action, 300) << "The hands lead in a circle after " << done << " steps";
        Obey();
        if (std::exchange(done, FinishedSteps()) < FinishedSteps()) game.Restart();
    }
    EXPECT_EQ(User().Level.Value(), 2);
}

/// A player who reads Hob's line for a while before moving finds the board at rest, and the hand and its rings still
/// showing the merge: held at the start of their rounds, both would wait faded out until the next touch, so they hold
/// where they are seen.
TEST_F(Tutorial, MergeHandAndItsRingsStayInSightOnABoardAtRest) {
    constexpr float Glance = 0.1f, Round = 4;
    game.Start();
    ReadStory();
    game.OpenBoard();
    game.Until(&GuideHandMerge::IsShow, "the merge hand", 1.1f);
    game.Wait(Rest::AfterSeconds + Round);
    ASSERT_TRUE(Rest::Now());
    std::set<std::string> unseen = {"guideDrag/hand", "guideDrag/startMark/ring", "guideDrag/endMark/ring"};
    for (float waited = 0; waited < Round && !unseen.empty(); waited += Glance) {
        game.Wait(Glance);
        std::erase_if(unseen, [&](const std::string& part) { return game.Shown(part); });
    }
    EXPECT_TRUE(GuideHandMerge::IsShow());
    EXPECT_EQ(unseen, std::set<std::string>{}) << "through a whole round at rest";
}

/// Through a round of its motion the merge hand points at the drag from beside it: its fingertip goes from the edge of
/// what it drags to the same edge of what it drags onto, ending on it, and the glove stands straight across the way,
/// off both, with its finger pointing in at them; never along the way, where it lay on what it drags. At the laptop's
/// size and at two odd ones, each after a resize.
TEST_F(Tutorial, MergeHandPointsAtItsDragFromBesideItAtEverySize) {
    constexpr float Glance = 0.05f, Round = 3.2f, MostAskew = 25;
    const std::pair<int, int> sizes[] = {{1440, 900}, {1013, 777}, {611, 1087}};
    game.Start();
    int drags = 0;
    ObeyGuideUntil(game, TutorialStep::OpenChest, [&] {
        if (!GuideHandMerge::IsShow()) return;
        const auto [width, height] = sizes[drags++ % std::size(sizes)];
        game.App().Resize(width, height);
        game.Wait(1);
        if (!GuideHandMerge::IsShow()) return;
        const GuideHandMerge& drag = *GuideHandMerge::Instance;
        const Ref<Node> hand = drag.GetNode()->FindDeep("hand"), glove = drag.GetNode()->FindDeep("glove");
        const std::string where = Format("{0}x{1}, drag {2}", width, height, drags);
        bool departed = false, arrived = false;
        for (float waited = 0; waited < Round && GuideHandMerge::IsShow(); waited += Glance) {
            game.Wait(Glance);
            if (hand->Alpha() < 0.5f) continue;
            const Vec2 from = drag.From(), to = drag.To(), tip = hand->Position();
            const Vec2 way = to - from, back = Targets::ScreenRect(*glove).Center() - tip;
            const float cos = (way.x * back.x + way.y * back.y) /
                              std::max(1e-3f, std::sqrt(way.SqrMagnitude() * back.SqrMagnitude()));
            EXPECT_LT(std::abs(cos), std::sin(MostAskew * std::numbers::pi_v<float> / 180))
                << where << ": the glove lies along its way, on what it drags";
            // The finger points in at the way: a little past the fingertip, away from the glove, lies what it drags,
            // what it drags onto, or the way between them.
            const Vec2 in = tip - back.Normalized() * 8.f;
            const float along = std::clamp(
                ((in - from).x * way.x + (in - from).y * way.y) / std::max(1.f, way.SqrMagnitude()), 0.f, 1.f);
            const float across = Distance(in, from + way * along);
            // The way is as wide as what it drags sweeps along it: a cell's width straight across, its diagonal on
            // a slant, where a large board's cells put the fingertip, on their corner, further off the way's middle.
            const Vec2 size = drag.StartRect().Size(), normal = Vec2{way.y, -way.x} / std::max(1.f, way.Magnitude());
            const float halfWidth = 0.5f * (size.x * std::abs(normal.x) + size.y * std::abs(normal.y));
            EXPECT_TRUE(drag.StartRect().Contains(in) || drag.EndRect().Contains(in) || across < halfWidth)
                << where << ": the finger points beside its way";
            departed |= drag.StartRect().Contains(tip);
            arrived |= drag.EndRect().Contains(tip);
        }
        EXPECT_TRUE(departed) << where << ": the fingertip never touched what it drags";
        EXPECT_TRUE(arrived) << where << ": the fingertip never came onto what it drags onto";
    });
    EXPECT_GE(drags, 3) << "fewer drags than sizes";
}

TEST_F(Tutorial, MergeHandComesBackAtOnceWhileItsLineIsUpElseAfterAQuietSecond) {
    game.Start();
    ReadStory();
    ExpectHandOn("mainBoardButton");
    game.OpenBoard();
    game.Until(&GuideHandMerge::IsShow, "the merge hand", 1.1f);
    EXPECT_LT(Distance(Canvas::ToWindow(GuideHandMerge::Instance->To()), game.Locate("2,3")), 5);
    ExpectText("TUTORIAL_MergeGardenToolBox01");

    const auto expectReturn = [&] {
        game.Wait(0.8f);
        EXPECT_FALSE(GuideHandMerge::IsShow());
        game.Wait(0.4f);
        EXPECT_TRUE(GuideHandMerge::IsShow());
    };
    // While Hob's line asks for the merge, the hand is back as soon as the drag ends.
    game.Drag("3,3", "4,4");
    game.Wait(0.3f);
    EXPECT_TRUE(GuideHandMerge::IsShow()) << "the line asks for the merge";
    game.Tap("buttonOK");
    game.Tap("boardQuestButton");
    game.Wait(2);
    EXPECT_FALSE(GuideHandMerge::IsShow());
    EXPECT_FALSE(game.Shown("ViewGuideDialog"));
    game.Back();
    expectReturn();
}

/// Hob's line, covered by the tasks that the player opens (three taps on Tasks) and closed with Esc, comes back whole:
/// it is not typed again from its first letter.
TEST_F(Tutorial, HobsLineComesBackWholeFromUnderThePopupThatCoveredIt) {
    AtTheFirstMergeLesson();
    for (int tap = 0; tap < 3; ++tap) {
        game.Tap("boardQuestButton");
        game.Wait(0.3f);
    }
    game.Wait(1);
    EXPECT_FALSE(game.Shown("ViewGuideDialog"));
    game.Back();
    game.Until("ViewGuideDialog/message");
    game.Wait(0.1f);
    ExpectText("TUTORIAL_MergeGardenToolBox01");
}

/// Esc over the first merge lesson answers Hob's box alone, as its tick does; only the next Esc leaves the board.
TEST_F(Tutorial, EscOverHobsBoxOnTheBoardClosesTheBoxAlone) {
    AtTheFirstMergeLesson();
    const auto screen = [&] { return game.Get<ScreenController>().ScreenState().Value(); };
    game.Back();
    game.Wait(1);
    EXPECT_FALSE(game.Shown("ViewGuideDialog"));
    EXPECT_EQ(screen(), ScreenState::MissionGame) << "the board stays under the box";
    game.Back();
    game.Wait(2);
    EXPECT_EQ(screen(), ScreenState::Lobby);
}

TEST_F(Tutorial, MergeButtonKeepsItsHandAfterARestartUntilTheFirstMerge) {
    game.Start();
    ReadStory();
    ExpectHandOn("mainBoardButton");
    game.Restart();
    ExpectAimOn("mainBoardButton");
    game.Pass(4);
    EXPECT_TRUE(GuideHandClick::IsShow()) << "the hand stays until the board is opened";

    ObeyUntil(Merge_1_GardenToolBox01);
    game.Back();
    game.Restart();
    game.Pass(3);
    EXPECT_FALSE(GuideHandClick::IsShow() &&
                 Distance(Canvas::ToWindow(GuideHandClick::Instance->Aim()), game.Locate("mainBoardButton")) < 5)
        << "past the first merge only the idle nudge points at the board";
}

/// The window maximised as a lesson's line types itself out, and resized again once it is whole: the line goes on from
/// where it was, and a whole one stays whole; it never begins again.
TEST_F(Tutorial, AResizeNeverStartsALessonsLineAgain) {
    game.Start();
    ObeyUntil(ProductItem1);
    const std::string line = AppUtils::LocFormat("TUTORIAL_ItemRecharge");
    for (int action = 0; !(game.Shown("ViewGuideDialog/message") && game.Text("ViewGuideDialog/message") == line);
         ++action) {
        ASSERT_LT(action, 40) << "the line that asks for the toolbox again never came";
        ObeyGuide(game);
    }
    // How much of the line reads now: every letter once it is whole.
    const auto typed = [&]() -> int {
        const Ref<Node> message = Targets::Find("ViewGuideDialog/message");
        const Ref<Label> label = message ? message->GetComponentInChildren<Label>() : nullptr;
        if (!label) return 0;
        const int visible = label->VisibleCharacters();
        return visible < 0 ? label->CharacterCount() : visible;
    };
    game.Until([&] { return typed() > 0 && typed() < 20; }, "the line typing", 3);
    int shown = typed();
    for (const auto& [width, height] : {std::pair{1400, 1031}, std::pair{1100, 800}, std::pair{800, 720}}) {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        // A window manager that maximises the window takes its focus for a moment too.
        game.App().InjectFocus(false);
        game.App().Resize(width, height);
        game.App().Step();
        game.App().InjectFocus(true);
        for (int frame = 0; frame < 40; ++frame) {
            game.Pass(0.05f);
            ASSERT_GE(typed(), shown) << "the line began again";
            shown = typed();
        }
    }
    ExpectText("TUTORIAL_ItemRecharge");
}

/// After the gloves' drag the toolbox is not chosen, and a first tap on an item that is not chosen chooses it: a player
/// who taps once, as the line that asks for the toolbox said, got nothing. The line says what the tap does, in every
/// language: a tap on a chosen toolbox makes something, the first one chooses it.
TEST_F(Tutorial, TheToolboxLineSaysThatAFirstTapChooses) {
    game.Start();
    // The second order's line, which comes after the gloves' merges; the third's order has the hand alone.
    ObeyUntil(ProductItem1);
    for (int action = 0; !(game.Shown("ViewGuideDialog/message") && GuideDialog::Get().Shows("TUTORIAL_ItemRecharge") &&
                           GuideHandClick::IsShow());
         ++action) {
        ASSERT_LT(action, 200) << "the line that asks for the toolbox again never came";
        ObeyGuide(game);
    }
    // The player comes back to the board after a restart, where nothing is chosen, and the line with the hand.
    game.Restart();
    game.OpenBoard();
    game.Until([] { return GuideDialog::Get().Shows("TUTORIAL_ItemRecharge") && GuideHandClick::IsShow(); },
               "the line again after the restart", 10);
    const Ref<IItemContent> toolbox = game.Get<GuideController>().GetItem(ItemType::huayuan_gongjuxiang_04);
    ASSERT_TRUE(toolbox);
    game.Pass(0.5f);
    ASSERT_NE(game.Get<ItemSelectController>().Select().Value(), toolbox) << "the toolbox is chosen already";
    ASSERT_TRUE(GuideDialog::Get().Shows("TUTORIAL_ItemRecharge"));
    const int made = User().Tutorial->CreateFixedProductCnt.Value();
    game.Tap(CellOf(ItemType::huayuan_gongjuxiang_04));
    game.Pass(0.5f);
    EXPECT_EQ(User().Tutorial->CreateFixedProductCnt.Value(), made) << "the first tap made something";
    EXPECT_EQ(game.Get<ItemSelectController>().Select().Value(), toolbox);
    game.Tap(CellOf(ItemType::huayuan_gongjuxiang_04));
    game.Pass(0.5f);
    EXPECT_EQ(User().Tutorial->CreateFixedProductCnt.Value(), made + 1) << "the second tap made nothing";
    struct Words {
        const char* language;
        const char* chooses;
    };
    for (const Words words :
         {Words{"English", "the first tap chooses it"}, Words{"Spanish", "el primer toque la elige"}}) {
        Localization::SetLanguage(words.language);
        for (const char* term : {"TUTORIAL_ProductItem1", "TUTORIAL_ItemRecharge"})
            EXPECT_NE(Localization::Get(term).find(words.chooses), std::string::npos)
                << words.language << ": " << term << " does not say that a first tap chooses the toolbox";
    }
    Localization::SetLanguage(Localization::DefaultLanguage);
}

/// The window resized while the hand beckons to Merge, wider and narrower: the hand comes back on the button where it
/// now stands, and its finger comes down on it.
TEST_F(Tutorial, MergeHandComesBackOnTheButtonAfterTheWindowIsResized) {
    game.Start();
    ReadStory();
    ExpectHandOn("mainBoardButton");
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1920, 1080}, std::pair{800, 1261}}) {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        game.App().Resize(width, height);
        game.Pass(4);
        ExpectHandOn("mainBoardButton");
    }
    // Dragged by its corner, as a window manager resizes it: a new size every frame or two, down to 540 wide.
    for (int width = 1400; width >= 540; width -= 23) {
        game.App().Resize(width, 900 + (width % 7) * 10);
        game.Pass(0.03f);
    }
    game.App().Resize(540, 960);
    game.Pass(4);
    ExpectHandOn("mainBoardButton");
}

/// The player signs in from Settings while the hand beckons to Merge: the game goes through the title and back to the
/// town, and the hand is there again, on the button.
TEST_F(Tutorial, MergeHandComesBackOnTheButtonAfterASignIn) {
    game.Start();
    ReadStory();
    ExpectHandOn("mainBoardButton");
    UIViewController::ShowView(ViewDB::Settings);
    game.Wait(1);
    game.Tap("facebook");
    game.Wait(1);
    game.Type("Ada\n");
    game.Wait(1);
    game.Tap("ViewDialogPlatformLoginSuccess/buttonOK");
    game.Until([] { return Scenes::CurrentName() == SceneName::StartScene; }, "the title");
    game.Start();
    game.Pass(4);
    ExpectHandOn("mainBoardButton");
}

/// The game is killed the moment the first order is given, before the player has gone to the tasks: the next start
/// opens the board again, where the hand points at the tasks, and Hob says his line again, until they open.
TEST_F(Tutorial, FirstRewardsLessonComesBackAfterAKill) {
    game.Start();
    ObeyUntil(QuestClear1000);
    game.Until([&] { return game.Shown("ViewGuideDialog/contentBG"); }, "Hob's line on the reward", 5);
    ExpectText(GuideDialog::GoToLobbyTerm);
    game.Kill();
    game.ReachGame();
    ExpectHandOn("boardQuestButton");
    game.Until([&] { return game.Shown("ViewGuideDialog/contentBG"); }, "Hob's line on the reward, again", 5);
    ExpectText(GuideDialog::GoToLobbyTerm);
    Obey();
    game.Pass(1);
    EXPECT_TRUE(Finished(Quest1000));
    ObeyUntil(QuestClear200000);
}

TEST_F(Tutorial, ToolboxRestsUntilItsProductsAreDelivered) {
    game.Start();
    ObeyUntil(ProductItem1);
    const std::string toolbox = CellOf(ItemType::huayuan_gongjuxiang_04);
    TapTimes(toolbox, 2);
    game.Restart();
    game.OpenBoard();
    TapTimes(toolbox, 2);
    EXPECT_EQ(CountOf(ItemType::huayuan_shoutao_01), 1);
    EXPECT_EQ(User().Energy.Value(), 99);
    EXPECT_TRUE(std::ranges::count(BubbleupNoticeView::Instance->LiveTexts(),
                                   AppUtils::LocFormat("Board_DeliverFirst_Tips")) > 0)
        << "a held tap says why nothing came";

    ObeyUntil(Merge_1_GardenGloves02);
    ExpectHandOn("order1000/btnComplete");
    Obey();
    ExpectHandOn("boardQuestButton");
    ExpectText("TUTORIAL_GoToLobby");

    ObeyUntil(ProductItem2);
    TapTimes(toolbox, 1);
    EXPECT_EQ(CountOf(ItemType::huayuan_gongju_01), 3);
}

TEST_F(Tutorial, RestingToolboxNamesTheTaskWhenOneIsReady) {
    game.Start();
    ObeyUntil(ProductItem1);
    // The order is given, and the task that it paid for is ready: the hand is on Tasks.
    for (int action = 0; game.Get<QuestController>().CompleteCount().Value() == 0; ++action) {
        ASSERT_LT(action, 40) << "no task came ready";
        Obey();
    }
    game.Pass(2);
    ExpectAimOn("boardQuestButton");
    TapTimes(CellOf(ItemType::huayuan_gongjuxiang_04), 2);
    const auto& toasts = BubbleupNoticeView::Instance->LiveTexts();
    EXPECT_EQ(std::ranges::count(toasts, AppUtils::LocFormat("Board_TaskFirst_Tips")), 1);
    EXPECT_EQ(std::ranges::count(toasts, AppUtils::LocFormat("Board_DeliverFirst_Tips")), 0);
}

TEST_F(Tutorial, WordsForTheGardenBoxNeverNameTheRepairToolboxInAnyLanguage) {
    const auto lower = [](std::string text) {
        std::ranges::transform(text, text.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; });
        return text;
    };
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        const std::string other = lower(Localization::Get("CategoryName_gongju_hezi"));
        for (const char* term : {"TUTORIAL_MergeGardenToolBox03", "Board_DeliverFirst_Tips", "Board_TaskFirst_Tips"}) {
            EXPECT_EQ(lower(Localization::Get(term)).find(other), std::string::npos)
                << language << ": " << term << " names the other box, \"" << other << "\"";
        }
    }
    Localization::SetLanguage(Localization::DefaultLanguage);
}

/// A merge lesson's line that says what the merge makes is said over the item the player drags: it names that item as
/// the board's panel does, and what the merge makes as it will be called, in every language.
TEST_F(Tutorial, AMergeLineNamesTheItemDraggedAndWhatItMakes) {
    const auto lower = [](std::string text) {
        std::ranges::transform(text, text.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; });
        return text;
    };
    struct Case {
        const char* term;
        const char* dragged;
        const char* made;
    };
    constexpr Case cases[] = {
        {"TUTORIAL_MergeGardenToolBox03", "ItemName_huayuan_gongjuxiang_03", "ItemName_huayuan_gongjuxiang_04"},
    };
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        for (const Case& c : cases) {
            const std::string line = lower(Localization::Get(c.term));
            for (const char* name : {c.dragged, c.made})
                EXPECT_NE(line.find(lower(Localization::Get(name))), std::string::npos)
                    << language << ": \"" << Localization::Get(c.term) << "\" does not name \""
                    << Localization::Get(name) << '"';
        }
    }
    Localization::SetLanguage(Localization::DefaultLanguage);
}

TEST_F(Tutorial, PlayerWhoIgnoresTheHandsIsNeverHeldForGood) {
    using enum ItemType;
    const auto merge = [&](ItemType type) {
        const auto [from, to] = game.Get<GuideController>().GetMergeItems(type).value();
        game.Drag(Canvas::ToWindow(*from->ViewPosition()), Canvas::ToWindow(*to->ViewPosition()));
        game.Pass(0.6f);
    };
    const auto deliverAndLookAtTown = [&](int order) {
        game.Tap(Format("order{0}/btnComplete", order));
        game.Pass(0.5f);
        game.Tap("exitButton");
        game.Pass(2);
        game.OpenBoard();
    };
    game.Start();
    ReadStory();
    game.OpenBoard();
    for (const ItemType type : {huayuan_gongjuxiang_01, huayuan_gongjuxiang_02, huayuan_gongjuxiang_03}) merge(type);
    const std::string toolbox = CellOf(huayuan_gongjuxiang_04);
    TapTimes(toolbox, 3);
    merge(huayuan_shoutao_01);
    merge(huayuan_shoutao_02);
    deliverAndLookAtTown(1000);

    // No quest is done, so the later lessons never start, and the script runs on past their ends.
    TapTimes(toolbox, 9);
    for (const int order : {1020, 1030}) {
        while (CountOf(huayuan_gongju_03) == 0) {
            merge(game.Get<GuideController>().GetMergeItems(huayuan_gongju_02) ? huayuan_gongju_02 : huayuan_gongju_01);
        }
        deliverAndLookAtTown(order);
    }
    game.Tap("exitButton");
    ObeyUntil(OpenChest);

    const int made = User().Tutorial->CreateFixedProductCnt.Value();
    game.Pass(90);
    TapTimes(toolbox, 2);
    EXPECT_GT(User().Tutorial->CreateFixedProductCnt.Value(), made);
}

TEST_F(Tutorial, IdlePlayerIsNudgedOnlyInTheFirstChapter) {
    game.StartPastTutorial(9);
    game.Until(&GuideHandClick::IsShow, "the nudge", 6);
    ExpectAimOn("mainBoardButton");
    for (const auto& [seconds, shown] : {std::pair(1.8f, true), {0.4f, false}, {4.5f, false}, {0.6f, true}}) {
        game.Wait(seconds);
        EXPECT_EQ(GuideHandClick::IsShow(), shown);
    }

    game.StartPastTutorial(10);
    for (int second = 0; second < 8; ++second) {
        game.Pass(1);
        EXPECT_FALSE(GuideHandClick::IsShow());
    }
}

// The idle nudge points at what the player should do next: with a task ready to turn in, at Tasks; with a level
// waiting to be taken, at the level; only with neither, at the board.
TEST_F(Tutorial, IdleNudgePointsAtWhatComesNext) {
    struct Case {
        const char* what;
        std::function<void(Driver&)> make;
        const char* target;
    };
    const Case cases[] = {
        {"nothing ready", [](Driver&) {}, "mainBoardButton"},
        {"a task ready",
         [](Driver& game) {
             auto ready = Saves::After(9);
             int column = 0;
             const std::vector<int> opened(game.Get<UserData>().Quest->Opened.begin(),
                                           game.Get<UserData>().Quest->Opened.end());
             ASSERT_FALSE(opened.empty());
             for (const int quest : opened) {
                 for (const QuestItemData& need : QuestData::GetNeedItem(quest)) {
                     if (need.currency == Currencies::Coin) ready->Gold = ready->Gold.Value() + need.count;
                     for (int i = 0; need.IsItem() && i < need.count; ++i)
                         BoardJourney::CellOf(*ready, {column++, 0}) = MergeItemLocalFactory::CreateDefault(need.item);
                 }
             }
             game.StartOn(*ready);
             game.Wait(0.5f);
             ASSERT_GT(game.Get<QuestController>().CompleteCount().Value(), 0);
         },
         "questButton"},
        {"a level waiting",
         [](Driver& game) {
             auto& levels = game.Get<LevelController>();
             levels.AddExp(levels.NextExp().Value() - levels.Exp().Value());
         },
         "levelBar"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        game.StartPastTutorial(9);
        each.make(game);
        // A nudge that came while the start's greetings were awaited points at what came next then.
        game.Until([] { return !GuideHandClick::IsShow(); }, "the last nudge to end", 8);
        game.Until(&GuideHandClick::IsShow, "the nudge", 8);
        ExpectAimOn(each.target);
    }
}

TEST_F(Tutorial, FirstLevelIsPointedOutUntilItIsTaken) {
    save->Level = 1;
    PlayWithOnly(LevelUp);
    ExpectHandOn("levelBar");
    Obey();
    ExpectHandOn("buttonLevelUp");
    game.Back();
    game.Wait(1);
    EXPECT_FALSE(GuideHandClick::IsShow());
    ObeyUntil(LevelUp);
    EXPECT_EQ(User().Level.Value(), 2);
}

TEST_F(Tutorial, InventoryLessonStoresAnItem) {
    PlayWithOnly(UnlockShopInven);
    Obey();
    game.Pass(1);
    EXPECT_EQ(game.Get<ItemInventoryController>().Inventory().size(), 1u);
    // The line that says it is safe comes as soon as it is put by, and goes at its tick.
    ExpectText("TUTORIAL_Inventory2");
    game.Tap("buttonOK");
    game.UntilGone("ViewGuideDialog");
}

// The second line says the item is safe in the crate: a tick on the first, with nothing put by, does not bring it.
TEST_F(Tutorial, InventoryLessonSaysTheItemIsSafeOnlyOnceItIs) {
    PlayWithOnly(UnlockShopInven);
    game.Until([] { return GuideHandMerge::IsShow(); }, "the drag to the crate", 15);
    const Vec2 from = Canvas::ToWindow(GuideHandMerge::Instance->From());
    const Vec2 to = Canvas::ToWindow(GuideHandMerge::Instance->To());
    ExpectText("TUTORIAL_Inventory");
    for (int tap = 0; tap < 3 && game.Shown("ViewGuideDialog"); ++tap) {
        game.Tap("buttonOK");
        game.Pass(0.5f);
        if (game.Shown("ViewGuideDialog"))
            EXPECT_NE(game.Text("ViewGuideDialog/message"), AppUtils::LocFormat("TUTORIAL_Inventory2"));
    }
    EXPECT_FALSE(GuideHandMerge::IsShow());
    EXPECT_TRUE(game.Get<ItemInventoryController>().Inventory().empty());

    game.Drag(from, to);
    game.Pass(1);
    ASSERT_EQ(game.Get<ItemInventoryController>().Inventory().size(), 1u);
    ExpectText("TUTORIAL_Inventory2");
}

// The lesson may come as the player goes to drag another item, or she moves one on before she drags onto the crate:
// her drag takes the hand away, and while the line that asks for the drag onto the crate stands, the hand comes back
// as the drag ends, on an item that is still on the board, and leads to the crate.
TEST_F(Tutorial, InventoryLessonsHandComesBackAfterTheDragsOfThePlayersOwn) {
    struct Case {
        const char* what;
        bool handsItem;
    };
    for (const Case each : {Case{"another item moved", false}, Case{"the item that the hand drags moved", true}}) {
        SCOPED_TRACE(each.what);
        PlayWithOnly(UnlockShopInven);
        game.Until([] { return GuideHandMerge::IsShow(); }, "the drag to the crate", 15);
        MergeBoardContent& board = *MergeBoardController::Instance->Board();
        std::vector<Coord> empty;
        for (int y = board.GetRow() - 1; y >= 0; --y)
            for (int x = 0; x < Define::BoardCol; ++x)
                if (!board.IsDisabledCell({x, y}) && board.SlotManager().IsEmpty({x, y})) empty.push_back({x, y});
        ASSERT_GE(empty.size(), 2u) << "room on the board";
        std::optional<Coord> from;
        const Coord to = empty[0];
        if (each.handsItem) {
            const Vec2 handAt = GuideHandMerge::Instance->StartRect().Center();
            for (const Ref<IItemContent>& item : board.ItemContentManager().ItemContents())
                if (item->Coord() && item->View() && Distance(item->View()->WorldRect().Center(), handAt) < 1)
                    from = item->Coord();
        } else {
            // An item that the player has just made, beside the one that the hand drags.
            board.ItemContentManager().CreateFromCoord(ItemType::huayuan_shoutao_01, empty[1], empty[1]);
            game.Pass(0.5f);
            from = empty[1];
        }
        ASSERT_TRUE(from) << "the item to move";
        game.Drag(Format("{0},{1}", from->x, from->y), Format("{0},{1}", to.x, to.y));
        ASSERT_FALSE(board.SlotManager().IsEmpty(to)) << "the item did not move";
        game.Until([] { return GuideHandMerge::IsShow(); }, "the hand back after the drag", 1);
        ExpectText("TUTORIAL_Inventory");
        EXPECT_TRUE(game.Get<ItemInventoryController>().Inventory().empty());
        game.Drag(Canvas::ToWindow(GuideHandMerge::Instance->From()), Canvas::ToWindow(GuideHandMerge::Instance->To()));
        game.Pass(1);
        EXPECT_EQ(game.Get<ItemInventoryController>().Inventory().size(), 1u) << "the hand did not lead to the crate";
        ExpectText("TUTORIAL_Inventory2");
    }
}

// "Tap the crate when you want something back" goes once something has come back, from the strip beside the board as
// from the storage: it would tell the player to do what they have just done.
TEST_F(Tutorial, InventoryLessonsLastLineGoesOnceSomethingComesBackFromTheStrip) {
    PlayWithOnly(UnlockShopInven);
    game.Until([] { return GuideHandMerge::IsShow(); }, "the drag to the crate", 15);
    game.Drag(Canvas::ToWindow(GuideHandMerge::Instance->From()), Canvas::ToWindow(GuideHandMerge::Instance->To()));
    game.Pass(1);
    ExpectText("TUTORIAL_Inventory2");
    const Ref<Node> stored = Targets::Find("inventoryStrip")->FindDeep("stored");
    ASSERT_TRUE(stored && stored->ChildCount() == 1);
    game.Press(Canvas::ToWindow(Targets::ScreenRect(*stored->Child(0)).Center()));
    game.Pass(1);
    ASSERT_TRUE(game.Get<ItemInventoryController>().Inventory().empty()) << "nothing came back";
    EXPECT_FALSE(game.Shown("ViewGuideDialog"));
    EXPECT_TRUE(Finished(UnlockShopInven));
    game.Restart();
    game.Pass(3);
    EXPECT_FALSE(game.Shown("ViewGuideDialog")) << "the line came back after a restart";
}

/// The line that says where to get the stored item back has its moment as the item goes in: once the player plays on
/// with a merge, or leaves the board, it goes for good, and does not lie over the board for minutes, nor come back
/// after a restart.
TEST_F(Tutorial, InventoryLessonsLastLineGoesAsThePlayerPlaysOn) {
    for (const bool merge : {true, false}) {
        const std::string how = merge ? "a merge" : "the town";
        save = Saves::After();
        PlayWithOnly(UnlockShopInven);
        game.Until([] { return GuideHandMerge::IsShow(); }, "the drag to the crate", 15);
        game.Drag(Canvas::ToWindow(GuideHandMerge::Instance->From()), Canvas::ToWindow(GuideHandMerge::Instance->To()));
        game.Pass(1);
        ExpectText("TUTORIAL_Inventory2");
        game.Pass(20);
        ASSERT_TRUE(game.Shown("ViewGuideDialog")) << "the line went before the player did anything";
        if (merge) {
            MergeBoardContent& board = *MergeBoardController::Instance->Board();
            std::vector<Coord> free;
            for (int y = 0; y < board.GetRow() && free.size() < 2; ++y)
                for (int x = 0; x < Define::BoardCol && free.size() < 2; ++x)
                    if (!board.IsDisabledCell({x, y}) && !board.ItemContentManager().Get(Coord{x, y}))
                        free.push_back({x, y});
            ASSERT_EQ(free.size(), 2u);
            for (const Coord cell : free)
                board.ItemContentManager().CreateFromCoord(ItemType::huayuan_gongju_01, cell, cell);
            game.Pass(1);
            game.Drag(Format("{0},{1}", free[0].x, free[0].y), Format("{0},{1}", free[1].x, free[1].y));
        } else {
            game.Tap("exitButton");
        }
        game.Pass(2);
        EXPECT_FALSE(game.Shown("ViewGuideDialog")) << "the line stays after " << how;
        EXPECT_TRUE(Finished(UnlockShopInven)) << how;
        game.Restart();
        game.OpenBoard();
        game.Pass(3);
        EXPECT_FALSE(game.Shown("ViewGuideDialog")) << "the line came back after a restart, after " << how;
    }
}

TEST_F(Tutorial, CustomerWhoOpensTheBookIsPointedOutOnce) {
    save->QuestOrder->Completed.Remove(1130);
    PlayWithOnly(UnlockBook);
    // At what the customer asks for, which a tap looks up in the book.
    ExpectHandOn("order1130/items");

    game.Restart();
    game.OpenBoard();
    EXPECT_FALSE(GuideHandClick::IsShow());
}

TEST_F(Tutorial, HandInTheStoryPointsAtADecorationThatAnswers) {
    constexpr int DecorationQuest = 210050;
    StartBefore(DecorationQuest);
    ASSERT_TRUE(game.Get<QuestController>().CompleteQuest_Force(DecorationQuest));
    game.Until(&GuideHandClick::IsShow, "the hand on the decoration");
    game.Pass(3);
    game.Press(Canvas::ToWindow(GuideHandClick::Instance->Aim()), 2);
    game.Until("ViewChangeObject");
    EXPECT_FALSE(GuideHandClick::IsShow());
}

TEST_F(Tutorial, WeddingNoticeTakesTheCameraToTheCarriage) {
    constexpr int QuestBefore = 14070, CarriageQuest = 44940;
    const QuestDesign& carriage = Design::Get<QuestDesign>(CarriageQuest);
    const std::string area = carriage.CompleteAreaKey;
    const int object = carriage.AnchorIndex();
    StartBefore(QuestBefore);
    SceneGame& city = *SceneGame::Instance;
    const Task<bool> download = city.mapManager->Init_MapAreaAsync(area);
    game.Until([&] { return download.IsDone(); }, area);
    ASSERT_TRUE(game.Get<QuestController>().CompleteQuest_Force(QuestBefore));

    game.Until("btnSeek");
    city.cameraManager->MoveTo(Vec2{8, -8});
    game.Pass(2);
    game.Tap("btnSeek");
    game.Pass(3);
    EXPECT_FALSE(game.Shown("btnSeek"));
    EXPECT_LT(city.cameraManager->GetDistance(city.mapManager->GetPlaceable(area, object)->Position()), 1);
}

TEST_F(Tutorial, DeveloperCanClearIt) {
    game.Start();
    ReadStory();
    GuideController& guide = game.Get<GuideController>();
    guide.ForceClearAll();
    game.Pass(10);
    EXPECT_TRUE(guide.PossibleShopSale() && guide.PossibleUnlockItem() && guide.PossibleBook());
    EXPECT_TRUE(Finished(UnlockShopInven));
    EXPECT_FALSE(Finished(ShopPurchase));
}

TEST_F(Tutorial, ShopLessonGivesTheFirstGoodForNothing) {
    save->Shop->IsFirstBuyFlashSaleItem = false;
    PlayWithOnly(ShopPurchase);
    const auto balances = [&] { return std::pair(User().Gold.Value(), User().Jewel.Value()); };
    const auto before = balances();
    const auto& stack = User().GetBoard(MergeBoardIdent::Main)->Stack;

    // Leaving the shop empty-handed starts the lesson again.
    Obey();
    game.Pass(1);
    game.Back();
    for (const char* target : {"shopButton", "FlashSale_0/buy", "ViewShop/close", "stackButton"}) {
        game.Pass(1);
        ExpectHandOn(target);
        Obey();
    }
    game.Pass(1);
    EXPECT_TRUE(Finished(ShopPurchase));
    EXPECT_FALSE(GuideHandClick::IsShow());
    EXPECT_EQ(balances(), before);
    EXPECT_TRUE(stack.empty());
}

TEST_F(Tutorial, ShopLessonStopsPromisingAGiftThatAnotherPurchaseUsedUp) {
    save->Shop->IsFirstBuyFlashSaleItem = false;
    save->Gold = 10'000;
    PlayWithOnly(ShopPurchase);
    Obey();
    game.Pass(1);
    game.Tap("FlashSale_1/buy");
    game.Pass(1);
    EXPECT_TRUE(Finished(ShopPurchase));
    EXPECT_FALSE(game.Shown("ViewGuideDialog"));
}

/// The lesson has no end but the gift: it waits for the player on every return to the main board. Ignored, the hand
/// leaves at the first drag, and it never follows the player into the town, whose shop button is another.
TEST_F(Tutorial, ShopLessonLeavesAPlayerWhoIgnoresItAloneUntilTheBoardIsShownAgain) {
    save->Shop->IsFirstBuyFlashSaleItem = false;
    PlayWithOnly(ShopPurchase);
    ExpectAimOn("shopButton");
    while (game.Shown("ViewGuideDialog/buttonOK")) {
        game.Tap("ViewGuideDialog/buttonOK");
        game.Pass(0.5f);
    }
    // A loose tool in the middle of the board.
    const std::string item = "3,3";
    game.Tap(item);
    game.Pass(1);
    EXPECT_TRUE(GuideHandClick::IsShow()) << "a tap on the board is no answer";
    game.Drag(item, "3,2");
    game.Pass(3);
    EXPECT_FALSE(GuideHandClick::IsShow()) << "a drag sends the hand away";

    game.Tap("exitButton");
    game.Pass(3);
    for (const char* view : {"questButton", "lobbyShopButton"}) {
        game.Tap(view);
        game.Pass(1);
        game.CloseViews();
        game.Pass(1);
        EXPECT_FALSE(GuideHandClick::IsShow()) << "in the town, after " << view;
        EXPECT_FALSE(game.Shown("ViewGuideDialog")) << "in the town, after " << view;
    }
    EXPECT_FALSE(Finished(ShopPurchase));

    game.OpenBoard();
    ExpectAimOn("shopButton");
    ExpectText("TUTORIAL_UnlockShopSale");
}

/// The task list opens by itself after the post box's scene, to show where the story goes on: it waits, as whatever
/// opens by itself, until the player leaves the game alone. While they go on moving the town about it does not come,
/// however long the scene has been over; once they rest it does, and one click closes it.
TEST_F(Tutorial, TheListThatFollowsASceneWaitsUntilThePlayerLeavesTheGameAlone) {
    constexpr int PostBoxScene = 200001;
    game.StartOn(*save);
    game.Wait(1);
    game.CloseViews();
    MessageBus::Publish(DialogueFinish{PostBoxScene});
    const Vec2 middle{270, 480}, aside{300, 500};
    for (int drag = 0; drag < 10; ++drag) {
        if (drag % 2 == 0) game.Drag(middle, aside);
        else game.Drag(aside, middle);
        game.Wait(1);
        ASSERT_FALSE(game.Shown("ViewQuest")) << "it opened " << drag + 1 << " s into the player's play";
    }
    game.Until("ViewQuest/close");
    game.Wait(1);
    game.Tap("ViewQuest/close");
    game.UntilGone("ViewQuest");
}

/// A start cut short right after an item was put by takes the lesson up at the line it had reached, and only at that:
/// the hand to the crate does not come again; a tick on the line is an answer, as the crate is.
TEST_F(Tutorial, TheStoragesLineComesBackAfterARestartUntilItIsAnswered) {
    PlayWithOnly(UnlockShopInven);
    Obey();
    game.Pass(1);
    ASSERT_EQ(game.Get<ItemInventoryController>().Inventory().size(), 1u);
    ExpectText("TUTORIAL_Inventory2");
    for (int restart = 0; restart < 2; ++restart) {
        game.Restart();
        game.OpenBoard();
        game.Until("ViewGuideDialog");
        ExpectText("TUTORIAL_Inventory2");
        EXPECT_FALSE(GuideHandMerge::IsShow()) << "the drag was shown again";
    }
    game.Tap("buttonOK");
    game.UntilGone("ViewGuideDialog");
    EXPECT_TRUE(Finished(UnlockShopInven));
    game.Restart();
    game.OpenBoard();
    game.Pass(3);
    EXPECT_FALSE(game.Shown("ViewGuideDialog")) << "a line came back once answered";
}

/// The storage's second line asks for a tap on the crate: once the player has opened the storage, it has been done, and
/// the line does not come back when the storage closes, nor after a restart.
TEST_F(Tutorial, TheStoragesLineGoesOnceTheCrateIsTapped) {
    PlayWithOnly(UnlockShopInven);
    Obey();
    game.Pass(1);
    ASSERT_EQ(game.Get<ItemInventoryController>().Inventory().size(), 1u);
    ExpectText("TUTORIAL_Inventory2");
    game.Tap("inventoryButton");
    game.Until("ViewInventory");
    game.Pass(1);
    game.Back();
    game.Pass(2);
    EXPECT_FALSE(game.Shown("ViewGuideDialog")) << "the line came back after the crate was tapped";
    game.Restart();
    game.OpenBoard();
    game.Pass(3);
    EXPECT_FALSE(game.Shown("ViewGuideDialog")) << "a line came back after a restart";
}

}  // namespace
}  // namespace orvale
