/*
 * Plays the life of a player's session against the local backend: signing in, retries, bans,
 * renewal, account links and the save kept on the server. Start switches to a named device or
 * restarts it, and a device that comes back finds what it had stored. Most tests sign in first,
 * then bend the server, the replies or the calendar, and watch the outcome through the session,
 * the storage calls or the number of requests sent.
 */
#include "backend/Backend.h"
#include "engine/base/Calendar.h"
#include "engine/base/Crypto.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "game/data/UserData.h"
#include "game/net/NakamaStorageApi.h"
#include "platform/Network.h"
#include "platform/SignIn.h"
#include "support/Await.h"
#include "support/Devices.h"

namespace orvale {
namespace {

NakamaSessionApi& Session() { return NakamaSessionApi::Instance(); }
NakamaStorageApi& Storage() { return NakamaStorageApi::Instance(); }

// Signs in and gives the user's id. It uses EXPECT because ASSERT cannot be used in a function
// that returns a value; a missing account then makes value() throw.
std::string SignedInUser() {
    EXPECT_TRUE(Await(Session().Authenticate()));
    return Session().Account().value().User.Id;
}

struct SessionTest : testing::Test, Devices {
    void CountRequests(std::string urlPart) {
        // The URL part is captured by value, as the parameter is gone by the time requests arrive.
        // Each match adds 1 to the fixture's counter.
        Network::OnRequest().Subscribe(
            AppScope(), [=, this](const HttpRequest& request) { requests += Strings::Contains(request.url, urlPart); });
    }

