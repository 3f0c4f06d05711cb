#include "driver/Autoplayer.h"
#include "engine/base/Calendar.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/data/UserData.h"
#include "game/quests/QuestLocal.h"
#include "game/tutorial/GuideController.h"
#include "support/Testing.h"

#include <cstdio>
#include <stdexcept>

namespace orvale {
namespace {

/// A newcomer who merges whatever matches, taps whatever gives, never pays and reads no hint, from a new game until
/// the shop and selling have opened. Each seed starts at another hour of another day and picks its moves otherwise.
/// Stuck is what the bot calls so: two thousand turns in a row, its waits for energy and charging among them, that
/// complete no quest, no order and no side errand.
struct CarelessNewcomer : testing::TestWithParam<int> {};

TEST_P(CarelessNewcomer, NeverReachesADeadEndBeforeSellingOpens) {
    const int seed = GetParam();
    Calendar::UseVirtual(DateTime(2026, 3, 1, 12).AddMinutes(seed * 997.0));
    Random::Seed(static_cast<uint64_t>(seed));
    Driver game;
    game.Start();
    const int diamonds = game.Get<UserData>().Jewel.Value();
    Autoplayer bot(game);
    bot.PlayCarelessly(static_cast<uint64_t>(seed));
    int fullTurns = 0;
    bot.PlayUntil([&] {
        const auto board = MergeBoardController::Instance->Board();
        if (board && board->SlotManager().GetEmptyCount() == 0) ++fullTurns;
        return game.Get<GuideController>().PossibleShopSale();
    });

    const UserData& user = game.Get<UserData>();
    std::printf("seed %d: %d quests and %d orders done, %d turns on a full board, %zu items sold\n", seed,
                user.Quest->Completed.Count(), user.QuestOrder->Completed.Count(), fullTurns, user.ItemSold.size());
    EXPECT_GE(user.Jewel.Value(), diamonds);
}

INSTANTIATE_TEST_SUITE_P(Seeds, CarelessNewcomer, testing::Range(1, 33));

std::vector<Coord> LoosePotShards() {
    std::vector<Coord> cells;
    for (const auto& item : MergeBoardController::Instance->Board()->ItemContentManager().ItemContents()) {
        if (item->ItemType() == ItemType::huapen_01 && item->Coord() && item->ItemLocal()->IsUsable())
            cells.push_back(*item->Coord());
    }
    return cells;
}

/// As a newcomer played it in a window of that size: the first chest's two Pot Shards merged into each other, so
/// that the cobwebbed Pot Shards beside the tutorial's patch stay shut, and play goes on past the third quest.
TEST(CarelessNewcomerByTouch, MergesAwayThePotShardsThatACobwebNeedsAndGetsOn) {
    constexpr Coord Cobweb{1, 5};
    Driver game{GameOptions{.width = 529, .height = 942}};
    game.Start();
    Autoplayer bot(game);
    bot.PlayCarelessly(3);
    const auto onBoard = [] { return MergeBoardController::Instance->Board() != nullptr; };
    bot.PlayUntil([&] { return onBoard() && !LoosePotShards().empty(); });

    // The chest's next products, by touch, up to the second shard.
    const auto chest = [] {
        for (const auto& item : MergeBoardController::Instance->Board()->ItemContentManager().ItemContents()) {
            if (item->ItemType() == ItemType::lansede_xiongbu_01 && item->Coord()) return *item->Coord();
        }
        throw std::runtime_error("the blue chest is gone");
    }();
    const auto name = [](Coord cell) { return Format("{0},{1}", cell.x, cell.y); };
    for (int tap = 0; tap < 6 && LoosePotShards().size() < 2; ++tap) {
        game.Tap(name(chest));
        game.Wait(0.4f);
    }
    const std::vector<Coord> shards = LoosePotShards();
    ASSERT_EQ(shards.size(), 2u);
    game.Drag(name(shards[0]), name(shards[1]));
    game.Wait(1);
    const auto cobweb = MergeBoardController::Instance->Board()->ItemContentManager().Get(Cobweb);
    ASSERT_TRUE(cobweb && cobweb->ItemType() == ItemType::huapen_01 && cobweb->ItemLocal()->Lock);
    ASSERT_TRUE(LoosePotShards().empty());

    bot.PlayUntil([&] { return game.Get<GuideController>().PossibleShopSale(); });
    EXPECT_TRUE(game.Get<UserData>().Quest->Completed.Contains(200003));
}

}  // namespace
}  // namespace orvale
