// What an account may do on a shared server, whatever its game sends: how many one address makes, how long a
// refresh token lasts, and that an operator's ban reaches the enciphered commands as it does the sessions.

#include "backend/Backend.h"
#include "backend/LiveServer.h"

namespace orvale::backend {
namespace {

using AccountStandingTest = LiveServer;

Json SignInDevice(const std::string& device) {
    return LiveServer::Post("/session/device", "Key " + Settings::GetString("serverKey"),
                            Json::Object({{"device_id", device}}).Dump());
}

Json Refresh(const std::string& refreshToken) {
    return LiveServer::Post("/session/refresh", "Key " + Settings::GetString("serverKey"),
                            Json::Object({{"refresh_token", refreshToken}}).Dump());
}

TEST_F(AccountStandingTest, AnAddressMakesAFewAccountsAMinuteAndTheirPlayersStillSignIn) {
    // The folder's setting is there and empty: the server's own default holds, as on a real one.
    Start(Json::Object({{ServerProcess::SignUpPace, Json()}}));
    int made = 0;
    for (int i = 0; i < 3; ++i) made += SignInDevice("household-device-" + std::to_string(i)).Find("token") != nullptr;
    EXPECT_EQ(made, 3);
    // The fourth is refused, and its answer held back, so that a connection that floods asks once a second.
    QElapsedTimer answered;
    answered.start();
    // Within a request's time shorter than the wait, which the transport hands back as it came.
    const HttpResponse answer =
        Await(Network::Send({.method = "POST",
                             .url = Settings::GetString("serverUrl") + "/session/device",
                             .headers = {{"Authorization", "Key " + Settings::GetString("serverKey")}},
                             .body = Json::Object({{"device_id", "household-device-3"}}).Dump(),
                             .timeout = 10}));
    EXPECT_GE(answered.elapsed(), 900);
    const Json refused = Json::TryParse(answer.body).value_or(Json());
    EXPECT_EQ(refused["code"], Json(8)) << answer.body;
    // A pace, told as one, with the seconds until the next account is due (3 a minute: one every 20).
    EXPECT_EQ(answer.status, 429);
    EXPECT_EQ(answer.RetryAfter(), std::optional<double>(20));
    EXPECT_EQ(refused["message"], Json("Too many new accounts from this address; try again later"));
    // An account made already signs in at once.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(SignInDevice("household-device-0").Find("token"));
    EXPECT_FALSE(SignInDevice("household-device-4").Find("token"));
}

TEST_F(AccountStandingTest, ARefreshTokenWorksOnceAndASpentOneEndsEverySessionOfTheAccount) {
    Start();
    const Json first = SignInDevice("device-of-ada");
    const Json renewed = Refresh(first["refresh_token"].AsString());
    ASSERT_TRUE(renewed.Find("token")) << renewed.Dump();
    const Player ada{"ada", renewed["token"].AsString(), ""};
    EXPECT_TRUE(Operation(ada, "account")["user"].Find("id"));
    ChannelClient line(ada.token);
    ASSERT_FALSE(line.closed);

    // The spent token comes back, as a copy of it would: it is refused, and so is everything it led to.
    const Json again = Refresh(first["refresh_token"].AsString());
    EXPECT_EQ(again["code"], Json(16)) << again.Dump();
    EXPECT_FALSE(again.Find("token"));
    EXPECT_EQ(Operation(ada, "account")["code"], Json(16));
    EXPECT_EQ(Operation({"ada", first["token"].AsString(), ""}, "account")["code"], Json(16));
    EXPECT_EQ(Refresh(renewed["refresh_token"].AsString())["code"], Json(16));
    ChannelClient::Until([&] { return line.closed; });
    EXPECT_TRUE(line.closed);

    // The device signs in again, as the game does when its session is lost, and its new tokens work.
    const Json back = SignInDevice("device-of-ada");
    EXPECT_TRUE(Operation({"ada", back["token"].AsString(), ""}, "account")["user"].Find("id"));
    const Json chained = Refresh(back["refresh_token"].AsString());
    EXPECT_TRUE(Refresh(chained["refresh_token"].AsString()).Find("token"));
}

TEST_F(AccountStandingTest, TwoRenewalsAtOnceFromTheDeviceEndNothingButACopyFromElsewhereStillEndsEverySession) {
    Start();
    const Json first = SignInDevice("device-of-ada");
    const Player ada{"ada", first["token"].AsString(), ""};
    ChannelClient line(ada.token);
    ASSERT_FALSE(line.closed);
    const auto renew = [&](const std::string& refreshToken, const std::string& device) {
        return Network::Send({.method = "POST",
                              .url = Settings::GetString("serverUrl") + "/session/refresh",
                              .headers = {{"Authorization", "Key " + Settings::GetString("serverKey")}},
                              .body = Json::Object({{"refresh_token", refreshToken}, {"device_id", device}}).Dump()});
    };
    // The device sends the same renewal twice at the same moment: each gets a pair, and every session goes on.
    const auto one = renew(first["refresh_token"].AsString(), "device-of-ada");
    const auto two = renew(first["refresh_token"].AsString(), "device-of-ada");
    const Json pairs[] = {Json::Parse(Await(one).body), Json::Parse(Await(two).body)};
    for (const Json& pair : pairs) {
        ASSERT_TRUE(pair.Find("token")) << pair.Dump();
        EXPECT_TRUE(Operation({"ada", pair["token"].AsString(), ""}, "account")["user"].Find("id"));
    }
    EXPECT_TRUE(Operation(ada, "account")["user"].Find("id"));
    Wait(300);
    EXPECT_FALSE(line.closed);
    // Each new refresh token works, once.
    const Json chained = Json::Parse(Await(renew(pairs[1]["refresh_token"].AsString(), "device-of-ada")).body);
    EXPECT_TRUE(chained.Find("token")) << chained.Dump();

    // The spent token from anywhere but its device is a copy, however soon it comes: everything ends.
    const Json copy = Json::Parse(Await(renew(first["refresh_token"].AsString(), "device-of-eve")).body);
    EXPECT_EQ(copy["code"], Json(16)) << copy.Dump();
    EXPECT_EQ(Operation(ada, "account")["code"], Json(16));
    EXPECT_EQ(Operation({"ada", chained["token"].AsString(), ""}, "account")["code"], Json(16));
    ChannelClient::Until([&] { return line.closed; });
    EXPECT_TRUE(line.closed);
}

TEST_F(AccountStandingTest, SignInsAndRenewalsTakeFromThePlayersBudgetOfCalls) {
    // A player who signs in or renews without pause is paced as any other caller is, each sign-in and renewal at the
    // cost of the writes it waits for.
    Start(Json::Object({{"backendCallBurst", 20}, {"backendCallsPerSecond", 0.1}}));
    const std::string refresh = SignInDevice("device-of-ada")["refresh_token"].AsString();
    int signIns = 1;
    Json refused;
    while (signIns < 100 && refused.IsNull()) {
        const Json again = SignInDevice("device-of-ada");
        if (again.Find("token")) ++signIns;
        else refused = again;
    }
    // The sign-up that made the account, then as many sign-ins as the burst holds at their cost.
    const int most = 1 + static_cast<int>(20 / Backend::SessionCost);
    EXPECT_GE(signIns, most);
    EXPECT_LE(signIns, most + 1);
    EXPECT_EQ(refused["code"], Json(8)) << refused.Dump();
    const Json renewal = Refresh(refresh);
    EXPECT_EQ(renewal["code"], Json(8)) << renewal.Dump();
    EXPECT_FALSE(renewal.Find("token"));
}

TEST_F(AccountStandingTest, TheOperatorsBanRefusesEveryCommandOfTheBannedDevice) {
    // A Monday noon, so that the guild's bingo is in play whatever day the test runs on (it rests on Sundays).
    Start(Json::Object(), "--now 2026-03-02T12:00:00");
    const Player ada = SignUp("ada"), bob = SignUp("bob");
    const std::string guild = Guild(ada, {&bob});
    const Json who = Json::Object({{"groupId", guild}});
    ASSERT_EQ(Command(bob, "guildBingo/info", who)["code"], Json(200));
    ASSERT_EQ(RunBeside("--ban " + bob.id), 0);

    const std::pair<std::string, Json> commands[] = {
        {"guildBingo/info", who},
        {"guildBingo/submit", Json::Object({{"groupId", guild}, {"mid", 0}, {"items", Json::Array()}})},
        {"guildBingo/rank", who},
        {"redeem/mail", Json::Object()},
        {"user/changeUserGroup", Json::Object({{"group", 3}})},
    };
    for (const auto& [name, body] : commands) {
        const Json reply = Command(bob, name, body);
        EXPECT_EQ(reply["status"], Json("error")) << name << ": " << reply.Dump();
        EXPECT_EQ(reply["code"], Json(7)) << name;
        EXPECT_EQ(reply["message"], Json("This account is banned")) << name;
    }
    EXPECT_EQ(Command(ada, "guildBingo/info", who)["code"], Json(200));
    ASSERT_EQ(RunBeside("--unban " + bob.id), 0);
    EXPECT_EQ(Command(bob, "guildBingo/info", who)["code"], Json(200));
}

TEST_F(AccountStandingTest, AFriendOrGuildLeaderWhomTheOperatorBansTakesNoPresentAndHoldsNoGuild) {
    Start();
    const Player ada = SignUp("ada"), bob = SignUp("bob"), cid = SignUp("cid"), dee = SignUp("dee");
    Operation(ada, "friend/add", Json::Object({{"ids", Json::Array({bob.id})}}));
    Operation(bob, "friend/add", Json::Object({{"ids", Json::Array({ada.id})}}));
    const std::string guild = Guild(bob, {&cid, &dee});
    const Json group = Json::Object({{"group_id", guild}});
    Operation(bob, "group/promote", Json::Object({{"group_id", guild}, {"user_ids", Json::Array({cid.id})}}));
    const auto friends = [&] {
        std::vector<std::string> ids;
        const Json list = Operation(ada, "friend/list");
        for (const Json& entry : list["friends"].Items()) ids.push_back(entry["user"]["id"].StringOr());
        return ids;
    };
    const auto roster = [&] {
        std::vector<std::pair<std::string, int>> members;
        const Json list = Operation(cid, "group/users", group);
        for (const Json& entry : list["group_users"].Items())
            members.emplace_back(entry["user"]["id"].StringOr(), entry["state"].AsInt());
        return members;
    };
    ASSERT_EQ(friends(), std::vector<std::string>{bob.id});
    ASSERT_EQ(RunBeside("--ban " + bob.id), 0);

    // Bob stays a friend, but can take no present while he is banned.
    const auto give = [&](const std::string& present) {
        return Function(ada, "send_gift", Json::Object({{"user_id", bob.id}, {"gift_id", present}}))["status_code"];
    };
    EXPECT_EQ(give("first"), Json(2));
    EXPECT_EQ(friends(), std::vector<std::string>{bob.id});
    // His guild is not held by a leader who can no longer act: its sub-leader takes it, and leads.
    const Json promoted =
        Operation(cid, "group/promote", Json::Object({{"group_id", guild}, {"user_ids", Json::Array({dee.id})}}));
    EXPECT_FALSE(promoted.Find("code")) << promoted.Dump();
    EXPECT_EQ(roster(), (std::vector<std::pair<std::string, int>>{{cid.id, 0}, {dee.id, 1}, {bob.id, 2}}));

    ASSERT_EQ(RunBeside("--unban " + bob.id), 0);
    EXPECT_EQ(give("second"), Json(0));
}

}  // namespace
}  // namespace orvale::backend
