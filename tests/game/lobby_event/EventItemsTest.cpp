/*
 * Checks which event items MissionGameEventManager adds when an item is produced or two are
 * merged. The fixture installs the events and the chances they earn by, and the clock decides
 * which events run. Random numbers are read from a list in the order the manager asks for them, so
 * a test has to fill it in that order: for each running event the special set, then the normal
 * one. A number below the chance is a hit.
 */
#include "LobbyEventFixture.h"
#include "game/lobby_event/MissionGameEventManager.h"

namespace orvale {
namespace {

using Create = MissionGameEventManager::CreateType;

/// Halloween and Summer earn points; the board's rolls come from a list of the test's own.
class EventItems : public LobbyEventFixture {
protected:
    EventItems() {
        // The last column ties an event to a row of the earn table. Christmas shares row H with
        // Halloween but has dates a year later, so it must add no item of its own to the results.
        Design::Install("LobbyEventDesign",
                        std::string(EventColumns) + "|MissiongameEarnType\n" +
                            "Halloween_0|EventPoint||9|0|1|30|60|20211001|20211231|20211104|20211001|20211110|H\n"
                            "Christmas_0|EventPoint||9|0|1|30|60|20221001|20221231|20221104|20221001|20221110|H\n"
                            "Summer_0|EventPoint||9|0|1|30|60|20211001|20211231|20211104|20211001|20211110|S\n");
        Earn(
            "H|0.5|0.3|0.5|wanshengjie_jingyanzhi_01||||||\n"
            "S|0.5|0.3|0.5|dongtian_21_jingyanzhi_01||||||\n");
        manager.SetRandomSource([this] {
            ++draws;
            // When the list has run out the answer is 0.99, above the chances used here, so a roll
            // the test did not plan for comes out as a miss.
            const float r = rolls.empty() ? 0.99f : rolls.front();
            if (!rolls.empty()) rolls.erase(rolls.begin());
            return r;
        });
    }

    /// Key|ProductChance|MergeChance|SelfProductChance|SpawnItem|SpecificProductList|SpecificProductChanceList|
    /// CategoryProductList|CategoryProductChanceList|MergeLevelList|MergeLevelChanceList
    static void Earn(const std::string& rows, const std::string& extra = "") {
        Design::Install("LobbyEventMissiongameEarnDesign",
                        "Key|ProductChance|MergeChance|SelfProductChance|SpawnItem|SpecificProductList|"
                        "SpecificProductChanceList|CategoryProductList|CategoryProductChanceList|MergeLevelList|"
                        "MergeLevelChanceList" +
                            extra + "\n" + rows);
    }

    // Members are built before the constructor's body runs, so the manager exists before the
    // tables above are installed, while rolls and draws exist by the time the random source is
    // set.
    MissionGameEventManager manager{Controller()};
    std::vector<float> rolls;
    int draws = 0;
};

TEST_F(EventItems, EachRunningEventRollsOnceAndNoneRollsWhenNoneRuns) {
    // Halloween misses its special set with 0.99 and hits its 0.5 with 0.1, and Summer does the
    // same, which gives one item from each.
    rolls = {0.99f, 0.1f, 0.99f, 0.1f};  // each event: its special set first, then its normal one
    EXPECT_EQ(manager.GetRandomCreates(Create::Product, ItemType::huaquan_03, ItemType::None),
              (std::vector<ItemType>{ItemType::wanshengjie_jingyanzhi_01, ItemType::dongtian_21_jingyanzhi_01}));

    At(DateTime(2023, 1, 1));
    // The calls above have drawn numbers already, so the counter starts over to show that none is
    // drawn once the events have ended.
    draws = 0;
    EXPECT_TRUE(manager.GetRandomCreates(Create::Product, ItemType::huaquan_03, ItemType::None).empty());
    EXPECT_EQ(draws, 0);
}

TEST_F(EventItems, ProducersTakeTheirOwnChanceThenTheirCategorysThenTheDefault) {
    Earn("H|0.5|0.3|0.5|wanshengjie_jingyanzhi_01|huaquan_01;huaquan_03|0.9|huaquan|0.7||\n");
    // The 0.99 lets the special set miss, so the second number decides. 0.85 is below huaquan_01's
    // own 0.9 but not below the category's 0.7, and 0.6 is below 0.7 but not below the default
    // 0.5.
    rolls = {0.99f, 0.85f};
    EXPECT_TRUE(manager.GetRandomCreate(Create::Product, ItemType::huaquan_01, ItemType::None)) << "its own 0.9";
    rolls = {0.99f, 0.85f};
    EXPECT_FALSE(manager.GetRandomCreate(Create::Product, ItemType::huaquan_03, ItemType::None))
        << "the list of chances stops short, so the category's 0.7";
    rolls = {0.99f, 0.6f};
    EXPECT_TRUE(manager.GetRandomCreate(Create::Product, ItemType::huaquan_03, ItemType::None));
    rolls = {0.99f, 0.6f};
    EXPECT_FALSE(manager.GetRandomCreate(Create::Product, ItemType::lazhu_01, ItemType::None)) << "the default 0.5";
}

TEST_F(EventItems, MergeLevelChancesAreLimitedToTheResultsCategory) {
    Earn("H|0.5|0.1|0.5|wanshengjie_jingyanzhi_01|||||3|0.9\n", "|MergeCategoryProductList");
    Design::Install("LobbyEventMissiongameEarnDesign",
                    "Key|MergeChance|SpawnItem|MergeLevelList|MergeLevelChanceList|MergeCategoryProductList\n"
                    "H|0.1|wanshengjie_jingyanzhi_01|3|0.9|huaquan\nS|0|dongtian_21_jingyanzhi_01|||\n");
    // The result is of level 3, so in the listed category 0.5 is held against 0.9 and hits.
    // lazhu_03 has the same level, but its category is not listed, so 0.5 is held against 0.1 and
    // misses.
    rolls = {0.99f, 0.5f};
    EXPECT_TRUE(manager.GetRandomCreate(Create::Merge, ItemType::None, ItemType::huaquan_03))
        << "a merge to a listed category takes its level's chance";
    rolls = {0.99f, 0.5f};
    EXPECT_FALSE(manager.GetRandomCreate(Create::Merge, ItemType::None, ItemType::lazhu_03)) << "others the default";
}

TEST_F(EventItems, AMergeThatMadeAnEventItemSpawnsNoOther) {
    // Zero would hit any chance above it, so the empty result comes from the merged item itself
    // and not from the rolls.
    rolls = {0.f, 0.f};
    EXPECT_FALSE(manager.GetRandomCreate(Create::Merge, ItemType::None, ItemType::chuntian_22_jingyanzhi_02))
        << "its tap gives lobby-event points";
}

TEST_F(EventItems, EventItemsBelongToTheirSeasonAndExpireIntoCoins) {
    // Spring_0 is not among the events installed above, so the item leads to its event whether or
    // not that event is in the table.
    EXPECT_EQ(MissionGameEventManager::GetEventFromItem(ItemType::chuntian_22_jingyanzhi_02), LobbyEvent::Spring_0);
    EXPECT_EQ(MissionGameEventManager::GetEventFromItem(ItemType::huaquan_02), std::nullopt);
    // The coin keeps the level of the item it replaces, here 03 for 03.
    EXPECT_EQ(MissionGameEventManager::GetExpireReplace(ItemType::wanshengjie_jingyanzhi_03), ItemType::Gold_03);
    EXPECT_EQ(MissionGameEventManager::GetExpireReplace(static_cast<ItemType>(7207)), ItemType::Gold_06);
}

}  // namespace
}  // namespace orvale
