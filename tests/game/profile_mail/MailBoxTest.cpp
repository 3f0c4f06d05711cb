/*
 * Checks how the mailbox lists the server's letters, counts the unclaimed ones and pays a gift
 * once. A reply goes through SetMailList into the static MailDatas, and a controller is then built
 * on the player's save, after which MailCount holds the number to show. What was claimed is kept
 * in MailDataLocal, so it outlasts the next fetch. List and count are static and shared by the
 * tests, so the fixture clears them at both ends.
 */
#include "engine/base/Calendar.h"
#include "engine/base/JsonMapping.h"
#include "game/foundation/AppUtils.h"
#include "game/profile_mail/MailBoxController.h"
#include "game/profile_mail/MailDataLocal.h"
#include "game/profile_mail/MailPackets.h"
#include "game/quests/QuestRules.h"
#include "game/shop/ShopController.h"

namespace orvale {
namespace {

using Mail = GetMailsResponse::RedeemGiftData;

struct MailBoxTest : QuestRules {
    /// A player who has taken the town's welcome, unless a test says otherwise: the counts are the server's letters.
    MailBoxTest() {
        // The static list and count may still hold another test's letters, so they are cleared
        // before this test sets anything up.
        MailBoxController::CleanUp();
        user->MailDataLocal->FirstMail = true;
    }
    ~MailBoxTest() override { MailBoxController::CleanUp(); }

    // The status matters as much as the letters: a response left at its defaults is treated as a
    // failed fetch.
    static GetMailsResponse Reply(std::vector<Mail> mails) {
        GetMailsResponse reply;
        reply.Status = "ok";
        reply.Mails = std::move(mails);
        return reply;
    }
    /// A start of the game: the title's fetch, then the game scene's controller.
    void Restart(const std::vector<Mail>& mails) {
        const GetMailsResponse reply = Reply(mails);
        MailBoxController::SetMailList(&reply);
        // The list has to be set before the controller is built. On a second start the new
        // controller is built before the old one is destroyed.
        mailbox = std::make_unique<MailBoxController>(*user);
    }
    // The id must be in the list. The result refers to the listed letter itself, so a changed
    // expiry is seen by the next CheckMailCount.
    MailBoxData& Find(int id) { return *std::ranges::find(*MailBoxController::MailDatas, id, &MailBoxData::UniqueID); }
    int Count() { return MailBoxController::MailCount->Value(); }

