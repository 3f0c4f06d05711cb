/*
 * Checks how the farm's and the garden's quest boards show the weekly pass and feed it, running
 * each test once per board. The constructor fixes the clock and prepares `save`, a test may still
 * change it, and only StartOn brings it into play. From then on the helpers read the running game:
 * Event() for the pass, Board() for the slots. A delivery is followed from the tap on the board,
 * through the completed slot and the points it is worth, to the pass's total and the figures that
 * the board draws from it.
 */
#include "engine/base/Calendar.h"
#include "engine/base/Format.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/farm_garden/FarmBoardQuestLocal.h"
#include "game/farm_garden/quest_board/QuestBoardKind.h"
#include "game/foundation/AppUtils.h"
#include "game/quests/QuestLocal.h"
#include "game/season/LobbyEventPassStepData.h"
#include "game/season/periodical/PeriodicalEventController.h"
#include "support/BoardJourney.h"

#include <cmath>
#include <string>

namespace orvale {
namespace {

/// The quest boards while the botanical garden's weekly pass runs: Monday 2 March 2026, a play day of its tenth pass.
struct QuestBoardPass : testing::TestWithParam<const QuestBoardKind*> {
    // The quest that the pass depends on: with it completed the pass is enabled, and the test that
    // takes it out of Completed finds the pass disabled.
    static constexpr int OpenQuest = 72660;

    QuestBoardPass() {
        Calendar::UseVirtual(DateTime(2026, 3, 2, 12, 0, 0));
        // Added only if absent, so that Completed holds no duplicate, and taken out of Opened, so
        // that the quest is not open and complete at once.
        if (!save->Quest->Completed.Contains(OpenQuest)) save->Quest->Completed.Add(OpenQuest);
        save->Quest->Opened.Remove(OpenQuest);
        // Every slot asks for the same item, and the board holds enough of it for any of them.
        for (int index = 0; index < 9; ++index) Kind().Record(*save).SetOpenedQuest(index, QuestId());
        // The test sees the value before each decrement, so 8 down to 1 fill the first eight
        // cells; every later cell is emptied, whatever the save had there.
        int count = 8;
        for (auto& cell : save->GetBoard(Kind().Board)->BoardItems)
            cell = count-- > 0 ? MergeItemLocalFactory::CreateDefault(Need()) : nullptr;
    }

    const QuestBoardKind& Kind() const { return *GetParam(); }
    // Kinds are told apart by address, so the parameter must point at the shared Farm or Flower
    // object, not at a copy.
    bool IsFarm() const { return &Kind() == &QuestBoardKind::Farm; }
    std::string Prefix() const { return IsFarm() ? "farm" : "flower"; }
    std::string View(std::string_view child) const { return Format("View{0}/{1}", Kind().ViewName, child); }
    ItemType Need() const { return IsFarm() ? ItemType::zuowu_tudou_01 : ItemType::hua_baihe_01; }
    int QuestId() const { return IsFarm() ? 1001 : 2001; }

    PeriodicalEventController& Event() { return game.Get<PeriodicalEventController>(); }
    // The total of points at which a step is reached, counted from the pass's start and not from
    // the step before. The data key comes from the running game, so call it after StartOn.
    int NeedXP(int step) {
        return LobbyEventPassStepData::GetData(Event().GetSeasonPassDataKeyFromUserData(), step)->NeedXP;
    }
    FarmBoardQuestLocal& Board() { return Kind().Record(game.Get<UserData>()); }
    // The first completed slot, or -1 if there is none. It tells which slot a tap on the board
    // served, as all nine ask for the same item.
    int Delivered() {
        for (int index = 0; index < 9; ++index)
            if (Board().Opened.Item(index)->IsComplete) return index;
        return -1;
    }
    void Open() {
        game.Tap(Prefix() + "BoardButton");
        game.Wait(2);
        game.Tap(Prefix() + "QuestBoardButton");
        game.Wait(1.5f);
    }

