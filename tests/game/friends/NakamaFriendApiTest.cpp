/*
 * Plays the friends features through from one process that takes the part of several players in
 * turn. The fixture signs a player up on a named device, and a later `Start` with that name goes
 * back to them, so calls act for whoever was started last. What one player does is then read back
 * from the other's side, as friend states and notifications, which makes the order of sign-ups and
 * starts part of every such test. Results are awaited before the next step. Outages and time are
 * simulated, and the closing test fills user models from metadata without any call.
 */
#include "engine/base/Calendar.h"
#include "engine/base/JsonMapping.h"
#include "game/data/UserData.h"
#include "game/friends/FriendsController.h"
#include "game/friends/NakamaFriendApi.h"
#include "game/net/NakamaStorageApi.h"
#include "platform/Network.h"
#include "support/Await.h"
#include "support/Devices.h"
#include "support/SignUp.h"
#include "support/Testing.h"

namespace orvale {
namespace {

// Looks the instance up at each use, so no test keeps a reference to it across a change of device.
NakamaFriendApi& Api() { return NakamaFriendApi::Instance(); }
NakamaSessionApi& Session() { return NakamaSessionApi::Instance(); }

struct FriendApiTest : testing::Test, Devices {
    /// Signs the device in with a save of that level and a nickname; gives the player's id.
    std::string Player(const std::string& device, const std::string& name, int level = 4) {
        SignUp(*this, device, level);
        // An EXPECT, since gtest's ASSERT macros cannot stand in a function that returns a value.
        // A failed creation is recorded and the session is still read below.
        EXPECT_TRUE(Await(Api().CreateProfile(name, 28, "")).first);
        return Session().Session()->UserId;
    }