    MailDataLocal& Saved() { return *user->MailDataLocal; }
    std::unique_ptr<MailBoxController> mailbox;
};

// Ids such as 1001 become item keys, while a product like huoli_wuqiong is already a key and
// passes unchanged. An empty id drops its count too, which keeps both lists in step: 5, 9, 3
// becomes 5, 3.
TEST_F(MailBoxTest, ServerIdsBecomeTheGamesKeysAndEmptyOnesAreSkipped) {
    const struct {
        Mail mail;
        std::vector<std::string> keys;
        std::vector<int64_t> counts;
    } cases[] = {
        {Mail{.payloads = {{"1001", 100}, {"1001", 200}}}, {"Diamonds", "Diamonds"}, {100, 200}},
        {Mail{.payloads = {{"1000", 5}, {"", 9}, {"1002", 3}}}, {"Coins", "Energy"}, {5, 3}},
        {Mail{.Amount = 2, .Product = "huoli_wuqiong"}, {"huoli_wuqiong"}, {2}},
        // Neither payloads nor a product: a letter without a gift, not a reward without a key.
        {Mail{.Amount = 4}, {}, {}},
    };
    for (const auto& [mail, keys, counts] : cases) {
        const MailBoxData data(Reply({mail}).ParseMessageList().front());
        EXPECT_EQ(data.ItemKeyList, keys);
        EXPECT_EQ(data.ItemCountList, counts);
        EXPECT_EQ(data.MailType, MailType::DetailedItem);
    }
}

// One server letter and the unclaimed welcome make 2, even while the welcome is not yet listed.
// Opening the mailbox twice must not list it twice.
TEST_F(MailBoxTest, TheWelcomeIsCountedOnceBeforeAndAfterItIsListed) {
    Saved().FirstMail = false;
    Restart({Mail{.ID = 3}});
    EXPECT_EQ(Count(), 2) << "before the mailbox first opens";
    for (int opening = 0; opening < 2; ++opening) {
        MailBoxController::AddUpdateData();
        EXPECT_EQ(MailBoxController::MailDatas->size(), 2u);
        EXPECT_EQ(Count(), 2);
    }
    Restart({Mail{.ID = 3}});
    EXPECT_EQ(Count(), 2) << "the next start";
}

TEST_F(MailBoxTest, TheListIsNewestFirstAndAFailedFetchLeavesItEmpty) {
    Restart({Mail{.ID = 3}, Mail{.ID = 9}, Mail{.ID = 5}});
    std::vector<int> ids;
    for (const MailBoxData& mail : *MailBoxController::MailDatas) ids.push_back(mail.UniqueID);
    EXPECT_EQ(ids, (std::vector<int>{9, 5, 3}));
    EXPECT_EQ(Count(), 3);

    ExpectError("登录邮件数据加载错误");
    GetMailsResponse failed;
    MailBoxController::SetMailList(&failed);
    EXPECT_TRUE(MailBoxController::MailDatas->empty());
    // A failed fetch empties the list but leaves the count at its last value.
    EXPECT_EQ(Count(), 3);
}

TEST_F(MailBoxTest, AMailKeepsTheExpiryItGotWhenFirstSeen) {
    Restart({Mail{.ID = 1, .Duration = 3600}});
    const int64_t first = Find(1).ExpiredDateTicks;
    Calendar::Jump(TimeSpan::FromMinutes(10));
    Restart({Mail{.ID = 1, .Duration = 7200}});
    // Ten minutes later a Duration of 7200 would end 7800 seconds after the first start; the
    // letter keeps its 3600.
    EXPECT_EQ(Find(1).ExpiredDateTicks, first);
}

TEST_F(MailBoxTest, AClaimedMailStaysReceivedAfterARestartAndPaysOnce) {
    Start();
    user->Jewel = 0;
    Restart({Mail{.ID = 1001, .Amount = 50, .Product = "1001"}, Mail{.ID = 1002, .Duration = 60, .Product = "1000"}});
    EXPECT_EQ(Count(), 2);

    EXPECT_TRUE(MailBoxController::Claim(Find(1001), Saved(), {}));
    EXPECT_FALSE(MailBoxController::Claim(Find(1001), Saved(), {}));
    EXPECT_EQ(user->Jewel.Value(), 50);
    EXPECT_EQ(Count(), 1);

    // A later claim with an expiry cleans the records that expired, but a record without one stays.
    Calendar::Jump(TimeSpan::FromDays(2));
    Saved().AddMid(77, AppUtils::GetGameTime().Ticks() + 1);
    Restart({Mail{.ID = 1001, .Amount = 50, .Product = "1001"}});
    // Letter 1001 came without a Duration, so its record has no expiry and survives both the two
    // days and the cleaning set off by record 77. The same letter in the new reply is therefore
    // listed as received.
    EXPECT_TRUE(Find(1001).IsReceived);
    EXPECT_EQ(Count(), 0);
}

// The second AddMid for id 1 changes nothing, so its expiry stays at now + 100 ticks, which run
// out within the one-second jump. Record 2 has expiry 0, meaning none, and stays.
TEST_F(MailBoxTest, ARecordedClaimIsNeverRewrittenAndExpiredOnesAreForgotten) {
    const int64_t now = AppUtils::GetGameTime().Ticks();
    Saved().AddMid(1, now + 100);
    Saved().AddMid(1, 0);
    ASSERT_EQ(Saved().Mid.size(), 1u);
    EXPECT_EQ(Saved().Mid[0].ExpiredDateTicks, now + 100);
    Saved().AddMid(2, 0);
    Calendar::Jump(TimeSpan::FromSeconds(1));
    Saved().AddMid(3, 0);
    EXPECT_FALSE(Saved().ContainsMid(1));
    EXPECT_TRUE(Saved().ContainsMid(2));
}

TEST_F(MailBoxTest, AMailExpiringExactlyNowNoLongerCounts) {
    Restart({Mail{.ID = 1}, Mail{.ID = 2}});
    Find(1).ExpiredDateTicks = AppUtils::GetGameTime().Ticks();
    Find(2).ExpiredDateTicks = AppUtils::GetGameTime().Ticks() + TimeSpan::TicksPerSecond;
    // The expiries were changed behind the controller's back, so the count has to be taken again.
    // An expiry equal to now is already over, and such a letter is marked received without being
    // paid.
    MailBoxController::CheckMailCount();
    EXPECT_TRUE(Find(1).IsReceived);
    EXPECT_EQ(Count(), 1);
}

TEST_F(MailBoxTest, TheWelcomeLetterPaysItsGiftOnceAndIsRemembered) {
    Start();
    user->Jewel = 0;
    user->Gold = 0;
    MailBoxController::AddUpdateData();
    MailBoxData& letter = Find(-4);
    EXPECT_EQ(letter.DummyType, DummyType::Firstmail);
    EXPECT_EQ(letter.MailType, MailType::DetailedItem);
    EXPECT_EQ(letter.ExpiredDateTicks, 0);
    EXPECT_EQ(Count(), 1);
    EXPECT_TRUE(MailBoxController::Claim(letter, Saved(), {}));
    EXPECT_EQ(user->Jewel.Value(), 20);
    EXPECT_EQ(user->Gold.Value(), 200);
    EXPECT_TRUE(Saved().FirstMail);
    // Mid stays empty, so the refusal of the second claim below does not come from a record there.
    EXPECT_TRUE(Saved().Mid.empty());
    EXPECT_EQ(Count(), 0);
    EXPECT_FALSE(MailBoxController::Claim(letter, Saved(), {}));
    EXPECT_EQ(user->Jewel.Value(), 20);
}

TEST_F(MailBoxTest, TheDevelopersSevenTestMailsAreBuiltInUnderIdsNoServerMailTakes) {
    Restart({});
    // Id -4 is left out of these because the welcome letter has it.
    MailBoxController::AddDummyData();
    std::vector<int> ids;
    for (const MailBoxData& mail : *MailBoxController::MailDatas)
        if (mail.DummyType == DummyType::Dummy) ids.push_back(mail.UniqueID);
    // The last four share one id, as the developer's table has them.
    EXPECT_EQ(ids, (std::vector{-1, -2, -3, -5, -5, -5, -5}));
}

TEST(MailClaimRequest, NamesTheMailItClaims) {
    const Json request = ToJson(TryGetMailRequest(-3));
    EXPECT_EQ(request["umid"].AsInt(), -3);
    const auto reply = FromJson<TryGetMailResponse>(Json::Parse(R"({"data":{"rewardInfo":[{"id":"1001","cnt":5}]}})"));
    ASSERT_EQ(reply.data.rewardInfo.size(), 1u);
    EXPECT_EQ(reply.data.rewardInfo[0].cnt, 5);
}

}  // namespace
}  // namespace orvale
