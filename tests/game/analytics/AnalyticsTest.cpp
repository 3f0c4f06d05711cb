/*
 * Checks what the analytics layer reports for play, payments, quests and ads, and when it holds a
 * report back. Events leave by two roads: some reach the analytics service and are read with
 * Tracked, others are published on the message bus as GeneralEvent and gathered by the fixture.
 * Counters live in the save, so a test changes the save or moves the calendar and then logs again
 * to see a held report come out. One test runs with no save at all.
 */
#include "engine/base/Calendar.h"
#include "engine/base/Design.h"
#include "engine/base/Files.h"
#include "engine/base/KeyValueStore.h"
#include "engine/base/Paths.h"
#include "engine/core/MessageBus.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/AnalyticsTexts.h"
#include "game/analytics/AppEventDataLocal.h"
#include "game/analytics/EventParameters.h"
#include "game/data/UserData.h"
#include "game/quests/QuestLocal.h"
#include "game/shop/ShopLocal.h"
#include "platform/AdNetwork.h"
#include "platform/AnalyticsService.h"
#include "platform/Attribution.h"
#include "platform/Device.h"
#include "support/Testing.h"

namespace orvale {
namespace {

using Analytics = AnalyticsController;
using AnalyticsService::Tracked;
using Names = std::vector<std::string>;

/// A new player's save with no game around it.
struct AnalyticsTest : testing::Test {
    // Subscribes before the test body logs anything, as a published event is seen only by those
    // already listening.
    AnalyticsTest() {
        save->Init();
        MessageBus::Receive<GeneralEvent>().Subscribe(
            scope, [this](const GeneralEvent& event) { general[event.Name].push_back(event.Parameters); });
    }

    static void Pass(double minutes) { Calendar::Jump(TimeSpan::FromMinutes(minutes)); }
    static void PassDays(int days) { Calendar::Jump(TimeSpan::FromDays(days)); }

