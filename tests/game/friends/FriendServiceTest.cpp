/*
 * Checks the friend service from its local book up to exchanges between accounts on a server. The
 * first two tests need no sign-in: they sort relations and move requests within a book. The others
 * sign in one device after another, and every service call acts for the account signed in last. A
 * typical exchange is that Bob invites, the first player signs in again, fetches the requests and
 * answers. The last two add a FriendsController, which copies the service's answers into a save.
 */
#include "engine/base/Calendar.h"
#include "engine/base/Design.h"
#include "game/data/UserData.h"
#include "game/friends/FriendsController.h"
#include "game/friends/FriendsDataLocal.h"
#include "game/friends/NakamaFriendService.h"
#include "game/net/NakamaStorageApi.h"
#include "game/net/UidController.h"
#include "platform/Network.h"
#include "support/Await.h"
#include "support/Devices.h"
#include "support/SignUp.h"

#include <algorithm>

namespace orvale {
namespace {

NakamaFriendService& Service() { return NakamaFriendService::Instance(); }
NakamaSessionApi& Session() { return NakamaSessionApi::Instance(); }

std::shared_ptr<UserModel> User(const std::string& id) {
    auto user = std::make_shared<UserModel>();
    user->Id = id;
    return user;
}

// Going back to a device name returns to that device's account, which is how one test plays both
// sides of a friendship.
struct FriendService : testing::Test, Devices {
    /// Signs the device in with a save of that level and a nickname; gives the player's id.
    std::string Player(const std::string& device, const std::string& name, int level = 4) {
        // Signing up comes first because the profile is set on, and the id read from, the session
        // it opens.
        SignUp(*this, device, level);
        EXPECT_TRUE(Await(Service().SetProfile(name, 28, "")));
        return Session().Session()->UserId;
    }

