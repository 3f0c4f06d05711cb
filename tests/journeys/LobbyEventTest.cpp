#include "engine/base/Calendar.h"
#include "engine/base/Design.h"
#include "engine/base/Format.h"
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

/// The market's first quest starts Spring, whose items the board hands out with every production here.
struct SpringItems : BoardJourney {
    SpringItems() {
        save->FirstAccessDate = DateTime::Now().AddDays(-30);
        save->Quest->Completed.Add(7000);
    }
    std::optional<Coord> Find(ItemType type) {
        for (int y = 0; y < Define::BoardRow; ++y)
            for (int x = 0; x < Define::BoardCol; ++x)
                if (At({x, y}) == type) return Coord{x, y};
        return std::nullopt;
    }
    void TapTwice(const std::string& cell) {
        game.Tap(cell);
        game.Wait(0.1f);
        game.Tap(cell);
        game.Wait(1.3f);
    }
};

TEST_F(SpringItems, AGeneratorsTapAlsoHandsOutAPointItemWhosePointsATapCollects) {
    Put({3, 4}, ItemType::huayuan_gongjuxiang_04);
    Play();
    Design::Install("LobbyEventMissiongameEarnDesign",
                    "Key|ProductChance|SpawnItem\nSpring_0|1|chuntian_22_jingyanzhi_01");
    TapTwice("3,4");
    const auto item = Find(ItemType::chuntian_22_jingyanzhi_01);
    ASSERT_TRUE(item) << "no point item beside the product";
    TapTwice(Format("{0},{1}", item->x, item->y));
    EXPECT_EQ(User().LobbyEventLocal->GetEventPoint("Spring_0").Value(), 1);
}

}  // namespace
}  // namespace orvale