    std::shared_ptr<UserData> save = UserData::Parse();
    // Refers into the save, so it must be declared after it, and it holds only while the save
    // keeps the same AppEventData object.
    AppEventDataLocal& counters = *save->AppEventData;
    // Parameters by event name, in order of arrival. Looking up a name with [] creates an empty
    // list, so a test can take a reference before the first event.
    std::map<std::string, std::vector<Json>> general;
    // Declared last and so destroyed first, while the map that the subscription fills still
    // exists.
    Lifetime scope;
};

// Uses TEST rather than the fixture, so no save exists. The calls must get through without one:
// the tutorial event goes out lacking PAY_COUNT, and the coin event is not sent at all.
TEST(AnalyticsWithoutSave, EventsLeaveOutWhatTheyCannotKnow) {
    Analytics::LogEvent_Tutorial_Finish("PreludeStart");
    Analytics::LogEvent_MissionGame_Merged(ItemType::Gold_01, false);
    Analytics::LogEvent_Currency_CoinEarned(5, CoinEarnedBy::ETC);
    Analytics::LogEvent_STATE_INFO();
    Analytics::OnQuit();

    const Json event = Tracked("complete_noviceguide").at(0);
    EXPECT_EQ(event["guide_step"], "PreludeStart");
    EXPECT_FALSE(event.Find("PAY_COUNT"));
    EXPECT_TRUE(Tracked("item_change").empty());
}

TEST(AnalyticsTexts, IrregularSpellingsAreKept) {
    using namespace AnalyticsTexts;
    // The left side is a std::string, so the texts are compared and not the pointers. Spelling
    // depends on the function: SeasonPass is "Season Pass" as a spending and "SeasonPass" as a
    // use. The fallback differs as well: "Etc" for jewels, "ETC" for coins, "etc" for ads.
    const std::pair<std::string, const char*> cases[] = {
        {GetSpentStr(JewelSpent::Object_Bubble_Unlock), "Object Bubble Unlock"},
        {GetSpentStr(JewelSpent::SeasonPass), "Season Pass"},
        {GetCurrencyUsedStr(CurrencyUsed::SeasonPass), "SeasonPass"},
        {GetSpentStr(JewelSpent::FarmBoardQuest_Refresh), "Etc"},
        {GetSpentStr(static_cast<CoinSpent>(50)), "ETC"},
        {GetRewardAdsTypeByStr(RewardAdsType::Daily_Gift), "etc"},
        {GetButtonStr(MissiongameButtonCategory::FarmQuest), "Missiongame - ETCButton"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(AnalyticsTest, TheDeviceCredentialReachesNoLog) {
    Analytics::LogAppEvent_FirstLaunch();
    Analytics::LogEvent_AppLaunched();

    const Names files = Files::List(Paths::Data("outbox"));
    // Stops here if the files are missing, since the loop below would pass without checking
    // anything.
    ASSERT_EQ(files.size(), 3u);
    for (const std::string& name : files) {
        EXPECT_FALSE(Strings::Contains(*Files::Read(Paths::Data("outbox/" + name)), Device::UniqueIdentifier()))
            << name;
    }
}

TEST_F(AnalyticsTest, BalanceChangesTellBeforeAndAfter) {
    // The balance must already hold the new amount when the event is logged, because the old one
    // is worked out from it: 350 - 100 = 250 before the sale, and 70 + 30 = 100 before the time
    // skip.
    save->Gold = 350;
    Analytics::LogEvent_Currency_CoinEarned(100, CoinEarnedBy::Object_Sell);
    save->Jewel = 70;
    Analytics::LogEvent_Currency_JewelSpent(30, JewelSpent::Time_Skip, {ItemType::Gold_01, 600, 240});

    const auto changes = Tracked("item_change");
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0]["change_before"], 250);
    EXPECT_EQ(changes[0]["change_reason"], "Object Sell");
    EXPECT_EQ(changes[1]["change_before"], 100);
    EXPECT_EQ(changes[1]["change_after"], 70);
    EXPECT_EQ(general["GEM_SPENT"].at(0)["REMAIN_TIME"], 240);
    // GEM_SPENT travels on the message bus alone; the service gets the same spending as
    // item_change.
    EXPECT_TRUE(Tracked("GEM_SPENT").empty());
}

TEST_F(AnalyticsTest, BoughtCurrencyIsReportedAtItsFirstMatchingUseOnly) {
    Design::Install("Shop_InAppDesign", "Key|ItemKey|InAppUSD\nDiamonds_1|Diamond|4.99");
    save->Shop->LastPayItem = "Diamonds_1";
    const auto& reported = general["CURRENCY_USED_AFTER_PURCHASE"];

    // A season pass and a coin spending do not match the Diamond purchase. They must neither
    // report it nor use it up, or the energy use below would have nothing to report.
    Analytics::LogEvent_CURRENCY_USED_AFTER_PURCHASE(JewelSpent::SeasonPass, 10);
    Analytics::LogEvent_CURRENCY_USED_AFTER_PURCHASE(CoinSpent::Inventory, 10);
    EXPECT_TRUE(reported.empty());

    Analytics::LogEvent_CURRENCY_USED_AFTER_PURCHASE(JewelSpent::Energy, 10);
    Analytics::LogEvent_CURRENCY_USED_AFTER_PURCHASE(JewelSpent::Energy, 20);
    // The second energy use stays silent because the purchase was reported with the first.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0]["CATEGORY"], "Energy");
    EXPECT_EQ(reported[0]["PRODUCT_NAME"], "Diamonds_1");
}

TEST_F(AnalyticsTest, OnlyTheFirstPaymentSetsTheFirstPayTime) {
    Design::Install("Shop_InAppDesign", "Key|InAppUSD\nDiamonds_1|2.5");
    Analytics::LogEvent_Currency_Purchased({"Diamonds_1", "order-1", "USD"}, 1);
    const Json firstPayTime = AnalyticsService::UserProperties()["first_pay_time"];
    // Set by hand between the payments, so the second is logged for a player who has already paid.
    // The day that passes makes its time differ from the first.
    save->Shop->IsPayUser = true;
    PassDays(1);
    Analytics::LogEvent_Currency_Purchased({"Diamonds_1", "order-2", "USD"}, 1);
    // No design row has this key, so there is no price, and the payment must change neither the
    // events nor the totals: 2 payments, 2 * 2.5 = 5.
    Analytics::LogEvent_Currency_Purchased({"Unknown", "order-3", "USD"}, 1);

    const auto payments = Tracked("recharge_success");
    ASSERT_EQ(payments.size(), 2u);
    EXPECT_EQ(payments[0]["is_first_pay"], true);
    EXPECT_EQ(payments[1]["is_first_pay"], false);
    const Json user = AnalyticsService::UserProperties();
    EXPECT_EQ(user["first_pay_time"], firstPayTime);
    EXPECT_NE(user["last_pay_time"], firstPayTime);
    EXPECT_EQ(user["total_purchase_time"], 2);
    EXPECT_EQ(user["total_revenue"].AsDouble(), 5);
}

TEST_F(AnalyticsTest, InventoryMilestonesComeOncePerSave) {
    // Twenty uses a day spread the 120 over six days, so the count has to survive a change of day.
    // Nothing is sent by use 37, and each of the two milestones is sent once by the end.
    for (int use = 1; use <= 120; ++use) {
        Analytics::CountButton(MissiongameButtonCategory::Inventory);
        if (use == 37) EXPECT_TRUE(Attribution::Tracked().empty());
        if (use % 20 == 0) PassDays(1);
    }
    EXPECT_EQ(Attribution::Tracked(), (Names{"x9uep4", "r2hzd8"}));
}

TEST_F(AnalyticsTest, EnergyIsReportedAtMostEveryTwoMinutes) {
    // The uses fall at 0, 1.1 and 2.2 minutes. The first is reported at once, the second is held,
    // and the third comes after two minutes and carries both: 2 + 4 = 6.
    for (const int amount : {1, 2, 4}) {
        counters.AddEnergyConsumeCount(MergeBoardIdent::Main, amount);
        Pass(1.1);
    }
    const auto& reports = general["ENERGY_CONSUME"];
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0]["AMOUNT"], 1);
    EXPECT_EQ(reports[1]["AMOUNT"], 6);
}

TEST_F(AnalyticsTest, ADaysMergesAreReportedOnALaterDayUnderTheirOwnDate) {
    PassDays(1);
    for (int i = 0; i < 3; ++i) Analytics::LogEvent_MissionGame_Merged(ItemType::Gold_01, false);
    EXPECT_TRUE(general["OBJ_MERGED_DAY"].empty());
    PassDays(2);
    // A report goes out only when something is logged on a later day. A move is enough, and it
    // adds no merge to the count of 3.
    Analytics::LogEvent_MissionGame_Moved(true);

    const Json report = general["OBJ_MERGED_DAY"].at(0);
    EXPECT_EQ(report["COUNT"], 3);
    // The merges happened on day 1 and the report is sent on day 3; the day of the merges is the
    // one that counts.
    EXPECT_EQ(report["CONNECTED_DAYS"], 1);
    EXPECT_TRUE(counters.MissionGameDailyData.MergedDatas.empty());
}

TEST_F(AnalyticsTest, EarlyGameCountsEndWithTheirLeftovers) {
    for (int i = 0; i < 3; ++i) Analytics::LogEvent_MissionGame_Product(ItemType::Gold_02);
    PassDays(3);
    // Products made three days later bring out what was still unreported from the early days: two
    // Gold. The name comes without its level, and the count is sent as text.
    for (int i = 0; i < 3; ++i) Analytics::LogEvent_MissionGame_Product(ItemType::XP_01);

    const auto& reports = general["OBJ_GENERATED_EARLY"];
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1]["OBJ_NAME"], "Gold");
    EXPECT_EQ(reports[1]["COUNT"], "2");
}

