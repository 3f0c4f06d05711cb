/*
 * Checks how rewards given as names and amounts are prepared for display: RewardsInfoData turns
 * them into entries with a type and a sprite, and the pack cell picks an icon and decides how, or
 * whether, to write the amount.
 */
#include "engine/qt/Application.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/economy/CurrenciesData.h"
#include "game/economy/RewardsInfoData.h"
#include "game/foundation/AppUtils.h"
#include "game/offers/views/RewardCells.h"
#include "support/Testing.h"

namespace orvale {
namespace {

struct RewardListTest : testing::Test {
    Application app;
};

TEST_F(RewardListTest, ACurrencyIsASpriteAndAnItemKeepsItsType) {
    const RewardsInfoData coins("Coin", 5000), chest("jinzi_xiongbu_01", 2);
    // A currency has no item type, so None marks it, and its icon depends on the amount.
    EXPECT_EQ(coins.Type(0), ItemType::None);
    EXPECT_EQ(coins[0].sprite, CurrenciesData::GetCoinShopIcon(5000));
    EXPECT_EQ(chest.Type(0), ItemType::jinzi_xiongbu_01);
}

TEST_F(RewardListTest, WhatCannotBeShownIsReportedAndLeftOut) {
    // The expected errors are announced before the calls that raise them. "Coins" is not accepted
    // here, though "Coin" is; in the second call the name without an amount is dropped and the
    // first pair stays.
    ExpectError("Coins");
    ExpectError("quantity not correct! 2 != 1");
    EXPECT_EQ(RewardsInfoData("Coins", 5).Count(), 0);
    EXPECT_EQ(RewardsInfoData::GetRewardsInfo({"Energy", "Diamond"}, {30}).Count(), 1);
}

TEST_F(RewardListTest, APackCellWritesAnAmountOnlyWhereItSaysSomething) {
    const auto cell = Instantiate<MultipleItemInfoView>("PackCell");
    const auto amount = cell->GetComponentInChildren<Label>();
    EXPECT_EQ(cell->SetView_Simple("Diamonds", 500)->SpriteName(), "icon_diamond");
    EXPECT_EQ(cell->SetView_Detailed("Diamonds", 500)->SpriteName(), CurrenciesData::GetDiamondShopIcon(500));
    EXPECT_EQ(amount->Text(), "x500");
    // Energy is added, as every other reward writes it.
    cell->SetView_Detailed("Energy", 80);
    EXPECT_EQ(amount->Text(), "+80");
    cell->SetView_Detailed("Coin", 1500);
    EXPECT_EQ(amount->Text(), "x1500");

    // One cell serves all these calls, so the label hidden for a single item must be switched on
    // again for the next one, whose 1 is written as a duration in minutes.
    cell->SetView_Detailed("jinzi_xiongbu_01", 1);
    EXPECT_FALSE(amount->ActiveSelf());
    cell->SetView_Detailed("huoli_wuqiong", 1);
    EXPECT_TRUE(amount->ActiveSelf());
    EXPECT_EQ(amount->Text(), AppUtils::LocFormat("DurationInfo_Minutes", 1));
}

}  // namespace
}  // namespace orvale