    Driver game;
    std::shared_ptr<UserData> save = Saves::After(101);
};

TEST_P(QuestBoardPass, ADeliveryRaisesThePassAndAtAStepTheNextSpanDividesTheCount) {
    game.StartOn(*save);
    ASSERT_TRUE(Event().IsPassEnabled().Value());
    const int need1 = NeedXP(1), need2 = NeedXP(2);
    // One point short of step 1, so that any gain crosses into it.
    Event().AddPassEXP(need1 - 1);
    Open();
    ASSERT_TRUE(game.Shown(View("goPeriodicalEvent")));
    EXPECT_EQ(game.Text(View("textPeriodicalLevel")), "0");
    EXPECT_EQ(game.Text(View("textPeriodicalNextLevel")), "1");
    EXPECT_EQ(game.Text(View("textPeriodicalProgressCount")), Format("{0} / {1}", need1 - 1, need1));
    EXPECT_FALSE(game.Text(View("textPeriodicalRemainTime")).empty());

    game.Tap(View("btnReceive"));
    const int delivered = Delivered();
    ASSERT_GE(delivered, 0);
    const DataFarmBoard& slot = *Board().Opened.Item(delivered);
    const int gained = slot.GetQuestPeriodicalEventPoints(Kind()) * slot.NeedItemCount(Kind());
    ASSERT_GT(gained, 0);
    // Otherwise the bar would have passed step 2 and the figures expected below would not hold.
    ASSERT_LT(need1 - 1 + gained, need2) << "the gain stays inside step 1";
    EXPECT_EQ(Event().GetPassEXP().Value(), need1 - 1 + gained);
    game.Tap("ViewGetReward/claim");
    game.Wait(4);
    if (IsFarm()) {
        // The farm's board is covered by the reward popup when the points arrive: it shows them at its next opening.
        game.Tap(View("close"));
        game.Wait(1);
        game.Tap(Prefix() + "QuestBoardButton");
        game.Wait(1.5f);
    }
    // The bar has filled, the steps have moved on, and the count is divided by step 1's span.
    EXPECT_EQ(game.Text(View("textPeriodicalLevel")), "1");
    EXPECT_EQ(game.Text(View("textPeriodicalNextLevel")), "2");
    // With steps at 10 and 30 points and a gain of 6, the total is 9 + 6 = 15, shown as "5 / 20":
    // one gained point completed step 1 and the other five count towards the next 20.
    EXPECT_EQ(game.Text(View("textPeriodicalProgressCount")), Format("{0} / {1}", gained - 1, need2 - need1));
}

TEST_P(QuestBoardPass, WithoutARunningPassTheBoardKeepsItsPlainWeekAndDeliveriesEarnNothing) {
    // Undoes the constructor's preparation, before the start reads the save.
    save->Quest->Completed.Remove(OpenQuest);
    game.StartOn(*save);
    ASSERT_FALSE(Event().IsPassEnabled().Value());
    Open();
    EXPECT_FALSE(game.Shown(View("goPeriodicalEvent")));
    EXPECT_TRUE(game.Shown(View("schedule/mon/goFlower")));
    EXPECT_TRUE(game.Shown(View("schedule/fri/goRest")));
    EXPECT_FALSE(game.Shown(Prefix() + "QuestBoardButton/activityObj"));
    game.Tap(View("btnReceive"));
    // Without a real delivery, the zero points below would prove nothing.
    ASSERT_GE(Delivered(), 0);
    EXPECT_EQ(Event().GetPassEXP().Value(), 0);
}

TEST_P(QuestBoardPass, ThePassDaysCarryTheSeasonsTipAndTheButtonOpensThePass) {
    game.StartOn(*save);
    Open();
    EXPECT_TRUE(game.Shown(Prefix() + "QuestBoardButton/activityObj"));
    // The pass runs Monday to Friday; the weekend rests.
    EXPECT_TRUE(game.Shown(View("schedule/thu/goBotanic")));
    EXPECT_FALSE(game.Shown(View("schedule/thu/goRest")));
    EXPECT_TRUE(game.Shown(View("schedule/sat/goRest")));

    game.Hold(View("schedule/tue"), 0.5f);
    ASSERT_TRUE(game.Shown(View("schedule/tooltip")));
    // A day begun counts as a whole one: with 4.5 days left, the tip says 5.
    const int days = static_cast<int>(std::ceil(Event().GetEventRemainTime().TotalDays()));
    EXPECT_EQ(game.Text(View("schedule/txtRemainDays")), AppUtils::LocFormat("FlowerBoardQuest_DaysTips", days));
    EXPECT_NE(game.Text(View("schedule/txtDayOfWeeks")).find(AppUtils::LocFormat("DayOfWeek_Short_Friday")),
              std::string::npos);

    game.Tap(View("buttonPeriodicalPass"));
    game.Wait(1);
    EXPECT_TRUE(game.Shown("ViewEventPass_Botanical_0"));
}

// Compares the parameter's address to name each run, so results read Farm or Garden rather than a
// bare index.
INSTANTIATE_TEST_SUITE_P(Boards, QuestBoardPass, testing::Values(&QuestBoardKind::Farm, &QuestBoardKind::Flower),
                         [](const auto& info) { return info.param == &QuestBoardKind::Farm ? "Farm" : "Garden"; });

}  // namespace
}  // namespace orvale
