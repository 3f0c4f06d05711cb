/*
 * Checks how a gift link becomes a reward: FindPayload takes the encoded text out of the link,
 * ParseQuery splits a query into named values, and DeepLinkdRewardInfo reads the reward, the last
 * day and other values from them. The two halves are tested apart, so no case here decodes a
 * payload into a query. Expiry dates are counted from the current day, so those cases hold on
 * whichever day they run.
 */
#include "engine/base/Crypto.h"
#include "engine/base/Strings.h"
#include "engine/qt/Application.h"
#include "game/foundation/TimeUtil.h"
#include "game/offers/DeepLinkRewardController.h"
#include "support/Testing.h"

namespace orvale {
namespace {

struct DeepLinkRewardTest : testing::Test {
    Application app;

    static DeepLinkdRewardInfo Info(std::string_view query) {
        return DeepLinkdRewardInfo(DeepLinkdRewardInfo::ParseQuery(query));
    }
    static std::string Day(int fromToday) { return TimeUtil::Now().AddDays(fromToday).ToString("yyyy-MM-dd"); }
};

TEST_F(DeepLinkRewardTest, ThePayloadIsTheFirstParameterAndKeepsItsPlusSigns) {
    // The bytes ?>> encode to Pz4+, which gives the payload its plus sign. Without one, the
    // comparisons below would pass even if the link were decoded like a form, where + turns into a
    // space.
    const std::string payload = Base64::Encode("any bytes?>>?");
    ASSERT_NE(payload.find('+'), std::string::npos);
    EXPECT_EQ(DeepLinkRewardController::FindPayload("orvale://gift?dldata=" + payload), payload);
    EXPECT_EQ(DeepLinkRewardController::FindPayload("orvale://gift?dldata=" + payload + "&from=mail"), payload);
    EXPECT_EQ(DeepLinkRewardController::FindPayload("orvale://gift?from=mail&dldata=" + payload), std::nullopt);
    EXPECT_EQ(DeepLinkRewardController::FindPayload("orvale://gift?dldata=not base64"), std::nullopt);
    // A link that a mail program has percent-encoded is decoded once more.
    EXPECT_EQ(DeepLinkRewardController::FindPayload("orvale://gift%3Fdldata%3DQUJD"), "QUJD");
}

TEST_F(DeepLinkRewardTest, TheFirstCurrencyInQueryOrderIsTheReward) {
    struct Case {
        const char* query;
        std::optional<RewardData> reward;
    };
    const Case cases[] = {
        {"id=a&expired=2099-01-01&Diamond=30&Coin=500", RewardData::Of(Currencies::Diamond, 30)},
        {"diamond=30", RewardData::Of(Currencies::Diamond, 30)},
        {"id=a&Horse=3&XP=12", RewardData::Of(Currencies::XP, 12)},
        {"id=a", std::nullopt},
        // A link may neither take anything away nor grant the currency of nothing.
        {"Coin=-500", std::nullopt},
        {"Coin=0", std::nullopt},
        {"Coin=", std::nullopt},
        {"None=40", std::nullopt},
        {"None=40&Energy=5", RewardData::Of(Currencies::Energy, 5)},
    };
    // Names that match no currency, such as id or Horse, are passed over, so Horse=3&XP=12 gives
    // 12 XP.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(Info(c.query).Reward(), c.reward);
    }
}

TEST_F(DeepLinkRewardTest, AnAmountThatIsNoWholeNumberIsRefused) {
    // Parsing stays outside the expected throw: the bad amount surfaces when Reward is called, not
    // when the query is read.
    auto info = Info("Coin=12.5");
    EXPECT_THROW(info.Reward(), FormatError);
}

TEST_F(DeepLinkRewardTest, ALinkIsValidUntilTheEndOfItsLastDay) {
    EXPECT_FALSE(Info("Coin=1&expired=" + Day(0)).IsExpired());
    EXPECT_TRUE(Info("Coin=1&expired=" + Day(-1)).IsExpired());
    // Neither a missing date nor an unreadable one ends a link.
    EXPECT_FALSE(Info("Coin=1").IsExpired());
    EXPECT_FALSE(Info("Coin=1&expired=soon").IsExpired());
}

TEST_F(DeepLinkRewardTest, NamesAndValuesArePercentDecoded) {
    const auto info = Info("id=spring%20gift&note=a+b&Coin=5");
    EXPECT_EQ(info.Id(), "spring gift");
    EXPECT_EQ(info.Get("note"), "a b");
    EXPECT_EQ(info.Get("absent"), "");
}

}  // namespace
}  // namespace orvale
