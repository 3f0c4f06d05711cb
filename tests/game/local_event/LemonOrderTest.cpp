/*
 * Checks the lemon grove's orders: which are open, when one counts as complete, what serving pays
 * and which orders follow. The orders come from the fixture's quest table, and their state lives
 * in the record's Opened and Completed lists, which some tests set to put a run at a given point.
 * Init ties the controller to a board and opens the orders that are due.
 */
#include "LocalEventFixture.h"
#include "game/local_event/lemon/EventQuestData.h"

#include <stdexcept>

namespace orvale {
namespace {

class LemonOrderTest : public LocalEventFixture {
public:
    void OpenGrove() {
        Open("Lemon");
        Orders().Init(MergeBoardIdent::LemonTree);
    }
    const QuestLocal& Quests() { return *Record().Quest; }
};

TEST_F(LemonOrderTest, TheFirstOrderOpensOnceWhenTheGroveIsSetUp) {
    EXPECT_EQ(Orders().QuestOpened(), nullptr);
    OpenGrove();
    Orders().Init(MergeBoardIdent::LemonTree);
    EXPECT_EQ(Quests().Opened.Items(), (std::vector{1}));
    EXPECT_TRUE(Orders().IsQuestItem(Rind));
    EXPECT_FALSE(Orders().IsQuestItem(ItemType::ningmeng_hua_01));

    Orders().Init(MergeBoardIdent::Main);
    EXPECT_EQ(Orders().QuestOpened(), nullptr);
    EXPECT_FALSE(Orders().IsQuestItem(Rind));
}

// Taking the items off the open board is the board's own rule, and played by the journeys.
TEST_F(LemonOrderTest, ServingPaysCoinsAndExperienceAndOpensTheNextOrders) {
    OpenGrove();
    PutOnLemonBoard({Rind, Leaf});
    EXPECT_FALSE(Orders().IsQuestComplete(1));
    // These join the items already placed, making three Rind and one Leaf; order 1 asks for two
    // and one.
    PutOnLemonBoard({Rind, Rind});
    ASSERT_TRUE(Orders().IsQuestComplete(1));
    const int coins = user->EventCoin.Value();

    Orders().CompleteQuest(1);
    EXPECT_EQ(user->EventCoin.Value(), coins + 7);
    // The order's 120 experience passes the 100 of level 2 and stays short of the 250 of level 3.
    EXPECT_EQ(Record().Exp.Value(), 120);
    EXPECT_EQ(Record().Level.Value(), 2);
    EXPECT_TRUE(Orders().IsClear(1));
    EXPECT_EQ(Quests().Opened.Items(), (std::vector{2, 3}));

    // 3 is also 2's follow-up; it stays open once.
    Orders().CompleteQuest(2);
    EXPECT_EQ(Quests().Opened.Items(), (std::vector{3}));
}

TEST_F(LemonOrderTest, AMissingFollowUpOfASavedRunOpensAtTheNextSetUpAndADoneOrderNever) {
    Open("Lemon");
    // Order 1 is done but its follow-ups 2 and 3 are not open, so set-up has to add them.
    Record().Quest->Completed.Assign({1});
    Orders().Init(MergeBoardIdent::LemonTree);
    EXPECT_EQ(Quests().Opened.Items(), (std::vector{2, 3}));
}

TEST_F(LemonOrderTest, ANeedThatNamesNoItemIsPassedOverRatherThanAskedOfTheBoard) {
    OpenGrove();
    // The order's other need, five Coin, is dropped together with its count.
    EXPECT_EQ(EventQuestData::GetNeedItem(MergeBoardIdent::LemonTree, 3), (std::vector<ItemCount>{{Leaf, 1}}));
    Record().Quest->Opened.Assign({3});
    PutOnLemonBoard({Leaf});
    EXPECT_TRUE(Orders().IsQuestComplete(3));
    EXPECT_TRUE(EventQuestData::GetNeedItem(MergeBoardIdent::LemonTree, 404).empty());
    // An unknown order has no needs, yet does not count as complete.
    EXPECT_FALSE(Orders().IsQuestComplete(404));
}

TEST_F(LemonOrderTest, OnlyTheGroveHasOrders) {
    EXPECT_THROW(EventQuestData::GetData(MergeBoardIdent::Main, 1), std::out_of_range);
}

}  // namespace
}  // namespace orvale
