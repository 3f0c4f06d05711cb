#include "driver/Autoplayer.h"
#include "game/data/UserData.h"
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

}  // namespace
}  // namespace orvale
