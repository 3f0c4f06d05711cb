#include "driver/Targets.h"
#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "game/data/UserData.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/lobby_event/pass/views/LobbyEventMultipleViews.h"
#include "game/quests/QuestDesign.h"
#include "game/quests/QuestLocal.h"
#include "game/quests/QuestOrderController.h"
#include "support/BoardJourney.h"

#include <optional>

namespace orvale {
namespace {

constexpr int HalloweenStartQuest = 14000;
constexpr int ChristmasStartQuest = 17000;

struct OrderBadges : BoardJourney {
    /// The first order card on the board, by its id.
    std::optional<int> FirstOrder() {
        for (const QuestOrderDesign& order : Design::All<QuestOrderDesign>())
            if (game.Shown(Format("order{0}", order.Id))) return order.Id;
        return std::nullopt;
    }
};

TEST_F(OrderBadges, AnOrderShowsItsSeasonPointsWhileTheSeasonTakesThem) {
    save->FirstAccessDate = DateTime::Now().AddDays(-30);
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

/// Two holders of a quest's badges on their own: one for a pack, which takes the multiplier, and one for a lobby
/// product, which does not.
TEST_F(OrderBadges, ASeasonThatBeginsWhileShownGetsItsBadgeInItsPlaceWithWhatWasSetBefore) {
    save->FirstAccessDate = DateTime::Now().AddDays(-30);
    save->Quest->Completed.Add(ChristmasStartQuest);
    Play();
    game.Settle();
    DefineTemplate("TwoBadgeHolders", R"(import Orvale
Node {
    LobbyEventBadges { name: "pack"; lobbyEventEarnType: "QuestComplete" }
    LobbyEventBadges { name: "lobbyProduct"; lobbyEventEarnType: "QuestComplete"; y: 100 }
})");
    const Ref<Node> root = Instantiate("TwoBadgeHolders", Scenes::Overlay(), &Scenes::CurrentContainer());
    const auto holder = [&](std::string_view name) {
        return root->Find(name)->GetComponent<CanEarnEventPointsObjView>();
    };
    const auto names = [&](std::string_view name) {
        std::vector<std::string> made;
        for (const Ref<Node>& badge : root->Find(name)->Children()) made.push_back(badge->Name());
        return made;
    };
    for (const char* name : {"pack", "lobbyProduct"})
        EXPECT_EQ(names(name), std::vector<std::string>{"christmas"}) << "only the running season's badge is made";
    holder("pack")->SetApplyMultipleFor("br_starter_pack");
    holder("lobbyProduct")->SetApplyMultipleFor("br_halloween_lobby_599");
    for (const char* name : {"pack", "lobbyProduct"}) holder(name)->SetText(7);
    User().LobbyEventLocal->SetMultipleEndTime("Halloween_0", DateTime::Now().AddMinutes(20));
    game.Wait(0.5f);
    EXPECT_FALSE(game.Shown("pack/halloween")) << "not started";

    User().Quest->Completed.Add(HalloweenStartQuest);
    game.Wait(0.5f);
    for (const char* name : {"pack", "lobbyProduct"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(names(name), (std::vector<std::string>{"halloween", "christmas"})) << "in the order of the seasons";
        const std::string badge = Format("{0}/halloween", name);
        ASSERT_TRUE(game.Shown(badge));
        EXPECT_EQ(game.Text(badge + "/textPoint"), "x7");
        EXPECT_LT(Targets::ScreenRect(*Targets::FindAll(badge).at(0)).max.x,
                  Targets::ScreenRect(*Targets::FindAll(Format("{0}/christmas", name)).at(0)).min.x)
            << "side by side in that order";
        EXPECT_EQ(holder(name)->CanEarnEventPoints.size(), 2u);
    }
    EXPECT_TRUE(game.Shown("pack/halloween/goMultiple")) << "the pack's points are multiplied";
    EXPECT_FALSE(game.Shown("lobbyProduct/halloween/goMultiple")) << "a lobby product's are not";
}

}  // namespace
}  // namespace orvale
