/*
 * Pins the exact numbers that the seeded generator yields, since another sequence would change
 * what saved boards produce next, and checks the weighted draw and the two index searches built
 * for distributions.
 */
#include "game/board/random/RandomSeedMath.h"
#include "game/board/random/RandomSeedTools.h"
#include "support/Testing.h"

#include <limits>
#include <utility>
#include <vector>

namespace orvale {
namespace {

TEST(RandomSeedTools, SeedsGiveTheNumbersThatSavedBoardsRelyOn) {
    EXPECT_EQ(RandomSeedTools::Next(0), 1559595546);
    EXPECT_EQ(RandomSeedTools::Next(-1), 534011718);
    EXPECT_EQ(RandomSeedTools::Next(42), 1434747710);
    // The smallest int has no positive counterpart, so it needs its own case; it behaves like seed
    // 0.
    EXPECT_EQ(RandomSeedTools::Next(std::numeric_limits<int>::min()), RandomSeedTools::Next(0));
    EXPECT_EQ(RandomSeedTools::NextDouble(1), 0.24866858415709295);
    EXPECT_EQ(RandomSeedTools::Next(7, 0, 6), 2);
    // An empty range gives back its lower bound, while a reversed one throws.
    EXPECT_EQ(RandomSeedTools::Next(7, 5, 5), 5);
    EXPECT_THROW(RandomSeedTools::Next(7, 6, 5), std::out_of_range);
}

// An entry of weight 0 is passed over even when it comes first. If no entry has weight there is
// nothing to draw, and the call throws.
TEST(RandomSeedTools, DrawsByWeightAndNeverWithoutOne) {
    const std::vector<std::pair<char, int>> weights = {{'x', 0}, {'a', 1}, {'b', 1}, {'c', 2}};
    EXPECT_EQ(RandomSeedTools::RandomSelectByWeight(weights, 0), 'c');
    EXPECT_EQ(RandomSeedTools::RandomSelectByWeight(weights, 1), 'a');
    EXPECT_EQ(RandomSeedTools::RandomSelectByWeight(weights, 7), 'b');
    EXPECT_THROW(RandomSeedTools::RandomSelectByWeight(std::vector<std::pair<char, int>>{{'x', 0}}, 0),
                 std::invalid_argument);
}

TEST(RandomSeedMath, BothSearchesAgree) {
    const auto distribution = RandomSeedMath::BuildCumulativeDistribution(std::vector<float>(40, 2.5f));
    // Forty equal weights make steps of 1/40, so every tenth draw falls at a boundary, where the
    // two searches could most easily differ. The draws include both ends, 0 and 1.
    for (int step = 0; step <= 400; ++step) {
        const float draw = static_cast<float>(step) / 400;
        ASSERT_EQ(RandomSeedMath::SelectIndexBinarySearch(distribution, draw),
                  RandomSeedMath::SelectIndexLinearSearch(distribution, draw))
            << draw;
    }
}

}  // namespace

}  // namespace orvale
