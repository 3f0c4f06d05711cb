/*
 * Sends requests through the game's network layer while the test sets the server's settings and
 * faults, and checks what the caller gets back. Await drives an asynchronous call to its end, so
 * settings, faults and request subscriptions must be in place before the call they are to affect.
 * The last two tests leave the posts for the country lookup and the parsing of build information.
 */
#include "engine/base/Settings.h"
#include "game/data/CryptoUtil.h"
#include "game/net/BuildInfo.h"
#include "game/net/CountryCodeUtils.h"
#include "game/net/NakamaSessionApi.h"
#include "game/net/NetWorkController.h"
#include "platform/Network.h"
#include "support/Await.h"

namespace orvale {
namespace {

using Verdict = VersionResponse::VersionCheckResult;

VersionResponse CheckVersion() { return Await(NetWorkController::AsyncPost<VersionResponse>(VersionRequest(""))); }

TEST(HttpApi, VersionCheckGivesTheUpdateVerdict) {
    Settings::Override("backendMinimumVersion", 120);
    Settings::Override("backendLatestVersion", 125);
    const VersionResponse reply = CheckVersion();
    ASSERT_TRUE(reply.result());
    // With a minimum of 120 and a latest of 125, version 119 is below the minimum and must update,
    // 120 meets the minimum but is only offered the update, and 125 is up to date.
    EXPECT_EQ(reply.GetVersionCheckResult(119), Verdict::ForceUpdate);
    EXPECT_EQ(reply.GetVersionCheckResult(120), Verdict::OfferUpdate);
    EXPECT_EQ(reply.GetVersionCheckResult(125), Verdict::None);
    // A reply without version numbers must not demand an update, even of version 0.
    EXPECT_EQ(FromJsonText<VersionResponse>(R"({"STATUS":"ok"})").GetVersionCheckResult(0), Verdict::None);
}

TEST(HttpApi, RequestCarriesItsEnvelopeEnciphered) {
    Json sent;
    Network::OnRequest().Subscribe(AppScope(), [&](const HttpRequest& request) {
        // Parsing succeeds only if the body was Base64 of text enciphered with the network key.
        sent = Json::Parse(CryptoUtil::DecryptAes128FromBase64(request.body, CryptoUtil::NetworkKey()));
    });
    CheckVersion();
    std::vector<std::string> names;
    for (const auto& member : sent.Members()) names.push_back(member.name);
    // Joining the names checks their order too: a missing, extra or swapped field changes the
    // string.
    EXPECT_EQ(
        Strings::Join(names, " "),
        "country_code requestTimestamp appId appVersion platform sdkVersion device_id version fb_uid gg_uid apple_uid");
}

TEST(HttpApi, EveryFailureBecomesAReplyWithoutResult) {
    ExpectError("[Network|Recv|");
    for (const BackendFault fault :
         {BackendFault::Down, BackendFault::Slow, BackendFault::Garbage, BackendFault::ServerError}) {
        Network::SimulateFault(fault);
        const double start = Clock::RealTime();
        EXPECT_FALSE(CheckVersion().result());
        // A silent server must not leave the caller waiting, so the bound holds for Slow as well.
        EXPECT_LT(Clock::RealTime() - start, 15.1);
    }
    // The last fault, ServerError, is still in force for this overload, which takes a route and
    // raw text.
    EXPECT_FALSE(Await(NetWorkController::AsyncPost("version", "{}")).result());
}

TEST(HttpApi, SubscribersOfAPostShareOneExchange) {
    // Signing in comes before the counter is subscribed, so its own requests are not counted.
    Await(NakamaSessionApi::Instance().Authenticate());
    int requests = 0, replies = 0;
    Network::OnRequest().Subscribe(AppScope(), [&] { ++requests; });
    const auto post = NetWorkController::Post<ChangeUserGroupResponse>(ChangeUserGroupRequest(2));
    for (int subscriber = 0; subscriber < 2; ++subscriber) {
        post.Subscribe(AppScope(), [&](const ChangeUserGroupResponse& reply) { replies += reply.result(); });
        // The frames let the first subscription get going before the second joins the same post.
        RunFrames(5);
    }
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(replies, 2);
}

TEST(CountryCode, FailedLookupIsRepeatedAndAFoundOneIsHeld) {
    Settings::Override("backendCountry", "DE");
    Network::SimulateFault(BackendFault::Slow);
    EXPECT_EQ(Await(CountryCodeUtils::AsyncCountryCodeUtils()), "");
    // Given up at the server's silence, before the lookup's own time is out.
    EXPECT_NEAR(Clock::RealTime(), 4, 0.1);
    Network::SimulateFault(BackendFault::None);
    EXPECT_EQ(Await(CountryCodeUtils::AsyncCountryCodeUtils()), "DE");
    // No frame runs between the call and this check, so the code must come from what is held.
    EXPECT_TRUE(CountryCodeUtils::AsyncCountryCodeUtils().IsDone());
}

TEST(BuildInfo, ParsesItsLines) {
    const auto data =
        BuildInfoData::Parse("[BuildInfo]\nBuildNumber:  1234 \nno colon\nBuildDate: 10:30\nIsRetail: TRUE");
    // Values lose the blanks around them and are split at the first colon, so 10:30 stays whole; a
    // line without a colon is skipped, and TRUE counts in capitals.
    EXPECT_EQ(data.BuildNumber, "1234");
    EXPECT_EQ(data.BuildDate, "10:30");
    EXPECT_TRUE(data.IsRetail);
    // Without the [BuildInfo] line the text is refused as a whole.
    EXPECT_THROW(BuildInfoData::Parse("BuildNumber: 1"), FormatError);
}

}  // namespace
}  // namespace orvale
