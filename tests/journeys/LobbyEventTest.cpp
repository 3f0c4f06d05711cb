#include "engine/base/Calendar.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/foundation/ItemType.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/quests/QuestLocal.h"
#include "support/BoardJourney.h"

namespace orvale {
namespace {

/// The chapel's first quest starts Halloween.
constexpr int HalloweenStartQuest = 14000;
constexpr ItemType Tool = ItemType::huayuan_gongju_01;

struct Halloween : BoardJourney {
    Halloween() {
        save->FirstAccessDate = DateTime::Now().AddDays(-30);
        save->Quest->Completed.Add(HalloweenStartQuest);
    }
    int Points() { return User().LobbyEventLocal->GetEventPoint("Halloween_0").Value(); }
};

TEST_F(Halloween, AMergeEarnsAPointThatOutlastsARestart) {
    Put({0, 0}, Tool);
    Put({3, 3}, Tool);
    Play();
    game.Drag("0,0", "3,3");
    EXPECT_EQ(Points(), 1);
    game.Restart();
    EXPECT_EQ(Points(), 1);
}

TEST_F(Halloween, FourDaysAfterItBeganMergesEarnNothingAndItsItemsTurnToCoins) {
    Put({0, 0}, Tool);
    Put({3, 3}, Tool);
    Put({5, 2}, ItemType::wanshengjie_jingyanzhi_03);
    Play();
    EXPECT_EQ(At({5, 2}), ItemType::wanshengjie_jingyanzhi_03) << "its season runs";
    Calendar::Jump(TimeSpan::FromHours(96) + TimeSpan::FromSeconds(1));
    game.Restart();
    game.OpenBoard();
    game.Drag("0,0", "3,3");
    EXPECT_EQ(At({3, 3}), ItemType::huayuan_gongju_02);
    EXPECT_EQ(Points(), 0);
    EXPECT_EQ(At({5, 2}), ItemType::Gold_03);
}

}  // namespace
}  // namespace orvale
