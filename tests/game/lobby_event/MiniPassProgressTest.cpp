/*
 * Checks the figures behind the mini pass's bars and the choice of the reward to collect next, on
 * a pass of three steps. The functions under test take the points and, where rewards matter, a
 * callback that tells whether a step's free or VIP reward can be claimed. The tests supply that
 * callback from a list of collected rewards, so no user data is needed.
 */
#include "engine/base/Design.h"
#include "game/lobby_event/pass/views/MiniPassViews.h"
#include "support/Testing.h"

#include <set>

namespace orvale {
namespace {

/// Steps at 0, 100 and 250 points.
class MiniPassProgressTest : public testing::Test {
protected:
    MiniPassProgressTest() {
        Design::Install("LobbyEventSeasonPassDesign",
                        "Key|DataKey|Step|NeedXP|Reward|RewardCount|RewardVip|RewardVipCount\n"
                        "P_0|P|0|0||||\n"
                        "P_1|P|1|100|Coin|10|Diamond|1\n"
                        "P_2|P|2|250|Coin|20|Diamond|2");
    }
    /// Claimable while reached and not in `claimed`; VIP ones only with `vip`.
    std::function<bool(int, bool)> Claimable(int exp, std::set<std::pair<int, bool>> claimed, bool vip) {
        // Captures by copy, because the returned function outlives the arguments it was made from.
        // Step 0 counts as reached and claimable even at 0 points although its row has no reward,
        // so the code under test must pass over it: the expected picks start at step 1.
        return [=](int step, bool isVip) {
            const bool reached = step == 0 || (step == 1 && exp >= 100) || (step == 2 && exp >= 250);
            return reached && !claimed.contains({step, isVip}) && (!isVip || vip);
        };
    }
};

TEST_F(MiniPassProgressTest, TheStepBarCountsWithinTheStepOrFromZero) {
    // At 175 points step 1 (100) is behind and step 2 (250) ahead: 175 - 100 = 75 of 250 - 100 =
    // 150, half the bar.
    const auto bar = MiniPassProgress::Step("P", 175, -1, false);
    EXPECT_EQ(bar.Shown, 75);
    EXPECT_EQ(bar.Span, 150);
    EXPECT_FLOAT_EQ(bar.Value, 0.5f);
    const auto fromZero = MiniPassProgress::Step("P", 175, -1, true);
    EXPECT_EQ(fromZero.Shown, 175);
    EXPECT_FLOAT_EQ(fromZero.Value, 1.0f);
    EXPECT_FLOAT_EQ(MiniPassProgress::Step("P", 300, -1, false).Value, 1.0f) << "the last step is full";
}

TEST_F(MiniPassProgressTest, TheWholePassBarGivesEachStepAnEqualShare) {
    // Two steps get half the bar each: step 1 fills 0.5 and half of step 2 adds 0.25. By points
    // alone, 175 of 250 would give 0.7.
    const auto bar = MiniPassProgress::Full("P", 175);
    EXPECT_FLOAT_EQ(bar.Value, 0.75f);
    EXPECT_EQ(bar.Shown, 175);
    EXPECT_EQ(bar.Span, 250);
    EXPECT_FLOAT_EQ(MiniPassProgress::Full("P", 250).Value, 1.0f);
    EXPECT_FLOAT_EQ(MiniPassProgress::Full("P", 400).Value, 1.0f);
}

TEST_F(MiniPassProgressTest, TheNextRewardBarIsFullWhileAReachedRewardWaitsAndNeverCountsPastItsSpan) {
    struct Case {
        int exp;
        std::set<std::pair<int, bool>> claimed;
        bool vip;
        int shown, span;
        float value;
    };
    // The bar stays on the lowest step with a reward waiting, or else shows the way to the next
    // one. With 175 points and step 1 uncollected it reads 100 of 100; once that is collected it
    // moves on to 75 of 150. With nothing left to collect it stays full on the last step.
    const Case cases[] = {
        {0, {}, false, 0, 100, 0},
        {99, {}, false, 99, 100, 0.99f},
        {100, {}, false, 100, 100, 1},          // step 1 reached and waiting
        {175, {}, false, 100, 100, 1},          // the 75 past it belong to step 2
        {250, {}, false, 100, 100, 1},          // two wait: the lower one first
        {100, {{1, false}}, false, 0, 150, 0},  // collected: on toward step 2
        {175, {{1, false}}, false, 75, 150, 0.5f},
        {249, {{1, false}}, false, 149, 150, 149.f / 150},
        {250, {{1, false}}, false, 150, 150, 1},              // step 2 waits
        {175, {{1, false}}, true, 100, 100, 1},               // the bought pass's reward of step 1 still waits
        {300, {{1, false}, {2, false}}, false, 150, 150, 1},  // all collected past the last step
    };
    for (const Case& c : cases) {
        const auto bar = MiniPassProgress::NextReward("P", c.exp, -1, c.vip, Claimable(c.exp, c.claimed, c.vip));
        EXPECT_EQ(bar.Shown, c.shown) << c.exp << " points, " << c.claimed.size() << " collected, vip " << c.vip;
        EXPECT_EQ(bar.Span, c.span) << c.exp << " points, " << c.claimed.size() << " collected, vip " << c.vip;
        EXPECT_FLOAT_EQ(bar.Value, c.value) << c.exp << " points, " << c.claimed.size() << " collected, vip " << c.vip;
    }
}

TEST_F(MiniPassProgressTest, TheNextToCollectIsTheLowestAndTheVipOneOnlyWithThePass) {
    using Pick = std::optional<std::pair<int, bool>>;
    EXPECT_EQ(MiniPassProgress::NextToCollect("P", 300, false, Claimable(300, {}, false)), (Pick{{1, false}}));
    // Within a step the VIP reward comes before the free one, but a lower step goes before a
    // higher one: with the VIP reward of step 1 collected, its free reward is still ahead of step
    // 2.
    EXPECT_EQ(MiniPassProgress::NextToCollect("P", 300, true, Claimable(300, {}, true)), (Pick{{1, true}}));
    EXPECT_EQ(MiniPassProgress::NextToCollect("P", 300, true, Claimable(300, {{1, true}}, true)), (Pick{{1, false}}));
    const auto all = Claimable(300, {{1, false}, {1, true}, {2, false}, {2, true}}, true);
    EXPECT_EQ(MiniPassProgress::NextToCollect("P", 300, true, all), Pick{}) << "everything collected";
}

}  // namespace
}  // namespace orvale
