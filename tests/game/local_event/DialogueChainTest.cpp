/*
 * Plays the city man's dialogue story through its controllers: moving from row to row, requests
 * that take items or coins, a choice between two branches, saved places that the table no longer
 * has, and the end of a run. Most tests install their rows with Story and then call OpenStory,
 * which readies the chain and the board quest before it opens the event. The place in the story
 * and the next request are then read from the event's record.
 */
#include "LocalEventFixture.h"
#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/local_event/LocalEventDialogueQuestDesign.h"
#include "game/local_event/dialogue/LocalEventDialogueQuestData.h"

namespace orvale {
namespace {

constexpr ItemType Shoe = ItemType::chengshi_nanxie_02;
constexpr ItemType Card = ItemType::chengshi_xin_02;

constexpr char Header[] =
    "Key|LocalEventKey|Index|Type|SelectableIndex|SelectingIndex|FromSelecting|NeedItem|NeedItemCount|RewardItem|"
    "RewardItemCount|AddRewardItem|AddRewardItemCount\n";

/// A story of the city man, on a player with 1000 coins and an empty story board.
class DialogueChainTest : public LocalEventFixture {
public:
    DialogueChainTest() {
        user->Gold = 1000;
        // Only what a test puts on the board itself may satisfy a request.
        for (ItemLocalPtr& cell : user->GetBoard(MergeBoardIdent::CityMan)->BoardItems) cell = nullptr;
    }

