/*
 * Takes the farm factories through their cycle: a request for two items, the hand-in, the timed
 * work, the handing out of products and the next request. FarmFactory gives the saved record,
 * Factory the live object that works on it. Tests change the record directly and then tick
 * Contents() or open the board again, which is when new requests and finished work appear. Open
 * comes first in the tests, since the first request is made there.
 */
#include "FarmRules.h"

#include "engine/base/Random.h"
#include "game/foundation/TimeUtil.h"

namespace orvale {
namespace {

struct Factories : FarmRules {
    FarmFactoryContent& Factory(int index) { return LiveFarmFactory(index); }
    FactoryContentController& Contents() { return Get<FarmFactoryContentController>(); }
    FactoryQuestViewController& Marks() { return Get<FarmFactoryQuestViewController>(); }
    /// Hands in with both items on the board.
    void HandIn(int index) {
        // The request must be filled already, as its two items decide what is placed. PutOn writes
        // only to the save, so the farm is left for Main and opened again to bring the items onto
        // the live board.
        PutOn(MergeBoardIdent::Farm, {2, 2}, FarmFactory(index).QuestItems[0]);
        PutOn(MergeBoardIdent::Farm, {3, 2}, FarmFactory(index).QuestItems[1]);
        Get<MergeBoardController>().Init(MergeBoardIdent::Main);
        Get<MergeBoardController>().Init(MergeBoardIdent::Farm);
        Marks().CompleteQuest(Factory(index).FarmFactoryQuest());
    }
};

TEST_F(Factories, EveryFirstRequestIsTheFixedPairAndTheClosedOnesOpenForEighty) {
    save->Jewel = 159;
    Open(MergeBoardIdent::Farm);
    // This pair lies one level above the table's Water2 and Pest1, so it cannot have been drawn
    // from there.
    EXPECT_EQ(FarmFactory(0).QuestItems.Items(), (std::vector{Water3, Pest2}));
    EXPECT_TRUE(FarmFactory(1).QuestItems.empty());
    EXPECT_TRUE(Factory(1).FarmFactoryOpen().TryOpen());
    EXPECT_EQ(save->Jewel.Value(), 79);
    Pass(0);
    Contents().FixedTick();
    EXPECT_EQ(FarmFactory(1).QuestItems.Items(), (std::vector{Water3, Pest2}));
    // 300 + 300 seconds, from the two rows of the request table.
    EXPECT_EQ(FarmFactory(1).Duration, 600);
    // Opening again charges nothing. Too few diamonds is a journey, since it opens the shortage dialog.
    EXPECT_FALSE(Factory(1).FarmFactoryOpen().TryOpen());
    EXPECT_EQ(save->Jewel.Value(), 79);
}

TEST_F(Factories, LaterRequestsAreTwoDifferentItemsOfTheTable) {
    Open(MergeBoardIdent::Farm);
    for (int draw = 0; draw < 20; ++draw) {
        // With no products waiting, an empty request makes the next tick draw a new one. The draw
        // is random, so it is repeated to give a doubled item the chance to show up.
        FarmFactory(0).QuestItems.Clear();
        Contents().FixedTick();
        const auto& items = FarmFactory(0).QuestItems.Items();
        ASSERT_EQ(items.size(), 2u);
        EXPECT_NE(items[0], items[1]);
        EXPECT_TRUE(items[0] == Water2 || items[0] == Pest1);
    }
}

TEST_F(Factories, TheWorkYieldsOneToThreeProductsByItsLength) {
    struct Case {
        int seconds, products;
    };
    for (const auto [seconds, products] : {Case{599, 1}, Case{600, 2}, Case{1199, 2}, Case{1200, 3}}) {
        // The two rows share the time and the second takes the odd second: 599 becomes 299 + 300.
        // The amount steps up at 600 and again at 1200 seconds.
        Design::Install("FarmFactoryQuestDesign", Format("Key|NeedItem|Time|TimeSkipJewel\n1|zuowu_shui_02|{0}|1\n"
                                                         "2|zuowu_fangchong_01|{1}|1",
                                                         seconds / 2, seconds - seconds / 2));
        // A fresh record drops the last round's request, so opening the farm works out the amount
        // from the new table.
        save->FarmLocal->Factories[0] = FarmFactoryLocal::Create(true);
        Open(MergeBoardIdent::Farm);
        EXPECT_EQ(FarmFactory(0).ReservAmount.Value(), products) << seconds;
    }
}

TEST_F(Factories, AWorkThatEndedWhileAwayIsReadyOnOpeningAndAsksForNothing) {
    Open(MergeBoardIdent::Farm);
    HandIn(0);
    EXPECT_FALSE(Marks().IsQuestItem(Water3));
    EXPECT_EQ(CountOf(Water3), 0);
    MessageBus::Publish(ClearMissionGame{});
    // The work takes 600 seconds, so it ends one second before the farm is opened again.
    Calendar::Jump(TimeSpan::FromSeconds(601));
    Get<MergeBoardController>().Init(MergeBoardIdent::Farm);
    EXPECT_EQ(FarmFactory(0).ProductAmount.Value(), 2);
    EXPECT_TRUE(FarmFactory(0).QuestItems.empty());
    // Two products still wait to be taken, so even a tick brings no new request.
    Contents().FixedTick();
    EXPECT_TRUE(FarmFactory(0).QuestItems.empty());
}

TEST_F(Factories, ProductsGoOneATapToTheBoardThenTheStackAndTheNextRequestFollows) {
    Open(MergeBoardIdent::Farm);
    FarmFactory(0).QuestItems.Clear();
    FarmFactory(0).ProductAmount = 2;
    // Leaving and coming back lets the live factory take up the changed record.
    Get<MergeBoardController>().Init(MergeBoardIdent::Main);
    Get<MergeBoardController>().Init(MergeBoardIdent::Farm);
    Factory(0).HandOutProduct({});
    EXPECT_EQ(CountOf(FarmBag), 1);
    // Fills cells until no empty one is found, so the second product has to go to the stack.
    while (const auto cell = Board().SlotManager().GetEmptyAnyRandom()) {
        Board().ItemContentManager().CreateByStack(MergeItemLocalFactory::CreateDefault(Water1), *cell);
    }
    Factory(0).HandOutProduct({});
    EXPECT_EQ(save->GetBoard(MergeBoardIdent::Farm)->Stack.Count(), 1);
    EXPECT_EQ(FarmFactory(0).ProductAmount.Value(), 0);
    Contents().FixedTick();
    EXPECT_EQ(FarmFactory(0).QuestItems.Count(), 2);
}

TEST_F(Factories, TheSkipPriceFallsWithTheWorkDoneAndNeverBelowOne) {
    Open(MergeBoardIdent::Farm);
    HandIn(0);
    auto& skip = Factory(0).FarmFactoryTimeSkip();
    FarmFactory(0).TimeSkipJewel = 10;
    struct Case {
        int atSecond, price;
    };
    int now = 0;
    for (const auto [atSecond, price] : {Case{0, 10}, Case{210, 7}, Case{599, 1}}) {
        // atSecond counts from the hand-in, while Jump moves on from the present, hence the
        // difference.
        Calendar::Jump(TimeSpan::FromSeconds(atSecond - now));
        now = atSecond;
        // After 210 of 600 seconds, 10 x 390 / 600 = 6.5 is rounded up to 7. At 599 the share is
        // worth about 0.02 and the price is held at 1.
        EXPECT_EQ(skip.CurrentPrice(), price) << atSecond;
    }
    const int jewels = save->Jewel.Value();
    Contents().FixedTick();
    EXPECT_TRUE(skip.TrySpeedUp());
    EXPECT_EQ(save->Jewel.Value(), jewels - 1);
    EXPECT_EQ(FarmFactory(0).ProductAmount.Value(), 2);
    EXPECT_FALSE(skip.TrySpeedUp());
}

TEST_F(Factories, OnlyAskingFactoriesMarkTheirItems) {
    Open(MergeBoardIdent::Farm);
    EXPECT_TRUE(Marks().IsQuestItem(Water3));
    EXPECT_FALSE(Marks().IsQuestItem(Water2));
    // Pest1 is wanted by the closed factory alone. Water3 could not prove the point, as factory 0
    // wants it too.
    FarmFactory(1).QuestItems.Assign({Water3, Pest1});
    EXPECT_FALSE(Marks().IsQuestItem(Pest1)) << "a closed factory marks nothing";
    FarmFactory(1).QuestItems.Clear();
    // A waiting product silences factory 0, although its request still lists Water3.
    FarmFactory(0).ProductAmount = 1;
    EXPECT_FALSE(Marks().IsQuestItem(Water3));
    // The garden has its own controller, which does not mark what the farm asks for.
    EXPECT_EQ(Get<FlowerGardenFactoryQuestViewController>().IsQuestItem(Water3), false);
}

TEST_F(Factories, TheRequestIsCompleteWithinAFrameOfTheSecondItemArriving) {
    Open(MergeBoardIdent::Farm);
    std::vector<bool> seen;
    Marks().ObservableIsComplete(Factory(0).FarmFactoryQuest()).Subscribe(AppScope(), [&](bool c) {
        seen.push_back(c);
    });
    Board().ItemContentManager().CreateByStack(MergeItemLocalFactory::CreateDefault(Water3), {1, 1});
    RunFrames(1);
    Board().ItemContentManager().CreateByStack(MergeItemLocalFactory::CreateDefault(Pest2), {2, 1});
    MessageBus::Publish(ItemSpawn{});
    RunFrames(1);
    // Asserted first, because front and back need at least one value.
    ASSERT_FALSE(seen.empty());
    EXPECT_FALSE(seen.front());
    EXPECT_TRUE(seen.back());
    EXPECT_TRUE(Factory(0).FarmFactoryQuest().IsComplete());
    // Water3 is worth 7 points and Pest2 has -1, which is not subtracted: 7, not 6.
    EXPECT_EQ(Marks().GetQuestEventPoints(&Factory(0).FarmFactoryQuest()), 7);
}

}  // namespace
}  // namespace orvale