    // Flattens the list to name and state. In these tests 0 is a friend, 1 a request sent, 2 a
    // request received and 3 a blocked player. `value()` throws when the fetch failed, so an
    // outage cannot pass for an empty list.
    std::vector<std::pair<std::string, int>> Friends() {
        std::vector<std::pair<std::string, int>> entries;
        const auto list = Await(Api().GetFriends());
        for (const ApiFriend& entry : list.value()) entries.emplace_back(entry.User.Username, entry.State);
        return entries;
    }
};

// The game goes away while a call is on its way, for longer than the session lives: the server no longer takes its
// token. The call fails quietly (any logged error fails this test), the game signs in again, and the next call goes
// through.
TEST_F(FriendApiTest, ASessionThatExpiredOnTheWayIsSignedInAgainWithoutAnError) {
    Player("first", "Azalea");
    bool away = false;
    // The flag lets the jump happen once. Without it the second call below would find its token
    // expired on the way too.
    Network::OnRequest().Subscribe(AppScope(), [&away](const HttpRequest& request) {
        if (away || !request.url.ends_with("notification/list")) return;
        away = true;
        // Jumping inside the request hook means the token was still good when the call set out and
        // is stale on arrival; a jump before the call would test another path.
        Calendar::Jump(TimeSpan::FromDays(2));
    });
    EXPECT_FALSE(Await(Api().GetNotifications(10, "")).success);
    // The test never asks for a sign-in itself; these seconds give the game time to do it
    // unprompted.
    RunSeconds(5);
    EXPECT_TRUE(Await(Api().GetNotifications(10, "")).success);
}

TEST_F(FriendApiTest, TwoPlayersBecomeFriendsAndExchangeAPresent) {
    const std::string ada = Player("first", "Azalea");
    // Bob signs up last, so the search and the request below are made by him.
    const std::string bob = Player("second", "Bob");
    // The start of the name is enough to find the player.
    const auto [found, users] = Await(Api().FindSuggestions("Azal"));
    ASSERT_TRUE(found);
    ASSERT_EQ(users->size(), 1u);
    EXPECT_EQ(users->front()->Id, ada);
    EXPECT_EQ(users->front()->ProfileImage, 28);
    // `CreateProfile` is passed no level, so this 4 stems from the save the device was signed up
    // with.
    EXPECT_EQ(users->front()->Level, 4);
    EXPECT_EQ(users->front()->Tag.size(), 8u);
    EXPECT_TRUE(Await(Api().AddFriend(ada)));
    EXPECT_EQ(Friends(), (std::vector<std::pair<std::string, int>>{{"Azalea", 1}}));

    Start("first");
    const auto requests = Await(Api().GetNotifications(10, ""));
    ASSERT_TRUE(requests.success);
    ASSERT_EQ(requests.notifications.size(), 1u);
    const ApiNotification& request = requests.notifications[0];
    // Nakama's own code for a friend request; the present further down comes with the game's code
    // 10.
    EXPECT_EQ(request.Code, -2);
    EXPECT_EQ(request.SenderId, bob);
    const auto senders = Await(Api().GetUsers({request.SenderId})).value();
    const auto sender = UserModel::FromApiUser(senders.at(0));
    EXPECT_EQ(sender->CampName, "Bob");
    EXPECT_EQ(UserModel::Friend(*sender).ProfileImage, 28);
    EXPECT_TRUE(Await(Api().AcceptInvitation(bob, request.Id)));
    // Listing on from the first cursor gives nothing: the request is not repeated, and accepting
    // leaves the accepter no notice.
    EXPECT_TRUE(Await(Api().GetNotifications(10, requests.cursor)).notifications.empty());
    EXPECT_EQ(Friends(), (std::vector<std::pair<std::string, int>>{{"Bob", 0}}));

    const NakamaFriendApi::Response sent = Await(Api().SendGift(bob, "Present"));
    EXPECT_EQ(sent.status_code, 0);
    EXPECT_EQ(FromJson<NakamaFriendApi::Payload::Metadata::Gifts>(sent.payload).recipients, std::vector{bob});
    // A second present to the same friend straight after the first is refused, and the metadata
    // below still names Bob only once.
    EXPECT_NE(Await(Api().SendGift(bob, "Present")).status_code, 0);
    EXPECT_EQ(Await(Api().GetMetadata()).gifts.recipients, std::vector{bob});

    Start("second");
    const auto gifts = Await(Api().GetNotifications(10, ""));
    // The newest notice stands last, so the present is taken from the end, whatever came before
    // it.
    const ApiNotification& gift = gifts.notifications.back();
    ASSERT_EQ(gift.Code, 10);
    const auto content = FromJsonText<NakamaFriendApi::Payload::Gift>(gift.Content);
    const GiftRequestModel model(gift.SenderId, nullptr, gift.Id, content.gift_id, content.reg_timestamp,
                                 content.expire_timestamp);
    EXPECT_EQ(model.SenderID, ada);
    EXPECT_LT(std::abs((model.RegDate - DateTime::Now()).TotalSeconds()), 2.0);
    // A present lasts seven days from its sending, by the two timestamps in its content.
    EXPECT_NEAR((model.ExpireDate - model.RegDate).TotalDays(), 7.0, 0.001);
    EXPECT_TRUE(Await(Api().ConsumeGifts({gift.Id})));
    EXPECT_TRUE(Await(Api().RemoveFriend(ada)));
    EXPECT_TRUE(Friends().empty());
}

TEST_F(FriendApiTest, DecliningByTagCanBlockTheSender) {
    Player("first", "Azalea");
    // Has to be read before the second sign-up, after which the session is Bob's.
    const std::string azalea = Session().Session()->UserId;
    Player("second", "Bob");
    Start("second");
    // The next line dereferences the session itself, so the sign-in after the start must be
    // complete by then.
    ASSERT_TRUE(Await(Session().Authenticate()));
    const auto me = Await(Api().GetUsers({Session().Session()->UserId})).value();
    const std::string tag = UserModel::FromApiUser(me.at(0))->Tag;
    EXPECT_FALSE(tag.empty());
    ASSERT_TRUE(Await(Api().AddFriend(azalea)));

    Start("first");
    const auto request = Await(Api().GetNotifications(10, "")).notifications.at(0);
    // The sender is named by tag here, not by id, and the last argument asks for the block on top
    // of the refusal.
    EXPECT_TRUE(Await(Api().DeclineInvitation(tag, request.Id, true)));
    EXPECT_EQ(Friends(), (std::vector<std::pair<std::string, int>>{{"Bob", 3}}));
    EXPECT_TRUE(Await(Api().GetNotifications(10, "")).notifications.empty());
    Start("second");
    EXPECT_TRUE(Friends().empty());
    // A blocked player's new request is answered as a success, yet nothing enters their list.
    // Success alone therefore does not prove that a request was filed.
    EXPECT_TRUE(Await(Api().AddFriend(azalea)));
    EXPECT_TRUE(Friends().empty());
}

TEST_F(FriendApiTest, NameChecksGiveTheServersCleanWord) {
    Player("first", "Azalea");
    using NameCheck = NakamaFriendApi::NameCheck;
    EXPECT_EQ(Await(Api().CheckUserName("see www.x now")), (NameCheck{true, "see *** now"}));
    // A name the server answers without a word is refused, which is no outage.
    ExpectError("{\"status_code\":0}");
    ExpectError("missing cleanWord");
    // Only `refused` is set; the other fields keep their defaults. That flag is what sets a
    // refusal apart from a check that got no answer, which equals a plain `NameCheck{}`.
    EXPECT_EQ(Await(Api().CheckUserName("A")), (NameCheck{.refused = true}));
    EXPECT_EQ(Await(Api().CheckUserName("<b>Tom</b>'; DR")), (NameCheck{.refused = true}));
    EXPECT_TRUE(Await(Api().UpdateInfo("Ada Lake", 29, "")));
    EXPECT_FALSE(Await(Api().UpdateInfo("", 29, "")));
}

// Offline the game never signs in. Naming oneself, or anything else asked of the server, fails as a result and logs
// no error (any logged error fails this test).
TEST_F(FriendApiTest, WithoutASessionCallsFailAsResultsAndLogNoError) {
    ASSERT_FALSE(Session().Session());
    EXPECT_EQ(Await(Api().CheckUserName("Ada")), NakamaFriendApi::NameCheck{});
    EXPECT_EQ(Await(Api().CreateProfile("Ada", 28, "")), std::make_pair(false, std::string()));
    EXPECT_FALSE(Await(Api().UpdateInfo("Ada", 28, "")));
    // No value at all, which callers can tell from an answer that lists no users.
    EXPECT_FALSE(Await(Api().GetUsers({"someone"})));
}

TEST_F(FriendApiTest, FailuresAreLoggedAndReportedAsResults) {
    const std::string ada = Player("first", "Azalea");
    Player("second", "Bob");
    // Both players sign up before the fault is set, as their profiles need a server that answers.
    Network::SimulateFault(BackendFault::Down);
    AllowErrors();
    EXPECT_EQ(Await(Api().SendGift(ada, "Present")).status_code, -1);
    EXPECT_FALSE(Await(Api().AddFriend(ada)));
    EXPECT_FALSE(Await(Api().GetNotifications(10, "")).success);
    EXPECT_FALSE(Await(Api().FindSuggestions("")).first);
    EXPECT_FALSE(Await(Api().GetFriends()).has_value());
    // Even an empty list of users fails, so it is not waved through as trivially valid.
    EXPECT_FALSE(Await(Api().CheckFriend({})).success);
    // The exception among these calls: it has no failed result to return and throws, so its
    // callers must catch.
    EXPECT_THROW(Await(Api().GetMetadata()), std::exception);
    // Starts as true so that only the callback can turn it false; a callback that never ran would
    // fail the test.
    bool reported = true;
    Api().BlockUser(ada, [&](bool ok) { reported = ok; });
    RunSeconds(30);
    EXPECT_FALSE(reported);
}

// A name checked or a profile made while the server is away gets no answer: an outage, said as a warning (a logged
// error fails this test), and the game asks again later.
TEST_F(FriendApiTest, ANameCheckOrAProfileThatGetsNoAnswerIsAnOutageAndNoError) {
    Player("first", "Azalea");
    Network::SimulateFault(BackendFault::Down);
    EXPECT_EQ(Await(Api().CheckUserName("Ada")), NakamaFriendApi::NameCheck{}) << "no answer is no refusal";
    EXPECT_EQ(Await(Api().CreateProfile("Ada", 28, "")), std::make_pair(false, std::string()));
    Network::SimulateFault(BackendFault::None);
    EXPECT_EQ(Await(Api().CheckUserName("Ada")), (NakamaFriendApi::NameCheck{true, "Ada"}));
}

// The server holds the friend table's caps. A full list is its answer, which the game shows; it is no failure to log
// (a logged error fails this test).
TEST_F(FriendApiTest, AFullFriendListIsTheServersAnswerAndSaysWhoseListIsFull) {
    const std::string ada = Player("first", "Azalea");
    Player("second", "Bob");
    const auto resident = [](int number) {
        char id[16];
        std::snprintf(id, sizeof id, "resident-%02d", number);
        return std::string(id);
    };
    // The townsfolk answer a request a minute later, when the player next calls.
    const auto answered = [] {
        Calendar::Jump(TimeSpan::FromMinutes(2));
        Await(Api().GetFriends());
    };
    ASSERT_TRUE(Await(Api().AddFriend(ada)));
    // Counts from 1 because the request to Azalea already takes one place, which brings the total
    // to exactly the cap.
    for (int number = 1; number < FriendsController::MaxFriendRequestCount; ++number)
        ASSERT_TRUE(Await(Api().AddFriend(resident(number))));
    // Number 40 must be a resident not asked before, which holds only while the cap is below 40.
    EXPECT_EQ(Await(Api().AddFriend(resident(40))).outcome, FriendAnswer::ListFull) << "too many requests";

    answered();
    // The sums below need equal caps. With a cap of N, N - 1 residents have accepted while
    // Azalea's request still waits, so one more resident makes N friends.
    ASSERT_EQ(FriendsController::MaxFriendRequestCount, FriendsController::MaxFriendCount);
    ASSERT_TRUE(Await(Api().AddFriend(resident(FriendsController::MaxFriendCount))));
    answered();
    EXPECT_EQ(std::ranges::count(Friends(), 0, [](const auto& entry) { return entry.second; }),
              FriendsController::MaxFriendCount);
    EXPECT_EQ(Await(Api().AddFriend(resident(40))).outcome, FriendAnswer::ListFull) << "too many friends";

    Start("first");
    ASSERT_TRUE(Await(Session().Authenticate()));
    const auto request = Await(Api().GetNotifications(10, "")).notifications.at(0);
    EXPECT_EQ(Await(Api().AcceptInvitation(request.SenderId, request.Id)).outcome, FriendAnswer::TheirListFull);
    // The refused acceptance leaves the request standing (state 2), so it is not lost to a full
    // list.
    EXPECT_EQ(Friends(), (std::vector<std::pair<std::string, int>>{{"Bob", 2}}));
}

TEST_F(FriendApiTest, FriendCheckKeepsTheAcceptedUsersInTheirOrder) {
    const std::string ada = Player("first", "Azalea");
    const std::string cy = Player("third", "Cy");
    Player("second", "Bob");
    const auto user = [](std::string id) {
        auto model = std::make_shared<UserModel>();
        model->Id = std::move(id);
        return model;
    };
    // No one here has befriended Bob, so the check does not hang on friendship: just the id
    // without an account drops out. The repeated user is kept twice, in the order given.
    const auto check = Await(Api().CheckFriend({user(cy), user("nobody"), user(ada), user(cy)}));
    ASSERT_TRUE(check.success);
    std::vector<std::string> ids;
    for (const auto& valid : check.validUsers) ids.push_back(valid->Id);
    EXPECT_EQ(ids, (std::vector<std::string>{cy, ada, cy}));
}

TEST(UserModelTest, IsFilledFromTheAccountMetadata) {
    const auto empty =
        UserModel::FromApiUser<UserModel::Player>(ApiUser{.Id = "u1", .Username = "Azalea", .Metadata = "{}"});
    EXPECT_FALSE(empty->IsCreated());
    EXPECT_EQ(empty->SaveTimestamp, DateTime::UnixEpoch().ToLocalTime());
    // Without a name of its own in the metadata, the model falls back to the username until one is
    // set.
    EXPECT_EQ(empty->GetUserMetaName(), "Azalea");
    empty->SetUserMetaName("Lake Ada");
    EXPECT_EQ(empty->GetUserMetaName(), "Lake Ada");

    const auto full = UserModel::FromApiUser<UserModel::Friend>(
        ApiUser{.Id = "u2", .Username = "Bob", .Metadata = R"({"tag":"T","save_timestamp":3600,"profile_image":5})"});
    EXPECT_EQ(full->Tag, "T");
    // The save's timestamp is in seconds: 3600 is one hour after the epoch, shown in local time.
    EXPECT_EQ(full->SaveTimestamp, (DateTime::UnixEpoch() + TimeSpan::FromHours(1)).ToLocalTime());
    EXPECT_TRUE(full->ShouldAppear(false));
    EXPECT_FALSE(full->ShouldAppear(true));
    full->IsBlocked = true;
    EXPECT_FALSE(full->ShouldAppear(false));
    // Metadata that is valid JSON but no object throws, where an empty object merely leaves
    // defaults.
    EXPECT_THROW(UserModel::FromApiUser(ApiUser{.Metadata = "[1]"}), JsonError);

    // Presents count in microseconds, unlike the save's seconds. One hour is 3,600,000,000, more
    // than a 32-bit int holds, hence the 64-bit cast before multiplying.
    const GiftRequestModel gift("u2", nullptr, "n1", "Present", int64_t(3600) * 1000 * 1000, 0);
    EXPECT_EQ(gift.RegDate, (DateTime::UnixEpoch() + TimeSpan::FromHours(1)).ToLocalTime());
}

}  // namespace
}  // namespace orvale
