#include "engine/scene/SceneTest.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/friends/FriendsController.h"
#include "game/friends/FriendsDataLocal.h"
#include "game/friends/views/FXUIView.h"
#include "game/friends/views/FriendsItemView.h"
#include "game/friends/views/FriendsManagingPopup.h"
#include "game/net/ServerClock.h"
#include "support/DeviceClocks.h"

namespace orvale {
namespace {

/// The effect where a sent present lands: counted holders, and a state that only a finished animation changes.
struct FXUIViewTest : SceneTest {
    Ref<FXUIView> Effect() {
        const Ref<Node> node = Make(R"(Sprite { script: "FXUIView"; width: 40; height: 40; active: false })");
        return node->GetComponent<FXUIView>();
    }
    /// Past one pop, which takes half a second.
    void Pop() { app.Advance(0.6f); }
};

TEST_F(FXUIViewTest, OverlappingHoldersKeepTheEffectUpUntilTheLastLetsGo) {
    const Ref<FXUIView> fx = Effect();
    std::optional<Finally> first = fx->ScopeLock();
    std::optional<Finally> second = fx->ScopeLock();
    Pop();
    EXPECT_TRUE(fx->IsOn());
    EXPECT_TRUE(fx->GetNode()->ActiveSelf());

    first.reset();
    Pop();
    EXPECT_TRUE(fx->IsOn());
    EXPECT_EQ(fx->Count(), 1);

    second.reset();
    Pop();
    EXPECT_FALSE(fx->IsOn());
    EXPECT_FALSE(fx->GetNode()->ActiveSelf());
    EXPECT_FLOAT_EQ(fx->GetNode()->Scale().x, 0);
}

TEST_F(FXUIViewTest, AChangeDuringAnAnimationTakesEffectWhenItEnds) {
    const Ref<FXUIView> fx = Effect();
    // Let go before the pop-in ends: it pops in, then out again, and does not stick.
    {
        const Finally held = fx->ScopeLock();
    }
    Pop();
    EXPECT_TRUE(fx->IsOn());
    Pop();
    EXPECT_FALSE(fx->IsOn());
    EXPECT_FALSE(fx->GetNode()->ActiveSelf());
    EXPECT_EQ(fx->Count(), 0);

    // Held again during a pop-out: once it has ended, the effect pops back in for its holder.
    fx->Inc();
    Pop();
    EXPECT_TRUE(fx->IsOn());
    fx->Dec();
    app.Advance(0.1f);
    fx->Inc();
    Pop();
    Pop();
    EXPECT_TRUE(fx->IsOn());
    EXPECT_EQ(fx->Count(), 1);
}

TEST_F(FXUIViewTest, ALetGoWithoutAHoldCountsBelowNothingAndStaysOff) {
    const Ref<FXUIView> fx = Effect();
    fx->Dec();
    Pop();
    EXPECT_EQ(fx->Count(), -1);
    EXPECT_FALSE(fx->IsOn());
    EXPECT_FALSE(fx->GetNode()->ActiveSelf());
    fx->Clear();
    EXPECT_EQ(fx->Count(), 0);
}

TEST_F(FXUIViewTest, AScopeLockDisposedTwiceCountsDownTwice) {
    const Ref<FXUIView> fx = Effect();
    FXScopeLockIndicator lock(*fx);
    EXPECT_EQ(fx->Count(), 1);
    lock.Dispose();
    lock.Dispose();
    EXPECT_EQ(fx->Count(), -1);
}

std::shared_ptr<FakeFriendData> Neighbour(const std::string& id, FakeFriendStatus status) {
    auto fake = std::make_shared<FakeFriendData>();
    fake->UniqueID = id;
    fake->Status = status;
    return fake;
}

// A game in play sends its save once every few minutes: a friend saved within that may be playing now, and is not
// said to have been seen minutes ago; past it the time counts in its largest unit.
TEST(FriendsLastVisit, AFriendSavedWithinTheSavesIntervalIsSeenJustNow) {
    const std::string now = AppUtils::LocFormat("Text_LatestAccessTime_Now");
    const auto ago = [](double minutes) {
        return AppUtils::LocFormat("Text_LatestAccessTime2", AppUtils::GetOneDuration_Min(minutes));
    };
    const std::pair<double, std::string> cases[] = {
        {-2, now},   {0, now},      {0.4, now},      {1, now},          {4.9, now},
        {5, ago(5)}, {59, ago(59)}, {150, ago(150)}, {3000, ago(3000)},
    };
    for (const auto& [minutes, shown] : cases) EXPECT_EQ(FriendsItemView::LastVisitText(minutes), shown) << minutes;
    EXPECT_NE(now, ago(1));
}

TEST(FriendsLastVisit, AFriendsSaveIsAgedOnTheServersClockWhateverTheDevicesSays) {
    const std::string now = AppUtils::LocFormat("Text_LatestAccessTime_Now");
    for (const DeviceClock& clock : DeviceClocksOffTheServers) {
        SCOPED_TRACE(clock.what);
        ServerClock::Observe(AppUtils::GetGameTime() - clock.lead);
        const auto row = [](FriendType type, DateTime seen) {
            FriendData friendData;
            friendData.FriendType = type;
            friendData.LatestAccessTime = seen.Ticks();
            return friendData;
        };
        // A player saved a minute ago by the server's stamp is playing now; one saved an hour and a half ago was
        // away that long, by the server's clock too.
        const auto justNow = row(FriendType::Real, ServerClock::Now() - TimeSpan::FromMinutes(1));
        EXPECT_EQ(FriendsItemView::LastVisitText(FriendsItemView::MinutesSinceVisit(justNow)), now);
        const auto earlier = row(FriendType::Real, ServerClock::Now() - TimeSpan::FromMinutes(90));
        EXPECT_NEAR(FriendsItemView::MinutesSinceVisit(earlier), 90, 0.1);
        // A neighbour's visit is the game's own, on its own clock.
        const auto neighbour = row(FriendType::Fake, AppUtils::GetGameTime() - TimeSpan::FromMinutes(90));
        EXPECT_NEAR(FriendsItemView::MinutesSinceVisit(neighbour), 90, 0.1);
    }
    ServerClock::Reset();
}

TEST(MyFriendsText, TheTownsFriendsRaiseTheLimitOnlyOncePastIt) {
    struct Case {
        int real;
        int fake;
        const char* shown;
    };
    for (const Case& c :
         {Case{20, 2, "(22/22)"}, Case{18, 2, "(20/20)"}, Case{0, 0, "(0/20)"}, Case{19, 3, "(22/23)"}}) {
        FriendsDataLocal friends;
        for (int i = 0; i < c.real; ++i) {
            auto entry = std::make_shared<FriendData>();
            entry->UniqueID = "friend-" + std::to_string(i);
            friends.MyList.Add(entry->UniqueID, entry);
        }
        for (int i = 0; i < c.fake; ++i) {
            const std::string id = "-" + std::to_string(i + 1);
            friends.FakeFriendSaveDatas.Add(id, Neighbour(id, FakeFriendStatus::Friend));
        }
        // A neighbour who is only asking counts for nothing.
        friends.FakeFriendSaveDatas.Add("-9", Neighbour("-9", FakeFriendStatus::Received));
        EXPECT_EQ(MyFriendsText::CountText(friends), c.shown) << c.real << " players and " << c.fake << " neighbours";
    }
}

}  // namespace
}  // namespace orvale
