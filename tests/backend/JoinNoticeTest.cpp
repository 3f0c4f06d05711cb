// Requests to join a closed guild reach its leaders' sockets at once, but a player who asks and withdraws over and
// over pushes one notice in a while, not one for each request.

#include <ctime>

#include "backend/Guilds.h"
#include "backend/LiveServer.h"
#include "engine/base/DateTime.h"

namespace orvale::backend {
namespace {

using JoinNoticeTest = LiveServer;

/// The join-request notices that the socket was pushed, by their senders.
std::vector<std::string> NoticesFrom(const ChannelClient& line) {
    std::vector<std::string> senders;
    for (const Json& frame : line.frames) {
        if (const Json* notice = frame.Find("notification"); notice && (*notice)["code"] == Json(-5))
            senders.push_back((*notice)["sender_id"].StringOr());
    }
    return senders;
}

std::string Moment(int64_t unixSeconds) {
    return DateTimeOffset::FromUnixTimeSeconds(unixSeconds).DateTime().ToIso8601().substr(0, 19);
}

TEST_F(JoinNoticeTest, ARequesterPushesOneNoticeAGuildInAWhile) {
    const int64_t now = time(nullptr);
    // The budget of calls would slow the requests down; the notices are what is counted here.
    Start(Json::Object({{"backendCallBurst", 100000}, {"backendCallsPerSecond", 100000}}), "--now " + Moment(now));
    const Player ada = SignUp("ada"), bob = SignUp("bob"), cid = SignUp("cid");
    const std::string guild = Guild(ada, {}, false);
    auto adaLine = std::make_unique<ChannelClient>(ada.token);
    const Json group = Json::Object({{"group_id", guild}});

    constexpr int Requests = 300;
    for (int i = 0; i < Requests; ++i) {
        ASSERT_FALSE(Operation(bob, "group/join", group).Find("code")) << i;
        ASSERT_FALSE(Operation(bob, "group/leave", group).Find("code")) << i;
    }
    Operation(bob, "group/join", group);
    Operation(cid, "group/join", group);
    ChannelClient::Until([&] { return NoticesFrom(*adaLine).size() >= 2; });
    // Any late notice comes in before they are counted.
    Wait(1000);
    const auto pushed = NoticesFrom(*adaLine);
    std::printf("%d requests and withdrawals, then one more and another player's: %zu notices pushed\n", Requests,
                pushed.size());
    EXPECT_EQ(pushed, (std::vector<std::string>{bob.id, cid.id})) << "one for bob's first request, one for cid's";
    // Each request that stands is listed all the same.
    const Json listed = Function(ada, "group_notifications", Json::Object())["payload"]["Data"];
    ASSERT_TRUE(listed.IsArray()) << listed.Dump();
    EXPECT_EQ(listed.Items().size(), 2u);

    // Once the while has passed, bob's next request is pushed again.
    Start(Json::Object(), "--now " + Moment(now + Guilds::JoinNoticeSeconds + 1));
    adaLine = std::make_unique<ChannelClient>(ada.token);
    Operation(bob, "group/leave", group);
    Operation(bob, "group/join", group);
    ChannelClient::Until([&] { return !NoticesFrom(*adaLine).empty(); });
    EXPECT_EQ(NoticesFrom(*adaLine), std::vector<std::string>{bob.id});
}

}  // namespace
}  // namespace orvale::backend