    void Story(const std::string& rows) {
        // Replaces the fixture's event table, so CityMan is the one event that can be opened after
        // this call.
        Design::Install("LocalEventDesign", "Key|OpenPeriod|Cooltime|EventEndType\nCityMan|72|0|2");
        Design::Install("LocalEventDialogueQuestDesign", Header + rows);
    }
    void OpenStory() {
        // The result is dropped: the call has the chain in place before the event opens, since the
        // tests read the place right afterwards.
        Chain();
        BoardQuest().Init(MergeBoardIdent::CityMan);
        Open("CityMan", 23999);
    }
    // Fills free cells from the first on and keeps what is there, so calls add up. If the board
    // has too few free cells, the rest is left out without a failure.
    void PutOnStoryBoard(ItemType type, int count) {
        for (ItemLocalPtr& cell : user->GetBoard(MergeBoardIdent::CityMan)->BoardItems) {
            if (count == 0) return;
            if (cell) continue;
            cell = std::make_shared<MergeItemLocal>();
            cell->ItemType = type;
            --count;
        }
    }
    int Position() { return Record().DialogueQuestID.Value(); }
    int Next() { return Record().NextDialogueQuestID.Value(); }
    // An option row gives the index it leads to instead of its own, which tells options of the
    // same index apart: the first option of 100 reads as 110.
    std::vector<int> Listed() {
        std::vector<int> indexes;
        for (const auto* row : Chain().GetProgressDialogueQuests())
            indexes.push_back(row->SelectableIndex >= 0 ? row->SelectingIndex : row->Index);
        return indexes;
    }
};

constexpr char Straight[] =
    "CityMan_10|CityMan|10|0|-1|0|0||||||\n"
    "CityMan_20|CityMan|20|0|-1|0|0|chengshi_nanxie_02|3|Coin|50|Coin|7\n"
    "CityMan_30|CityMan|30|0|-1|0|0||||||\n";

TEST_F(DialogueChainTest, LinesPassARequestWaitsForItsItemsAndTheStoryEndsPastItsLastRow) {
    Story(Straight);
    OpenStory();
    EXPECT_EQ(Position(), 10);
    EXPECT_EQ(Next(), 20);
    ASSERT_NE(BoardQuest().Quest().Value(), nullptr);
    EXPECT_EQ(BoardQuest().Quest().Value()->Index, 20);
    EXPECT_TRUE(BoardQuest().IsQuestItem(Shoe));
    // One past the last row's index, 30; the story stands there once that row has been passed.
    EXPECT_EQ(Chain().MaxDialogueID().Value(), 31);

    ASSERT_TRUE(Chain().TryPassToNextIndex());
    EXPECT_EQ(Position(), 20);
    EXPECT_FALSE(Chain().TryPassToNextIndex()) << "a request is handed in, not read past";

    PutOnStoryBoard(Shoe, 2);
    EXPECT_FALSE(Chain().IsCompletableQuest());
    // With two shoes of the three asked for, completing changes neither the place nor the wallet.
    Chain().CompleteQuest();
    EXPECT_EQ(Position(), 20);
    EXPECT_EQ(user->Gold.Value(), 1000);

    PutOnStoryBoard(Shoe, 1);
    Chain().CompleteQuest();
    EXPECT_EQ(Position(), 30);
    EXPECT_EQ(user->Gold.Value(), 1000 + 50 + 7) << "the request's reward and its progress reward";
    // No request lies ahead of row 30, which is recorded as 0.
    EXPECT_EQ(Next(), 0);
    EXPECT_EQ(BoardQuest().Quest().Value(), nullptr);
    // Standing on the last row is not yet the end; that takes one more pass, to 31.
    EXPECT_FALSE(Chain().IsReachToMax());

    ASSERT_TRUE(Chain().TryPassToNextIndex());
    EXPECT_EQ(Position(), 31);
    EXPECT_TRUE(Chain().IsReachToMax());
}

// Index 100 stands twice, once for each option, and SelectingIndex names the branch that the
// option opens. Rows with 110 or 150 in FromSelecting belong to that answer alone, while rows with
// 0 lie on every path.
constexpr char Choice[] =
    "CityMan_90|CityMan|90|0|-1|0|0||||||\n"
    "CityMan_100_0|CityMan|100|0|0|110|0||||||\n"
    "CityMan_100_1|CityMan|100|0|1|150|0||||||\n"
    "CityMan_110|CityMan|110|0|-1|0|110||||||\n"
    "CityMan_140|CityMan|140|0|-1|0|110|chengshi_xin_02|1|||\n"
    "CityMan_150|CityMan|150|0|-1|0|150||||||\n"
    "CityMan_180|CityMan|180|0|-1|0|150|chengshi_nanxie_02|1|||\n"
    "CityMan_200|CityMan|200|0|-1|0|0|chengshi_nanxie_02|1|||\n"
    "CityMan_210|CityMan|210|0|-1|0|0||||||\n";

TEST_F(DialogueChainTest, AnOpenChoiceHoldsTheRequestsBackAndTheAnswerChoosesTheBranch) {
    Story(Choice);
    OpenStory();
    EXPECT_EQ(Next(), 0) << "the choice comes before any request";
    EXPECT_TRUE(Chain().IsNextSelectable());
    EXPECT_EQ(BoardQuest().Quest().Value(), nullptr);

    ASSERT_TRUE(Chain().TryPassToNextIndex());
    EXPECT_EQ(Position(), 100);
    EXPECT_EQ(Listed(), (std::vector{90, 110})) << "the choice shows as its first option";
    EXPECT_EQ(Chain().GetSelectableDatas(100).size(), 2u);

    // Answering as the choice's cell does.
    const auto* first = Chain().GetSelectableDatas(100).front();
    // The answer is recorded before the place moves, because rows 110 and 140 are on the path only
    // if 110 was chosen.
    Record().AddDialogueSelection(first->SelectingIndex);
    Record().SetDialogueID(Chain().GetNextIndex(*first));
    EXPECT_EQ(Position(), 110);
    EXPECT_FALSE(Chain().IsNextSelectable());
    EXPECT_EQ(Next(), 140) << "the request of the chosen branch, not the other's";
    // The answered option stays listed and reads as its target, so 110 appears twice: for the
    // option and for row 110 itself.
    EXPECT_EQ(Listed(), (std::vector{90, 110, 110}));

    ASSERT_TRUE(Chain().TryPassToNextIndex());
    EXPECT_EQ(Position(), 140);
    PutOnStoryBoard(Card, 1);
    Chain().CompleteQuest();
    // The rows 150 and 180 belong to the other answer and are skipped.
    EXPECT_EQ(Position(), 200) << "past the branch, back on every path";
    EXPECT_EQ(Chain().MaxDialogueID().Value(), 211);
    // These are 140 and 180; the second counts although its branch was not taken.
    EXPECT_EQ(Chain().GetPastClearQuests(), 2) << "requests behind the place, on any path";
}

TEST_F(DialogueChainTest, ASavedPlaceIsRenumberedOrMovedOnToTheNextRowOfThePath) {
    const struct {
        int saved;
        int loaded;
    } cases[] = {{5100, 5980}, {5525, 5600}, {5980, 5980}, {20, 5600}};
    // Just two rows exist. A saved 5980 has its row and stays, 20 moves to the first row after it,
    // and 5100 goes to 5980 although 5600 is nearer, so it is renumbered and not merely moved on.
    Story("CityMan_5600|CityMan|5600|0|-1|0|0||||||\nCityMan_5980|CityMan|5980|0|-1|0|0||||||\n");
    Chain();
    for (const auto& [saved, loaded] : cases) {
        // As a start-up with this save does.
        Record().EventKey = std::string();
        // The place is written while the key is empty. Setting the key afterwards is then a real
        // change, and the saved place is already there when the chain answers to it.
        Record().DialogueQuestID = saved;
        Record().EventKey = std::string("CityMan");
        EXPECT_EQ(Position(), loaded) << saved;
    }
}

// Needs and counts are lists matched by position: two shoes and 500 coins, for one diamond.
constexpr char Paid[] =
    "CityMan_10|CityMan|10|0|-1|0|0|chengshi_nanxie_02;Coin|2;500|Diamond|1||\n"
    "CityMan_20|CityMan|20|0|-1|0|0||||||\n";

// A request may ask for coins as well as items: the board's lists leave them out, the checks ask the wallet.
TEST_F(DialogueChainTest, ACoinNeedIsAskedOfTheWalletAndPaidFromItOnce) {
    Story(Paid);
    user->Gold = 499;
    OpenStory();
    PutOnStoryBoard(Shoe, 2);
    const auto* row = Chain().GetCurrentQuestData();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(LocalEventDialogueQuestData::GetNeedItem(row), (std::vector<ItemCount>{{Shoe, 2}}));
    EXPECT_TRUE(BoardQuest().IsQuestItem(Shoe));
    // Both shoes are on the board, so the one coin missing from 500 is all that holds the request
    // back.
    EXPECT_FALSE(Chain().IsCompletableQuest(row));
    EXPECT_FALSE(BoardQuest().HasAllNeeds(*row)) << "the customer's ready look";

    user->Gold = 500;
    EXPECT_TRUE(Chain().IsCompletableQuest(row));
    EXPECT_TRUE(BoardQuest().HasAllNeeds(*row));
    const int diamonds = user->Jewel.Value();
    Chain().CompleteQuest();
    EXPECT_EQ(user->Gold.Value(), 0);
    EXPECT_EQ(user->Jewel.Value(), diamonds + 1);
    EXPECT_EQ(Position(), 20);
}

TEST_F(DialogueChainTest, ARequestIsWorthTheItemsLobbyPointsAndOneForEachCoinAskedFor) {
    Story(Paid);
    OpenStory();
    const int shoePoints = DataItem::Require(Shoe).LobbyEventPoint;
    // With an item worth 0 points, the sum below would come to 500 even if the items were not
    // counted.
    ASSERT_GT(shoePoints, 0);
    EXPECT_EQ(Chain().GetQuestEventPoints(Chain().GetCurrentQuestData()), 2 * shoePoints + 500);
    EXPECT_EQ(Chain().GetQuestEventPoints(nullptr), 0);
}

TEST_F(DialogueChainTest, AFinishedRunEmptiesTheStoryAndItsRequest) {
    Story(Straight);
    OpenStory();
    ASSERT_NE(BoardQuest().Quest().Value(), nullptr);
    // The record is finished directly and no controller is called, so the chain and the board
    // quest have to follow the record on their own.
    Record().TryFinishEvent();
    EXPECT_TRUE(Chain().TargetDatas().empty());
    EXPECT_EQ(Position(), 0);
    EXPECT_EQ(BoardQuest().Quest().Value(), nullptr);
    EXPECT_EQ(Chain().GetNextQuestData(), nullptr);
    EXPECT_FALSE(Chain().IsCompletableQuest());
}

}  // namespace
}  // namespace orvale
