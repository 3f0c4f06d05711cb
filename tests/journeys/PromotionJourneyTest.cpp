#include "engine/net/System.h"
#include "game/ads/HarboDataLocal.h"
#include "game/data/UserData.h"
#include "platform/Network.h"
#include "support/BoardJourney.h"

namespace orvale {
namespace {

struct PromotionJourney : BoardJourney {
    void OpenTasks() {
        game.Tap("questButton");
        game.Wait(1);
    }
    int Diamonds() { return game.Get<UserData>().Jewel.Value(); }

    std::vector<std::string> opened;
    Lifetime scope;
};

TEST_F(PromotionJourney, TheFirstVisitToThePromotedGamePaysOnceAndLaterOnesOnlyOpenIt) {
    game.StartOn(*save);
    OnUrlOpened().Subscribe(scope, [this](const std::string& url) { opened.push_back(url); });
    const int before = Diamonds();
    OpenTasks();
    game.Until("harbo");
    EXPECT_EQ(game.Text("harbo/nameLabel"), "Heronwick Post");

    game.Tap("harbo");
    game.Wait(0.5f);
    EXPECT_FALSE(game.Shown("ViewGetReward"));
    game.Until("ViewGetReward");
    EXPECT_EQ(Diamonds(), before + 20);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].starts_with("https://"));
    game.Settle();

    OpenTasks();
    EXPECT_FALSE(game.Shown("harbo/rewardMark"));
    game.Tap("harbo");
    game.Wait(2);
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(Diamonds(), before + 20);
    EXPECT_EQ(game.Get<UserData>().HarboData->ShownUrls.size(), 2u);
}

TEST_F(PromotionJourney, WithThePromotionServerDownTheTasksShowNoPanel) {
    Network::SimulateFault(BackendFault::Down, "/promotion/");
    const Finally heal([] { Network::SimulateFault(BackendFault::None, "/promotion/"); });
    game.StartOn(*save);
    OpenTasks();
    game.Until("ViewQuest");
    EXPECT_FALSE(game.Shown("harbo"));
}

}  // namespace
}  // namespace orvale
