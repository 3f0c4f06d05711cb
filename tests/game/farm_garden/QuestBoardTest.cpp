#include "QuestBoardRules.h"
#include "game/farm_garden/quest_board/BoardQuestDesign.h"

#include "engine/core/MessageBus.h"
#include "game/foundation/AppUtils.h"

#include <map>
#include <set>

namespace orvale {
namespace {

using EventType = FarmBoardQuestLocal::EventType;

struct QuestBoard : QuestBoardRules {
    /// Draws for slot 0 many times, after the quest `before`.
    std::map<int, int> Draws(int before, int times = 400, int slot = 0) {
        std::map<int, int> seen;
        for (int i = 0; i < times; ++i) ++seen[FarmBoardTaskDataUtils.GetNewQuestID(slot, before)];
        return seen;
    }
};

TEST_F(QuestBoard, SlotValuesLieBetweenTheirBoundsAndRoundHalvesToEven) {
    const struct {
        std::vector<int> list;
        float rate;
        int value;
    } cases[] = {
        {{}, 0.5f, 0},
        {{10}, 0.9f, 10},
        {{10, 20}, 0.25f, 12},
        {{10, 20}, 0.75f, 18},
        {{10, 20, 99}, 1.0f, 20},
        {{10, 20}, 0.0f, 10},
        // An odd first entry with an exact half: the share rounds to even, not the sum.
        {{11, 21}, 0.25f, 13},
        {{11, 21}, 0.75f, 19},
        {{11, 12}, 0.5f, 11},
        {{3, 8}, 0.5f, 5},
        {{21, 11}, 0.25f, 19},
        {{7, 10}, 0.5f, 9},
    };
    DataFarmBoard slot;
    for (const auto& each : cases) {
        slot.Rate = each.rate;
        EXPECT_EQ(slot.GetValue(each.list), each.value) << each.list.size() << " entries at " << each.rate;
    }
}

TEST_F(QuestBoard, NewQuestsFitTheBoardLevelAndTheSlot) {
    Quests({Format("1|1|0|{0}|1|3;5||", Potato), Format("2|1|0|{0}|1|1;9|0;4|", Corn)});
    const std::set<int> none = {0};
    const struct {
        int level, slot;
        std::set<int> drawn;
    } cases[] = {{2, 0, {2}}, {3, 0, {1, 2}}, {5, 1, {1}}, {6, 1, none}, {6, 4, {2}}};
    for (const auto& each : cases) {
        Board().Level = each.level;
        std::set<int> drawn;
        for (const auto& [id, count] : Draws(0, 200, each.slot)) drawn.insert(id);
        EXPECT_EQ(drawn, each.drawn) << "level " << each.level << ", slot " << each.slot;
    }
}

TEST_F(QuestBoard, ASlotDoesNotAskForTheSameItemTwiceUnlessNothingElseFits) {
    Quests(
        {Format("1|1|0|{0}|1|1;9||", Potato), Format("2|1|0|{0}|1|1;9||", Potato), Format("3|1|0|{0}|1|1;9||", Corn)});
    EXPECT_EQ(Draws(1), (std::map<int, int>{{3, 400}}));

    // Every candidate asks for the item of the last quest: the draw falls back on all of them.
    Quests({Format("1|1|0|{0}|1|1;9||", Potato), Format("2|1|0|{0}|1|1;9||", Potato)});
    const auto fallback = Draws(1);
    EXPECT_TRUE(fallback.contains(1) && fallback.contains(2) && !fallback.contains(-1));

    Quests(
        {Format("1|1|0|{0}|1|1;1||", Potato), Format("2|1|0|{0}|1|2;9||", Corn), Format("3|1|0|{0}|1|2;9||", Wheat)});
    Board().Level = 2;
    const auto others = Draws(1);
    EXPECT_TRUE(others.contains(2) && others.contains(3));
}

TEST_F(QuestBoard, WeightsDecideTheDrawAndAllZeroGivesTheLast) {
    Quests(
        {Format("1|0|0|{0}|1|1;9||", Potato), Format("2|0|0|{0}|1|1;9||", Corn), Format("3|0|0|{0}|1|1;9||", Wheat)});
    EXPECT_EQ(Draws(0, 50), (std::map<int, int>{{3, 50}}));

    Quests(
        {Format("1|1|0|{0}|1|1;9||", Potato), Format("2|0|0|{0}|1|1;9||", Corn), Format("3|3|0|{0}|1|1;9||", Wheat)});
    const auto seen = Draws(0, 4000);
    EXPECT_FALSE(seen.contains(2));
    EXPECT_NEAR(seen.at(1) / 4000.0, 0.25, 0.04);
}

TEST_F(QuestBoard, DeliveryCountsTowardTheLevelOnlyInTheProgressDays) {
    Quests({Format("1|1|0|{0}|4|1;9||30", Potato)});
    for (const EventType state : {EventType::IsProgress, EventType::OnCoolTime, EventType::IsPeriodical}) {
        Board().SendCount = 0;
        Board().OpenType = static_cast<int>(state);
        Board().SetOpenedQuest(0, 1);
        Board().CompleteQuest(0);
        EXPECT_TRUE(Slot(0).IsComplete);
        EXPECT_NEAR((Slot(0).NextQuestTime - AppUtils::GetGameTime()).TotalMinutes(), 30, 0.01);
        EXPECT_EQ(Board().SendCount.Value(), state == EventType::IsProgress ? 4 : 0) << ToText(state);
    }
}

TEST_F(QuestBoard, APeriodBeginsAtEveryStateButTheCoolDown) {
    Levels("", 9, 3, 4, 9, 2);
    int newLevels = 0;
    Lifetime listening;
    MessageBus::Receive<FarmBoardUpdate>().Subscribe(listening, [&](const FarmBoardUpdate& update) {
        newLevels += update.Type == FarmBoardUpdate::UpdateType::NewLevel;
    });
    Board().SendCount = 5;
    Board().SetOpenType(static_cast<int>(EventType::OnCoolTime));
    EXPECT_EQ(Board().SendCount.Value(), 5);
    EXPECT_EQ(newLevels, 0);

    Board().SendCount = 0;
    Board().SetOpenType(static_cast<int>(EventType::IsProgress));
    EXPECT_EQ(Board().PlayCount, 0);
    EXPECT_EQ(Board().Level.Value(), 2);
    Board().SetOpenType(static_cast<int>(EventType::IsPeriodical));
    EXPECT_EQ(Board().PlayCount, 1);
    EXPECT_TRUE(Board().IsNew.Value());
    EXPECT_EQ(newLevels, 2);
}

TEST_F(QuestBoard, AdSlotsRespectTheRowAndBoardCaps) {
    Quests({Format("1|1|1|{0}|1|1;9||", Potato), Format("2|1|0|{0}|1|1;9||", Corn)});
    Levels("", 2, 1);
    OpenAll(1);
    Slot(4).isAdsCoolTime = true;
    for (const int sameRow : {3, 5}) {
        Board().CompleteQuest(sameRow);
        EXPECT_FALSE(Slot(sameRow).isAdsCoolTime) << sameRow;
    }
    Board().CompleteQuest(6);
    EXPECT_TRUE(Slot(6).isAdsCoolTime);
    Board().CompleteQuest(0);
    EXPECT_FALSE(Slot(0).isAdsCoolTime) << "the board holds its two";

    Board().SetOpenedQuest(7, 2);
    Board().CompleteQuest(7);
    EXPECT_FALSE(Slot(7).isAdsCoolTime) << "a quest without ad chance";
}

TEST_F(QuestBoard, WatchedAdsAreCountedAndTheWindowLimitsAdSlots) {
    Quests({Format("1|1|1|{0}|1|1;9||", Potato)});
    Levels("", 9, 3, 4, 2);
    OpenAll(1);
    EXPECT_TRUE(Board().CanSeeAds());
    Board().AddAdsCount();
    Board().AddAdsCount();
    EXPECT_FALSE(Board().CanSeeAds());
    Board().CompleteQuest(0);
    EXPECT_FALSE(Slot(0).isAdsCoolTime);

    Calendar::Jump(TimeSpan::FromHours(4.01));
    EXPECT_TRUE(Board().CanSeeAds());
    Board().AddAdsCount();
    EXPECT_EQ(Board().AdsSeenCount, 1);
}

TEST_F(QuestBoard, ASlotIsDueOnlyAfterItsCoolDownHasPassed) {
    DataFarmBoard slot;
    slot.IsComplete = true;
    const DateTime now = AppUtils::GetGameTime();
    slot.NextQuestTime = now;
    EXPECT_FALSE(slot.IsDue(now));
    EXPECT_TRUE(slot.IsDue(now.AddSeconds(1)));
}

TEST_F(QuestBoard, SlotsSurviveARestartWithTheirCoolDownsAndAdFlags) {
    Quests({Format("1|1|1|{0}|2;6|1;9||30|1;3", Potato)});
    OpenAll(1);
    Board().CompleteQuest(2);
    const DataFarmBoard before = Slot(2);

    const auto restarted = UserData::Parse(user->Serialize());
    const auto& slots = restarted->FarmBoardQuestLocal->Opened;
    ASSERT_EQ(slots.Count(), 9);
    const DataFarmBoard& after = *slots.Item(2);
    EXPECT_EQ(after.QuestID, 1);
    EXPECT_TRUE(after.IsComplete);
    EXPECT_EQ(after.NextQuestTime, before.NextQuestTime);
    EXPECT_EQ(after.isAdsCoolTime, before.isAdsCoolTime);
    EXPECT_EQ(after.Rate, before.Rate);
    EXPECT_EQ(after.RewardItemType, PotatoSeed);
}

TEST_F(QuestBoard, UnknownNeedItemNamesTheQuestsBadCell) {
    Quests({"1|1|0|zuowu_none|1|1;9||"});
    Board().SetOpenedQuest(0, 1);
    EXPECT_THROW(Slot(0).NeedItemType(Kind()), std::exception);
}

}  // namespace
}  // namespace orvale
