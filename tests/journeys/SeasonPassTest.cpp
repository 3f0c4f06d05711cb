// The season pass, played by touch: its start, its quests and steps, and its golden ticket.
#include "driver/Driver.h"
#include "driver/Targets.h"
#include "engine/base/Calendar.h"
#include "engine/base/Format.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Input.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/city/pingmu_guodu.h"
#include "game/city_objects/DialogueDataLocal.h"
#include "game/data/DesignDate.h"
#include "game/data/UserData.h"
#include "game/economy/EnergyController.h"
#include "game/economy/LevelData.h"
#include "game/economy/ProductBuffController.h"
#include "game/foundation/AppUtils.h"
#include "game/lobby_event/LobbyEventDesign.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestData.h"
#include "game/quests/QuestDesign.h"
#include "game/quests/QuestLocal.h"
#include "game/season/SeasonPassLocal.h"
#include "game/season/season_pass/SeasonPassController.h"
#include "game/season/season_pass/SeasonPassStepData.h"
#include "game/season/season_pass/views/SeasonStepViews.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "support/BoardJourney.h"
#include "support/Testing.h"
#include "support/Windows.h"

namespace orvale {
namespace {

/// The season's quest, and the main quests before it.
constexpr int ConditionQuest = 1000;
constexpr int QuestsBeforeIt = 12;
constexpr int FirstSeasonDialogue = 20211220;

struct SeasonJourney : testing::Test {
    SeasonJourney() = default;
    explicit SeasonJourney(const GameOptions& options) : game(options) {}
    /// A player whose season started a moment ago, with the season's board as its template makes it.
    void InSeason() {
        save->Quest->Completed.Add(ConditionQuest);
        SeasonPassLocal& season = *save->SeasonPass;
        season.Name = Design::All<SeasonPassDesign>().back().Name;
        season.StartTime = DateTime::Now();
        season.EndTime = DateTime::Now().AddDays(28);
        save->DialogueData->AddCompletedOneTime(FirstSeasonDialogue);
        save->GetBoard(MergeBoardIdent::Season);
    }
    /// Into free cells of the season's board that a player can use.
    void PutOnSeasonBoard(std::initializer_list<ItemType> types) {
        auto left = std::vector<ItemType>(types);
        auto& cells = save->GetBoard(MergeBoardIdent::Season)->BoardItems;
        for (int y = 0; y < Define::BoardSeasonRow && !left.empty(); ++y) {
            for (int x = 0; x < Define::BoardCol && !left.empty(); ++x) {
                if (cells(x, y)) continue;
                cells(x, y) = MergeItemLocalFactory::CreateDefault(left.front());
                left.erase(left.begin());
            }
        }
        ASSERT_TRUE(left.empty()) << "the season's board is full";
    }
    int OnSeasonBoard(ItemType type) {
        return MergeBoardLocalExtensions::GetNormalItemCount(User().FindBoard(MergeBoardIdent::Season), type);
    }
    void Tap(std::string_view target) {
        game.Until(target);
        game.Tap(target);
        game.Wait(1);
    }
    UserData& User() { return game.Get<UserData>(); }
    SeasonPassLocal& Season() { return *User().SeasonPass; }

