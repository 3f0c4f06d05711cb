/*
 * Checks the mail packets from the server's records to the messages the game reads.
 * ParseMessageRewards picks the gift of one record, ParseMessageList turns a whole reply into
 * messages in the player's language, and the last test fetches through NetWorkController from the
 * local backend. That fetch needs an authenticated session first, because the backend chooses
 * letters by user id.
 */
#include "backend/Backend.h"
#include "engine/base/JsonMapping.h"
#include "engine/base/Localization.h"
#include "game/net/NakamaSessionApi.h"
#include "game/net/NetWorkController.h"
#include "game/profile_mail/MailPackets.h"
#include "platform/Network.h"
#include "support/Await.h"
#include "support/Devices.h"

namespace orvale {
namespace {

using Mail = GetMailsResponse::RedeemGiftData;

struct MailPacketsTest : testing::Test, Devices {};

// Payloads replace Product and Amount and are not added to them: the first case gives 50 of 1001
// and none of the 10 of 1000. Ids stay as the server sent them here; MailBoxData turns them into
// item keys.
TEST(MailRecordsTest, PayloadsWinOverTheProduct) {
    const std::pair<Mail, std::vector<std::pair<std::string, int>>> cases[] = {
        {Mail{.Amount = 10, .Product = "1000", .payloads = {{"1001", 50}}}, {{"1001", 50}}},
        {Mail{.Amount = 5, .Product = "1002"}, {{"1002", 5}}},
        {Mail{.payloads = {{"1000", 1}, {"Present", 2}}}, {{"1000", 1}, {"Present", 2}}},
    };
    for (const auto& [mail, expected] : cases) {
        std::vector<std::pair<std::string, int>> rewards;
        for (const MessageReward& reward : GetMailsResponse::ParseMessageRewards(mail)) {
            rewards.emplace_back(reward.id, reward.cnt);
        }
        EXPECT_EQ(rewards, expected);
    }
}

TEST(MailRecordsTest, TextsComeInThePlayersLanguageElseInEnglish) {
    Localization::SetLanguage("Spanish");
    GetMailsResponse reply;
    reply.Mails = {Mail{.ID = 7, .Duration = 60, .titles = {{"en", "Hello"}, {"es", "Hola"}}},
                   Mail{.ID = 8, .titles = {{"en", "Hello"}, {"fr", "Salut"}}, .descriptions = {{"fr", "Rien"}}}};
    const std::vector<Message> messages = reply.ParseMessageList();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].subject, "Hola");
    EXPECT_EQ(messages[0].umid, 7);
    EXPECT_EQ(messages[0].mid, 7);
    // Despite its name, expire_date carries the Duration as it came, not a point in time.
    EXPECT_EQ(messages[0].expire_date, 60);
    EXPECT_EQ(messages[0].message_type, 1);
    EXPECT_EQ(messages[0].sender, 1);
    EXPECT_EQ(messages[1].subject, "Hello");
    EXPECT_EQ(messages[1].message, "");
}

TEST_F(MailPacketsTest, TheServersMailsKeepTheirIdsAndReachOnlyTheirPlayer) {
    ASSERT_TRUE(Await(NakamaSessionApi::Instance().Authenticate()));
    const std::string player = NakamaSessionApi::Instance().Session()->UserId;
    auto& mail = Network::LocalBackend().GetMail();
    // Letter 5 names no user and is for everyone, 9 belongs to another player, and 3 to this one.
    // The reply has 3 before 5, although 5 was added first.
    mail.Add(Json::Parse(R"({"ID": 5, "Product": "1001", "Amount": 50, "titles": {"en": "A gift from the mill"}})"));
    mail.Add(Json::Parse(R"({"ID": 9, "payloads": [{"id": "1000", "amount": 20}], "user_id": "someone else"})"));
    mail.Add(Json::Object({{"ID", 3}, {"Duration", 60}, {"Product", "1002"}, {"Amount", 5}, {"user_id", player}}));

    // Fetching does not use letters up, so the second reply must equal the first.
    for (int fetch = 0; fetch < 2; ++fetch) {
        const auto reply = Await(NetWorkController::AsyncPost<GetMailsResponse>(GetMailsRequest()));
        ASSERT_TRUE(reply.result());
        std::vector<int> ids;
        for (const Message& message : reply.ParseMessageList()) ids.push_back(message.umid);
        EXPECT_EQ(ids, (std::vector<int>{3, 5}));
    }
    Network::SimulateFault(BackendFault::Down);
    // The failed post logs errors, which would otherwise count against the test. The caller still
    // gets a response, only without mails.
    AllowErrors();
    EXPECT_TRUE(Await(NetWorkController::AsyncPost<GetMailsResponse>(GetMailsRequest())).Mails.empty());
}

}  // namespace
}  // namespace orvale
