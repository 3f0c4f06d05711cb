/*
 * Checks the main quests from the design table to the player's save: what start-up opens, what a
 * quest needs, and what completing it takes and pays. Tests usually define a small table, set up
 * the save and the board, and then call Start, which builds the game on them; calling it again
 * stands for the next start with the same save. Badge changes are read after RunFrames.
 */
#include "QuestRules.h"
#include "engine/core/MessageBus.h"
#include "game/board/BoardMessages.h"
#include "game/local_event/EventDataLocal.h"
#include "game/local_event/QuestLocalEvent.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/quests/QuestData.h"

namespace orvale {
namespace {

struct MainQuest : QuestRules {
    static void Define(const std::string& columns, std::vector<std::string> rows) {
        // Quest 200000 is the one a fresh save opens at start-up, so it is added to whatever rows
        // a test gives.
        rows.push_back("200000");
        Table("QuestDesign", columns, rows);
    }
    const Ids& Opened() { return user->Quest->Opened.Items(); }
};

// A diamond stands in for 100 coins, rounded up: with 350 of 800 coins, 450 are missing and cost 5
// diamonds, with no change given back. With 4 the quest is refused and nothing is taken. Diamonds
// the quest itself asks for add to these, so 4 and 400 coins need 8. Event coins cannot be
// replaced this way.
TEST_F(MainQuest, MissingCoinsArePaidInDiamondsAndNeedsOfOneKindAddUp) {
    const struct {
        const char* needs;
        int coins, diamonds;
        bool completes;
        int coinsLeft, diamondsLeft;
    } cases[] = {
        {"Coin|800", 900, 0, true, 100, 0},
        {"Coin|800", 350, 5, true, 0, 0},
        {"Coin|800", 350, 4, false, 350, 4},
        {"Coin|800", 0, 9, true, 0, 1},
        {"Coin;Coin|500;300", 500, 0, false, 500, 0},
        {"Coin;Coin|500;300", 500, 3, true, 0, 0},
        {"Diamond;Coin|4;400", 0, 7, false, 0, 7},
        {"Diamond;Coin|4;400", 0, 8, true, 0, 0},
        {"EventCoin|10", 5000, 5000, false, 5000, 5000},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.needs << " with " << test.coins << " and " << test.diamonds);
        Define("NeedItem|NeedItemCount", {std::string("1|") + test.needs});
        // Otherwise quest 1 would stay completed from the case before and be refused.
        user->Quest->Completed.Clear();
        user->Gold = test.coins;
        user->Jewel = test.diamonds;
        Start();
        EXPECT_EQ(Quests().CompleteQuest(1), test.completes);
        EXPECT_EQ(user->Gold.Value(), test.coinsLeft);
        EXPECT_EQ(user->Jewel.Value(), test.diamondsLeft);
    }
}

// Of 400 coins, the 100 held stay first in the list and the missing 300 become 3 diamonds at its
// end. With no coins the coin entry disappears, and with all 400 no diamond entry is added.
TEST_F(MainQuest, HeldCoinsKeepTheirPlaceAndOnlyTheDiamondsGoLast) {
    const struct {
        int coins;
        std::vector<QuestItemData> needs;
    } cases[] = {
        {100,
         {{.currency = Currencies::Coin, .count = 100},
          {.item = Glove, .count = 1},
          {.currency = Currencies::Diamond, .count = 3}}},
        {0, {{.item = Glove, .count = 1}, {.currency = Currencies::Diamond, .count = 4}}},
        {400, {{.currency = Currencies::Coin, .count = 400}, {.item = Glove, .count = 1}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.coins);
        Define("NeedItem|NeedItemCount", {"1|Coin;@G|400;1"});
        user->Gold = test.coins;
        Start();
        const QuestNeeds needs = QuestData::GetNeedItemWithJewel(1);
        EXPECT_EQ(std::vector<QuestItemData>(needs.begin(), needs.end()), test.needs);
    }
}

TEST_F(MainQuest, TakesUsableItemsRowByRowAndPaysOnce) {
    Define("NeedItem|NeedItemCount|Reward|RewardCount", {"1|@G;@G|2;1|Coin|30"});
    Put(0, 0, Glove).Lock = true;
    Put(1, 0, Glove).InsideBubble = true;
    Put(5, 0, Glove);
    Put(2, 1, Glove);
    // Neither this glove nor the locked one nor the one in a bubble counts, which leaves two
    // usable ones.
    user->Inventory.Add(MergeItemLocalFactory::CreateDefault(Glove));
    Start();
    const auto row = Quests().GetQuestProgressItem(*QuestData::GetData(1));
    // The same glove is never counted for two needs: the first need takes both, and the second
    // gets none.
    EXPECT_EQ(row->Items[0].Cur, 2);
    EXPECT_EQ(row->Items[1].Cur, 0);
    EXPECT_FALSE(Quests().CompleteQuest(1));

    Put(0, 2, Glove);
    Put(6, 1, Glove);
    EXPECT_TRUE(Quests().CompleteQuest(1));
    EXPECT_TRUE(Holds(0, 0) && Holds(1, 0) && Holds(0, 2));
    // Three gloves are taken in board order, row 0 before row 1, so the one in row 2 is left.
    EXPECT_FALSE(Holds(5, 0) || Holds(2, 1) || Holds(6, 1));
    EXPECT_FALSE(Quests().CompleteQuest(1));
    EXPECT_EQ(user->Gold.Value(), 30);
}

TEST_F(MainQuest, ANeedThatIsNothingNamesItsQuest) {
    Define("NeedItem|NeedItemCount", {"7|Moonbeam|1"});
    try {
        // The table installs without complaint; the unknown name is found only when the needs are
        // read, and the error names both quest and item.
        QuestData::GetNeedItem(7);
        FAIL();
    } catch (const DesignError& error) {
        EXPECT_TRUE(Strings::Contains(error.what(), "Quest 7 needs Moonbeam"));
    }
}

TEST_F(MainQuest, TheBadgeFollowsTheBoardTheCoinsAndTheLevel) {
    Table("QuestDesign", "NeedItem|NeedItemCount|NeedLevel", {"200000|@G|1|10", "1|Coin|5", "2|||2"});
    user->Quest->Opened.Assign({1, 2});
    Start();
    RunFrames();
    EXPECT_EQ(Quests().CompleteCount().Value(), 0);
    Put(0, 0, Glove);
    // The message tells the quests that the board changed. The coins and the level below need
    // none: they bring in quests 1 and 2, and 1 becomes 3.
    MessageBus::Publish(ItemEndMove{});
    RunFrames();
    EXPECT_EQ(Quests().CompleteCount().Value(), 1);
    user->Gold = 5;
    user->Level = 2;
    RunFrames();
    EXPECT_EQ(Quests().CompleteCount().Value(), 3);
}

// Completed quests open their follow-ups again if the save lacks them. Quest 2 waits for both 1
// and 4, so it is missing until 4 is done. Quest 5999 is held back until 1150 is complete, and is
// even closed again, though no column says so. Of the selectable 6 and 7 only one is open: 6 by
// default, or 7 if the save already has it.
TEST_F(MainQuest, StartUpOpensWhatIsDue) {
    const struct {
        Ids completed, opened, expected;
    } cases[] = {
        {{}, {}, {200000}},
        {{200000, 1}, {}, {3}},
        {{200000, 1, 4}, {3}, {3, 2}},
        {{200000, 2070}, {5999}, {}},
        {{200000, 2070, 1150}, {}, {5999}},
        {{200000, 5}, {}, {6}},
        {{200000, 5}, {7}, {7}},
    };
    Define("CompleteOpenQuest|NeedCompleteQuestToOpen|CompleteSelectableQuest",
           {"1|2;3", "2||1;4", "3", "4", "5|||6;7", "6", "7", "1150", "2070|5999", "5999"});
    for (const auto& test : cases) {
        // The old game goes first, so that it cannot react while the saved lists are replaced.
        game.reset();
        user->Quest->Completed.Assign(test.completed);
        user->Quest->Opened.Assign(test.opened);
        Start();
        EXPECT_EQ(Opened(), test.expected) << testing::PrintToString(test.completed);
        EXPECT_TRUE(Quests().InitializeComplete().Value());
    }
}

TEST_F(MainQuest, StartUpDropsDeletedQuestsAndRepairsLostCompletionsOnce) {
    using Status = QuestPassRateDataLocal::Status;
    Define("CompleteOpenQuest", {"91500", "91600|91700", "91700"});
    // Quests 8 and 9 are not in the table and are dropped with an error. Quest 91500 is still open
    // although its pass rate says Clear, so it is moved to the completed ones; 91600 was only
    // started and stays open.
    user->Quest->Completed.Assign({200000, 8});
    user->Quest->Opened.Assign({9, 91500, 91600});
    user->QuestPassRateDataLocal->SetStatus(MergeBoardIdent::Main, 91500, Status::Clear);
    user->QuestPassRateDataLocal->SetStatus(MergeBoardIdent::Main, 91600, Status::Start);
    ExpectError("Deleted Quest\n8\n9\n");
    Start();
    EXPECT_EQ(Quests().GetCompletedIds(), (Ids{200000, 91500}));
    EXPECT_EQ(Opened(), Ids{91600});

    user->QuestPassRateDataLocal->SetStatus(MergeBoardIdent::Main, 91600, Status::Clear);
    Start();
    // The repair is not made a second time for this save, so a Clear record no longer completes
    // 91600.
    EXPECT_EQ(Opened(), Ids{91600});
}

TEST_F(MainQuest, AnAreaPaysAsItTurnsCompleteAndNeverAgain) {
    Define("AreaGroupKey|RepeatType", {"1|Gate", "2|Gate|1", "3|Pond"});
    Design::Install("MapAreaDesign", "Key|CompleteRewardKey|CompleteRewardCount\nGate|Coin;Diamond;EventCoin|10;20");
    Design::Install("ProfileImageDesign", "Key|Index|ConditionList|NeedCompleteArea\nboth|9|6|Gate;Pond");
    Start();
    Quests().CompleteQuest(1);
    // Quest 2 of the same area is still to be done, so nothing is paid yet.
    EXPECT_EQ(user->Gold.Value(), 0);
    EXPECT_TRUE(Quests().CompleteQuest(2));
    // Quest 2 can be repeated, but the area was already complete, so the coins stay at 10.
    EXPECT_TRUE(Quests().CompleteQuest(2));
    EXPECT_EQ(user->Gold.Value(), 10);
    EXPECT_EQ(user->EventCoin.Value(), 20);
    EXPECT_FALSE(user->ProfileData->ContainsProfileImage(9));

    Quests().CompleteQuest(3);
    // Picture 9 asks for both areas, so it comes only as Pond, the second, turns complete.
    EXPECT_TRUE(user->ProfileData->ContainsProfileImage(9));
    EXPECT_TRUE(Quests().GetEarnedProfileImage("Pond"));
}

TEST_F(MainQuest, AnEventQuestStartsItsEventAndARepeatWaitsForItsGate) {
    Design::Install("LocalEventDesign", "Key|OpenPeriod\nLemon|72\nCityMan|72");
    Design::Install("LocalEventLevelDesign", "Key");
    Define("Type|LocalEvent|RepeatType", {"1|EventOpen|Lemon", "2|EventOpen|CityMan|1", "27890"});
    Start();
    EXPECT_FALSE(Quests().IsQuestComplete(2));
    // The repeating event quest waits for 27890, a link that no column of the table above states.
    Quests().CompleteQuest(27890);
    EXPECT_TRUE(Quests().IsQuestComplete(2));

    Quests().CompleteQuest(1);
    EXPECT_TRUE(user->EventDataLocal->IsProgress());
    // Asking for quest 2 returns the event that is already running, and the progress list puts
    // that event first.
    EXPECT_EQ(QuestController::IsEventAlreadyProgress(2)->Key, "Lemon");
    EXPECT_TRUE(Quests().GetSortProgresses(true).front()->As<QuestOpenedLocalEvent>());
}

TEST_F(MainQuest, GroupsStartFoldedAndTheBookmarkLeads) {
    Define("AreaGroupKey|NeedItem|NeedItemCount|NeedLevel",
           {"1|Gate|@G|1", "2|Pond|@T|1", "3|Gate|@G|2", "4|Gate|||5", "5|Gate|||6"});
    user->Quest->Opened.Assign({1, 2, 3, 4, 5});
    user->Quest->BookmarkKey = "Gone";
    Put(0, 0, Tool);
    Start();
    // Writes a group as its area and number of quests, with * for the bookmark and + when
    // unfolded.
    const auto describe = [this] {
        std::string text;
        for (const auto& group : Quests().GetQuestGroupDatas())
            text += group->AreaKey + std::to_string(group->Count()) + (group->IsBookmarked ? "*" : "") +
                    (group->IsExpanded ? "+ " : " ");
        return text;
    };
    // Quests 4 and 5 need levels 5 and 6 and stand in groups of their own, so Gate appears three
    // times. The saved bookmark names no group, so it moves to Pond, whose tool is on the board,
    // and the save is corrected.
    EXPECT_EQ(describe(), "Pond1* Gate2 Gate1 Gate1 ");
    EXPECT_EQ(user->Quest->BookmarkKey, "Pond");
    Quests().SetBookmarkGroup("Gate");
    Quests().SetQuestGroupFold("Pond", false);
    EXPECT_EQ(describe(), "Gate2* Pond1+ Gate1 Gate1 ");
    Start();
    // The bookmark survives a restart, but the unfolded group does not.
    EXPECT_EQ(describe(), "Gate2* Pond1 Gate1 Gate1 ");
}

TEST_F(MainQuest, AGiftIsOnlyForSavesThatPassedItsQuestEarlier) {
    Define("", {"100", "200", "300"});
    Table("AdditionalItemRewardDesign", "ConditionQuestId|RewardItems|RewardCount",
          {"1|100|@G|1", "2|200|@G;@T|3;1", "3|300|@T|1"});
    user->Quest->Completed.Assign({100, 200});
    Start();
    auto& gifts = game->Resolve<AdditionalItemRewardController>();
    const int stacked = Board().Stack.Count();
    // Quests 100 and 200 are both done, yet only the later gift is due; the earlier one is not
    // offered afterwards either.
    ASSERT_EQ(gifts.FindDue()->Id, 2);
    gifts.Reward(2);
    gifts.Reward(2);
    Quests().CompleteQuest(300);
    // Rewarding twice pays once, 3 gloves and 1 tool. Quest 300 was completed during this run and
    // not before it, so its gift is not due.
    EXPECT_EQ(Board().Stack.Count(), stacked + 4);
    EXPECT_FALSE(gifts.FindDue());
}

TEST_F(MainQuest, PassRatesCountGameStartsWhileAQuestIsOpen) {
    Start();
    Start();
    Quests().CompleteQuest(200000);
    Start();
    const auto& records = user->QuestPassRateDataLocal->Datas;
    ASSERT_EQ(records.size(), 2u);
    // The third start comes after the quest was completed and no longer counts for it, while the
    // order's record reaches 3.
    EXPECT_EQ(std::tuple(records[0].Id, records[0].RepeatCount, records[0].ConnectCount), std::tuple(200000, 1, 2));
    EXPECT_EQ(std::tuple(records[1].Category, records[1].ConnectCount), std::tuple(MergeBoardIdent::MainOrder, 3));
}

}  // namespace
}  // namespace orvale
