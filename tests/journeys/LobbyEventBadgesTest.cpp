/*
 * Checks the season badge on the town's order cards, once with Halloween running and once before
 * any season has started. The save is prepared first, the game is played until it settles, and the
 * first visible order is then compared with the points that the order controller computes for it.
 */
#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "game/data/UserData.h"
#include "game/quests/QuestDesign.h"
#include "game/quests/QuestLocal.h"
#include "game/quests/QuestOrderController.h"
#include "support/BoardJourney.h"

#include <optional>

namespace orvale {
namespace {

constexpr int HalloweenStartQuest = 14000;

struct OrderBadges : BoardJourney {
    /// The first order card on the board, by its id.
    std::optional<int> FirstOrder() {
        // Goes in the order of the design table, so the result is the first listed order with a
        // card on screen, wherever that card stands.
        for (const QuestOrderDesign& order : Design::All<QuestOrderDesign>())
            if (game.Shown(Format("order{0}", order.Id))) return order.Id;
        return std::nullopt;
    }
};

TEST_F(OrderBadges, AnOrderShowsItsSeasonPointsWhileTheSeasonTakesThem) {
    save->FirstAccessDate = DateTime::Now().AddDays(-30);
    // This completed quest is what starts Halloween; Christmas has no such entry, so its badge
    // must stay hidden.
    save->Quest->Completed.Add(HalloweenStartQuest);
    Play();
    game.Settle();
    const auto order = FirstOrder();
    ASSERT_TRUE(order);
    const int points = QuestOrderController::GetQuestOrderEventPoints(*order);
    ASSERT_GT(points, 0) << "the order table gives orders points";
    const std::string badge = Format("order{0}/canEarnEventPointsObjView/halloween", *order);
    EXPECT_TRUE(game.Shown(badge));
    EXPECT_EQ(game.Text(badge + "/textPoint"), Format("x{0}", points));
    EXPECT_FALSE(game.Shown(Format("order{0}/canEarnEventPointsObjView/christmas", *order))) << "not started";
}

TEST_F(OrderBadges, BeforeAnySeasonStartsAnOrderShowsNoBadge) {
    Play();
    game.Settle();
    const auto order = FirstOrder();
    ASSERT_TRUE(order);
    for (const char* season : {"halloween", "christmas", "summer", "spring", "easter"})
        EXPECT_FALSE(game.Shown(Format("order{0}/canEarnEventPointsObjView/{1}", *order, season))) << season;
}

}  // namespace
}  // namespace orvale
