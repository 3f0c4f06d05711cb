/*
 * Runs the pass step lookups over a small table that the fixture installs before each test. Each
 * lookup takes a pass key plus an experience total or a step number. Lookups by experience and for
 * the highest step throw a DesignError when the key has no rows, while GetData, GetReward and
 * GetNeedItem answer an unknown step with null, nullopt or an empty list.
 */
#include "engine/base/Design.h"
#include "game/season/LobbyEventPassStepData.h"
#include "support/Testing.h"

namespace orvale {
namespace {

using namespace LobbyEventPassStepData;

// Rows out of step order, and a second pass key, so that filtering and sorting both show.
class PassStepTableTest : public testing::Test {
protected:
    PassStepTableTest() {
        Design::Install("LobbyEventSeasonPassDesign",
                        "Key|DataKey|Step|NeedXP|Reward|RewardCount|RewardVip|RewardVipCount|NeedItem|NeedItemCount\n"
                        "K_2|K|2|250|Diamond|5|Coin|300||\n"
                        "K_0|K|0|0|Coin|10|||Gold_01;Gold_02|2\n"
                        "Other_0|Other|0|0|Coin|1|||\n"
                        "K_1|K|1|100|Energy|20|Diamond|8||\n");
    }
};

// A threshold counts as reached when it is met exactly: 99 is still step 0, 100 is step 1. Past
// the last threshold the next step is the last step itself, so the result is a row even at 10000.
TEST_F(PassStepTableTest, ExperienceFindsTheReachedAndTheNextStep) {
    struct Case {
        int exp, reached, next;
    };
    for (const Case c : {Case{0, 0, 1}, {99, 0, 1}, {100, 1, 2}, {249, 1, 2}, {250, 2, 2}, {10000, 2, 2}}) {
        SCOPED_TRACE(c.exp);
        EXPECT_EQ(GetDataByExp("K", c.exp).Step, c.reached);
        EXPECT_EQ(GetNextDataByExp("K", c.exp).Step, c.next);
    }
}

TEST_F(PassStepTableTest, SliderMeasuresTheLastSpanOnceEveryStepIsReached) {
    // 150 lies between steps 1 (100) and 2 (250): 150 - 100 = 50 of a span of 250 - 100 = 150. At
    // 300 the same span is kept, so the first number, 200, exceeds the second.
    EXPECT_EQ(GetStepCurrentMax("K", 150), (StepProgress{50, 150}));
    EXPECT_EQ(GetStepCurrentMax("K", 300), (StepProgress{200, 150}));
    EXPECT_FLOAT_EQ(GetStepRatio("K", 150), 1.0f / 3);
    EXPECT_FLOAT_EQ(GetStepRatio("K", 300), 0);
    // One step alone has no span; the slider is empty rather than dividing by nothing.
    EXPECT_EQ(GetStepCurrentMax("Other", 5), (StepProgress{0, 0}));
}

TEST_F(PassStepTableTest, RewardsAndNeedsOfAStep) {
    EXPECT_EQ(GetReward("K", 1, false), RewardData::Of(Currencies::Energy, 20));
    EXPECT_EQ(GetReward("K", 1, true), RewardData::Of(Currencies::Diamond, 8));
    // Step 0 exists but its VIP cells are empty, and step 7 has no row; a caller gets nullopt for
    // both and cannot tell them apart.
    EXPECT_EQ(GetReward("K", 0, true), std::nullopt);
    EXPECT_EQ(GetReward("K", 7, true), std::nullopt);
    // The shorter list decides how many needs there are.
    EXPECT_EQ(GetNeedItem("K", 0), (std::vector<std::pair<ItemType, int>>{{ItemType::Gold_01, 2}}));
    EXPECT_TRUE(GetNeedItem("K", 7).empty());
}

TEST_F(PassStepTableTest, AllRowsKeepTableOrderAndTheMaximumIsTheHighestStep) {
    std::vector<int> steps;
    for (const auto* row : GetAllData("K")) steps.push_back(row->Step);
    // GetAllData filters without sorting, so a caller that needs ascending steps must order them
    // itself.
    EXPECT_EQ(steps, (std::vector{2, 0, 1}));
    EXPECT_EQ(GetMaxStep("K"), 2);
    EXPECT_EQ(GetMaxData("K").Key, "K_2");
    EXPECT_EQ(GetData("K", 1)->NeedXP, 100);
    EXPECT_EQ(GetData("K", 3), nullptr);
}

TEST_F(PassStepTableTest, AKeyWithoutStepsIsAnErrorThatNamesIt) {
    for (const auto& query : std::vector<std::function<void()>>{
             [] { GetDataByExp("Gone", 0); }, [] { GetNextDataByExp("Gone", 0); }, [] { GetMaxStep("Gone"); }}) {
        try {
            query();
            ADD_FAILURE() << "no error";
        } catch (const DesignError& error) {
            EXPECT_NE(std::string(error.what()).find("Gone"), std::string::npos) << error.what();
        }
    }
    // K has rows, but its lowest step needs 0, so at -1 no step is reached.
    EXPECT_THROW(GetDataByExp("K", -1), DesignError);
}

}  // namespace
}  // namespace orvale
