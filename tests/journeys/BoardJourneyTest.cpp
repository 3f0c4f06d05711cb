#include "driver/Targets.h"
#include "engine/base/Calendar.h"
#include "engine/base/Settings.h"
#include "engine/base/Strings.h"
#include "engine/scene/Canvas.h"
#include "game/board/ItemFeatures.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/board/design/DataItem.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/economy/LevelData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/Coord.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"
#include "game/foundation/TimeUtil.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "support/BoardJourney.h"

#include <string_view>
#include <utility>

namespace orvale {
namespace {

constexpr ItemType Toolbox = ItemType::huayuan_gongjuxiang_04, Tool = ItemType::huayuan_gongju_01;

struct MergeBoard : BoardJourney {
    void TapTwice(std::string_view cell) {
        game.Tap(cell);
        game.Wait(0.1f);
        game.Tap(cell);
        game.Wait(1.3f);
    }
    void Press(std::string_view button) {
        game.Tap(button);
        game.Wait(1.1f);
    }
    /// A button of the panel that spends diamonds, and Spend in the question that it asks.
    void PressAndSpend(std::string_view button) {
        Press(button);
        ASSERT_TRUE(game.Shown("ViewJewelCheck")) << "no question before diamonds go on " << button;
        Press("ViewJewelCheck/buttonSpend");
    }
};

TEST_F(MergeBoard, SecondTapOnAGeneratorSpendsEnergyOnAProduct) {
    Put({3, 4}, Toolbox);
    Play();
    const int energy = User().Energy.Value();
    TapTwice("3,4");
    EXPECT_EQ(User().Energy.Value(), energy - 1);
    EXPECT_NE(At({2, 4}), ItemType::None);
}

/// An item dragged far off the board and let go there goes back to its own cell, not to the empty cell at the edge
/// that the item stood over as it followed the finger.
TEST_F(MergeBoard, AnItemLetGoFarOffTheBoardGoesBackToItsCell) {
    Put({3, 3}, Tool);
    Play();
    const Vec2 window = game.App().WindowSize();
    // Above the board, at its right end and in its middle, where the item stood over cells of the first row.
    for (const Vec2 away : {Vec2{window.x - 20, 110}, Vec2{window.x / 2 + 40, 120}}) {
        game.Drag(game.Locate("3,3"), away);
        game.Wait(1);
        EXPECT_EQ(At({3, 3}), Tool) << "let go at " << away.x << "," << away.y;
    }
    game.Drag(game.Locate("3,3"), game.Locate("5,3"));
    game.Wait(1);
    EXPECT_EQ(At({5, 3}), Tool) << "a plain move";
}

TEST_F(MergeBoard, MergeUncoversItsNeighbourAndSurvivesARestart) {
    Put({0, 0}, Tool);
    Put({3, 3}, Tool);
    CellOf(*save, {3, 4}) =
        MergeItemLocalFactory::Create({.Type = Toolbox, .Visible = ItemVisibility::HiddenWithVisibleInside});
    Play();
    game.Drag("0,0", "3,3");
    game.Restart();
    EXPECT_EQ(At({3, 3}), ItemType::huayuan_gongju_02);
    EXPECT_TRUE(CellOf(User(), {3, 4})->Lock && !CellOf(User(), {3, 4})->IsHidden());
}

/// A merge is on the disk a fifth of a second after it is made, whenever in the save's round it falls: a kill then
/// loses nothing.
TEST_F(MergeBoard, AMergeAFifthOfASecondBeforeAKillIsKept) {
    // A player's fifth of a second, however fast the frames go.
    UserProfileSaveController::WallFollowsTheGame = true;
    const Finally atAPlayersPace([] { UserProfileSaveController::WallFollowsTheGame = false; });
    for (const float phase : {0.f, 0.1f, 0.2f, 0.3f, 0.4f}) {
        Put({0, 0}, Tool);
        Put({3, 3}, Tool);
        Play();
        game.Wait(phase);
        game.Drag("0,0", "3,3");
        game.Wait(0.2f);
        game.Kill();
        game.Start();
        EXPECT_EQ(At({3, 3}), ItemType::huayuan_gongju_02) << "merged " << phase << " s into the round";
        EXPECT_EQ(At({0, 0}), ItemType::None) << phase;
    }
}

/// Whatever the player does on the board is on the disk by the end of the frame that did it, wherever in the save's
/// round it falls: a kill straight after the finger is lifted loses none of it.
TEST_F(MergeBoard, WhatAFingerDoesOnTheBoardIsKeptByAKillInTheNextFrame) {
    UserProfileSaveController::WallFollowsTheGame = true;
    const Finally atAPlayersPace([] { UserProfileSaveController::WallFollowsTheGame = false; });
    for (const float phase : {0.f, 0.05f, 0.1f}) {
        Put({0, 0}, Tool);
        Put({3, 3}, Tool);
        Put({5, 5}, Tool);
        Put({3, 4}, Toolbox);
        Play();
        game.Wait(phase);
        game.Drag("0,0", "3,3");
        game.Kill();
        game.Start();
        EXPECT_EQ(At({3, 3}), ItemType::huayuan_gongju_02) << "merged " << phase << " s into the round";
        EXPECT_EQ(At({0, 0}), ItemType::None) << phase;

        Play();
        game.Wait(phase);
        game.Drag("5,5", "6,6");
        game.Kill();
        game.Start();
        EXPECT_EQ(At({6, 6}), Tool) << "moved " << phase << " s into the round";

        Play();
        game.Wait(phase);
        game.Tap("3,4");
        game.Wait(0.1f);
        const int energy = User().Energy.Value();
        game.Tap("3,4");
        game.Kill();
        game.Start();
        EXPECT_EQ(User().Energy.Value(), energy - 1) << "tapped " << phase << " s into the round";
    }
}

TEST_F(MergeBoard, AWebbedItemComesBackWebbedWithoutBurstingAsIfFreed) {
    Put({0, 0}, Tool).Lock = true;
    Play();
    for (int frame = 0; frame < 40; ++frame) {
        game.Wait(0.025f);
        ASSERT_FALSE(game.Shown("Effect_DestroyMergeItem")) << "a burst as if the web had gone";
    }
    EXPECT_TRUE(CellOf(User(), {0, 0})->Lock);
}

TEST_F(MergeBoard, EmptyGeneratorIsSkippedForDiamondsOrRefillsWhileAway) {
    Put({0, 0}, Toolbox).ReachingItemProduct.emplace().OrderCharging = 6;
    Put({6, 0}, Toolbox).ReachingItemProduct.emplace().OrderCharging = 6;
    Play();
    const auto charges = [&](Coord cell) { return CellOf(User(), cell)->ReachingItemProduct->ProductAmount.Value(); };
    const int jewels = User().Jewel.Value();
    Press("0,0");
    const int price = Strings::ParseInt(game.Text("speedUpButton/price"));
    PressAndSpend("speedUpButton");
    EXPECT_EQ(User().Jewel.Value(), jewels - price);
    EXPECT_GT(charges({0, 0}), 0);
    EXPECT_EQ(charges({6, 0}), 0);
    game.Away(3600);
    game.Wait(1);
    EXPECT_GT(charges({6, 0}), 0);
}

TEST_F(MergeBoard, ChestsOpenOneAtATimeAndEmptyByTaps) {
    Put({0, 0}, ItemType::lansede_xiongbu_02);
    Put({6, 0}, ItemType::lansede_xiongbu_02);
    Play();
    Press("0,0");
    Press("openChestButton");
    Press("6,0");
    EXPECT_FALSE(game.Shown("openChestButton"));
    Calendar::Jump(TimeSpan::FromDays(1));
    game.Restart();
    game.Settle();
    game.OpenBoard();
    game.Wait(1);
    Press("6,0");
    EXPECT_TRUE(game.Shown("openChestButton"));

    const int amount = DataItem::Require(ItemType::lansede_xiongbu_02).Chest->Amount;
    for (int tap = 0; tap <= amount; ++tap) {
        game.Tap("0,0");
        game.Wait(0.2f);
    }
    EXPECT_EQ(At({0, 0}), ItemType::None);
    EXPECT_EQ(MergeBoardLocalExtensions::GetNormalItemCount(User().GetBoard(MergeBoardIdent::Main), ItemType::None),
              amount + 1);
}

TEST_F(MergeBoard, OneBubbleIsBoughtAndTheOtherBurstsIntoCoins) {
    Put({0, 0}, ItemType::huayuan_gongju_05).InsideBubble = true;
    Put({6, 0}, ItemType::huayuan_gongju_05).InsideBubble = true;
    Play();
    Press("0,0");
    PressAndSpend("bubbleButton");
    EXPECT_TRUE(CellOf(User(), {0, 0})->IsUsable());
    game.Wait(60);
    const int gold = User().Gold.Value();
    TapTwice("6,0");
    EXPECT_EQ(User().Gold.Value(), gold + 8);
}

TEST_F(MergeBoard, SaleIsUndoneUntilAnotherItemIsTouched) {
    Put({0, 0}, Tool);
    Put({6, 0}, Tool);
    Play();
    const int gold = User().Gold.Value();
    Press("0,0");
    Press("sellButton");
    Press("undoButton");
    EXPECT_EQ(At({0, 0}), Tool);
    EXPECT_EQ(User().Gold.Value(), gold);
    Press("sellButton");
    Press("6,0");
    EXPECT_FALSE(game.Shown("undoButton"));
    EXPECT_GT(User().Gold.Value(), gold);
}

TEST_F(MergeBoard, WhatCannotBePaidForChangesNothingAndLeadsToTheShop) {
    Put({0, 0}, Toolbox);
    Put({2, 0}, ItemType::huayuan_gongju_05).InsideBubble = true;
    Put({4, 0}, Tool);
    save->Energy = 0;
    save->LastEnergyChargeTime = DateTime::Now();
    save->Jewel = 0;
    Play();
    // The start's greetings take much of the bubble's minute: it comes as the player comes onto the board.
    CellOf(User(), {2, 0})->CreateTime = TimeUtil::Now();
    const auto expectOffer = [&](std::string_view view) {
        EXPECT_TRUE(UIViewController::CheckView(view)) << view;
        UIViewController::Instance->HideAll();
        game.Wait(1);
    };

    TapTwice("0,0");
    expectOffer("BuyEnergy");
    EXPECT_EQ(At({1, 0}), ItemType::None);

    Press("2,0");
    Press("bubbleButton");
    expectOffer("Shop");
    EXPECT_TRUE(CellOf(User(), {2, 0})->InsideBubble);

    Press("4,0");
    Press("sellButton");
    User().Gold = 0;
    Press("undoButton");
    expectOffer("Shop");
    EXPECT_EQ(At({4, 0}), ItemType::None);
    EXPECT_EQ(User().Gold.Value(), 0);

    Press("recycleButton");
    Press("buy");
    expectOffer("Shop");
    EXPECT_EQ(User().RecycleItem.size(), 1u);
}

/// A tap on a crate selects nothing, yet the panel says what the crate is and how it opens, in place of what was
/// selected before; the next item tapped is described as ever. A webbed item says how its webs go.
TEST_F(MergeBoard, ATapOnACrateOrACobwebSaysWhatItIsAndHowItOpens) {
    Put({3, 4}, Toolbox);
    CellOf(*save, {0, 0}) =
        MergeItemLocalFactory::Create({.Type = Tool, .Visible = ItemVisibility::HiddenWithVisibleInside});
    Put({2, 0}, Tool).Lock = true;
    Play();
    Press("3,4");
    ASSERT_TRUE(game.Shown("infoButton"));
    Press("0,0");
    EXPECT_FALSE(game.Shown("infoButton")) << "the crate was selected, or the toolbox stayed";
    EXPECT_EQ(game.Text("idleText"), AppUtils::LocFormat("StatusBar_CoveredItemDesc"));
    Press("2,0");
    EXPECT_TRUE(Strings::Contains(game.Text("itemDesc"), AppUtils::LocFormat("StatusBar_UnlockItemDesc")));
    Press("0,0");
    EXPECT_EQ(game.Text("idleText"), AppUtils::LocFormat("StatusBar_CoveredItemDesc"));
    Press("3,4");
    EXPECT_TRUE(game.Shown("infoButton"));
}

TEST_F(MergeBoard, AFullBoardTakesNoEnergy) {
    Put({3, 4}, Toolbox);
    FillFreeCells(ItemType::Brick_06);
    Play();
    const int energy = User().Energy.Value();
    TapTwice("3,4");
    EXPECT_EQ(User().Energy.Value(), energy);
}

TEST_F(MergeBoard, AfterAWeekAdsSkipAWaitAndFreeABubbleButOnlyWhenWatchedToTheEnd) {
    constexpr int LongestWait = 7;
    save->FirstAccessDate = DateTime::Now().AddDays(-8);
    Put({0, 0}, Toolbox).ReachingItemProduct.emplace().OrderCharging = LongestWait;
    MergeItemLocal& bubble = Put({6, 0}, ItemType::huayuan_gongju_05);
    bubble.InsideBubble = bubble.IsSpeedAd = true;
    Play();
    // It bursts a minute after it came, and the start's greetings, each waiting for rest, take much of that minute: it
    // comes as the player comes onto the board.
    CellOf(User(), {6, 0})->CreateTime = TimeUtil::Now();
    const auto charges = [&] { return CellOf(User(), {0, 0})->ReachingItemProduct->ProductAmount.Value(); };
    const auto watch = [&](const char* outcome) {
        Settings::Override("adsOutcome", outcome);
        Press("btnSpeedUpAd");
    };
    const int jewels = User().Jewel.Value();

    Press("6,0");
    watch("close");
    EXPECT_TRUE(CellOf(User(), {6, 0})->InsideBubble);
    watch("finish");
    EXPECT_TRUE(CellOf(User(), {6, 0})->IsUsable());

    Press("0,0");
    watch("close");
    EXPECT_EQ(charges(), 0);
    watch("finish");
    EXPECT_GT(charges(), 0);
    EXPECT_FALSE(game.Shown("btnSpeedUpAd"));
    EXPECT_EQ(User().Jewel.Value(), jewels);
}

/// The panel's buttons that cost diamonds ask first, saying what the diamonds buy and how many: "Not now" and the
/// back key spend nothing, nor does a tap on Spend as the question comes, which was meant for what stood there before;
/// a tap of its own on Spend charges what the panel showed and does the work.
TEST_F(MergeBoard, ThePanelSpendsDiamondsOnlyOnTheAnswerToItsQuestion) {
    Put({0, 0}, ItemType::huayuan_gongju_05).Lock = true;
    Put({2, 0}, ItemType::huayuan_gongju_05).InsideBubble = true;
    Put({4, 0}, ItemType::lansede_xiongbu_02);
    Put({6, 0}, Toolbox).ReachingItemProduct.emplace().OrderCharging = 6;
    Play();
    CellOf(User(), {2, 0})->CreateTime = TimeUtil::Now();
    Press("4,0");
    Press("openChestButton");
    const auto charges = [&] { return CellOf(User(), {6, 0})->ReachingItemProduct->ProductAmount.Value(); };
    const struct {
        const char* cell;
        const char* button;
        std::function<bool()> done;
    } cases[] = {
        {"2,0", "bubbleButton", [&] { return CellOf(User(), {2, 0})->IsUsable(); }},
        {"0,0", "unlockButton", [&] { return CellOf(User(), {0, 0})->IsUsable(); }},
        {"4,0", "speedChestButton", [&] { return game.Shown("lansede_xiongbu_02/possibleTap"); }},
        {"6,0", "speedUpButton", [&] { return charges() > 0; }},
    };
    for (const auto& [cell, button, done] : cases) {
        Press(cell);
        const int jewels = User().Jewel.Value(), price = Strings::ParseInt(game.Text(std::string(button) + "/price"));
        ASSERT_GT(price, 0) << button;
        Press(button);
        ASSERT_TRUE(game.Shown("ViewJewelCheck")) << button;
        EXPECT_NE(game.Text("ViewJewelCheck/textDesc").find(std::to_string(price)), std::string::npos) << button;
        EXPECT_EQ(game.Text("ViewJewelCheck/buttonSpend"), std::to_string(price)) << button;
        Press("ViewJewelCheck/buttonKeep");
        Press(button);
        game.Back();
        game.Wait(1);
        EXPECT_EQ(User().Jewel.Value(), jewels) << button << ": Not now, or the back key";
        EXPECT_FALSE(done()) << button;

        game.Tap(button);
        game.Wait(0.15f);
        game.Tap("ViewJewelCheck/buttonSpend");
        game.Wait(1);
        EXPECT_EQ(User().Jewel.Value(), jewels) << button << ": Spend as the question came";
        ASSERT_TRUE(game.Shown("ViewJewelCheck")) << button;
        Press("ViewJewelCheck/buttonSpend");
        EXPECT_EQ(User().Jewel.Value(), jewels - price) << button;
        EXPECT_TRUE(done()) << button;
        EXPECT_FALSE(game.Shown("ViewJewelCheck")) << button;
    }
}

/// What a question asks about that bursts, opens or comes due while the question is open takes the question with it:
/// nothing is left to buy, and Spend would have charged nothing for it. Also where a sale that opened by itself lies
/// over the question as it happens: the question stood under it, and came back as the sale closed, over coins.
TEST_F(MergeBoard, TheQuestionGoesWithWhatItAsksAbout) {
    Put({0, 0}, ItemType::huayuan_gongju_05).InsideBubble = true;
    Put({2, 0}, ItemType::huayuan_gongju_05).InsideBubble = true;
    Put({4, 0}, ItemType::lansede_xiongbu_02);
    Put({6, 0}, Toolbox).ReachingItemProduct.emplace().OrderCharging = 6;
    Play();
    // A bubble bursts a minute after it came: the second comes as the first bursts. The chest opens and the toolbox
    // charges within two hours.
    CellOf(User(), {2, 0})->CreateTime = TimeUtil::Now() + TimeSpan::FromSeconds(60);
    const struct {
        const char* cell;
        const char* button;
        bool covered;
        std::function<void()> ready;
        float wait, partly;
    } cases[] = {
        {"0,0", "bubbleButton", false, [] {}, 65, 0},
        {"2,0", "bubbleButton", true, [] {}, 65, 0},
        {"6,0", "speedUpButton", true, [] {}, 7200, 120},
        {"4,0", "speedChestButton", false, [&] { Press("4,0"), Press("openChestButton"); }, 7200, 900},
    };
    for (const auto& [cell, button, covered, ready, wait, partly] : cases) {
        SCOPED_TRACE(Format("{0}{1}", button, covered ? ", covered" : ""));
        const int jewels = User().Jewel.Value();
        ready();
        Press(cell);
        Press(button);
        ASSERT_TRUE(game.Shown("ViewJewelCheck"));
        if (covered) {
            UIViewController::ShowView(ViewDB::BoosterPack);
            game.Wait(1);
            ASSERT_FALSE(game.Shown("ViewJewelCheck"));
        }
        // A wait's price falls as it runs down: the question says the price that Spend would take.
        if (partly > 0) {
            game.Pass(partly);
            const IItemContent& item =
                *MergeBoardController::Instance->Board()->ItemContentManager().Get(Coord{cell[0] - '0', cell[2] - '0'});
            const IItemPaidSkip* skip = ItemSpeedUpAssistant::OrderPossible(item.SpeedUp());
            if (!skip) skip = item.TryResolve<IItemSpeedUpChest>();
            ASSERT_TRUE(skip && skip->PossibleSpeedUp().Value());
            if (covered) game.Back(), game.Wait(1);
            ASSERT_TRUE(game.Shown("ViewJewelCheck"));
            EXPECT_EQ(game.Text("ViewJewelCheck/buttonSpend"), std::to_string(skip->JewelSpeedUp()));
            EXPECT_NE(game.Text("ViewJewelCheck/textDesc").find(std::to_string(skip->JewelSpeedUp())),
                      std::string::npos);
            if (covered) UIViewController::ShowView(ViewDB::BoosterPack), game.Wait(1);
        }
        game.Pass(wait);
        if (covered) game.Back();
        game.Wait(1);
        EXPECT_FALSE(game.Shown("ViewJewelCheck"));
        if (game.Shown("ViewJewelCheck")) Press("ViewJewelCheck/buttonSpend");
        EXPECT_EQ(User().Jewel.Value(), jewels);
        game.CloseViews();
    }
    for (const Coord bubble : {Coord{0, 0}, Coord{2, 0}})
        EXPECT_FALSE(CellOf(User(), bubble) && CellOf(User(), bubble)->InsideBubble) << "a bubble is still there";
}

TEST_F(MergeBoard, AMixerCountsWhatItIsFedAndBecomesItsProduct) {
    Put({3, 3}, ItemType::Tile_03);
    Put({0, 0}, ItemType::Brick_03);
    Put({6, 0}, ItemType::Brick_03);
    Play();
    game.Drag("0,0", "3,3");
    game.Wait(1);
    Press("3,3");
    EXPECT_EQ(game.Text("mixer"), "1/2");
    game.Drag("6,0", "3,3");
    EXPECT_EQ(At({3, 3}), ItemType::Brick_05);
}

TEST_F(MergeBoard, LevelFourOffersTheLastRowOnceAndBuyingItFreesItsItems) {
    Settings::Override("storeOutcome", "approve");
    Put({0, 8}, Tool);
    save->Exp = LevelData::GetData(4)->Exp;
    // The booster pack, a sale that waits while the level does, was seen before: its introduction would have the
    // town at the next start.
    save->FirstViewTime.Add(ViewDB::BoosterPack, DateTime::Now().AddDays(-2));
    Play();
    EXPECT_FALSE(game.Shown("huayuan_gongju_01") || game.Shown("btnBuy"));

    Press("levelBar");
    Press("buttonLevelUp");
    // Not over the level's popup: once the player has closed it and rested.
    game.Wait(static_cast<float>(UIViewController::RestSeconds) + 1);
    EXPECT_FALSE(game.Shown("ViewExpandBoard"));
    game.Back();
    // The mouse that clicked Level up would rest on Open this row, where the offer waits for it to leave.
    game.App().MouseMove(game.Locate("3,4"));
    game.Until("ViewExpandBoard");
    game.Restart();
    game.OpenBoard();
    game.Wait(1);
    EXPECT_FALSE(game.Shown("ViewExpandBoard"));
    EXPECT_TRUE(game.Shown("huayuan_gongju_01"));
    game.Drag("0,8", "0,0");
    EXPECT_EQ(At({0, 8}), Tool);

    Press("btnBuy");
    game.Tap("ViewExpandBoard/buy");
    game.Until("FX_Paperconfetti");
    game.Wait(1.3f);
    EXPECT_FALSE(game.Shown("btnBuy") || game.Shown("ViewExpandBoard"));
    game.Drag("0,8", "0,0");
    EXPECT_EQ(At({0, 0}), Tool);
}

TEST_F(MergeBoard, ASecondFingerCannotTakeTheItemThatTheFirstIsCarrying) {
    Put({0, 0}, Tool);
    Put({6, 0}, Tool);
    Play();
    const auto carry = [&](int finger, std::string_view from) {
        game.App().TouchDown(finger, game.Locate(from));
        game.App().TouchMove(finger, game.Locate("3,3"));
        game.Wait(0.5f);
    };
    carry(1, "0,0");
    carry(2, "6,0");
    for (const int finger : {2, 1}) game.App().TouchUp(finger, game.Locate("3,3"));
    game.Wait(1);
    EXPECT_EQ(At({3, 3}), Tool);
    EXPECT_EQ(At({6, 0}), Tool);
}

TEST(BoardScreen, CustomersRunOnToTheEdgeOfEveryScreen) {
    for (const auto& [width, height] : {std::pair(540, 960), {768, 1024}, {540, 1260}}) {
        Driver game{{.width = width, .height = height}};
        game.StartPastTutorial();
        game.OpenBoard();
        const Rect row = Targets::ScreenRect(*Targets::Find("boardTasks/scrollView"));
        EXPECT_NEAR(Canvas::ToWindow(row.max).x, width, 1) << width << "x" << height;
    }
}

}  // namespace

}  // namespace orvale
