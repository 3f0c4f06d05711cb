// The spring and Easter passes, played by touch: claiming steps, buying the VIP pass, and the payout after the event.
#include "driver/Driver.h"
#include "driver/Saves.h"
#include "driver/Targets.h"
#include "engine/base/Calendar.h"
#include "engine/base/Format.h"
#include "game/data/UserData.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/LobbyEventDesign.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/quests/QuestLocal.h"
#include "game/season/LobbyEventPassStepData.h"
#include "game/ui/UIViewController.h"
#include "support/Testing.h"

namespace orvale {
namespace {

/// The first quest of the Easter chapter starts Easter.
constexpr int EasterStartQuest = 10000;
const std::string Easter = "Easter_0";

// Prepares a save in which Easter has started but leaves StartOn to the test. Points go in through
// the controller, and claims are read back from the event's record.
struct EasterPass : testing::Test {
    EasterPass() { save->Quest->Completed.Add(EasterStartQuest); }

    UserData& User() { return game.Get<UserData>(); }
    // Looked up at each call, so it reads the current record even after a restart.
    LobbyEventData& Event() { return User().LobbyEventLocal->TryAddLobbyEventData(Easter); }
    // The total at which a step is reached, counted from the start of the pass. The stretch for
    // step 2 alone is NeedOf(2) less NeedOf(1).
    static int NeedOf(int step) { return LobbyEventPassStepData::GetData(Easter, step)->NeedXP; }
    void Earn(int points) {
        game.Get<LobbyEventController>().AddEventPoint(Easter, points, 0, {}, EventPointEarnedCategory::Merge_Item);
        game.Wait(0.5f);
    }
    // Waits for the target to appear and then gives the game a second to react. Where a test must
    // look sooner, it calls game.Tap and chooses its own wait.
    void Tap(std::string_view target) {
        game.Until(target);
        game.Tap(target);
        game.Wait(1);
    }
    void OpenPass() {
        game.Settle();
        Tap("easterPassButton");
        game.Until("ViewEventPass_Easter_0");
    }

