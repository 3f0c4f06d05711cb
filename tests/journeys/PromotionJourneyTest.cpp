/*
 * Plays the promotion of another game as the player meets it: the panel in the Tasks window that
 * pays for a first visit, and the banner that the city offers when energy runs out. Three of the
 * tests gather the addresses from OnUrlOpened in `opened`, which counts requests to open a page,
 * whether or not something took it. Whether a visit counted is read from the diamonds and from
 * HarboData->ShownUrls instead. The save and a network fault are prepared before StartOn, so that
 * the game starts with them.
 */
#include "driver/Targets.h"
#include "engine/net/System.h"
#include "game/ads/HarboDataLocal.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/ui/BubbleupNoticeView.h"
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
    // Declared after `opened`, so it is destroyed before the list that the subscribed handlers
    // append to.
    Lifetime scope;
};

TEST_F(PromotionJourney, TheFirstVisitToThePromotedGamePaysOnceAndLaterOnesOnlyOpenIt) {
    game.StartOn(*save);
    OnUrlOpened().Subscribe(scope, [this](const std::string& url) { opened.push_back(url); });
    // A browser takes the page.
    ReplaceUrlOpener([](const std::string&) { return true; });
    // Read after the start, so that the checks measure only what the visits add: from 50 diamonds,
    // 70 after the first visit and still 70 after the second.
    const int before = Diamonds();
    OpenTasks();
    game.Until("harbo");
    EXPECT_EQ(game.Text("harbo/nameLabel"), "Heronwick Post");

    game.Tap("harbo");
    game.Wait(0.5f);
    // The reward popup must not be up half a second after the tap; it is awaited only after this
    // check.
    EXPECT_FALSE(game.Shown("ViewGetReward"));
    game.Until("ViewGetReward");
    EXPECT_EQ(Diamonds(), before + 20);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].starts_with("https://"));
    EXPECT_FALSE(game.Shown("SystemToast"));
    game.Settle();

    OpenTasks();
    EXPECT_FALSE(game.Shown("harbo/rewardMark"));
    game.Tap("harbo");
    game.Wait(2);
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(Diamonds(), before + 20);
    // The second visit is recorded too, though it paid nothing.
    EXPECT_EQ(game.Get<UserData>().HarboData->ShownUrls.size(), 2u);
}

