#include "engine/base/Calendar.h"
#include "engine/qt/Application.h"
#include "game/data/UserData.h"
#include "game/friends/FriendsController.h"
#include "game/friends/FriendsDataLocal.h"
#include "game/friends/NakamaFriendApi.h"
#include "game/friends/NakamaFriendService.h"
#include "game/net/NakamaStorageApi.h"
#include "support/Await.h"
#include "support/DeviceClocks.h"
#include "support/Devices.h"
#include "support/ServerProcess.h"
#include "support/SignUp.h"

namespace orvale {
namespace {

NakamaFriendApi& Api() { return NakamaFriendApi::Instance(); }
NakamaSessionApi& Session() { return NakamaSessionApi::Instance(); }
/// The friends of the game that runs now: a start on a device makes them anew.
NakamaFriendService& Service() { return NakamaFriendService::Instance(); }

struct SharedServer : testing::Test, Devices {
    // The network library needs the application's toolkit to be up.
    SharedServer() { const Application application; }

    std::string Player(const std::string& device, const std::string& name) {
        SignUp(*this, device, 6);
        EXPECT_TRUE(Await(Api().CreateProfile(name, 29, "")).first);
        return Session().Session()->UserId;
    }
};

TEST_F(SharedServer, TwoGamesBecomeFriendsAndTheOtherSeesThePresent) {
    const ServerProcess server;
    const std::string ada = Player("first", "Azalea");
    const std::string bob = Player("second", "Bob");
    const auto [found, users] = Await(Api().FindSuggestions("Azalea"));
    ASSERT_TRUE(found && users && users->size() == 1u);
    EXPECT_EQ(users->front()->ProfileImage, 29);
    ASSERT_TRUE(Await(Api().AddFriend(ada)));

    Start("first");
    const auto requests = Await(Api().GetNotifications(10, ""));
    ASSERT_EQ(requests.notifications.size(), 1u);
    ASSERT_TRUE(Await(Api().AcceptInvitation(bob, requests.notifications[0].Id)));
    EXPECT_EQ(Await(Api().SendGift(bob, "Present")).status_code, 0);

    Start("second");
    const auto friends = Await(Api().GetFriends()).value();
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(friends[0].State, 0);
    EXPECT_EQ(UserModel::FromApiUser(friends[0].User)->ProfileImage, 29);
    const auto notices = Await(Api().GetNotifications(10, "")).notifications;
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back().Code, 10);
    EXPECT_EQ(notices.back().SenderId, ada);
}

TEST_F(SharedServer, APresentIsOfferedByTheServersDayWhateverTheDevicesClockSays) {
    // The server's clock stands half an hour before its midnight, which an hour of the device's clock either way
    // crosses.
    const DateTime serverNow{2026, 3, 3, 23, 30};
    const ServerProcess server("--now " + serverNow.ToString("yyyy-MM-ddTHH:mm:ss"));
    Calendar::UseVirtual(serverNow);
    const std::string ada = Player("first", "Azalea");
    const std::string bob = Player("second", "Bob");
    ASSERT_TRUE(Await(Api().AddFriend(ada)));
    const std::string cy = Player("third", "Cy");
    ASSERT_TRUE(Await(Api().AddFriend(ada)));
    Start("first");
    for (const auto& notice : Await(Api().GetNotifications(10, "")).notifications)
        ASSERT_TRUE(Await(Api().AcceptInvitation(notice.SenderId, notice.Id)));
    const auto user = [](const std::string& id) {
        auto model = std::make_shared<UserModel>();
        model->Id = id;
        return model;
    };
    ASSERT_EQ(Await(Service().SendGiftToUser(user(bob), "0")), std::make_pair(true, 0));
    // The friends' cells, with no present of this device's on record: what they offer is the server's to say.
    const FriendsDataLocal saved;
    const auto row = [](const std::string& id) {
        FriendData friendData;
        friendData.UniqueID = id;
        friendData.FriendType = FriendType::Real;
        return friendData;
    };

    for (const DeviceClock& clock : DeviceClocksOffTheServers) {
        SCOPED_TRACE(clock.what);
        // The game starts again on a device whose clock is that far from the server's, and reads its day.
        Calendar::UseVirtual(serverNow + clock.lead);
        Start("first");
        ASSERT_TRUE(Await(Service().Authenticate()));
        // Bob had his today by the server's day, and Cy has none yet: the game offers what the server takes.
        EXPECT_TRUE(Service().HasUserBeenSentGift(user(bob)));
        EXPECT_EQ(Service().ServerTakesGiftTo(bob), std::optional(false));
        EXPECT_EQ(Service().ServerTakesGiftTo(cy), std::optional(true));
        EXPECT_FALSE(FriendsController::CanGive(row(bob), saved));
        EXPECT_TRUE(FriendsController::CanGive(row(cy), saved));
        // The friends' list is drawn again when the server's day ends, half an hour on.
        EXPECT_NEAR(Service().SecondsLeftOfGiftingDay().value_or(0), 30 * 60, 60);
        EXPECT_EQ(Await(Service().SendGiftToUser(user(bob), "0")),
                  std::make_pair(false, NakamaFriendService::AlreadyGivenStatus));
        EXPECT_EQ(Service().ServerTakesGiftTo(bob), std::optional(false));
    }
    EXPECT_EQ(Await(Service().SendGiftToUser(user(cy), "0")), std::make_pair(true, 0));
    EXPECT_EQ(Service().ServerTakesGiftTo(cy), std::optional(false));
}

TEST_F(SharedServer, AnInvitesPeriodRunsToTheServersMidnightWhateverTheDevicesClockSays) {
    // Half an hour before the server's midnight, which an hour of the device's clock either way crosses.
    const DateTime serverNow{2026, 3, 3, 23, 30};
    const ServerProcess server("--now " + serverNow.ToString("yyyy-MM-ddTHH:mm:ss"));
    Calendar::UseVirtual(serverNow);
    Player("first", "Azalea");
    ASSERT_TRUE(Await(Service().Authenticate()));
    std::optional<bool> sent;
    Service().SocialInviteSent([&](bool ok) { sent = ok; });
    for (int frame = 0; !sent && frame < 20 * 60; ++frame) RunFrames();
    ASSERT_EQ(sent, std::optional(true));

    for (const DeviceClock& clock : DeviceClocksOffTheServers) {
        SCOPED_TRACE(clock.what);
        Calendar::UseVirtual(serverNow + clock.lead);
        Start("first");
        ASSERT_TRUE(Await(Service().Authenticate()));
        // The server counts the invite in its day, which has half an hour still to run.
        EXPECT_EQ(Service().GetSocialInvitesSent(), 1);
        EXPECT_TRUE(Service().IsSocialInviteInCooldown());
    }
}

}  // namespace
}  // namespace orvale
