#include "engine/qt/Application.h"
#include "game/data/UserData.h"
#include "game/friends/NakamaFriendApi.h"
#include "game/net/NakamaStorageApi.h"
#include "support/Await.h"
#include "support/Devices.h"
#include "support/ServerProcess.h"
#include "support/SignUp.h"

namespace orvale {
namespace {

NakamaFriendApi& Api() { return NakamaFriendApi::Instance(); }
NakamaSessionApi& Session() { return NakamaSessionApi::Instance(); }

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

}  // namespace
}  // namespace orvale
