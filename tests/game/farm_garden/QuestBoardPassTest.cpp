#include "engine/base/Design.h"
#include "game/farm_garden/quest_board/BoardQuestPass.h"
#include "support/Testing.h"

namespace orvale {
namespace {

/// Three pass tables: spans that grow (K), stay equal (Even) and shrink (Shrink).
struct QuestBoardPass : testing::Test {
    QuestBoardPass() {
        Design::Install("LobbyEventSeasonPassDesign",
                        "Key|DataKey|Step|NeedXP|Reward|RewardCount|RewardVip|RewardVipCount|NeedItem|NeedItemCount\n"
                        "K_0|K|0|0|Coin|10|Diamond|1||\n"
                        "K_1|K|1|100|Energy|20|Diamond|8||\n"
                        "K_2|K|2|250|Diamond|5|Coin|300||\n"
                        "Even_0|Even|0|0|Coin|1|Coin|2||\n"
                        "Even_1|Even|1|100|Coin|3|Coin|4||\n"
                        "Even_2|Even|2|200|Coin|5|Coin|6||\n"
                        "Shrink_0|Shrink|0|0|Coin|1|Coin|2||\n"
                        "Shrink_1|Shrink|1|100|Coin|3|Coin|4||\n"
                        "Shrink_2|Shrink|2|150|Coin|5|Coin|6||\n");
    }
};

TEST_F(QuestBoardPass, TheStillSectionShowsTheStepTheBarAndTheNextFreeReward) {
    const struct {
        int exp, step, next;
        float fraction;
        const char* count;
        RewardData reward;
    } cases[] = {
        {0, 0, 1, 0, "0 / 100", RewardData::Of(Currencies::Energy, 20)},
        {130, 1, 2, 0.2f, "30 / 150", RewardData::Of(Currencies::Diamond, 5)},
        // At the last step the bar is full and the count shows the last step's span twice.
        {250, 2, 2, 1, "150 / 150", RewardData::Of(Currencies::Diamond, 5)},
        {400, 2, 2, 1, "150 / 150", RewardData::Of(Currencies::Diamond, 5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exp);
        const auto still = BoardQuestPass::GetStill("K", c.exp);
        EXPECT_EQ(still.Step, c.step);
        EXPECT_EQ(still.NextStep, c.next);
        EXPECT_FLOAT_EQ(still.Fraction, c.fraction);
        EXPECT_EQ(still.Count, c.count);
        EXPECT_EQ(still.Reward, c.reward);
    }
}

TEST_F(QuestBoardPass, AGainThatReachesAStepMovesOnWhateverTheSpans) {
    const struct {
        const char* key;
        int from, to;
        bool stepUp;
        int fromInside, fromSpan, toInside, toSpan, target, targetNext;
        float fraction;
    } cases[] = {
        {"K", 90, 120, true, 90, 100, 20, 150, 1, 2, 20.0f / 150},
        // A step of the same span, or a shorter one, is a step-up too, and its divisor replaces the old one.
        {"Even", 90, 120, true, 90, 100, 20, 100, 1, 2, 0.2f},
        {"Shrink", 90, 120, true, 90, 100, 20, 50, 1, 2, 0.4f},
        {"K", 90, 95, false, 90, 100, 95, 100, 0, 1, 0.95f},
        // Into the last step: it measures the last span, and no step lies beyond it.
        {"K", 240, 260, true, 140, 150, 160, 150, 2, 2, 1},
        {"K", 260, 280, false, 160, 150, 180, 150, 2, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.from << " to " << c.to);
        const auto move = BoardQuestPass::GetMove(c.key, c.from, c.to);
        EXPECT_EQ(move.StepUp, c.stepUp);
        EXPECT_EQ(move.FromInside, c.fromInside);
        EXPECT_EQ(move.FromSpan, c.fromSpan);
        EXPECT_EQ(move.ToInside, c.toInside);
        EXPECT_EQ(move.ToSpan, c.toSpan);
        EXPECT_EQ(move.TargetStep, c.target);
        EXPECT_EQ(move.TargetNextStep, c.targetNext);
        EXPECT_FLOAT_EQ(move.Fraction, c.fraction);
    }
}

TEST_F(QuestBoardPass, TheRewardAheadFallsBackToTheLastStepsOwn) {
    EXPECT_EQ(BoardQuestPass::GetRewardAhead("K", 0, false), RewardData::Of(Currencies::Energy, 20));
    EXPECT_EQ(BoardQuestPass::GetRewardAhead("K", 0, true), RewardData::Of(Currencies::Diamond, 8));
    EXPECT_EQ(BoardQuestPass::GetRewardAhead("K", 1, true), RewardData::Of(Currencies::Coin, 300));
    EXPECT_EQ(BoardQuestPass::GetRewardAhead("K", 2, true), RewardData::Of(Currencies::Coin, 300));
    EXPECT_EQ(BoardQuestPass::GetRewardAhead("K", 2, false), RewardData::Of(Currencies::Diamond, 5));
}

TEST_F(QuestBoardPass, ATableWithoutTheStepReachedIsAnErrorThatNamesItsKey) {
    try {
        BoardQuestPass::GetStill("Missing", 10);
        FAIL() << "no step of Missing is reached";
    } catch (const DesignError& error) {
        EXPECT_NE(std::string(error.what()).find("Missing"), std::string::npos) << error.what();
    }
    EXPECT_THROW(BoardQuestPass::GetMove("Missing", 0, 10), DesignError);
}

}  // namespace
}  // namespace orvale