    Driver game;
    std::shared_ptr<UserData> save = Saves::After(20);
};

TEST_F(EasterPass, AReachedStepLightsTheBadgeAndIsClaimedOnceWithTheRewardPopup) {
    game.StartOn(*save);
    game.Settle();
    ASSERT_TRUE(game.Shown("easterPassButton"));
    EXPECT_FALSE(game.Shown("easterPassButton/passRedBadge")) << "step 0 pays nothing";

    // Exactly the need of step 1, so a single claim is waiting and taking it must put the badge
    // out.
    Earn(NeedOf(1));
    EXPECT_TRUE(game.Shown("easterPassButton/passRedBadge"));
    const int coins = User().Gold.Value();
    OpenPass();
    Tap("ViewEventPass_Easter_0/freeReward/claim");
    game.Until("ViewGetReward");
    // The claim and its coins are booked by the time the popup shows, before the popup's own
    // button is tapped.
    EXPECT_TRUE(Event().GetRewardStep->Contains(1));
    EXPECT_GT(User().Gold.Value(), coins);
    Tap("ViewGetReward/claim");
    game.Wait(1);
    EXPECT_FALSE(game.Shown("ViewEventPass_Easter_0/freeReward/claim")) << "claimed once, nothing else reached";
    EXPECT_FALSE(game.Shown("easterPassButton/passRedBadge")) << "the last claim puts the badge out";

    // A step not reached has nothing to claim: a tap only shakes it.
    const int claims = Event().GetRewardStep->Count();
    game.Tap("ViewEventPass_Easter_0/passSteps/freeReward#1");
    game.Wait(1);
    EXPECT_EQ(Event().GetRewardStep->Count(), claims);
    EXPECT_FALSE(game.Shown("ViewGetReward"));
    // The offer belongs to the locked VIP rewards, so a free step that is merely out of reach must
    // not bring it up.
    EXPECT_FALSE(game.Shown("ViewEventPassPurchase_Easter_0"));
}

TEST_F(EasterPass, ALockedVipRewardOffersThePassWhosePurchaseOpensIt) {
    game.StartOn(*save);
    Earn(NeedOf(1));
    OpenPass();
    // The tap goes to the reward itself, as it has no claim to press until the pass is bought.
    Tap("ViewEventPass_Easter_0/vipReward");
    ASSERT_TRUE(game.Shown("ViewEventPassPurchase_Easter_0"));
    Tap("ViewEventPassPurchase_Easter_0/buyPass");
    Tap("storeCancel");
    EXPECT_FALSE(Event().IsPassVip());
    EXPECT_TRUE(game.Shown("ViewEventPassPurchase_Easter_0")) << "a cancelled purchase leaves the offer open";

    Tap("ViewEventPassPurchase_Easter_0/buyPass");
    Tap("storeApprove");
    game.Wait(2);
    EXPECT_TRUE(Event().IsPassVip());
    // Buying settles step 0 of the VIP row by itself. Step 1 has been reached too, but it stays
    // open for the player to claim below.
    EXPECT_EQ(Event().GetRewardStepVip->Items(), std::vector{0});
    ASSERT_TRUE(game.Shown("ViewEventPass_Easter_0")) << "the pass opens again";
    EXPECT_FALSE(game.Shown("ViewEventPass_Easter_0/getPass"));

    // Read after the purchase, so that whatever the purchase itself brought is not mistaken for
    // the reward of step 1.
    const int diamonds = User().Jewel.Value();
    Tap("ViewEventPass_Easter_0/vipReward/claim");
    EXPECT_TRUE(Event().GetRewardStepVip->Contains(1));
    EXPECT_GT(User().Jewel.Value(), diamonds);
}

TEST_F(EasterPass, AfterTheEventItsStepsArePaidAndThePassStaysUntilTheyHaveFlown) {
    game.StartOn(*save);
    Earn(NeedOf(2));
    // Taken while the event still runs. The new clock is worked out from it, so an unset time has
    // to stop the test here.
    const DateTime end = game.Get<LobbyEventController>().GetEventEndTime(Easter);
    ASSERT_TRUE(end.IsSet());
    // The clock moves before the restart, so the game comes up with the event already over.
    Calendar::UseVirtual(end.AddHours(1));
    game.Restart();
    game.Settle();
    EXPECT_FALSE(game.Shown("easterPassButton"));

    const int coins = User().Gold.Value();
    // The town's button is gone, so the pass is opened directly, in the form it takes after the
    // event.
    UIViewController::ShowView("EventPass_Easter_0", {Easter, SeasonStepGuideViewType::AfterEvent});
    game.Wait(2);
    // No claim button has been tapped: opening the pass in this form books both reached steps.
    EXPECT_TRUE(Event().GetRewardStep->Contains(1));
    EXPECT_TRUE(Event().GetRewardStep->Contains(2));
    EXPECT_GT(User().Gold.Value(), coins);
    game.Back();
    game.Wait(1);
    EXPECT_TRUE(game.Shown("ViewEventPass_Easter_0")) << "Back waits for the rewards to fly";

    Tap("receiveAll");
    game.Wait(2);
    ASSERT_TRUE(game.Shown("ViewEventPassPurchase_Easter_0")) << "a player without the pass is offered it";
    EXPECT_TRUE(game.Shown("ViewEventPassPurchase_Easter_0/goAfterEvent"));
    // The first Back puts away the offer and the second the pass itself, which may close now that
    // the rewards have been received.
    game.Back();
    game.Wait(1);
    game.Back();
    game.Wait(1);
    EXPECT_FALSE(game.Shown("ViewEventPass_Easter_0"));
}

TEST_F(EasterPass, AdsStretchTheMultiplierTwiceAndAMergeThenEarnsDouble) {
    game.StartOn(*save);
    OpenPass();
    // The label counts the ads still left out of two: it reads 1/2 after one has been watched, and
    // the button goes away after the second.
    ASSERT_EQ(game.Text("multipleAd/buttonLabel"), "2/2");

    // An ad closed before its end changes nothing.
    Tap("multipleAd");
    game.Until("adClose");
    game.Tap("adClose");
    game.Wait(1);
    EXPECT_EQ(game.Text("multipleAd/buttonLabel"), "2/2");
    EXPECT_FALSE(User().LobbyEventLocal->GetMultipleEndTime(Easter).IsSet());

    Tap("multipleAd");
    game.Until("adContinue");
    game.Tap("adContinue");
    game.Wait(1);
    EXPECT_EQ(game.Text("multipleAd/buttonLabel"), "1/2");
    EXPECT_TRUE(game.Shown("goRemainTime"));
    // Read once the multiplier is running, so that the comparison covers the 5 points below and
    // nothing earned at the single rate.
    const int before = Event().EventPoint.Value();
    Earn(5);
    EXPECT_EQ(Event().EventPoint.Value(), before + 10) << "the factor doubles what is earned";

    Tap("multipleAd");
    game.Until("adContinue");
    game.Tap("adContinue");
    game.Wait(1);
    EXPECT_FALSE(game.Shown("multipleAd")) << "the second ad reaches the cap";
}

/// Spring's pass is the compact one.
constexpr int SpringStartQuest = 7000;
const std::string Spring = "Spring_0";

// Starts the game in its constructor, from a save local to it, so these tests change the running
// game and not the save.
struct SpringMiniPass : testing::Test {
    SpringMiniPass() {
        const std::shared_ptr<UserData> save = Saves::After(20);
        save->Quest->Completed.Add(SpringStartQuest);
        game.StartOn(*save);
        game.Settle();
    }
    LobbyEventData& Event() { return game.Get<UserData>().LobbyEventLocal->TryAddLobbyEventData(Spring); }
    static int NeedOf(int step) { return LobbyEventPassStepData::GetData(Spring, step)->NeedXP; }
    // Tops the points up to the step's total: with 30 held and 50 needed, it adds 20. The step has
    // to lie above the points held, and no multiplier may be running, or the total would be
    // overshot.
    void EarnUpTo(int step) {
        game.Get<LobbyEventController>().AddEventPoint(Spring, NeedOf(step) - Event().EventPoint.Value(), 0, {},
                                                       EventPointEarnedCategory::Merge_Item);
        game.Wait(1);
    }
    std::string NextRewardCount() { return game.Text("ViewEventPass_Spring_0/nextBar/barLabel"); }
    /// The marker of a step: its row's index is one below the step, since the mini pass leaves out step 0.
    static float MarkerScale(int step) {
        // For use while the pass is open, since the marker is looked up inside its view.
        return Targets::Find(Format("ViewEventPass_Spring_0/miniStep{0}/stepMarker", step - 1))->Scale().x;
    }