    int requests = 0;
};

TEST_F(SessionTest, DeviceKeepsItsAccountAndItsTokensStayHidden) {
    const std::string first = SignedInUser();
    EXPECT_TRUE(Session().IsFirst());
    // The refresh token must not be found as plain text in either file that the device writes.
    for (const char* file : {"preferences.json", "player/.data_cache.bin"}) {
        EXPECT_FALSE(Strings::Contains(Files::Read(Paths::Data(file)).value(), Session().Session()->RefreshToken));
    }
    Start("second");
    // Another device has its own stored identity and so gets another account; going back to the
    // first device must bring the first account back.
    EXPECT_NE(SignedInUser(), first);
    Start("first");
    EXPECT_EQ(SignedInUser(), first);
}

TEST_F(SessionTest, OnlyTransientFailuresAreRetried) {
    CountRequests("/session/device");
    // A server that says nothing is asleep, and would say nothing to the next try either.
    const std::pair<BackendFault, int> cases[] = {
        {BackendFault::Down, 4}, {BackendFault::Slow, 1}, {BackendFault::ServerError, 4}, {BackendFault::Garbage, 1}};
    // Four attempts are one try and three repeats. An unreadable answer is not repeated, since it
    // is no passing failure of the connection or the server.
    for (const auto& [fault, attempts] : cases) {
        Network::SimulateFault(fault);
        EXPECT_FALSE(Await(Session().Authenticate()));
        // Reads the counter and sets it back to 0, so the next fault is counted alone.
        EXPECT_EQ(std::exchange(requests, 0), attempts) << EnumName(fault);
    }
}

TEST_F(SessionTest, BanOutlastsAnOfflineStartUntilTheServerLiftsIt) {
    const std::string user = SignedInUser();
    Network::LocalBackend().GetAccounts().SetBanned(user, true);
    Start("first");
    ExpectError("Authenticate error: ");
    // This refusal is where the device learns of the ban; the offline start below depends on it.
    EXPECT_FALSE(Await(Session().Authenticate()));

    Start("first");
    Settings::Override("offline", true);
    // Offline the server cannot be asked, so the ban must come from what the device kept over the
    // restart.
    EXPECT_FALSE(Await(Session().Authenticate()));
    EXPECT_TRUE(Session().IsBanned());

    Settings::Override("offline", false);
    Network::LocalBackend().GetAccounts().SetBanned(user, false);
    // The first sign-in that reaches the server after the ban is lifted must succeed and clear the
    // stored ban.
    EXPECT_EQ(SignedInUser(), user);
    EXPECT_FALSE(Session().IsBanned());
}

TEST_F(SessionTest, RefusedAccountLoadStartsOverOnlyOnce) {
    CountRequests("/session/device");
    // Each token has expired by the time the server sees it.
    Network::OnRequest().Subscribe(AppScope(), [](const HttpRequest& request) {
        if (request.url.ends_with("/account")) Calendar::Jump(TimeSpan::FromDays(2));
    });
    EXPECT_FALSE(Await(Session().Authenticate()));
    // Leaves time for a further sign-in to show itself; the two that are allowed are the first one
    // and a single fresh start after the refused account load.
    RunSeconds(5);
    EXPECT_EQ(requests, 2);
}

TEST_F(SessionTest, ExpiringSessionIsRenewedInPlace) {
    SignedInUser();
    const DateTime expiry = Session().Session()->ExpireTime;
    // Stops a minute short of the expiry: the token still holds, but is close enough to its end
    // that the next call renews it.
    Calendar::Jump(expiry - DateTime::UtcNow() - TimeSpan::FromMinutes(1));
    EXPECT_TRUE(Await(Storage().Download()));
    // An expiry more than an hour past the old one can only come from a renewed session.
    EXPECT_GT(Session().Session()->ExpireTime, expiry.AddHours(1));
}

TEST_F(SessionTest, CallsThatFindTheSessionExpiringRenewItOnce) {
    SignedInUser();
    CountRequests("/session/refresh");
    // The server takes a refresh token once: a second use would end every session of the player.
    for (int renewal = 1; renewal <= 2; ++renewal) {
        const std::string spent = Session().Session()->RefreshToken;
        Calendar::Jump(Session().Session()->ExpireTime - DateTime::UtcNow() - TimeSpan::FromMinutes(1));
        // Both downloads start before either is awaited, so both meet the expiring session and
        // have to share one refresh.
        const auto first = Storage().Download(), second = Storage().Download();
        EXPECT_TRUE(Await(first));
        EXPECT_TRUE(Await(second));
        // The counter runs on over both turns, so it must stand at 1 after the first renewal and
        // at 2 after the second.
        EXPECT_EQ(requests, renewal);
        EXPECT_NE(Session().Session()->RefreshToken, spent);
    }
}

TEST_F(SessionTest, ARenewalWhoseAnswerIsLostOnTheWayEndsNoSession) {
    // The server renews, and its answer never comes: once, and then every time.
    for (const int lost : {1, 100}) {
        Start("first");
        SignedInUser();
        const std::string before = Session().Session()->AuthToken;
        int refreshes = 0;
        Network::TamperWithReplies([&](const HttpRequest& request, HttpResponse& response) {
            // The count goes up only for refresh requests, as && stops at a URL that does not
            // match. With 1 the second refresh gets its answer through; with 100 the new token has
            // to come by some way other than a refresh answer.
            if (Strings::Contains(request.url, "/session/refresh") && refreshes++ < lost) {
                response = HttpResponse::NoReply("Connection reset by peer");
            }
        });
        Calendar::Jump(Session().Session()->ExpireTime - DateTime::UtcNow() - TimeSpan::FromMinutes(1));
        EXPECT_TRUE(Await(Storage().Download())) << lost;
        EXPECT_NE(Session().Session()->AuthToken, before);
        // No session of the player has ended: the one from before the renewal still opens the account.
        const HttpResponse old = Network::LocalBackend().Handle(
            {"POST", Network::ServerUrl() + "/game/account", {{"Authorization", "Bearer " + before}}, ""});
        // The backend is asked directly with the old token, so the client cannot renew or replace
        // it on the way.
        EXPECT_EQ(old.status, 200) << lost << " " << old.body;
        // Takes the hook off before the turn ends, since it refers to the turn's own variables.
        Network::TamperWithReplies({});
        // And the next renewal goes as usual.
        Calendar::Jump(Session().Session()->ExpireTime - DateTime::UtcNow() - TimeSpan::FromMinutes(1));
        EXPECT_TRUE(Await(Storage().Download())) << lost;
        EXPECT_EQ(Network::LocalBackend()
                      .Handle({"POST",
                               Network::ServerUrl() + "/game/account",
                               {{"Authorization", "Bearer " + Session().Session()->AuthToken}},
                               ""})
                      .status,
                  200);
    }
}

TEST_F(SessionTest, NoServerCopyIsToldFromAFailedDownload) {
    EXPECT_TRUE(Await(Storage().LoadUserData()).failed) << "no session";
    SignedInUser();
    const ServerCopy none = Await(Storage().LoadUserData());
    // A player who has never saved gets neither a failure nor data. The game can thus tell an
    // empty server from one it could not read.
    EXPECT_FALSE(none.failed || none.data);

    const auto save = UserData::Parse(R"({"Gold":77})");
    EXPECT_TRUE(Await(Storage().SaveUserData(*save)));
    EXPECT_EQ(Await(Storage().LoadUserData()).data->Gold.Value(), 77);
    Network::SimulateFault(BackendFault::Garbage);
    // A save does exist by now, so an unreadable answer must be reported as failed and not as an
    // absent copy.
    EXPECT_TRUE(Await(Storage().LoadUserData()).failed);
}

TEST_F(SessionTest, ServerCopyNeedsItsMetadata) {
    const auto parse = [](const char* metadata) {
        // The save itself is the same empty object each time; the metadata alone decides. The text
        // null is valid JSON but holds no metadata, and an empty text is no JSON at all.
        return NakamaStorageApi::ParseUserData({{"save_player_data", "{}"}, {"save_metadata", metadata}});
    };
    EXPECT_TRUE(parse(R"({"level":1})"));
    EXPECT_FALSE(parse("null"));
    EXPECT_FALSE(parse(""));
}

TEST_F(SessionTest, LinkInUseMustBeTakenOver) {
    using enum NakamaSessionApi::LinkResult;
    const SignInResult account = Await(SignIn::Instance().LogInAs("facebook", "Ada"));
    EXPECT_EQ(Await(Session().LinkFacebook(account.id, account.token)), NotAuthenticated);
    SignedInUser();
    EXPECT_EQ(Await(Session().LinkFacebook(account.id, account.token)), Success);

    Start("second");
    SignedInUser();
    EXPECT_EQ(Await(Session().LinkFacebook(account.id, account.token)), LinkInUse);
    // The plain link above was refused and changed nothing; this call moves the link to the second
    // device's account.
    EXPECT_TRUE(Await(Session().HijackFacebookLink(account.id, account.token)));

    Start("first");
    SignedInUser();
    // The first device learns of its loss when it signs in again and loads its account.
    EXPECT_EQ(Session().Account()->User.FacebookId, "");
}

TEST_F(SessionTest, TokensLastTheirLifetimeWhateverTheServersClockSays) {
    const auto token = [](int64_t issued, int64_t lifetime) {
        // The claims carry the server's own times, with exp later than iat by exactly the
        // lifetime.
        const Json claims = Json::Object({{"user", "u"}, {"iat", issued}, {"exp", issued + lifetime}});
        return Base64::EncodeUrl(claims.Dump()) + ".signature";
    };
    constexpr int64_t Day = 24 * 3600;
    const DateTime received = DateTime::UtcNow();
    const int64_t here = DateTimeOffset(received).ToUnixTimeSeconds();
    // A server whose clock is three days behind this device's, and one that is a day ahead.
    for (const int64_t serverNow : {here - 3 * Day, here + Day}) {
        const SessionPtr session =
            GameServerSession::Restore(token(serverNow, Day), token(serverNow, 30 * Day), received);
        ASSERT_TRUE(session);
        EXPECT_EQ(session->UserId, "u");
        EXPECT_FALSE(session->IsExpired());
        // The expiry is the moment of receipt plus exp minus iat. For the server three days
        // behind, exp is two days in the past on this device, yet the session lasts until one day
        // after receipt.
        EXPECT_EQ(session->ExpireTime, received.AddDays(1));
        EXPECT_EQ(session->RefreshExpireTime, received.AddDays(30));
    }
    // Renewal follows the device's own clock: a day after the tokens came the session is spent.
    Calendar::Jump(TimeSpan::FromDays(1) + TimeSpan::FromSeconds(1));
    // The calendar now stands one second past the day counted from receipt, so the same kind of
    // token is expired, although its refresh token has 29 days left.
    EXPECT_TRUE(GameServerSession::Restore(token(here, Day), token(here, 30 * Day), received)->IsExpired());
}

}  // namespace
}  // namespace orvale
