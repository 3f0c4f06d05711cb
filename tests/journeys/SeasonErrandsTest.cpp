// The bot beside the story, in a season: it spends the season's points in its shop and claims its pass by touch,
// and buys nothing with diamonds.
#include "driver/Autoplayer.h"

#include <functional>

#include "engine/base/Strings.h"
#include "game/data/UserData.h"
#include "game/decorations/LobbyObjectDataLocal.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/lobby_event/LobbyEventShopDesign.h"
#include "game/season/LobbyEventPassStepData.h"
#include "support/Testing.h"

namespace orvale {
namespace {

struct InSeason {
    const char* season;
    /// Main quests done: the season's chapter has begun.
    int quests;
    int points;
    /// Of what the bot buys, how many decorations at least.
    int decorations = 0;
};

class SeasonErrands : public testing::TestWithParam<InSeason> {
protected:
    /// Plays on with the season's balance until `done`, and says what the bot met.
    std::string PlayUntil(const std::function<bool()>& done) {
        const InSeason& at = GetParam();
        const auto save = Saves::After(at.quests);
        save->FirstAccessDate = DateTime::Now().AddDays(-30);
        save->LobbyEventLocal->GetEventPoint(at.season) = at.points;
        game.StartOn(*save);
        diamonds = User().Jewel.Value();
        Autoplayer player(game);
        player.PlayUntil(done);
        return player.Ledger();
    }
    UserData& User() { return game.Get<UserData>(); }
    LobbyEventData& Record() { return *User().LobbyEventLocal->GetLobbyEventData(GetParam().season); }

    Driver game;
    int diamonds = 0;
};

class SeasonShops : public SeasonErrands {};

TEST_P(SeasonShops, TheBotSpendsTheSeasonsPointsInItsShop) {
    const std::string season = GetParam().season;
    // Offers bought, and of them decorations, which stand in the town.
    const auto bought = [&](bool decorations) {
        const auto record = User().LobbyEventLocal->GetLobbyEventData(season);
        int count = 0;
        for (const LobbyEventShopDesign& row : Design::All<LobbyEventShopDesign>()) {
            if (row.LobbyEvent != season || !record || !record->IsPurchased(row.Key)) continue;
            if (!decorations) count += record->GetPurchaseCount(row.Key);
            else if (!row.LobbyObject.empty() && User().LobbyObjectData->HaveObject(row.LobbyObject)) ++count;
        }
        return count;
    };
    const std::string ledger = PlayUntil([&] { return bought(false) >= 2 && bought(true) >= GetParam().decorations; });
    EXPECT_TRUE(Strings::Contains(ledger, season + " event")) << ledger;
    EXPECT_LT(Record().EventPoint.Value(), GetParam().points);
    EXPECT_GE(User().Jewel.Value(), diamonds);
}

// Halloween's shop is one list, Christmas's is behind the tiles of its calendar (its first group sells goods), and
// Summer's tiles open in place.
INSTANTIATE_TEST_SUITE_P(Seasons, SeasonShops,
                         testing::Values(InSeason{"Halloween_0", 123, 600, 1}, InSeason{"Christmas_0", 153, 600, 0},
                                         InSeason{"Summer_0", 91, 600, 1}),
                         [](const auto& info) { return std::string(info.param.season); });

class SeasonPasses : public SeasonErrands {};

TEST_P(SeasonPasses, TheBotClaimsEveryFreeRewardThatThePointsReached) {
    const std::string key = GetParam().season;
    const int reached = LobbyEventPassStepData::GetDataByExp(key, GetParam().points).Step;
    ASSERT_GT(reached, 1);
    const auto claimed = [&] {
        const auto record = User().LobbyEventLocal->GetLobbyEventData(key);
        for (int step = 1; step <= reached; ++step) {
            if (!record ||
                (LobbyEventPassStepData::GetReward(key, step, false) && !record->GetRewardStep->Contains(step)))
                return false;
        }
        return true;
    };
    PlayUntil(claimed);
    EXPECT_FALSE(Record().IsPassVip());
    EXPECT_GE(User().Jewel.Value(), diamonds);
}

INSTANTIATE_TEST_SUITE_P(Seasons, SeasonPasses, testing::Values(InSeason{"Easter_0", 76, 200}),
                         [](const auto& info) { return std::string(info.param.season); });

}  // namespace
}  // namespace orvale