    Driver game;
};

TEST_F(SpringMiniPass, TheNextRewardIsCollectedWithOneTapUntilNoneWaits) {
    EarnUpTo(2);
    game.Settle();
    // The quest list leads there too.
    game.Tap("questButton");
    game.Until("toSpringPass");
    game.Tap("toSpringPass");
    game.Until("ViewEventPass_Spring_0/receiveNext");
    EXPECT_FALSE(game.Shown("ViewQuest"));
    // Leaves the pass again so that the town's own button is tried as a second way in.
    game.Back();
    game.Wait(1);
    game.Tap("springPassButton");
    game.Until("ViewEventPass_Spring_0/receiveNext");

    // Each waiting reward fills the bar toward it, and its count never passes the step's span.
    const std::string counts[] = {Format("{0} / {0}", NeedOf(1)), Format("{0} / {0}", NeedOf(2) - NeedOf(1)),
                                  Format("0 / {0}", NeedOf(3) - NeedOf(2))};
    // Suppose the totals were 10, 25 and 45. With 25 points held the label would read 10 / 10,
    // then 15 / 15 after the first claim, and 0 / 20 after the second. The bar follows the reward
    // waiting next, not the points as a whole.
    for (const int step : {1, 2}) {
        EXPECT_EQ(NextRewardCount(), counts[step - 1]);
        game.Tap("ViewEventPass_Spring_0/receiveNext");
        game.Until("ViewGetReward/claim");
        game.Tap("ViewGetReward/claim");
        game.Wait(1);
        EXPECT_TRUE(Event().GetRewardStep->Contains(step));
    }
    EXPECT_EQ(NextRewardCount(), counts[2]);
    EXPECT_FALSE(game.Shown("ViewEventPass_Spring_0/receiveNext")) << "nothing else waits";
    // A step not reached only says what it waits for.
    game.Tap("ViewEventPass_Spring_0/miniStep5/miniFreeReward");
    game.Until("ViewTutorialPass_Spring_0");
}

TEST_F(SpringMiniPass, TheStepJustReachedStandsOutAndTheMarkersFollowThePoints) {
    EarnUpTo(2);
    game.Settle();
    game.Tap("springPassButton");
    game.Until("ViewEventPass_Spring_0/receiveNext");
    EXPECT_GT(MarkerScale(2), MarkerScale(1)) << "the step just reached is the largest";
    EXPECT_GT(MarkerScale(1), MarkerScale(3)) << "a step behind is larger than one to come";
    // How far ahead a step lies makes no difference to its size.
    EXPECT_EQ(MarkerScale(3), MarkerScale(10));
    // The three sizes are kept so that the same values can be looked for one step further on.
    const float past = MarkerScale(1), current = MarkerScale(2), coming = MarkerScale(3);

    // Points earned while the pass is open move the highlight on.
    EarnUpTo(3);
    // These are exact comparisons, so the markers must have come to rest within the second that
    // EarnUpTo waits.
    EXPECT_EQ(MarkerScale(2), past);
    EXPECT_EQ(MarkerScale(3), current);
    EXPECT_EQ(MarkerScale(4), coming);
}

}  // namespace
}  // namespace orvale
