#include "driver/Driver.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/data/UserData.h"
#include "game/economy/CurrenciesData.h"
#include "game/economy/views/GetRewardPopup.h"
#include "game/local_event/EventDataLocal.h"
#include "game/local_event/EventLevelData.h"
#include "game/quests/QuestLocal.h"
#include "support/Testing.h"

namespace orvale {
namespace {

/// The ends of a run: offers of more time for a story that fell short, and a game killed as a run is collected.
struct LocalEventEnd : testing::Test {
    UserData& User() { return game.Get<UserData>(); }
    EventDataLocal& Event() { return *User().EventDataLocal; }

    Driver game;
    std::shared_ptr<UserData> save = Saves::After(75);
};

TEST_F(LocalEventEnd, TheOffersOfMoreTimeWaitHalfASecondAndADayResumesTheSameBoard) {
    Saves::HoldEvent(*save, "CityMan", 23999, TimeSpan::FromHours(80), TimeSpan::FromHours(-2)).Exp = 300;
    save->Jewel = 200;
    // Something of the player's own on the story board, to find again.
    save->GetBoard(MergeBoardIdent::CityMan)->BoardItems(1, 3) =
        MergeItemLocalFactory::CreateDefault(ItemType::chengshi_xin_02);
    game.StartOn(*save);

    game.Tap("cityManBoardButton");
    game.Until("ViewEventCityManFailed");
    game.Tap("shopItem1/buttonFace");
    game.Wait(0.2f);
    EXPECT_EQ(User().Jewel.Value(), 200) << "a tap as the popup opens buys nothing";
    EXPECT_FALSE(Event().IsProgress());

    game.Wait(0.5f);
    game.Tap("shopItem1/buttonFace");
    game.Wait(2);
    EXPECT_TRUE(Event().IsProgress());
    EXPECT_NEAR((Event().EndTime.Value() - DateTime::Now()).TotalHours(), 24, 0.1) << "a day from now";
    const auto board = User().FindBoard(MergeBoardIdent::CityMan);
    ASSERT_NE(board, nullptr) << "the run goes on with its board";
    ASSERT_TRUE(board->BoardItems(1, 3));
    EXPECT_EQ(board->BoardItems(1, 3)->ItemType, ItemType::chengshi_xin_02);
}

TEST_F(LocalEventEnd, AfterARepeatedPrizeTheNextRunThatFallsShortStillGetsItsOffersOfMoreTime) {
    const std::string key = "CityMan";
    const int last = EventLevelData::GetMaxLevel(key);
    const auto holdRun = [&](UserData& held, int exp) {
        Saves::HoldEvent(held, key, 23999, TimeSpan::FromHours(80), TimeSpan::FromHours(-2)).Exp = exp;
    };
    // Played to its end before, and again: its prize comes in the shared reward popup.
    save->EventDataLocal->SetReachMaxLevel(key, last);
    holdRun(*save, 1000);
    game.StartOn(*save);
    game.Tap("cityManBoardButton");
    game.Until("ViewGetReward");
    game.Wait(1);
    game.Tap("claim");
    game.Wait(1);
    ASSERT_TRUE(Event().EventKey.Value().empty());

    holdRun(User(), 300);
    GetRewardPopup::Get()->SetView(RewardsInfoData(std::vector{CurrenciesData::GetEnergyIcon()}, {5}));
    game.Until("ViewGetReward");
    game.Wait(1);
    game.Tap("claim");
    game.Wait(1);
    EXPECT_EQ(Event().EventKey.Value(), key) << "another reward popup ends no run";
    game.Tap("cityManBoardButton");
    game.Until("ViewEventCityManFailed");
}

TEST_F(LocalEventEnd, AGameKilledAsTheGroveIsCollectedHasTheRunOrItsFollowUpAndIsPaidOnce) {
    // Killed at once, before anything is saved, and after the collect has been saved.
    for (const float beforeKill : {0.0f, 2.0f}) {
        SCOPED_TRACE(beforeKill);
        auto held = Saves::After(75);
        Saves::HoldEvent(*held, "Lemon", 100000, TimeSpan::FromHours(74), TimeSpan::FromHours(-2)).Exp = 60;
        held->Quest->Completed.Add(100000);
        game.StartOn(*held);
        const int diamonds = User().Jewel.Value();

        game.Tap("lemonBoardButton");
        game.Until("ViewEventLevel");
        game.Tap("buttonGet");
        game.Wait(beforeKill);
        game.Kill();
        game.Start();
        const bool runLeft = !Event().EventKey.Value().empty();
        EXPECT_NE(runLeft, User().Quest->Opened.Contains(100010)) << "the run or its follow-up, not both or neither";
        EXPECT_EQ(User().Jewel.Value(), diamonds + (runLeft ? 0 : 3));
        if (!runLeft) continue;

        // What the kill undid is collected again, and paid once: at start-up, or from its button.
        if (!game.Shown("ViewEventLevel")) game.Settle();
        if (!game.Shown("ViewEventLevel")) {
            game.Wait(1);
            game.Tap("lemonBoardButton");
            game.Until("ViewEventLevel");
        }
        game.Tap("buttonGet");
        game.Wait(2);
        EXPECT_TRUE(Event().EventKey.Value().empty());
        EXPECT_EQ(User().Jewel.Value(), diamonds + 3);
    }
}

}  // namespace
}  // namespace orvale
