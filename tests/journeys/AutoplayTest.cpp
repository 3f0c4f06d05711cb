#include "driver/Autoplayer.h"
#include "engine/base/Strings.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/quests/QuestController.h"
#include "support/Testing.h"

namespace orvale {
namespace {

TEST(Autoplay, ANewPlayerRestoresTheFirstChapterWithoutPaying) {
    Driver game;
    game.Start();
    const int diamonds = game.Get<UserData>().Jewel.Value();
    Autoplayer(game).Play(Saves::TutorialQuests);

    game.Kill();
    game.Start();
    EXPECT_TRUE(game.Get<QuestController>().IsAreaCompleted("FrontGate"));
    EXPECT_GE(game.Get<UserData>().Jewel.Value(), diamonds);
}

TEST(Autoplay, AfterTheStoryTheBotStaysUntilTheLastChaptersSeasonsHaveClosed) {
    // Christmas and the anniversary begin with the last two chapters and outlast the story.
    const auto save = Saves::After(std::numeric_limits<int>::max());
    save->FirstAccessDate = DateTime::Now().AddDays(-14);
    Driver game;
    game.StartOn(*save);
    Autoplayer player(game);
    player.Play(Autoplayer::WholeStory);

    const std::string ledger = player.Ledger();
    for (const std::string season : {"Christmas_0", "Anniversary1st"}) {
        EXPECT_TRUE(Strings::Contains(ledger, "finished " + season + " event")) << ledger;
        EXPECT_GT(AppUtils::GetGameTime(), game.Get<LobbyEventController>().TryGetEventEndTime(season)) << season;
    }
}

}  // namespace
}  // namespace orvale