    // Reads the service's local book without asking the server, so it shows what the last calls
    // left there.
    std::vector<std::string> FriendIds() {
        std::vector<std::string> ids;
        for (const auto& entry : Service().Book().GetList()) ids.push_back(entry->Id);
        return ids;
    }
};

TEST(FriendBook, RelationsAreSortedByStateAndDisabledPlayersLeftOut) {
    std::vector<ApiFriend> relations;
    // States 0 to 3 are friend, sent, received and blocked; 4 falls into no list. "disabled" has
    // state 0 as well, so only its metadata keeps it out.
    for (const auto& [id, state, metadata] :
         std::vector<std::tuple<std::string, int, std::string>>{{"friend", 0, "{}"},
                                                                {"sent", 1, "{}"},
                                                                {"received", 2, "{}"},
                                                                {"blocked", 3, "{}"},
                                                                {"unknown", 4, "{}"},
                                                                {"disabled", 0, R"({"disabled":true})"}}) {
        ApiFriend relation;
        relation.User.Id = id;
        relation.User.Metadata = metadata;
        relation.State = state;
        relations.push_back(relation);
    }
    const auto category = NakamaFriendService::CategorizeFriends(&relations);
    // A blocked player stays among the friends, marked by IsBlocked, which makes two entries. Code
    // that shows friends has to look at that flag.
    ASSERT_EQ(category.friends.size(), 2u);
    EXPECT_EQ(category.friends[0]->Id, "friend");
    EXPECT_FALSE(category.friends[0]->IsBlocked);
    EXPECT_EQ(category.friends[1]->Id, "blocked");
    EXPECT_TRUE(category.friends[1]->IsBlocked);
    ASSERT_EQ(category.pendingRequest.size(), 1u);
    EXPECT_EQ(category.pendingRequest[0]->Id, "sent");
    ASSERT_EQ(category.pendingReceived.size(), 1u);
    EXPECT_EQ(category.pendingReceived[0]->Id, "received");
    EXPECT_TRUE(NakamaFriendService::CategorizeFriends(nullptr).friends.empty());
}

TEST(FriendBook, AcceptingMovesOnlyTheRequestOfThatDirection) {
    NakamaFriendService::FriendsBook book;
    book.AddPendingRequest(User("a"));
    // A second request to the same id throws instead of being ignored, so callers must check
    // IsPending first.
    EXPECT_THROW(book.AddPendingRequest(User("a")), std::runtime_error);
    // The flag picks the direction: true means a received request, and "a" was only sent one, so
    // nothing moves. With false the sent request becomes a friendship.
    book.AcceptPending("a", true);
    EXPECT_TRUE(book.IsPending("a"));
    EXPECT_FALSE(book.IsFriend("a"));
    book.AcceptPending("a", false);
    EXPECT_FALSE(book.IsPending("a"));
    EXPECT_TRUE(book.IsFriend("a"));
    EXPECT_EQ(book.GetFriendById("a")->Id, "a");
}

TEST_F(FriendService, AnAnsweredRequestLeavesTheInboxOnTheServerToo) {
    const std::string ada = Player("first", "Azalea");
    const std::string bob = Player("second", "Bob");
    // Bob signed in last, so this invitation goes from him to the first player.
    EXPECT_TRUE(Await(Service().InviteFriend(User(ada))));

    // Back to the first account, since only the receiver finds the request in the inbox.
    Player("first", "Azalea");
    const auto inbox = Await(Service().GetRequestsList());
    ASSERT_TRUE(inbox);
    ASSERT_EQ(inbox->size(), 1u);
    EXPECT_EQ(inbox->front()->From->Id, bob);

    const auto [accepted, friends] = Await(Service().AcceptFriend(bob));
    EXPECT_TRUE(accepted);
    EXPECT_EQ(FriendIds(), std::vector{bob});
    EXPECT_EQ(Service().GetRequestCount(), 0);
    // The book above is local, so the server is asked separately. A notification with code -2
    // still there would bring the answered request back at a later fetch.
    const auto left = Await(NakamaFriendApi::Instance().GetNotifications(100, ""));
    for (const ApiNotification& notification : left.notifications) EXPECT_NE(notification.Code, -2);
}

TEST_F(FriendService, ARefusedRequestLeavesTheInbox) {
    const std::string ada = Player("first", "Azalea");
    const std::string bob = Player("second", "Bob");
    ASSERT_TRUE(Await(Service().InviteFriend(User(ada))));

    Player("first", "Azalea");
    ASSERT_EQ(Await(Service().GetRequestsList())->size(), 1u);
    // RemoveFriend also serves for refusing a received request; in the next test the same call
    // withdraws a sent one. The first of its pair tells whether it worked.
    EXPECT_TRUE(Await(Service().RemoveFriend(bob)).first);
    EXPECT_EQ(Service().GetRequestCount(), 0);
    EXPECT_FALSE(Service().Book().IsPending(bob));
}

TEST_F(FriendService, ACancelledRequestCanBeSentAgain) {
    const std::string ada = Player("first", "Azalea");
    Player("second", "Bob");
    ASSERT_TRUE(Await(Service().InviteFriend(User(ada))));
    // The pending entry has to leave the book here, or the second invitation would meet the one
    // still held.
    EXPECT_TRUE(Await(Service().RemoveFriend(ada)).first);
    EXPECT_FALSE(Service().Book().IsPending(ada));
    EXPECT_TRUE(Await(Service().InviteFriend(User(ada))));
    EXPECT_TRUE(Service().Book().IsPending(ada));
}

TEST_F(FriendService, AnotherAccountStartsWithEmptyBooks) {
    const std::string ada = Player("first", "Azalea");
    const std::string bob = Player("second", "Bob");
    ASSERT_TRUE(Await(Service().InviteFriend(User(ada))));
    ASSERT_TRUE(Service().IsAuthenticated());

    // Only the id changes, with no sign-out. The frames that follow give the service time to
    // notice and drop the session, the book and the user's model.
    UidController::Instance().SetId("someone-else");
    RunFrames();
    EXPECT_FALSE(Service().IsAuthenticated());
    EXPECT_FALSE(Service().Book().IsPending(ada));
    EXPECT_EQ(Service().GetMyUserModel(), nullptr);
}

TEST_F(FriendService, AGiftIsOncePerFriendAndDay) {
    const std::string ada = Player("first", "Azalea");
    const std::string bob = Player("second", "Bob");
    // A friendship is made first, in order: Bob invites, the first player fetches the requests,
    // then accepts.
    ASSERT_TRUE(Await(Service().InviteFriend(User(ada))));
    Player("first", "Azalea");
    ASSERT_TRUE(Await(Service().GetRequestsList()));
    ASSERT_TRUE(Await(Service().AcceptFriend(bob)).first);

    EXPECT_EQ(Await(Service().SendGiftToUser(User(bob), "0")), std::make_pair(true, 0));
    EXPECT_TRUE(Service().HasUserBeenSentGift(User(bob)));
    // The same gift on the same day is turned down, shown by false in the first of the pair.
    EXPECT_FALSE(Await(Service().SendGiftToUser(User(bob), "0")).first);
}

TEST_F(FriendService, ARefreshThatGotNoAnswerIsMadeAgainOnceTheServerAnswers) {
    const std::string ada = Player("first", "Azalea");
    const std::string bob = Player("second", "Bob");
    EXPECT_TRUE(Await(Service().InviteFriend(User(ada))));
    Player("first", "Azalea");
    UidController::Instance().SetId(ada);
    auto save = UserData::Parse();
    save->Init();
    FriendsController controller(*save);

    // The fault is limited to the friend list's path. The refresh still completes, without Bob's
    // request, so a finished refresh does not prove that the lists are up to date.
    Network::SimulateFault(BackendFault::Down, "/friend/list");
    Await(controller.RefreshFriends());
    EXPECT_FALSE(save->FriendsData->ReceivedList.Contains(bob));
    // Bob's request comes by itself once the server answers, without anyone looking again.
    Network::SimulateFault(BackendFault::None);
    // Stops as soon as the request is in the save; 400 steps of 0.25 seconds bound the wait at 100
    // seconds.
    for (int i = 0; i < 400 && !save->FriendsData->ReceivedList.Contains(bob); ++i) RunSeconds(0.25);
    EXPECT_TRUE(save->FriendsData->ReceivedList.Contains(bob));
}

TEST_F(FriendService, AResidentAcceptsARequestAndSendsAPresentTheNextDay) {
    Player("first", "Azalea");
    UidController::Instance().SetId(Session().Session()->UserId);
    auto save = UserData::Parse();
    save->Init();
    FriendsController controller(*save);
    const auto suggestions = Await(Service().GetRecommendedFriendsListAsync(""));
    ASSERT_TRUE(suggestions && !suggestions->empty());
    // Suggestions come in a random order and may hold the fixture's own players, who have no picture; every
    // resident has one, and it must come over the wire.
    const auto found = std::ranges::find_if(*suggestions, [](const auto& user) { return user->ProfileImage != 0; });
    ASSERT_NE(found, suggestions->end()) << "no suggestion came with its picture";
    // Copies the shared pointer, so the model can be used below without the iterator.
    const auto resident = *found;
    ASSERT_TRUE(Await(Service().InviteFriend(resident)));

    // The resident does not answer within the call itself; after two minutes a refresh finds the
    // friendship.
    Calendar::Jump(TimeSpan::FromMinutes(2));
    Await(controller.RefreshFriends());
    ASSERT_TRUE(save->FriendsData->MyList.Contains(resident->Id));
    EXPECT_EQ(save->FriendsData->MyList.Find(resident->Id)->get()->ProfileImg, resident->ProfileImage);
    // No present comes on the day the friendship starts; the jump of a day below brings exactly
    // one.
    Await(controller.GetMyPresentList());
    EXPECT_EQ(save->FriendsData->GetPresentCount(), 0);

    Calendar::Jump(TimeSpan::FromDays(1));
    Await(controller.GetMyPresentList());
    EXPECT_TRUE(save->FriendsData->PresentList.Contains(resident->Id));
    EXPECT_EQ(save->FriendsData->GetPresentCount(), 1);
}

}  // namespace
}  // namespace orvale
