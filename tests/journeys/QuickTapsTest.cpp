#include "driver/Targets.h"
#include "engine/base/Design.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/Paths.h"
#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/core/MessageBus.h"
#include "engine/net/System.h"
#include "engine/qt/Application.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Input.h"
#include "game/ads/AdsController.h"
#include "game/board/BoardToast.h"
#include "game/board/ItemSelectController.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/city/pingmu_guodu.h"
#include "game/city_objects/DialogueController.h"
#include "game/city_objects/DialogueDataLocal.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ItemType.h"
#include "game/inventory/views/InventoryPopup.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestData.h"
#include "game/quests/QuestDesign.h"
#include "game/quests/QuestLocal.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIMessages.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "support/BoardJourney.h"
#include "support/Clouds.h"
#include "support/Testing.h"

namespace orvale {
namespace {

/// Taps the pixel this many times, as quickly as a thumb does.
void TapRepeatedly(Driver& game, Vec2 pixel, int times, float between = 0.12f) {
    for (int tap = 0; tap < times; ++tap) {
        game.Press(pixel);
        game.Wait(between);
    }
}

/// A player who taps again and again before the screen has answered: each tap acts on what was under the finger
/// when it came down, and a quick tap that finds something new there, or a popup on its way out, does nothing.
struct QuickTaps : BoardJourney {
    std::vector<std::string> Toasts() { return BubbleupNoticeView::Instance->LiveTexts(); }
    /// A save at `task`, every quest before it done, its scene not yet seen, and what it asks on the board.
    void ReadyTheTask(int task, int scene) {
        save->Quest->Completed.Clear();
        for (const QuestDesign& quest : Design::All<QuestDesign>()) {
            if (quest.Id == task) break;
            save->Quest->Completed.Add(quest.Id);
        }
        save->DialogueData->CompletedOneTime.Remove(scene);
        int column = 0;
        for (const QuestItemData& need : QuestData::GetNeedItem(task)) {
            if (need.currency == Currencies::Coin) save->Gold = need.count;
            for (int i = 0; need.IsItem() && i < need.count; ++i) Put({column++, 0}, need.item);
        }
    }
    /// Starts on the save and begins the task's scene from the task list, as a player does, a second or so between
    /// the taps; gives where Tasks stands, under the dialogue's lines.
    Vec2 BeginTheScene(int task) {
        game.StartOn(*save);
        game.Wait(1);
        const Vec2 tasks = game.Locate("questButton");
        game.Tap("questButton");
        game.Until(Format("quest{0}/buttonView", task));
        game.Wait(1);
        game.Tap(Format("quest{0}/buttonView", task));
        game.Until("ViewQuestInfoItem/buttonComplete");
        game.Wait(1);
        game.Tap("ViewQuestInfoItem/buttonComplete");
        game.Until([] { return DialogueController::IsProgress(); }, "the task's scene", 30);
        game.Until("ViewFullDialogue");
        game.Wait(1);
        return tasks;
    }
};

TEST_F(QuickTaps, TheFreeRenameIsConfirmedOnceAndTheProfileUnderItGetsNoneOfTheTaps) {
    save->ProfileData->NickName = "Ada";
    save->ProfileData->nickNameChangeCount = 1;
    game.StartOn(*save);
    game.Tap("settingsButton");
    game.Wait(1);
    game.Tap("profileButton");
    game.Wait(1);
    game.Tap("nameField");
    game.Type("Bea");
    game.Wait(0.3f);
    game.Tap("edit");
    game.Wait(1);
    ASSERT_TRUE(game.Shown("freeGroup"));

    TapRepeatedly(game, game.Locate("btnClose"), 4);
    game.Wait(0.5f);
    EXPECT_EQ(User().ProfileData->NickName.Value(), "Bea");
    EXPECT_EQ(User().ProfileData->nickNameChangeCount.Value(), 2);
    EXPECT_TRUE(Toasts().empty()) << Toasts().front();
    // The profile leaves with the nickname popup, so that it never shows the old name.
    EXPECT_FALSE(game.Shown("ViewSetProfile"));
}

TEST_F(QuickTaps, TheGiftOfThePromotedGameIsCollectedOnceAndTheBannerUnderItStaysShut) {
    std::vector<std::string> opened;
    Lifetime scope;
    game.StartOn(*save);
    OnUrlOpened().Subscribe(scope, [&](const std::string& url) { opened.push_back(url); });
    // A browser takes the page.
    ReplaceUrlOpener([](const std::string&) { return true; });
    game.Tap("questButton");
    game.Until("harbo");
    game.Tap("harbo");
    game.Until("ViewGetReward/claim");
    game.Wait(1);
    ASSERT_EQ(opened.size(), 1u);
    const int diamonds = User().Jewel.Value();

    TapRepeatedly(game, game.Locate("ViewGetReward/claim"), 4);
    game.Wait(2);
    EXPECT_FALSE(game.Shown("ViewGetReward"));
    EXPECT_EQ(opened.size(), 1u) << "the banner under the button opened the page again";
    EXPECT_EQ(User().Jewel.Value(), diamonds) << "paid on the first visit, before the reward was shown";
}

TEST(QuickTapsOnALesson, TheBoardLessonsTickClosesItAndTheTownButtonUnderItIsNotPressed) {
    Driver game;
    game.Start();
    game.Until(
        [&] {
            if (game.Shown("mainBoardButton") && !DialogueController::IsProgress()) return true;
            if (game.Shown("answerButton")) game.Tap("answerButton");
            else if (game.Shown("ViewFullDialogue")) game.Tap("ViewFullDialogue");
            game.Pass(0.5f);
            return false;
        },
        "the story to be told");
    game.OpenBoard();
    game.Until("ViewGuideDialog/buttonOK");
    game.Wait(1);
    const Vec2 tick = game.Locate("ViewGuideDialog/buttonOK");

    TapRepeatedly(game, tick, 5);
    game.Wait(1);
    EXPECT_FALSE(game.Shown("ViewGuideDialog"));
    EXPECT_TRUE(MergeBoardController::Instance->Board()) << "the board was left mid-lesson";
    EXPECT_TRUE(game.Shown("exitButton"));
}

TEST_F(QuickTaps, ADoubleTapOnALanguageAsksAndDoesNotAnswerTheQuestionForThePlayer) {
    game.StartOn(*save);
    game.Tap("settingsButton");
    game.Wait(1);
    game.Tap("language");
    game.Until("Spanish");
    game.Wait(1);

    TapRepeatedly(game, game.Locate("Spanish"), 2, 0.2f);
    game.Wait(1);
    EXPECT_TRUE(game.Shown("ViewRequest/buttonOK")) << "the question was answered unseen";
    EXPECT_FALSE(game.Shown("StartScene"));
}

/// A tap after the popup has gone reaches the button that it uncovered, where the player saw it before.
TEST_F(QuickTaps, TheFirstTapAfterAPopupHasClosedIsTaken) {
    game.StartOn(*save);
    const Vec2 gear = game.Locate("settingsButton"), merge = game.Locate("mainBoardButton");
    const auto closeSettings = [&] {
        game.Tap("ViewSettings/close");
        game.UntilGone("ViewSettings");
    };
    game.Tap("settingsButton");
    game.Wait(1);
    closeSettings();
    game.Press(gear);
    game.Wait(1);
    EXPECT_TRUE(game.Shown("ViewSettings"));

    closeSettings();
    game.Press(merge);
    game.Wait(2);
    EXPECT_TRUE(MergeBoardController::Instance->Board());
}

/// The player gives an order and at once taps where the next order's Give stood: nobody has stepped into the place of
/// the one served, so the next order stands where she saw it and her tap gives it, and no other order's skip.
TEST_F(QuickTaps, ATapWhereTheNextOrdersGiveStoodGivesThatOrder) {
    game.StartOn(*save);
    game.Wait(1);
    *save->QuestOrder = *User().QuestOrder;
    const std::vector<int> orders(save->QuestOrder->Opened.begin(), save->QuestOrder->Opened.end());
    ASSERT_GE(orders.size(), 3u);
    int column = 0;
    for (const int order : {orders[0], orders[1]})
        for (const QuestItemData& need : QuestOrderData::GetNeedItem(order))
            for (int i = 0; need.IsItem() && i < need.count; ++i) Put({column++, 0}, need.item);
    Play();
    const auto give = [&](int order) { return Format("order{0}/btnComplete", order); };
    game.Until(give(orders[0]));
    game.Until(give(orders[1]));
    game.Wait(2);
    const Vec2 next = Canvas::ToWindow(Targets::ScreenRect(*Targets::Find(give(orders[1]))).Center());
    const size_t completed = User().QuestOrder->Completed.Count();
    const std::vector<std::string> before = Toasts();
    game.Press(Canvas::ToWindow(Targets::ScreenRect(*Targets::Find(give(orders[0]))).Center()));
    game.Wait(0.15f);
    game.Press(next);
    game.Wait(0.3f);
    EXPECT_EQ(User().QuestOrder->Completed.Count(), completed + 2) << "both Gives";
    EXPECT_FALSE(User().QuestOrder->Opened.Contains(orders[1])) << "the quick tap missed the next order's Give";
    EXPECT_EQ(Toasts(), before) << "the quick tap reached another order";
}

/// However the popup was closed, by its close button or by Escape, the town's buttons take a tap from the moment it
/// goes, while they fade back in.
TEST_F(QuickTaps, ATownButtonFadingBackInTakesATapHoweverThePopupClosed) {
    game.StartOn(*save);
    const Vec2 merge = game.Locate("mainBoardButton");
    for (const bool byEscape : {true, false}) {
        SCOPED_TRACE(byEscape ? "closed by Escape" : "closed by its close button");
        game.Tap("settingsButton");
        game.Until("ViewSettings");
        game.Wait(1);
        if (byEscape) game.Back();
        else game.Press(Canvas::ToWindow(Targets::ScreenRect(*Targets::Find("ViewSettings/close")).Center()));
        // Before the buttons have begun to fade in: the player knows where Merge stands.
        game.Wait(0.1f);
        game.Press(merge);
        game.Wait(2);
        EXPECT_TRUE(MergeBoardController::Instance->Board()) << "the tap on Merge was lost";
        if (MergeBoardController::Instance->Board()) {
            game.Back();
            game.Until("mainBoardButton");
            game.Wait(2);
        }
    }
    // The top bar's gear, too.
    const Vec2 gear = game.Locate("settingsButton");
    game.Tap("settingsButton");
    game.Until("ViewSettings");
    game.Wait(1);
    game.Back();
    game.Wait(0.1f);
    game.Press(gear);
    game.Wait(1);
    EXPECT_TRUE(game.Shown("ViewSettings")) << "the tap on the gear was lost";
}

/// Closing what is opening is what the player wants: the close button takes a tap at once, and Escape too.
TEST_F(QuickTaps, APopupClosesWhileItOpens) {
    game.StartOn(*save);
    game.Tap("settingsButton");
    game.Wait(0.15f);
    ASSERT_TRUE(game.Get<UIViewController>().ContainsName("Settings"));
    game.Press(Canvas::ToWindow(Targets::ScreenRect(*Targets::Find("ViewSettings/close")).Center()));
    game.Wait(0.1f);
    EXPECT_TRUE(game.Get<UIViewController>().IsEmpty()) << "the close button ignored the tap while the popup opened";
    // The player taps a town button as soon as it is back.
    game.Until("questButton");
    game.Press(Canvas::ToWindow(Targets::ScreenRect(*Targets::Find("questButton")).Center()));
    game.Wait(0.3f);
    EXPECT_TRUE(UIViewController::CheckView(ViewDB::Quest)) << "the first tap on a town button after a popup closed";
    game.Until("ViewQuest");
    game.Back();
    game.UntilGone("ViewQuest");

    game.Tap("settingsButton");
    game.Wait(0.1f);
    game.Back();
    game.Wait(0.1f);
    EXPECT_TRUE(game.Get<UIViewController>().IsEmpty()) << "Escape did nothing while the popup opened";
}

/// The player finishes a task and taps on through the short scene that follows as fast as their thumb goes, where the
/// promoted game's banner of the task list will come: the list opens after the scene, once the thumb has stopped.
/// However fast the taps go on, in a steady beat or a few at a time with short breaths between, the list does not
/// come under them and none of them opens the page, whether or not a browser takes it; a tap on the banner once the
/// list stands there does.
TEST_F(QuickTaps, TapsThroughTheEndOfASceneAreNotTakenByTheListThatOpensUnderThem) {
    constexpr int Task = 200003, ItsScene = 200001;
    ReadyTheTask(Task, ItsScene);
    std::vector<std::string> opened;
    const auto playing = [] {
        return DialogueController::IsProgress() && !DialogueController::Instance->GetDatas().empty() &&
               DialogueController::Instance->GetDatas().front()->Group == ItsScene;
    };

    /// How the thumb goes: a tap every `between` seconds, `burst` of them and then a breath of `breath` seconds, as
    /// a player who taps a few times, looks, and taps again.
    struct Rhythm {
        float between;
        int burst;
        float breath;
        /// Whether anything on the computer opens the page; where nothing does, the banner stays under the thumb.
        bool browser = true;
    };
    for (const Rhythm rhythm :
         {Rhythm{0.1f, 1, 0.1f}, Rhythm{0.2f, 1, 0.2f}, Rhythm{0.3f, 1, 0.3f}, Rhythm{0.12f, 1, 0.12f, false},
          Rhythm{0.12f, 4, 0.45f}, Rhythm{0.12f, 2, 0.5f}, Rhythm{0.15f, 3, 0.55f, false}}) {
        SCOPED_TRACE(Format("a tap every {0} s, {1} at a time, {2} s between{3}", rhythm.between, rhythm.burst,
                            rhythm.breath, rhythm.browser ? "" : ", with no browser"));
        opened.clear();
        game.StartOn(*save);
        Lifetime scope;
        OnUrlOpened().Subscribe(scope, [&](const std::string& url) { opened.push_back(url); });
        ReplaceUrlOpener([browser = rhythm.browser](const std::string&) { return browser; });
        game.Tap("questButton");
        game.Until("harbo");
        game.Wait(1);
        const Vec2 banner = game.Locate("harbo");
        game.Tap(Format("quest{0}/buttonView", Task));
        game.Until("ViewQuestInfoItem/buttonComplete");
        game.Wait(1);
        game.Tap("ViewQuestInfoItem/buttonComplete");
        game.Until(playing, "the task's scene", 30);
        game.Until("ViewFullDialogue");
        game.Wait(1);

        // Through the scene's lines, and on for a second and a half after it has ended.
        int taps = 0;
        double ended = -1;
        for (; taps < 200 && (ended < 0 || Clock::RealTime() < ended + 1.5); ++taps) {
            if (!playing() && ended < 0) ended = Clock::RealTime();
            game.Press(banner);
            const float wait = (taps + 1) % rhythm.burst == 0 ? rhythm.breath : rhythm.between;
            game.Wait(wait - 2 * Application::FrameTime);
        }
        ASSERT_FALSE(playing()) << "the scene did not end in " << taps << " taps";
        EXPECT_FALSE(game.Shown("harbo")) << "the list opened under the thumb";
        EXPECT_TRUE(opened.empty()) << opened.size() << " taps after the scene opened the page";

        game.Until("harbo");
        game.Wait(1);
        game.Press(banner);
        game.Wait(1);
        EXPECT_EQ(opened.size(), 1u) << "a tap after a pause";
    }
}

/// A player reads a scene's lines one tap at a time, with the last where the town's buttons come back, and then taps
/// Tasks, or the guild, once the buttons stand there again: that tap is theirs, however soon it follows the last line.
/// Only a tap that goes on with the quick tapping of the lines, before the buttons are in sight, is held back.
TEST_F(QuickTaps, ATapOnATownButtonSoonAfterTheLastLineIsTaken) {
    constexpr int Task = 200003, ItsScene = 200001;
    ReadyTheTask(Task, ItsScene);
    const auto playing = [] { return DialogueController::IsProgress(); };
    struct Case {
        /// Seconds between the taps that read the lines, and from the last of them to the tap on the button.
        float reading, after;
        bool taken;
    };
    for (const Case each :
         {Case{1.2f, 0.5f, true}, Case{1.2f, 0.7f, true}, Case{0.4f, 0.55f, true}, Case{0.15f, 0.15f, false}}) {
        SCOPED_TRACE(Format("lines every {0} s, the button {1} s after the last", each.reading, each.after));
        const Vec2 tasks = BeginTheScene(Task);
        constexpr float Look = 0.1f;
        for (int taps = 0; taps < 200; ++taps) {
            game.Press(tasks);
            game.Wait(Look);
            if (!playing()) break;
            game.Wait(each.reading - Look - 2 * Application::FrameTime);
        }
        ASSERT_FALSE(playing()) << "the scene did not end";
        game.Wait(each.after - Look - 2 * Application::FrameTime);
        game.Press(tasks);
        game.Wait(1);
        EXPECT_EQ(game.Shown("ViewQuest"), each.taken)
            << (each.taken ? "the tap on Tasks did nothing" : "a tap of the lines' burst opened the tasks");
        game.CloseViews();
    }
}

/// A player reads a scene's lines by tapping its box, at a reader's pace or quickly, and as the last one goes, with the
/// camera on its way back to the town, jumps to Tasks and taps it once: the list opens, at every moment of the glide.
TEST_F(QuickTaps, ATapOnTasksWhileTheCameraGlidesBackAfterASceneOpensTheList) {
    constexpr int Task = 200003, ItsScene = 200001, Next = 200004;
    ReadyTheTask(Task, ItsScene);
    const int paid = save->Gold.Value();
    const auto playing = [] { return DialogueController::IsProgress(); };
    struct Case {
        /// Seconds between the taps on the lines, and from the last of them to the tap on Tasks.
        float reading, after;
        /// The coins of the next task are at hand, so that the town shows it ready as the scene ends.
        bool nextReady = false;
    };
    for (const Case each : {Case{0.6f, 0.1f}, Case{0.6f, 0.25f}, Case{0.6f, 0.4f}, Case{0.6f, 0.7f}, Case{0.6f, 1.1f},
                            Case{0.25f, 0.3f}, Case{0.25f, 0.8f}, Case{0.6f, 0.1f, true}, Case{0.6f, 0.4f, true},
                            Case{0.6f, 0.8f, true}, Case{0.6f, 1.5f, true}, Case{0.6f, 3, true}}) {
        SCOPED_TRACE(Format("lines every {0} s, Tasks {1} s after the last{2}", each.reading, each.after,
                            each.nextReady ? ", the next task ready" : ""));
        save->Gold = paid + (each.nextReady ? (*QuestData::GetNeedItem(Next).begin()).count : 0);
        const Vec2 tasks = BeginTheScene(Task);
        game.Until("ViewFullDialogue/defaultView");
        const Vec2 line = game.Locate("ViewFullDialogue/defaultView");
        ASSERT_GT(Distance(line, tasks), 3 * Input::FingerReach);
        constexpr float Look = 0.05f;
        for (int taps = 0; taps < 200 && playing(); ++taps) {
            game.Press(line);
            game.Wait(Look);
            if (playing()) game.Wait(each.reading - Look);
        }
        ASSERT_FALSE(playing()) << "the scene did not end";
        game.Wait(each.after - Look);
        game.Press(tasks);
        game.Wait(1);
        EXPECT_TRUE(game.Shown("ViewQuest")) << "the tap on Tasks did nothing";
        game.CloseViews();
    }
}

/// The player reads a scene to its end and presses Esc at once, or a moment later: the key does in the town what it
/// always does there, asking whether to quit, even while the scene's last line fades out.
TEST_F(QuickTaps, EscRightAfterTheLastLineOfASceneIsTheTownsKey) {
    constexpr int Task = 200003, ItsScene = 200001;
    ReadyTheTask(Task, ItsScene);
    const auto playing = [] { return DialogueController::IsProgress(); };
    for (const float after : {0.0f, 0.05f, 0.5f}) {
        SCOPED_TRACE(Format("Esc {0} s after the scene ended", after));
        const Vec2 tasks = BeginTheScene(Task);
        // A line a second or so, as a player reads.
        for (int taps = 0; taps < 200 && playing(); ++taps) {
            game.Press(tasks);
            for (float waited = 0; waited < 1.2f && playing(); waited += Application::FrameTime)
                game.Wait(Application::FrameTime);
        }
        ASSERT_FALSE(playing()) << "the scene did not end";
        game.Wait(after);
        game.Back();
        game.Wait(1);
        EXPECT_TRUE(game.Shown("ViewExitGame")) << "Esc did nothing";
        game.CloseViews();
    }
}

/// On a full board the toolbox and the chest give nothing, and say why once, however often they are tapped.
Json DeadEndSave() {
    return Json::Parse(Files::Read(Paths::Content("../tests/journeys/saves/full_board_third_quest.json")).value());
}

TEST_F(QuickTaps, AToastThatIsShowingIsShownAgainInPlaceAndSellingIsNotUndoneByADoubleTap) {
    game.Load(DeadEndSave());
    game.OpenBoard();
    ASSERT_EQ(MergeBoardController::Instance->Board()->SlotManager().GetEmptyCount(), 0);
    const Vec2 toolbox = game.Locate("2,5");
    game.Press(toolbox);
    game.Wait(0.5f);
    TapRepeatedly(game, toolbox, 6, 0.3f);
    // The full board's notice.
    const auto copies = [&] { return std::ranges::count(Toasts(), BoardToast::FullBoardText()); };
    EXPECT_EQ(copies(), 1);
    EXPECT_EQ(Toasts().size(), 1u);
    game.Wait(1.5f);
    EXPECT_EQ(copies(), 1) << "its time started over with each tap";
    game.Wait(5);
    EXPECT_TRUE(Toasts().empty());

    // "Sell" becomes "Undo" in its place.
    const int coins = User().Gold.Value();
    game.Tap("3,5");
    game.Wait(0.6f);
    TapRepeatedly(game, game.Locate("sellButton"), 2, 0.15f);
    game.Wait(0.6f);
    EXPECT_FALSE(MergeBoardController::Instance->Board()->ItemContentManager().Get({3, 5})) << "sold, then undone";
    EXPECT_GT(User().Gold.Value(), coins);
}

/// A double tap on Unlock asks once and spends nothing, however quickly the second tap follows: the question stays.
/// Its answer frees the item, and the Sell that takes Unlock's place under the finger sells only when tapped on its
/// own.
TEST_F(QuickTaps, ADoubleTapOnUnlockAsksOnceAndSellsNothing) {
    const std::vector<float> gaps = {0.08f, 0.15f, 0.25f, 0.35f};
    for (int x = 0; x < static_cast<int>(gaps.size()); ++x) Put({x, 0}, ItemType::huayuan_gongju_02).Lock = true;
    Play();
    for (int x = 0; x < static_cast<int>(gaps.size()); ++x) {
        const std::string cell = std::to_string(x) + ",0";
        game.Tap(cell);
        game.Wait(1.1f);
        const int coins = User().Gold.Value(), jewels = User().Jewel.Value();
        const Vec2 unlock = game.Locate("unlockButton");
        // A touchpad's double tap: each held a little, the second a few pixels off.
        game.Press(unlock, 0.05f);
        game.Wait(gaps[x] - 0.05f);
        game.Press(unlock + Vec2{3, -2}, 0.05f);
        game.Wait(0.3f);
        ASSERT_TRUE(game.Shown("ViewJewelCheck")) << "gap " << gaps[x];
        EXPECT_EQ(User().Jewel.Value(), jewels) << "gap " << gaps[x];
        EXPECT_TRUE(CellOf(User(), {x, 0})->Lock) << "gap " << gaps[x];
        game.Wait(0.3f);
        game.Tap("ViewJewelCheck/buttonSpend");
        game.Wait(1);
        ASSERT_TRUE(CellOf(User(), {x, 0}) && CellOf(User(), {x, 0})->IsUsable()) << "not sold, gap " << gaps[x];
        EXPECT_LT(User().Jewel.Value(), jewels);
        EXPECT_EQ(User().Gold.Value(), coins);
        ASSERT_TRUE(game.Shown("sellButton"));
        ASSERT_LT(Distance(game.Locate("sellButton"), unlock), Input::FingerReach) << "Sell stands where Unlock stood";

        game.Wait(0.6f);
        game.Press(game.Locate("sellButton"));
        game.Wait(1);
        EXPECT_EQ(At({x, 0}), ItemType::None) << "a tap of its own sells it";
        EXPECT_GT(User().Gold.Value(), coins);
    }
}

/// A double or triple tap on what closes a view, as Skip at the end of a scene or the shop's cross: the taps after the
/// first were meant for it too, and none of them reaches the flash sale's button, which stands where both stood.
/// Once the player has paused, that button takes a tap.
TEST_F(QuickTaps, TheTapsOfABurstThatClosedAViewDoNotReachWhatLayUnderIt) {
    constexpr int Task = 200007;
    struct Case {
        const char* what;
        /// The seconds between the taps of the burst, after the one that closes.
        std::vector<float> gaps;
    };
    const Case cases[] = {{"a double tap", {0.15f}},
                          {"a slow double tap", {0.45f}},
                          {"a slower one", {0.55f}},
                          {"a triple tap", {0.3f, 0.45f}}};
    std::vector<std::string> opened;
    const Lifetime watching;
    MessageBus::Receive<UIViewPush>().Subscribe(watching, [&opened](const UIViewPush& push) {
        if (push.View->ViewName() == ViewDB::Shop) opened.push_back(push.View->ViewName());
    });
    const auto burst = [this](Vec2 at, const std::vector<float>& gaps) {
        game.Press(at);
        for (const float gap : gaps) {
            game.Wait(gap);
            game.Press(at);
        }
        game.Wait(1);
    };
    const auto tapTheFlashSaleAfterAPause = [&] {
        game.Wait(1);
        game.Tap("flashSaleButton");
        game.Until("ViewShop");
        EXPECT_EQ(opened.size(), 1u) << "the flash sale's button took no tap after a pause";
        game.CloseViews();
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        auto before = Saves::Before(Task);
        game.StartOn(*before);
        const Vec2 flashSale = game.Locate("flashSaleButton");
        ASSERT_TRUE(QuestController::Instance->CompleteQuest_Force(Task));
        game.Until([] { return DialogueController::IsProgress(); }, "the task's scene", 30);
        game.Until("ViewFullDialogue/skip");
        game.Wait(1);
        const Vec2 skip = game.Locate("ViewFullDialogue/skip");
        ASSERT_LE(Distance(skip, flashSale), Input::FingerReach) << "Skip is not over the button";
        opened.clear();
        // Skip, and a second Skip at its end, until the scene is over.
        for (int bursts = 0; DialogueController::IsProgress() && bursts < 10; ++bursts) {
            if (game.Shown("ViewFullDialogue/skip")) burst(skip, each.gaps);
            else if (game.Shown("answerButton")) game.Tap("answerButton");
            else game.Tap("ViewFullDialogue");
        }
        ASSERT_FALSE(DialogueController::IsProgress()) << "the scene did not end";
        EXPECT_TRUE(opened.empty()) << "a tap on Skip opened the shop";
        tapTheFlashSaleAfterAPause();

        game.Tap("lobbyShopButton");
        game.Until("ViewShop/close");
        game.Wait(1.5f);
        const Vec2 cross = game.Locate("ViewShop/close");
        ASSERT_LE(Distance(cross, flashSale), Input::FingerReach) << "the cross is not over it";
        opened.clear();
        burst(cross, each.gaps);
        EXPECT_TRUE(game.Get<UIViewController>().IsEmpty()) << "the shop opened again under its cross";
        opened.clear();
        game.CloseViews();
        tapTheFlashSaleAfterAPause();
    }
}

/// The twin of the above: a view that opens by itself under a thumb that is tapping, as the storage does when an item
/// finds it full, takes none of the burst's later taps until the thumb pauses; its advert slot starts no advert.
TEST_F(QuickTaps, TheTapsOfABurstThatBeganBeforeAViewOpenedDoNotPressItsButtons) {
    struct Case {
        const char* what;
        /// The seconds between the taps of the burst, beside the press itself; the storage opens 0.05 s after the
        /// first.
        std::vector<float> gaps;
    };
    const Case cases[] = {{"quick taps", {0.15f, 0.15f, 0.15f}},
                          {"slower taps", {0.45f, 0.45f, 0.45f}},
                          {"taps short of a pause", {0.5f, 0.3f, 0.55f}}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        game.StartOn(*save);
        game.OpenBoard();
        const Vec2 slot = StorageAdSlot(game);
        const int slots = User().InventoryAmount.Value();
        bool advert = false;
        game.Press(slot);
        game.Wait(0.05f);
        UIViewController::ShowView<InventoryPopup>(ViewDB::Inventory)->ADScrollGuide();
        for (const float gap : each.gaps) {
            game.Wait(gap);
            game.Press(slot);
            advert |= AdsController::Instance().IsShowing();
        }
        game.Wait(1);
        EXPECT_TRUE(game.Get<UIViewController>().ContainsName(ViewDB::Inventory)) << "the storage closed";
        EXPECT_FALSE(advert || User().InventoryAmount.Value() != slots) << "a tap of the burst started the advert";
        // After a pause, the slot is the player's to tap.
        game.Press(slot);
        game.Until([&] { return AdsController::Instance().IsShowing() || User().InventoryAmount.Value() > slots; },
                   "the advert for the slot", 5);
        game.CloseViews();
    }
}

/// The clouds of a change of screen part over the screen come in: the player taps what shows between them, the button
/// they mean to press next, and it takes the tap: the season board's quests, or "Earn coins" on the popup of a task
/// that Find on the board's list brought to the town.
TEST_F(QuickTaps, ATapOnWhatShowsAsTheCloudsPartIsTaken) {
    const auto onTheBoard = [] { return !UIViewController::InTown(); };
    // Once the screen has come in under them.
    const auto pressAsItShows = [this](std::string_view target, const std::function<bool()>& cameIn) {
        game.Until(cameIn, "the new screen", 2);
        game.Until([&] { return ClearOfTheClouds(target); }, target, 2);
        ASSERT_TRUE(pingmu_guodu::IsCovering()) << "the clouds had gone";
        game.Press(Canvas::ToWindow(Targets::ScreenRect(*Targets::Find(target)).Center()));
    };
    for (const bool fromTheTasks : {false, true}) {
        SCOPED_TRACE(fromTheTasks ? "Earn coins, after a task's Find from the board" : "the season board's quests");
        game.StartOn(*Saves::After(fromTheTasks ? 8 : 60));
        if (fromTheTasks) {
            game.OpenBoard();
            game.Wait(1);
            game.Tap("boardQuestButton");
            game.Until(Format("quest{0}/buttonFind", User().Quest->Opened.Items().front()));
            game.Wait(1);
            game.Tap(Format("quest{0}/buttonFind", User().Quest->Opened.Items().front()));
            ASSERT_NO_FATAL_FAILURE(
                pressAsItShows("ViewQuestInfoItem/buttonNotComplete_Event", &UIViewController::InTown));
            game.Wait(3);
            EXPECT_TRUE(onTheBoard()) << "the tap on Earn coins was lost";
            EXPECT_TRUE(game.Get<UIViewController>().IsEmpty()) << "the task's popup stayed over the board";
        } else {
            game.Tap("seasonBoardButton");
            ASSERT_NO_FATAL_FAILURE(pressAsItShows("seasonQuestButton", onTheBoard));
            game.Wait(1);
            EXPECT_TRUE(UIViewController::CheckView(ViewDB::SeasonQuest)) << "the tap on the quests was lost";
        }
        game.CloseViews();
    }
}

/// Find on a task's row answers with the task's popup: in the town as the list goes, from a board as the town comes
/// in under the clouds. The town's buttons never come back before it, so that it never opens by itself under the
/// player's next tap, as one on Merge, which its backdrop would take to close it.
TEST_F(QuickTaps, FindOpensTheTasksPopupBeforeTheTownsButtonsComeBack) {
    constexpr float Frame = 1.f / 30, Patience = 3;
    for (const bool fromTheBoard : {false, true}) {
        SCOPED_TRACE(fromTheBoard ? "from the board" : "in the town");
        game.StartOn(*Saves::After(8));
        if (fromTheBoard) {
            game.OpenBoard();
            game.Wait(1);
            game.Tap("boardQuestButton");
        } else {
            game.Tap("questButton");
        }
        const std::string find = Format("quest{0}/buttonFind", User().Quest->Opened.Items().front());
        game.Until(find);
        game.Wait(1);
        game.Tap(find);
        const double tapped = Clock::RealTime();
        const auto opened = [this] { return game.Get<UIViewController>().ContainsName(ViewDB::QuestInfoItem); };
        double mergeCameBack = -1;
        for (float waited = 0; waited < Patience && !opened(); waited += Frame) {
            if (mergeCameBack < 0 && game.Shown("mainBoardButton")) mergeCameBack = Clock::RealTime() - tapped;
            game.Wait(Frame);
        }
        ASSERT_TRUE(opened()) << "Find opened nothing";
        EXPECT_LT(mergeCameBack, 0) << "Merge was back " << mergeCameBack << " s after the tap, before the popup came "
                                    << Clock::RealTime() - tapped << " s after it";
        game.Wait(1);
        EXPECT_TRUE(game.Shown("ViewQuestInfoItem")) << "it did not stay";
        EXPECT_FALSE(game.Shown("mainBoardButton"));
        game.CloseViews();
    }
}

/// The clouds over a board that comes in take the taps that fall on them: a player who taps at the board while it is
/// still covered selects nothing under the clouds, however far they have parted; between them, and once they have
/// gone, the board takes the tap.
TEST_F(QuickTaps, ATapOnTheCloudsOverABoardComingInSelectsNothingUnderThem) {
    FillFreeCells(ItemType::Brick_03);
    game.StartOn(*save);
    const auto selected = [this] { return game.Get<ItemSelectController>().Select().Value(); };
    // A cell whose middle lies under a bank's solid cloud, not its billowing edge, and the cloud's name.
    const auto underACloud = [](std::string* cloud, std::string* at) -> Ref<Node> {
        for (const Ref<Node>& bank : Clouds()) {
            const Rect body = Targets::ScreenRect(*bank), edge = Targets::ScreenRect(*bank->FindDeep("billows"));
            for (int y = 0; y < Define::BoardRow; ++y) {
                for (int x = 0; x < Define::BoardCol; ++x) {
                    const Ref<Node> cell = Targets::Find(Format("{0},{1}", x, y));
                    if (!cell) continue;
                    const Vec2 middle = Targets::ScreenRect(*cell).Center();
                    if (body.Contains(middle) && !edge.Contains(middle)) {
                        *cloud = bank->Name();
                        *at = Format("{0},{1}", x, y);
                        return cell;
                    }
                }
            }
        }
        return nullptr;
    };
    // From when the board has come in under the clouds to the moment they are all but gone.
    for (const float after : {1.05f, 1.1f, 1.15f, 1.2f}) {
        SCOPED_TRACE(Format("{0} s after Merge", after));
        game.Tap("mainBoardButton");
        game.Wait(after);
        ASSERT_TRUE(pingmu_guodu::IsCovering() && !UIViewController::InTown());
        std::string cloud, name;
        const Ref<Node> cell = underACloud(&cloud, &name);
        ASSERT_TRUE(cell) << "no cell lies under a cloud";
        const auto before = selected();
        game.Press(Canvas::ToWindow(Targets::ScreenRect(*cell).Center()));
        game.Wait(0.3f);
        EXPECT_EQ(selected(), before) << "a tap on " << cloud << " selected the item at " << name;
        game.Wait(2);
        ASSERT_FALSE(pingmu_guodu::IsCovering());
        game.Tap(name);
        game.Wait(0.3f);
        EXPECT_NE(selected(), before) << "the item at " << name << " took no tap once the clouds had gone";
        game.Tap("exitButton");
        game.Wait(3);
        ASSERT_TRUE(UIViewController::InTown());
    }
}

}  // namespace
}  // namespace orvale
