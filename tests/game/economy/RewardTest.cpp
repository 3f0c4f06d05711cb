/*
 * Checks that rewards end up in the right balance or board stack, and that the rules around them
 * hold: limits, history, levels, production buffs, skip prices and the screen places that icons
 * fly to. The RewardTest cases act through controllers and then read the result from the shared
 * user save. The CalcFund and FlightTargets tests need no save and run without the fixture.
 */
#include <climits>

#include "EconomyFixture.h"
#include "game/board/design/DataItem.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/economy/CalcFund.h"
#include "game/economy/CurrenciesData.h"
#include "game/economy/FlightTargets.h"
#include "game/economy/ProductBuffController.h"
#include "game/economy/RewardHistoryLocal.h"
#include "game/foundation/InjectId.h"

namespace orvale {
namespace {

class RewardTest : public EconomyFixture {
protected:
    // Lists the waiting items front first, so a test can tell which comes next and which was put
    // last.
    std::vector<ItemType> StackOf(MergeBoardIdent board) const {
        std::vector<ItemType> types;
        for (const auto& item : user->GetBoard(board)->Stack) types.push_back(item->ItemType);
        return types;
    }
};

constexpr ItemType Gloves = ItemType::huayuan_shoutao_01;
constexpr ItemType BetterGloves = ItemType::huayuan_shoutao_02;

TEST_F(RewardTest, TablesAreReadGroupByGroup) {
    const std::vector<RewardData> expected = {RewardData::Of(Currencies::Coin, 10),
                                              RewardData::Of(ItemType::Gold_03, 2),
                                              {RewardType::huoli_wuqiong, {}, 30},
                                              {RewardType::LobbyItem, "Urn", 1}};
    // Names match whatever their case, and the result is ordered by group, not by input: currency,
    // board item, unlimited energy, lobby item. Diamond is the fifth name but there are only four
    // amounts, so it is left out.
    EXPECT_EQ(RewardData::Parse({"Urn", "HUOLI_WUQIONG", "Gold_03", "coin", "Diamond"}, {1, 30, 2, 10}), expected);
}

TEST_F(RewardTest, EachKindReachesItsBalance) {
    for (const auto& reward : RewardData::Parse(
             {"Coin", "Gold_03", "Jewel_02", "XP", "Energy", "EventCoin", "huoli_wuqiong"}, {10, 2, 1, 7, 25, 4, 30})) {
        Rewards().GetReward(reward);
    }
    // 10 from the coins and 8 from each of the two Gold_03.
    EXPECT_EQ(user->Gold.Value(), 26);
    EXPECT_EQ(user->Jewel.Value(), 103);
    EXPECT_EQ(user->Exp.Value(), 7);
    // A reward may go past the cap: 100 + 25.
    EXPECT_EQ(user->Energy.Value(), 125);
    EXPECT_EQ(user->EventCoin.Value(), 4);
    EXPECT_TRUE(Energy().EnergyInfinite().Value());
    EXPECT_THROW(Rewards().GetReward({RewardType::ProfileImage, {}, 1}), std::out_of_range);
}

TEST_F(RewardTest, ItemsQueueBehindTheOthersUnlessAskedToComeNext) {
    // A new player's stack may already hold items; clearing it lets the whole order be compared.
    user->GetBoard(MergeBoardIdent::Main)->Stack.Clear();
    Rewards().GetReward(Gloves);
    Rewards().GetReward(BetterGloves, false, true);
    Rewards().GetStackReward(ItemType::Gold_01);
    // The third argument sent BetterGloves to the back, while GetStackReward put its item at the
    // front.
    EXPECT_EQ(StackOf(MergeBoardIdent::Main), (std::vector{ItemType::Gold_01, Gloves, BetterGloves}));
}

TEST_F(RewardTest, AnItemForTheOpenBoardIsNotLostInTheCity) {
    // There is no scene and so no open board; the item goes to the back of the Main stack instead.
    Rewards().GetReward(Gloves, true, true);
    EXPECT_EQ(StackOf(MergeBoardIdent::Main).back(), Gloves);
}

TEST_F(RewardTest, ARecycledItemCreatesItsBoard) {
    const auto item = MergeItemLocalFactory::CreateDefault(ItemType::ningmeng_shu_01);
    Rewards().GetRecycleStackItem(item, true);
    // An assert rather than an expect, because the next line dereferences the board.
    ASSERT_TRUE(user->FindBoard(MergeBoardIdent::LemonTree));
    EXPECT_EQ(user->FindBoard(MergeBoardIdent::LemonTree)->Stack.Items().back(), item);
}

TEST_F(RewardTest, BalancesStopAtTheirLimit) {
    Fund().AddJewel(INT_MAX);
    // Energy starts at 100, so a plain int sum would overflow here.
    Energy().AddEnergy(INT_MAX);
    EXPECT_EQ(user->Jewel.Value(), INT_MAX);
    EXPECT_EQ(user->Energy.Value(), INT_MAX);
}

TEST_F(RewardTest, TheHistoryKeepsTheLastFiveBalances) {
    for (int i = 0; i < 5; ++i) Fund().AddGold(10);
    EXPECT_TRUE(Fund().UseGold(50, CoinSpent::ETC));
    std::vector<int> balances;
    for (const auto& entry : user->RewardHistory->CoinQueue) balances.push_back(entry.value);
    // Six changes were made, to 10, 20, 30, 40, 50 and 0, and the sixth pushed the first out.
    EXPECT_EQ(balances, (std::vector{20, 30, 40, 50, 0}));
}

TEST_F(RewardTest, LevelsAreTakenOneAtATime) {
    Levels().AddExp(35);
    // 35 points pass both thresholds, 10 and 30, yet the level waits for ReachLevel.
    EXPECT_EQ(user->Level.Value(), 1);
    ASSERT_TRUE(Levels().ReachLevel());
    EXPECT_EQ(user->Gold.Value(), 8);
    EXPECT_EQ(StackOf(MergeBoardIdent::Main).front(), Gloves);
    // 35 - 10 points gained within level 2, out of the 30 - 10 that lead to level 3.
    EXPECT_EQ(Levels().ProgressText(), "25/20");
    EXPECT_TRUE(Levels().PossibleLevelUp().Value());

    ASSERT_TRUE(Levels().ReachLevel());
    EXPECT_TRUE(Levels().IsReachMaxLevel().Value());
    EXPECT_FALSE(Levels().PossibleLevelUp().Value());
    EXPECT_FALSE(Levels().ReachLevel());
    EXPECT_EQ(LevelController::GetLevelByExp(29), 2);
    // At the last threshold the result is 100, not the table's level 3.
    EXPECT_EQ(LevelController::GetLevelByExp(30), 100);
}

TEST_F(RewardTest, TheProductionBuffHoldsOnlyWithinItsWindow) {
    ProductBuffController buff(*user);
    buff.SetBuff(DateTime::Now().AddDays(1), DateTime::Now().AddDays(7), 0.2f);
    EXPECT_EQ(buff.Buff().Value(), 0);
    buff.AddBuff(10, 0.2f);
    // The two buffs of 10 minutes join into 20 minutes from now, in place of the window that
    // starts tomorrow. At minute 19 the later rate of 0.5 applies, and at minute 21 nothing is
    // left.
    buff.AddBuff(10, 0.5f);
    Calendar::Jump(TimeSpan::FromMinutes(19));
    buff.FixedTick();
    EXPECT_EQ(buff.Buff().Value(), 0.5f);
    Calendar::Jump(TimeSpan::FromMinutes(2));
    buff.FixedTick();
    EXPECT_EQ(buff.Buff().Value(), 0);
}

TEST_F(RewardTest, AnImmediateIncreaseLeavesUnchargedProducersAlone) {
    const auto item = std::make_shared<MergeItemLocal>();
    item->ReachingItemProduct.emplace().ProductAmount = 3;
    item->Chest.emplace();
    user->Inventory.Add(item);
    ProductBuffController(*user).ImmediatelyIncreaseProduct(0.5f);
    // 3 x 0.5 = 1.5 adds one product, not two.
    EXPECT_EQ(item->ReachingItemProduct->ProductAmount.Value(), 4);
    // The chest has no amount set yet, and the increase must not give it one.
    EXPECT_FALSE(item->Chest->ProductAmount);
}

// The price is scaled by the share of time left and rounded up: 7 with 10 of 100 elapsed is 6.3,
// so 7. An overlong wait or a total of 0 gives 1, and a negative elapsed time gives the full 10,
// not more.
TEST(CalcFundTest, SkippingCostsTheShareThatIsLeft) {
    const struct {
        int price;
        double elapsed, total;
        int cost;
    } cases[] = {{10, 0, 100, 10},  {10, 50, 100, 5},  {7, 10, 100, 7},
                 {10, 150, 100, 1}, {10, -9, 100, 10}, {10, 0, 0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(CalcFund::CalcJewelProgressTime(c.price, c.elapsed, c.total), c.cost) << c.elapsed;
}

TEST(FlightTargetsTest, EveryCurrencyIconFindsItsCounter) {
    const FlightTargets city{ScreenState::Lobby, MergeBoardIdent::None};
    const std::pair<Currencies, const char*> cases[] = {{Currencies::Coin, InjectId::RectTransformGold},
                                                        {Currencies::Diamond, InjectId::RectTransformJewel},
                                                        {Currencies::Energy, InjectId::RectTransformEnergy},
                                                        {Currencies::XP, InjectId::RectTransformLevel},
                                                        {Currencies::EventCoin, InjectId::RectTransformQuestButton}};
    for (const auto& [currency, target] : cases)
        EXPECT_STREQ(city.ForSprite(CurrenciesData::GetCurrencyIcon(currency, 2000)), target);
}

TEST(FlightTargetsTest, AnItemFliesTowardsItsOwnBoard) {
    // None stands for the city and pairs with the Lobby screen; the other boards pair with
    // MissionGame.
    const auto target = [](MergeBoardIdent board, ItemType item, bool force = false) {
        const ScreenState screen = board == MergeBoardIdent::None ? ScreenState::Lobby : ScreenState::MissionGame;
        return FlightTargets{screen, board}.ForItem(DataItem::Require(item), force);
    };
    using enum MergeBoardIdent;
    EXPECT_STREQ(target(None, Gloves), InjectId::RectTransformMainBoardButton);
    EXPECT_STREQ(target(None, ItemType::ningmeng_shu_01), InjectId::RectTransformEventBoardButton);
    EXPECT_STREQ(target(Main, Gloves), InjectId::StackButton);
    // Gloves belong to Main, so from Farm they fly to the lobby button. With force they go to the
    // stack button of the open board.
    EXPECT_STREQ(target(Farm, Gloves), InjectId::RectTransformLobbyHUDButton);
    EXPECT_STREQ(target(Farm, Gloves, true), InjectId::StackButton);
    // Gold_01 goes to the gold counter even with force.
    EXPECT_STREQ(target(Farm, ItemType::Gold_01, true), InjectId::RectTransformGold);
}

}  // namespace
}  // namespace orvale
