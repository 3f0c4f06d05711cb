/*
 * Takes the season's quests from opening to hand-in: items on the season's board make a quest
 * complete, and CompleteQuest takes them, pays and opens the quests that follow. The last test
 * checks the sorting of the open quests and the row for the next step.
 */
#include "SeasonFixture.h"

namespace orvale {
namespace {

class SeasonQuestTest : public SeasonFixture {};

TEST_F(SeasonQuestTest, TheDefaultQuestsWithRowsOpenOnceAtStart) {
    Quests().Initialize();
    // The second call must not add the two ids again; 200010 stays shut until 200000 is handed in.
    Quests().Initialize();
    EXPECT_EQ(Record().QuestOpened.Items(), (std::vector{200000, 200001}));
}

TEST_F(SeasonQuestTest, HandingInTakesUsableItemsPaysAndOpensFollowUps) {
    StartSeason();
    PutOnSeasonBoard({ItemType::huaquan_02, ItemType::huaquan_02, ItemType::huaquan_02, ItemType::lazhu_02});
    ASSERT_TRUE(Quests().IsQuestComplete(200000));
    const int coins = user->Gold.Value();

    EXPECT_TRUE(Quests().CompleteQuest(200000));
    EXPECT_FALSE(Quests().CompleteQuest(200000));
    // Three huaquan_02 were there and the quest takes two, once: the refused second call took
    // nothing.
    EXPECT_EQ(CountOnSeasonBoard(ItemType::huaquan_02), 1);
    EXPECT_EQ(CountOnSeasonBoard(ItemType::lazhu_02), 0);
    EXPECT_EQ(Record().Exp.Value(), 12);
    EXPECT_EQ(user->Gold.Value(), coins + 5);
    EXPECT_TRUE(Record().QuestOpened.Contains(200010));
}

TEST_F(SeasonQuestTest, ACompletedFollowUpIsNotOpenedAgain) {
    StartSeason();
    PutOnSeasonBoard({ItemType::lazhu_01, ItemType::huaquan_03});
    ASSERT_TRUE(Quests().CompleteQuest(200001));
    // 200010 is opened by hand, as 200000 was not handed in; its follow-up 200001 is already
    // complete.
    Record().QuestOpened.Add(200010);
    ASSERT_TRUE(Quests().CompleteQuest(200010));
    EXPECT_FALSE(Record().QuestOpened.Contains(200001));
    Quests().CheckOpen();
    EXPECT_FALSE(Record().QuestOpened.Contains(200001));
}

TEST_F(SeasonQuestTest, ReadyQuestsSortFirstAndTheStepRowLeadsUntilTheLastStep) {
    StartSeason();
    PutOnSeasonBoard({ItemType::huaquan_02, ItemType::huaquan_02, ItemType::lazhu_01});
    const auto rows = Quests().GetSortProgresses();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Id, 200001);
    EXPECT_EQ(rows[0]->SortOrder(), 5);
    // Two of two huaquan but no candle: one need met of two.
    EXPECT_EQ(rows[1]->SortOrder(), 4);
    EXPECT_FALSE(rows[1]->IsComplete());

    ASSERT_NE(Steps().GetProgresses(), nullptr);
    EXPECT_EQ(Steps().GetProgresses()->NextStep, 1);
    // Step 3 is the table's last, so no next step is left to show.
    Record().UnlockStep = 3;
    EXPECT_EQ(Steps().GetProgresses(), nullptr);
}

}  // namespace
}  // namespace orvale