/// Where nothing opens the page, nothing was earned: the notice says so in a line, above the banner and not over it,
/// and the panel goes on offering its reward (its "+20"), in this Tasks window and the next ones, after a start too,
/// and pays it the first time something opens the page. Its dot, which calls the player to it, stays out once they
/// have been told, until the next start.
TEST_F(PromotionJourney, APageThatNothingOpensIsNoVisitAndItsRewardStaysOfferedUntilOneDoes) {
    game.StartOn(*save);
    OnUrlOpened().Subscribe(scope, [this](const std::string& url) { opened.push_back(url); });
    const int before = Diamonds();
    OpenTasks();
    game.Until("harbo");
    ASSERT_TRUE(game.Shown("harbo/rewardMark"));
    // Kept from before the tap, like the banner's place below, to compare with what stands there
    // after the failed visit.
    const std::string offered = game.Text("harbo/rewardLabel");
    EXPECT_EQ(offered, "+20");
    const Rect banner = Targets::ScreenRect(*Targets::Find("harbo"));
    // Nothing here opens pages.
    game.Tap("harbo");
    const std::string told = AppUtils::LocFormat("Harbo_LinkNotOpenedReward", "20");
    game.Until([&] { return std::ranges::count(BubbleupNoticeView::Instance->LiveTexts(), told) > 0; }, told);
    // The request was announced although no page opened, so the failed attempt also stands in
    // `opened`.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(told.find("http"), std::string::npos) << "the player is given no address to type";
    game.Wait(0.5f);
    for (const Ref<Node>& notice : Targets::FindAll("toast"))
        if (Targets::IsShown(*notice))
            EXPECT_FALSE(Targets::ScreenRect(*notice).Overlaps(banner)) << "the notice lies over the banner";
    game.Wait(2);
    EXPECT_FALSE(game.Shown("ViewGetReward"));
    EXPECT_EQ(Diamonds(), before);
    EXPECT_TRUE(game.Get<UserData>().HarboData->ShownUrls.empty());
    EXPECT_EQ(game.Text("harbo/rewardLabel"), offered) << "the reward vanished though nothing was paid";
    EXPECT_TRUE(game.Shown("harbo/rewardMark"));
    EXPECT_FALSE(game.Shown("harbo/rewardDot")) << "the dot still calls to a page that cannot open";
    // The first pass stays in the same run and expects no dot; the second restarts the game and
    // expects the dot back. The offer itself must stand in both.
    for (const bool restart : {false, true}) {
        game.Settle();
        if (restart) game.Restart();
        game.Settle();
        OpenTasks();
        game.Until("harbo");
        EXPECT_EQ(game.Text("harbo/rewardLabel"), offered);
        EXPECT_EQ(game.Shown("harbo/rewardDot"), restart) << (restart ? "after a start" : "in the next Tasks window");
    }

    // Once a browser takes it, the first visit pays, and the offer goes.
    ReplaceUrlOpener([](const std::string&) { return true; });
    // The Tasks window is still open from the loop's last pass.
    game.Tap("harbo");
    game.Until("ViewGetReward");
    EXPECT_EQ(Diamonds(), before + 20);
    // Only the address of the visit that succeeded is recorded; `opened` holds the failed one
    // before it.
    EXPECT_EQ(game.Get<UserData>().HarboData->ShownUrls, std::vector<std::string>{opened.back()});
    game.Settle();
    OpenTasks();
    EXPECT_FALSE(game.Shown("harbo/rewardMark"));
}

TEST_F(PromotionJourney, OutOfEnergyTheCityOffersTheOtherGameWhoseBannerOpensItsPage) {
    // One energy is enough to keep the offer away, which is checked before the energy drops to 0.
    save->Energy = 1;
    game.StartOn(*save);
    OnUrlOpened().Subscribe(scope, [this](const std::string& url) { opened.push_back(url); });
    game.Wait(1);
    EXPECT_FALSE(game.Shown("crossPromotionButton"));
    game.Get<UserData>().Energy = 0;
    game.Until("crossPromotionButton");
    game.Tap("crossPromotionButton");
    game.Until("ViewCrossPromotion/buttonMove");
    game.Tap("ViewCrossPromotion/buttonMove");
    game.UntilGone("ViewCrossPromotion");
    ASSERT_EQ(opened.size(), 1u);
    // No opener is installed here, so the page does not open; unlike the Tasks panel's notice,
    // this toast includes the address.
    EXPECT_EQ(game.Text("SystemToast/message"), AppUtils::LocFormat("Settings_LinkNotOpened", opened[0]));
    EXPECT_TRUE(
        opened[0].ends_with("&adgroup=ORVALE-LAKESIDE&creative=lobby_icon&c=ORVALE-LAKESIDE&psid=ORVALE-LAKESIDE"
                            "&psn=ORVALE-LAKESIDE&pssid=lobby_icon&pssn=lobby_icon&kw=lobby_icon"));
    game.Get<UserData>().Energy = 3;
    game.UntilGone("crossPromotionButton");
}

TEST_F(PromotionJourney, WithThePromotionServerDownTheTasksShowNoPanel) {
    Network::SimulateFault(BackendFault::Down, "/promotion/");
    // The fault is set through a static call, not on this test's game, so it is lifted on leaving
    // the test, however that happens.
    const Finally heal([] { Network::SimulateFault(BackendFault::None, "/promotion/"); });
    game.StartOn(*save);
    OpenTasks();
    // Wait for the window first: before it opens, the panel's absence would prove nothing.
    game.Until("ViewQuest");
    EXPECT_FALSE(game.Shown("harbo"));
}

}  // namespace
}  // namespace orvale