TEST_F(AnalyticsTest, ClearedQuestsAndOrdersTellTheirRewards) {
    Design::Install("QuestDesign",
                    "Key|Id|NeedItem|NeedItemCount|Reward|RewardCount|NeedLevel\n7|7|Coin|50|XP;Coin|3;9|4");
    Design::Install("QuestOrderDesign", "Key|Id|Reward|RewardCount\n8|8|Coin;Gold_01|40;1");
    const auto Clear = QuestPassRateDataLocal::Status::Clear;
    Analytics::LogEvent_QuestPassRate(1, {.Id = 7, .Status = Clear, .Category = MergeBoardIdent::Main});
    Analytics::LogEvent_QuestPassRate(1, {.Id = 8, .Status = Clear, .Category = MergeBoardIdent::MainOrder});
    // Same quest number as the first call but on an event board, so it must not add a second
    // task_completed.
    Analytics::LogEvent_QuestPassRate(1, {.Id = 7, .Status = Clear, .Category = MergeBoardIdent::LemonTree});

    ASSERT_EQ(Tracked("task_completed").size(), 1u);
    const Json quest = Tracked("task_completed")[0];
    EXPECT_EQ(quest["reward"], "XP: 3; Coin: 9");
    EXPECT_EQ(quest["required_gold_num"], 50);
    EXPECT_EQ(quest["complete_times"], -1);
    EXPECT_EQ(Tracked("new_area_unlock").size(), 1u);
    const Json order = Tracked("taskorder_completed").at(0);
    EXPECT_EQ(order["coin_num"], 40);
    // The order pays Coin 40 and also a Gold_01, and that further reward makes it an extra bonus.
    EXPECT_EQ(order["is_extraBonus"], true);
}

