#include "QuestRules.h"
#include "engine/base/Calendar.h"
#include "engine/base/Format.h"

#include <map>
#include <set>

namespace orvale {
namespace {

struct Order : QuestRules {
    using SkipResult = QuestOrderController::SkipResult;

    static void Define(const std::string& columns, const std::vector<std::string>& rows) {
        Table("QuestOrderDesign", columns, rows);
    }
    const Ids& Opened() { return user->QuestOrder->Opened.Items(); }
};

TEST_F(Order, DeliveryPaysOnceAndOpensTheFollowUpsWhoseGatesArePassed) {
    Define("NeedItem|NeedItemCount|Reward|RewardCount|CompleteOpenQuest|NeedCompleteQuestToOpen",
           {"1000|@G|2|Coin;EventCoin|40;5|1;2", "1", "2||||||1"});
    Put(0, 0, Glove);
    Start();
    EXPECT_FALSE(Orders().CompleteQuestOrder(1000));
    Put(1, 0, Glove);
    EXPECT_TRUE(Orders().CompleteQuestOrder(1000, true));
    EXPECT_FALSE(Orders().CompleteQuestOrder(1000, false, true));
    EXPECT_FALSE(Holds(0, 0) || Holds(1, 0));
    EXPECT_EQ(user->Gold.Value(), 80);
    EXPECT_EQ(user->EventCoin.Value(), 5);
    EXPECT_EQ(user->QuestOrder->OrderActor.Keys(), Ids{1});

    Orders().CompleteQuestOrder(1);
    EXPECT_EQ(Opened(), Ids{});
    Start();
    EXPECT_EQ(Opened(), Ids{2});
}

TEST_F(Order, VipPointsArePaidOnlyInTimeAndUrgentOrdersLead) {
    Define("NeedItem|NeedItemCount|VipCountDown|VipPoint", {"1000|@G|1", "1|@T|1", "2|@G|1|20|7", "3|@G|1|10|100"});
    Start();
    for (const int id : {1, 2, 3}) Orders().OpenQuestOrder(id);
    Put(0, 0, Tool);
    const auto queue = [this] {
        Ids ids;
        for (const auto& row : Orders().GetQuestOrders()) ids.push_back(row->Id);
        return ids;
    };
    EXPECT_EQ(queue(), (Ids{3, 2, 1, 1000}));
    Calendar::Jump(TimeSpan::FromSeconds(601));
    EXPECT_EQ(queue(), (Ids{2, 1, 3, 1000}));

    for (const int id : {2, 3}) Orders().CompleteQuestOrder(id, false, true);
    EXPECT_EQ(user->VipPoint.Value(), 7);
    EXPECT_TRUE(user->QuestOrder->LimtVipPoint.empty());
}

TEST_F(Order, AVipSkipsAFewOrdersADayAndPaysOnlyForThoseThatComplete) {
    Design::Install("VipLevelDesign", "Key|Level|QuestSkipChance\n0|0|2\n1|1|2");
    Define("NeedItem|NeedItemCount|SkipCost", {"1000|@G|1|-1", "1|@G|1|3", "2|@G|1|3", "3|@G|1|3"});
    user->Jewel = 20;
    Put(0, 0, Glove);
    Start();
    for (const int id : {1, 2, 3}) Orders().OpenQuestOrder(id);
    EXPECT_EQ(Orders().SkipQuestOrder(1), SkipResult::NotVip);

    SubscribeVIPController::Instance->VipStatus() = SubscribeStatus::True;
    EXPECT_EQ(Orders().SkipQuestOrder(1000), SkipResult::Refused);
    EXPECT_EQ(Orders().SkipQuestOrder(1), SkipResult::Skipped);
    EXPECT_EQ(Orders().SkipQuestOrder(1), SkipResult::Refused);
    EXPECT_EQ(Orders().SkipQuestOrder(2), SkipResult::Skipped);
    EXPECT_EQ(Orders().SkipQuestOrder(3), SkipResult::NoSkipsLeft);
    EXPECT_EQ(user->Jewel.Value(), 14);
    EXPECT_TRUE(Holds(0, 0));

    Calendar::Jump(TimeSpan::FromHours(12.1));
    EXPECT_EQ(Orders().SkipQuestOrder(3), SkipResult::Skipped);
}

TEST_F(Order, OneItemOnTheBoardReadiesOneOrderAndTheOthersCountWhatIsLeft) {
    // 1 and 2 ask for a tool, 3 for a tool and a glove, 4 for two tools; 2 is urgent and leads the queue.
    Define("NeedItem|NeedItemCount|VipCountDown", {"1000|@G|9", "1|@T|1", "2|@T|1|30", "3|@T;@G|1;1", "4|@T|2"});
    struct Case {
        int tools, gloves;
        Ids ready;
        /// The tools that each card counts, by id.
        std::map<int, int> counted;
    };
    const std::vector<Case> cases{
        {0, 0, {}, {{1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {1, 0, {2}, {{1, 0}, {2, 1}, {3, 0}, {4, 0}}},  // the urgent one has it, and 1 no longer
        {1, 1, {2}, {{1, 0}, {2, 1}, {3, 0}, {4, 0}}},  // 3 counts its glove, but no tool
        {2, 0, {2, 1}, {{1, 1}, {2, 1}, {3, 0}, {4, 0}}},
        {2, 1, {2, 1}, {{1, 1}, {2, 1}, {3, 0}, {4, 0}}},  // 3 and 4 would be ready alone
        {3, 1, {2, 1, 3}, {{1, 1}, {2, 1}, {3, 1}, {4, 0}}},
        {4, 0, {2, 1, 4}, {{1, 1}, {2, 1}, {3, 0}, {4, 2}}},  // 4 is ready and goes ahead of 3, which is not
    };
    for (const Case& c : cases) {
        for (ItemLocalPtr& item : Board().BoardItems) item = nullptr;
        for (int x = 0; x < c.tools; ++x) Put(x, 0, Tool);
        for (int x = 0; x < c.gloves; ++x) Put(x, 1, Glove);
        Start();
        for (const int id : {1, 2, 3, 4}) Orders().OpenQuestOrder(id);
        Ids ready;
        std::map<int, int> counted;
        for (const auto& row : Orders().GetQuestOrders()) {
            if (row->IsComplete()) ready.push_back(row->Id);
            if (row->Id != 1000) counted[row->Id] = row->Items.front().Cur;
        }
        const std::string board = Format("{0} tools, {1} gloves", c.tools, c.gloves);
        EXPECT_EQ(ready, c.ready) << board;
        EXPECT_EQ(counted, c.counted) << board;
    }

    // Once the first is given, the second takes its place only if another is there.
    for (ItemLocalPtr& item : Board().BoardItems) item = nullptr;
    Put(0, 0, Tool);
    Start();
    for (const int id : {1, 2}) Orders().OpenQuestOrder(id);
    EXPECT_TRUE(Orders().CompleteQuestOrder(2));
    EXPECT_FALSE(Orders().GetQuestOrders().front()->IsComplete());
    EXPECT_FALSE(Orders().CompleteQuestOrder(1));
    Put(1, 0, Tool);
    EXPECT_TRUE(Orders().GetQuestOrders().front()->IsComplete());
    EXPECT_TRUE(Orders().CompleteQuestOrder(1));
}

TEST_F(Order, OfTwoAskingForTheSameItemTheOneOnTheWayToTheShopIsReadyFirst) {
    // 1 and 2 both ask for a tool; only 2 leads to 3, which opens the shop. 1 is urgent and leads the queue, yet a
    // single tool readies 2: "orders left" counts down with the order the player gives.
    Define("NeedItem|NeedItemCount|VipCountDown|CompleteOpenQuest", {"1000|@G|9", "1|@T|1|30", "2|@T|1||3", "3|@G|1"});
    struct Case {
        int tools;
        bool shopOpen;
        Ids ready;
    };
    for (const auto& [tools, shopOpen, expected] :
         std::vector<Case>{{1, false, {2}}, {2, false, {1, 2}}, {1, true, {1}}}) {
        Design::Install(
            "Game_BaseDesign",
            Format("Key|Var_1\nQuest_CoinJewel_ConversionFactor|100\nQuestIdShopOpen|{0}", shopOpen ? 1000 : 3));
        for (ItemLocalPtr& item : Board().BoardItems) item = nullptr;
        for (int x = 0; x < tools; ++x) Put(x, 0, Tool);
        Start();
        for (const int id : {1, 2}) Orders().OpenQuestOrder(id);
        if (shopOpen) EXPECT_TRUE(Orders().CompleteQuestOrder(1000, false, true));
        Ids ready;
        for (const auto& row : Orders().GetQuestOrders())
            if (row->IsComplete()) ready.push_back(row->Id);
        EXPECT_EQ(ready, expected) << tools << " tools, shop " << (shopOpen ? "open" : "closed");
    }

    // Given where its Give stands, the count goes down.
    Design::Install("Game_BaseDesign", "Key|Var_1\nQuest_CoinJewel_ConversionFactor|100\nQuestIdShopOpen|3");
    for (ItemLocalPtr& item : Board().BoardItems) item = nullptr;
    Put(0, 0, Tool);
    Start();
    for (const int id : {1, 2}) Orders().OpenQuestOrder(id);
    EXPECT_EQ(Orders().OrdersLeftUntil(3), 2);
    const auto rows = Orders().GetQuestOrders();
    const auto ready = std::ranges::find_if(rows, [](const auto& row) { return row->IsComplete(); });
    ASSERT_NE(ready, rows.end());
    EXPECT_TRUE(Orders().CompleteQuestOrder((*ready)->Id));
    EXPECT_EQ(Orders().OrdersLeftUntil(3), 1);
    EXPECT_EQ(Orders().NextOrderUntil(3), 3);
}

TEST_F(Order, AReadyOrderKeepsItsItemWhenAnotherAskingForItOpens) {
    // 1 and 3 ask for a tool and are ready with two on the board; giving 5 opens 2, which asks for a tool too and
    // would come before 3 in the queue. Whether it is urgent or on the way to the shop, the two keep theirs. Each case
    // has its own ids, ten apart.
    struct Case {
        int base;
        const char* urgency;
        bool opensTheShop;
    };
    for (const auto& [base, urgency, opensTheShop] :
         std::vector<Case>{{10, "", false}, {20, "30", false}, {30, "", true}}) {
        const auto id = [base](int n) { return base + n; };
        Design::Install("Game_BaseDesign",
                        Format("Key|Var_1\nQuest_CoinJewel_ConversionFactor|100\nQuestIdShopOpen|{0}",
                               opensTheShop ? id(2) : 1000));
        Define("NeedItem|NeedItemCount|VipCountDown|CompleteOpenQuest",
               {"1000|@G|9", Format("{0}|@T|1", id(1)), Format("{0}|@T|1", id(3)),
                Format("{0}|@G|1||{1}", id(5), id(2)), Format("{0}|@T|1|{1}", id(2), urgency)});
        for (ItemLocalPtr& item : Board().BoardItems) item = nullptr;
        Put(0, 0, Tool);
        Put(1, 0, Tool);
        Put(0, 1, Glove);
        Start();
        for (const int n : {1, 3, 5}) Orders().OpenQuestOrder(id(n));
        const auto ready = [&] {
            std::set<int> ns;
            for (const auto& row : Orders().GetQuestOrders())
                if (row->IsComplete()) ns.insert(row->Id - base);
            return ns;
        };
        const std::string what =
            Format("the newcomer {0}urgent, {1}opening the shop", *urgency ? "" : "not ", opensTheShop ? "" : "not ");
        EXPECT_EQ(ready(), (std::set<int>{1, 3, 5})) << what;
        EXPECT_TRUE(Orders().CompleteQuestOrder(id(5))) << what;
        EXPECT_EQ(ready(), (std::set<int>{1, 3})) << what;

        // Given one, the other keeps its tool, and the newcomer takes what is left only once more comes.
        EXPECT_TRUE(Orders().CompleteQuestOrder(id(3))) << what;
        EXPECT_EQ(ready(), (std::set<int>{1})) << what;
        Put(2, 0, Tool);
        EXPECT_EQ(ready(), (std::set<int>{1, 2})) << what;
    }
}

TEST_F(Order, TheOrdersLeftBeforeOneCountTheShortestWayToItAndWhatItWaitsFor) {
    // 3 opens after 1, or after 2 and 4, and waits for 5 as well. The next of them is the first on the counter, which
    // an order filled off the way leaves as it was.
    Define("CompleteOpenQuest|NeedCompleteQuestToOpen", {"1000|1;2;5", "1|3", "2|4", "4|3", "3||5", "5"});
    Start();
    EXPECT_EQ(Orders().OrdersLeftUntil(3), 4);
    EXPECT_EQ(Orders().NextOrderUntil(3), 1000);
    EXPECT_EQ(Orders().OrdersLeftUntil(1000), 1);
    struct Step {
        int done, left, next;
    };
    for (const auto& [done, left, next] : std::vector<Step>{{1000, 3, 1}, {2, 3, 1}, {4, 2, 5}, {5, 1, 3}}) {
        EXPECT_TRUE(Orders().CompleteQuestOrder(done, false, true)) << done;
        EXPECT_EQ(Orders().OrdersLeftUntil(3), left) << "after " << done;
        EXPECT_EQ(Orders().NextOrderUntil(3), next) << "after " << done;
    }
    Start();
    EXPECT_TRUE(Orders().CompleteQuestOrder(3, false, true));
    EXPECT_EQ(Orders().OrdersLeftUntil(3), 0);
    EXPECT_EQ(Orders().NextOrderUntil(3), std::nullopt);
}

}  // namespace
}  // namespace orvale