    Driver game;
    std::shared_ptr<UserData> save = Saves::After(QuestsBeforeIt);
};

TEST_F(SeasonJourney, ANewPlayerMeetsASeasonOnAnyDayOfTheNextTenYears) {
    for (const DateTime day : {DateTime(2027, 1, 4, 9), DateTime(2029, 7, 19, 18), DateTime(2031, 12, 31, 23, 30),
                               DateTime(2034, 4, 2, 7), DateTime(2036, 10, 27, 13)}) {
        SCOPED_TRACE(day.ToIso8601());
        Calendar::UseVirtual(day);
        const auto player = Saves::After(QuestsBeforeIt + 1);
        game.StartOn(*player);
        game.Wait(2);
        EXPECT_TRUE(game.Get<SeasonPassController>().IsEnableSeasonPass().Value());
        EXPECT_TRUE(game.Shown("seasonPassButton"));
    }
}

TEST_F(SeasonJourney, FinishingItsQuestStartsTheSeasonAndItsStoryPlaysOnce) {
    // What quest 1000 asks for, on the main board.
    int column = 0;
    for (const QuestItemData& need : QuestData::GetNeedItem(ConditionQuest)) {
        if (need.currency == Currencies::Coin) save->Gold = need.count;
        for (int i = 0; need.IsItem() && i < need.count; ++i)
            BoardJourney::CellOf(*save, {column++, 0}) = MergeItemLocalFactory::CreateDefault(need.item);
    }
    game.StartOn(*save);
    game.Settle();
    EXPECT_FALSE(game.Shown("seasonPassButton"));

    Tap("questButton");
    Tap("buttonView");
    game.Tap("buttonComplete");
    game.Wait(1);
    EXPECT_FALSE(Season().Name.empty());
    EXPECT_GT(Season().EndTime.Value() - DateTime::Now(), TimeSpan::FromDays(28) - TimeSpan::FromSeconds(2));

    game.Settle();
    EXPECT_TRUE(User().DialogueData->IsCompletedOneTime(FirstSeasonDialogue));
    EXPECT_TRUE(game.Shown("seasonPassButton"));
    // The city's way to the season's board counts down from the season's 28 days.
    const std::string countdown = game.Text("seasonBoardButton/timerText");
    EXPECT_TRUE(countdown.starts_with("27d") || countdown.starts_with("28d")) << countdown;
    game.Restart();
    game.Wait(3);
    EXPECT_FALSE(game.Shown("ViewFullDialogue"));
}

TEST_F(SeasonJourney, HandingInRaisesTheBarAndItemsUnlockTheStepThatPaysOnce) {
    InSeason();
    save->SeasonPass->Exp = 5;
    PutOnSeasonBoard({ItemType::huaquan_02, ItemType::huaquan_02, ItemType::huaquan_03});
    game.StartOn(*save);
    game.Settle();

    Tap("seasonQuestButton");
    Tap("handIn");
    EXPECT_EQ(OnSeasonBoard(ItemType::huaquan_02), 0);
    EXPECT_EQ(Season().Exp.Value(), 10);
    game.Back();
    game.Wait(1);

    Tap("seasonPassButton");
    // The next step's reward has no Claim yet, and a tap on it says what opens it.
    game.Tap("freeReward#1");
    game.Wait(0.3f);
    EXPECT_EQ(
        std::ranges::count(BubbleupNoticeView::Instance->LiveTexts(), AppUtils::LocFormat("UISeasonStep_ClosedReward")),
        1);
    Tap("unlockStep");
    EXPECT_EQ(Season().UnlockStep.Value(), 1);
    EXPECT_EQ(OnSeasonBoard(ItemType::huaquan_03), 0);

    const int coins = User().Gold.Value();
    const int energy = User().Energy.Value();
    Tap("claim");
    game.Back();
    Tap("claim");
    game.Back();
    EXPECT_TRUE(Season().GetRewardStep.Contains(0) && Season().GetRewardStep.Contains(1));
    EXPECT_EQ(Season().GetRewardStep.Count(), 2);
    game.Wait(2);
    EXPECT_EQ(User().Gold.Value(), coins + SeasonPassStepData::GetReward(0, false)->Count);
    EXPECT_EQ(User().Energy.Value(), energy + SeasonPassStepData::GetReward(1, false)->Count);
    EXPECT_FALSE(game.Shown("claim"));
}

struct ThePassAfterCollect : SeasonJourney, testing::WithParamInterface<Window> {
    ThePassAfterCollect() : SeasonJourney(AsThePlayerLeftIt(GetParam())) {}
};

/// The player collects a step's reward and goes straight on to the pass's Close below it: a click there is meant for
/// it, however soon it follows Collect, while the second click of a double click on Collect leaves the pass open.
TEST_P(ThePassAfterCollect, ClosesOnAClickOnCloseButNotOnADoubleClickOnCollect) {
    struct Case {
        const char* what;
        float after;
        bool onClose;
    };
    const Case cases[] = {{"Close 0.1 s after Collect", 0.1f, true},   {"Close 0.15 s after Collect", 0.15f, true},
                          {"Close 0.25 s after Collect", 0.25f, true}, {"Close 0.5 s after Collect", 0.5f, true},
                          {"a double click on Collect", 0.15f, false}, {"a slow double click on Collect", 0.3f, false}};
    InSeason();
    save->SeasonPass->Exp = 10;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        game.StartOn(*save);
        game.Settle();
        Tap("seasonPassButton");
        const Rect closeRect = Targets::ScreenRect(*Targets::Find("closeSeason"));
        game.Tap("claim");
        game.Until("ViewGetReward/claim");
        game.Wait(1);
        // Collect low on its button, then Close high on its own: a short move down (the canvas's y is up).
        const Rect collectRect = Targets::ScreenRect(*Targets::Find("ViewGetReward/claim"));
        const float x = collectRect.Clamp(closeRect.Center()).x;
        const Vec2 collect{x, collectRect.min.y + 12}, close{x, closeRect.max.y - 12};
        ASSERT_GT(Distance(close, collect), Input::DoubleTapReach);
        game.Press(Canvas::ToWindow(collect));
        game.Wait(each.after);
        game.Press(Canvas::ToWindow(each.onClose ? close : collect));
        game.Wait(1.5f);
        EXPECT_FALSE(game.Shown("ViewGetReward"));
        EXPECT_EQ(game.Shown("ViewSeasonStep"), !each.onClose)
            << (each.onClose ? "the click on Close did nothing" : "the double click closed the pass too");
    }
}

ORVALE_IN_WINDOWS(ThePassAfterCollect, Window{1280, 1024, "English"}, Window{900, 720, "English"},
                  Window{540, 960, "English"});

TEST_F(SeasonJourney, EachQuestRowSaysWhatItAsksForAndHowMuchEachRewardIs) {
    InSeason();
    game.StartOn(*save);
    game.Settle();
    Tap("seasonQuestButton");

    const auto tasks = Targets::FindAll("ViewSeasonQuest/textTask");
    ASSERT_GE(tasks.size(), 3u);
    for (const auto& task : tasks) EXPECT_TRUE(Targets::TextOf(*task).starts_with("Bring: ")) << Targets::TextOf(*task);
    // The opening quests ask for two Holly Sprigs first, and one of them pays a Spark.
    EXPECT_TRUE(
        std::ranges::any_of(tasks, [](const auto& task) { return Targets::TextOf(*task) == "Bring: Holly Sprig ×2"; }));
    const auto items = Targets::FindAll("ViewSeasonQuest/itemSlot/value");
    ASSERT_FALSE(items.empty()) << "an opening quest pays an item";
    for (const auto& value : items) EXPECT_EQ(Targets::TextOf(*value), "1");
}

TEST_F(SeasonJourney, TheTopStepIsClaimedInTheListLikeAnyOther) {
    InSeason();
    const int top = SeasonPassStepData::GetMaxStep();
    save->SeasonPass->Exp = SeasonPassStepData::GetData(top)->NeedXP;
    save->SeasonPass->UnlockStep = top;
    for (int step = 0; step < top; ++step) save->SeasonPass->GetRewardStep.Add(step);
    game.StartOn(*save);
    game.Settle();

    Tap("seasonPassButton");
    Tap("claim");
    EXPECT_TRUE(Season().GetRewardStep.Contains(top));
}

TEST_F(SeasonJourney, ALockedGoldenRewardOffersTheTicketWhichOpensThem) {
    InSeason();
    save->SeasonPass->Exp = 10;
    save->SeasonPass->UnlockStep = 1;
    save->SeasonPass->GetRewardStep.Assign({0, 1});
    game.StartOn(*save);
    game.Settle();

    Tap("seasonPassButton");
    Tap("vipReward");
    ASSERT_TRUE(game.Shown("ViewSeasonPassPurchase"));
    User().Energy = 10;
    Tap("ViewSeasonPassPurchase/buyTicket");
    Tap("storeCancel");
    EXPECT_FALSE(Season().IsVip.Value());
    EXPECT_EQ(User().Energy.Value(), 10);
    EXPECT_FLOAT_EQ(game.Get<ProductBuffController>().Buff().Value(), 0);

    Tap("ViewSeasonPassPurchase/buyTicket");
    Tap("storeApprove");
    game.Wait(2);
    EXPECT_TRUE(Season().IsVip.Value());
    EXPECT_GE(User().Energy.Value(), game.Get<EnergyController>().MaxEnergy());
    EXPECT_FLOAT_EQ(game.Get<ProductBuffController>().Buff().Value(), 0.2f);
    EXPECT_EQ(Season().GetRewardStepVip.Items(), std::vector{0});

    // The step popup comes back with the golden rewards open.
    game.Settle();
    Tap("seasonPassButton");
    Tap("claim");
    EXPECT_TRUE(Season().GetRewardStepVip.Contains(1));
}

TEST_F(SeasonJourney, AfterItsEventTheGuidePaysWhatIsOwedBeforeThePopupCloses) {
    InSeason();
    save->SeasonPass->Exp = 30;
    save->SeasonPass->UnlockStep = 2;
    save->SeasonPass->GetRewardStep.Add(0);
    // The season's event has stopped counting points.
    Calendar::UseVirtual(DesignDate::End(Design::Get<LobbyEventDesign>("Christmas_0").PointEndDate).AddDays(2));
    save->SeasonPass->StartTime = DateTime::Now().AddDays(-30);
    save->SeasonPass->EndTime = DateTime::Now().AddDays(-2);
    game.StartOn(*save);
    game.Settle();

    const int coins = User().Gold.Value();
    SeasonStepPopup::Get()->ShowWithGuide(SeasonStepGuideViewType::AfterEvent);
    game.Wait(2);
    // Settled as soon as the guide opened; the button only plays the flights.
    EXPECT_EQ(Season().GetRewardStep.Count(), 3);
    EXPECT_GT(User().Gold.Value(), coins);
    game.Back();
    game.Wait(1);
    EXPECT_TRUE(game.Shown("ViewSeasonStep"));

    Tap("receiveAll");
    game.Wait(2);
    // Without the ticket and with steps unlocked, the guide offers it in its after-event look.
    EXPECT_TRUE(game.Shown("ViewSeasonPassPurchase"));
    EXPECT_TRUE(game.Shown("afterEventPanel"));
    game.Back();
    game.Wait(1);
    game.Back();
    game.Wait(1);
    EXPECT_FALSE(game.Shown("ViewSeasonStep"));
}

// The booster pack offers itself in the town once its chapter is done. The season's steps open over it, or the
// player taps Season in its first moment, which lets the tap through; from the steps they go to the season's board.
// The pack does not come back from under the steps as the board comes in, nor while they play there: it waits for the
// town and a moment of rest there.
TEST_F(SeasonJourney, TheBoosterPackUnderTheSeasonsStepsDoesNotOpenOnItsBoard) {
    constexpr int BoosterQuest = 200011;
    const auto stacked = [] { return UIViewController::Instance->ContainsName(ViewDB::BoosterPack); };
    const auto shown = [] { return UIViewController::CheckView(ViewDB::BoosterPack); };
    // Seconds from the pack's opening to the steps: opened over it once it stands there, or by a tap in its first
    // moment.
    for (const float after : {2.f, 0.f, 0.1f, 0.3f}) {
        SCOPED_TRACE(after);
        InSeason();
        save->Level = 6;
        save->Exp = LevelData::GetData(6)->Exp;
        save->Quest->Completed.Remove(BoosterQuest);
        game.StartOn(*save);
        game.Settle();
        const Vec2 season = game.Locate("seasonPassButton");
        ASSERT_TRUE(game.Get<QuestController>().CompleteQuest_Force(BoosterQuest));
        for (int step = 0; step < 2000 && !stacked(); ++step) {
            if (game.Shown("answerButton")) game.Tap("answerButton");
            else if (game.Shown("ViewFullDialogue")) game.Tap("ViewFullDialogue");
            else if (game.Shown("ViewCompleteArea/btnHide")) game.Tap("ViewCompleteArea/btnHide");
            game.Pass(0.05f);
        }
        ASSERT_TRUE(stacked()) << "the pack never offered itself";
        game.Pass(after);
        if (after >= 1) UIViewController::ShowView(ViewDB::SeasonStep);
        else game.Press(season);
        game.Until("playSeason");
        game.Wait(1);
        game.Tap("playSeason");
        for (int frame = 0; frame < 30 * 20; ++frame) {
            ASSERT_FALSE(shown() && !UIViewController::InTown()) << "it opened as the board came in";
            game.Pass(1.f / 30);
        }
        game.Tap("exitButton");
        game.Until([] { return UIViewController::InTown() && !pingmu_guodu::IsCovering(); }, "the town");
        game.Until(shown, "the pack at rest in the town", static_cast<float>(UIViewController::UnplayedSeconds) + 5);
    }
}

/// The season's bar above its board is a card over the board's column in every window: in a wide one, where the
/// other boards' customers run on to the window's edge, it ran on with them, from the board's left edge to the
/// window's right one.
struct SeasonBoardBar : testing::TestWithParam<Window> {};

TEST_P(SeasonBoardBar, StandsOverTheBoardsColumn) {
    // A board drawn smaller to fit a short window leaves the column a little wider than itself.
    constexpr float Slack = 100;
    Driver game(AsThePlayerLeftIt(GetParam()));
    auto save = Saves::After(QuestsBeforeIt);
    save->Quest->Completed.Add(ConditionQuest);
    save->SeasonPass->Name = Design::All<SeasonPassDesign>().back().Name;
    save->SeasonPass->StartTime = DateTime::Now();
    save->SeasonPass->EndTime = DateTime::Now().AddDays(28);
    save->DialogueData->AddCompletedOneTime(FirstSeasonDialogue);
    game.StartOn(*save);
    game.Until("seasonBoardButton");
    game.Tap("seasonBoardButton");
    game.Until("seasonBoardBar/seasonStepsButton");
    game.Wait(2);
    const Rect frame = Targets::ScreenRect(*Targets::Find("frame"));
    const Rect pass = Targets::ScreenRect(*Targets::Find("seasonBoardBar/seasonStepsButton"));
    const Rect quests = Targets::ScreenRect(*Targets::Find("seasonBoardBar/seasonQuestButton"));
    EXPECT_GE(pass.min.x, frame.min.x - Slack);
    EXPECT_LE(pass.max.x, frame.min.x + frame.Size().x / 4);
    EXPECT_LE(quests.max.x, frame.max.x + Slack);
    EXPECT_GE(quests.min.x, frame.max.x - frame.Size().x / 4);
}

ORVALE_IN_WINDOWS(SeasonBoardBar, Window{540, 960, "English"}, Window{1920, 1080, "English", true},
                  Window{2400, 720, "Spanish", true}, Window{1024, 600, "English", true});

}  // namespace
}  // namespace orvale