TEST_F(AnalyticsTest, LeavingRecordsProgressAndPlayTimeOnlyAfterTheLogin) {
    Design::Install("QuestDesign", "Key|Desc|AreaGroupKey\n1|A|Gate\n2|B|Gate\n3|C|Pond\n4|D|Pond\n5|E|Far");
    save->Quest->Completed.Assign({1, 2});
    save->Quest->Opened.Assign({3});
    // Before the launch event a quit must write nothing, hence the missing play time.
    Analytics::OnQuit();
    EXPECT_FALSE(AnalyticsService::UserProperties().Find("total_play_time"));

    Analytics::LogEvent_AppLaunched();
    // Each quit adds only the time since the one before, so 10 + 10 = 20; adding the whole session
    // each time would give 30.
    for (int i = 0; i < 2; ++i) {
        Clock::Frame(10);
        Analytics::OnQuit();
    }
    const Json user = AnalyticsService::UserProperties();
    EXPECT_EQ(user["total_play_time"], 20);
    EXPECT_EQ(user["taskprogress"], "C (3); ");
    // Pond is listed because quest 3 is open there, Gate because both its quests are done. Far has
    // neither and is left out.
    EXPECT_EQ(user["areaprogress"], "Pond: 0/2; Gate: 2/2; ");
}

TEST_F(AnalyticsTest, FirstPlayEndsWithTheCallThatMarksTheSave) {
    // The first call both answers and marks the save, so asking has a side effect: the second call
    // already says no.
    EXPECT_TRUE(Analytics::IsFirstPlay_V2());
    EXPECT_EQ(save->IsFirstPlay, 1);
    EXPECT_FALSE(Analytics::IsFirstPlay_V2());
}

TEST_F(AnalyticsTest, AdRevenueIsSummedAndItsCacheRestartsAtACent) {
    // Values are in millionths, so each is 0.004. The cache goes 0.004, 0.008, then 0.012, which
    // is past a cent and restarts it, and the fourth leaves 0.004. The other sum is never reset: 4
    // * 0.004 = 0.016.
    for (int i = 0; i < 4; ++i) Analytics::LogEvent_tROAS({.Value = 4000});
    EXPECT_FLOAT_EQ(Preferences().GetFloat("DuruvaTroasCache"), 0.004f);
    EXPECT_FLOAT_EQ(Preferences().GetFloat("AdCashEarnings"), 0.016f);
}

}  // namespace
}  // namespace orvale
