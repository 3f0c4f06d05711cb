#include "backend/Backend.h"
#include "engine/base/Calendar.h"
#include "engine/base/Settings.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "game/data/UserData.h"
#include "game/guild/GuildIdController.h"
#include "game/guild/GuildLocal.h"
#include "game/guild/bingo/GuildBingoPopup.h"
#include "game/net/UidController.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/ui/UIViewController.h"
#include "platform/Network.h"
#include "support/BoardJourney.h"
#include "support/FoundGuild.h"
#include "support/Testing.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvale {
namespace {

/// A guild founded on a Tuesday whose first row of the card is full: its line reward (300 coins) and, once the
/// week is over, the rank reward wait for the player. The server's answers to the claims can be lost on the way.
struct GuildBingoClaimsJourney : testing::Test {
    GuildBingoClaimsJourney() {
        Calendar::UseVirtual(DateTime(2026, 3, 3, 12, 0, 0));
        FoundGuild(game, "Claim Keeper", "Lantern Keepers");
        game.CloseViews();
        // The first row, cleared by the player's own deliveries on the server: enough points for every reward.
        game.Until([] { return GuildBingoPopup::BingoData != nullptr; }, "the week's card");
        auto& bingo = Network::LocalBackend().GetBingo();
        for (int mid = 0; mid < 4; ++mid)
            for (int delivery = 0; delivery < (*GuildBingoPopup::BingoData->missionInfo)[mid].goal_progress; ++delivery)
                bingo.Deliver(GuildIdController::Instance().Id, UidController::Instance().Id(), mid);
    }
    ~GuildBingoClaimsJourney() override { Network::TamperWithReplies({}); }

    UserData& Save() { return game.Get<UserData>(); }
    const std::vector<GuildLocal::GuildBingoClaim>& Claims() { return Save().Guild->BingoData.claimsInProgress; }
    /// The server does its work, but its answers to this call never reach the game.
    static void LoseRepliesTo(std::string call) {
        Network::TamperWithReplies([call](const HttpRequest& request, HttpResponse& reply) {
            if (request.url.find(call) != std::string::npos) reply = HttpResponse::NoReply("Connection reset");
        });
    }
    void OpenCard() {
        game.Until("guildBingoButton");
        game.Tap("guildBingoButton");
        game.Wait(2);
        ASSERT_TRUE(game.Shown("ViewGuildBingo"));
        ASSERT_TRUE(GuildBingoPopup::IsBingoCleared(0));
        ASSERT_FALSE(GuildBingoPopup::IsRewardEarned(0));
    }

    /// The player took part in this week's card, and comes back on Sunday: the card is over, and the row's reward and
    /// the rank reward are left to take.
    void RestartOnceTheCardIsOver() {
        OpenCard();
        Save().Guild->BingoData.isEventParticipated = true;
        Calendar::UseVirtual(DateTime(2026, 3, 8, 12, 0, 0));
        game.Restart();
    }

    Driver game;
    Lifetime scope;
};

TEST_F(GuildBingoClaimsJourney, ALineRewardWhoseAnswerWasLostIsPaidOnceAfterTheRestart) {
    OpenCard();
    const int gold = Save().Gold.Value();
    LoseRepliesTo("guildBingo/rewardBingo");
    game.Tap("bingoReward0");
    game.Wait(1);
    EXPECT_TRUE(game.Shown("ViewDialog")) << "the network dialog";
    EXPECT_EQ(Save().Gold.Value(), gold) << "nothing granted without an answer";
    ASSERT_EQ(Claims().size(), 1u);
    EXPECT_EQ(Claims()[0].lines.at(0).step, 0);

    // The game dies before it learns anything more; the server has already marked the line as paid.
    game.Kill();
    Network::TamperWithReplies({});
    game.Start();
    game.Until([&] { return Claims().empty(); }, "the claim settled at start-up");
    EXPECT_EQ(Save().Gold.Value(), gold + 300) << "the line's reward, once";
    EXPECT_TRUE(GuildBingoPopup::IsRewardEarned(0));

    // Killed again at once: the grant was saved with the settled claim.
    game.Kill();
    game.Start();
    game.Wait(3);
    EXPECT_EQ(Save().Gold.Value(), gold + 300);

    // A second claim of the paid line is answered "already claimed" for another claim, and pays nothing.
    const auto again = GuildBingoPopup::PostGuildBingoReward(scope, 0);
    game.Wait(1);
    ASSERT_TRUE(again.IsDone());
    EXPECT_EQ(again.Result(), GuildBingoPopup::PostResult::Fail);
    EXPECT_EQ(Save().Gold.Value(), gold + 300);
    EXPECT_TRUE(Claims().empty());
}

TEST_F(GuildBingoClaimsJourney, ATapAgainAfterALostAnswerPaysTheLineOnce) {
    OpenCard();
    const int gold = Save().Gold.Value();
    LoseRepliesTo("guildBingo/rewardBingo");
    game.Tap("bingoReward0");
    game.Wait(1);
    game.Tap("ViewDialog/buttonOK");
    game.Wait(0.5f);
    EXPECT_FALSE(GuildBingoPopup::IsRewardEarned(0)) << "the card still offers the line";

    Network::TamperWithReplies({});
    game.Tap("bingoReward0");
    game.Wait(1);
    EXPECT_FALSE(game.Shown("ViewDialog"));
    EXPECT_EQ(Save().Gold.Value(), gold + 300) << "the retry is the same claim, and the server had paid it";
    EXPECT_TRUE(GuildBingoPopup::IsRewardEarned(0));
    EXPECT_TRUE(Claims().empty());
    game.Tap("bingoReward0");
    game.Wait(1);
    EXPECT_EQ(Save().Gold.Value(), gold + 300);
}

TEST_F(GuildBingoClaimsJourney, TheEndsClaimWhoseAnswerWasLostIsPaidOnceAfterTheRestart) {
    RestartOnceTheCardIsOver();
    game.UntilPast("ViewGuildBingoOver");
    const auto& tiers = GuildBingoPopup::BingoData->rankRewardInfos;
    const auto rank = tiers.at(GuildBingoPopup::BingoRewardInfo()).rewardInfo.at(0);
    const int gold = Save().Gold.Value() + 300 + (rank.id == "Coin" ? rank.cnt : 0);
    const int jewels = Save().Jewel.Value() + (rank.id == "Diamond" ? rank.cnt : 0);
    ASSERT_GT(gold + jewels, Save().Gold.Value() + Save().Jewel.Value() + 300) << "a rank reward in coins or diamonds";
    LoseRepliesTo("guildBingo/rewardRank");
    game.Tap("bingoOverClaim");
    game.Wait(1);
    EXPECT_TRUE(game.Shown("ViewDialog"));
    ASSERT_EQ(Claims().size(), 1u);
    EXPECT_TRUE(Claims()[0].rank);
    EXPECT_LT(Save().Gold.Value(), gold) << "nothing granted without an answer";

    game.Kill();
    Network::TamperWithReplies({});
    game.Start();
    game.Until([&] { return Claims().empty(); }, "the claim settled at start-up");
    EXPECT_EQ(Save().Gold.Value(), gold) << "the row's reward and the rank reward, once";
    EXPECT_EQ(Save().Jewel.Value(), jewels);
    EXPECT_TRUE(Save().Guild->BingoData.isEndPopupShowed);

    game.Restart();
    game.Wait(5);
    EXPECT_FALSE(game.Shown("ViewGuildBingoOver")) << "nothing is offered twice";
    EXPECT_EQ(Save().Gold.Value(), gold);
    EXPECT_EQ(Save().Jewel.Value(), jewels);
}

/// After the claim, the rank reward has a page of its own: it grows in, then rays turn behind the tier's badge, and
/// the reward sparkles until it flies home and the popup closes.
TEST_F(GuildBingoClaimsJourney, TheRankPageOpensWithRaysAndItsRewardSparklesUntilItFlies) {
    RestartOnceTheCardIsOver();
    game.UntilPast("ViewGuildBingoOver");
    game.Tap("bingoOverClaim");
    game.Until("goRankRewardPanel");
    EXPECT_FALSE(game.Shown("animatorRankReward")) << "the rays wait until the page has grown in";
    game.Wait(0.5f);
    EXPECT_TRUE(game.Shown("animatorRankReward"));
    EXPECT_TRUE(game.Shown("textRankRewardTitle"));
    EXPECT_TRUE(game.Shown("k0") && game.Shown("k0Fx"));
    game.Wait(2.3f);
    EXPECT_FALSE(game.Shown("k0Fx")) << "the reward has flown";
    game.Wait(2);
    EXPECT_FALSE(game.Shown("ViewGuildBingoOver"));
}

/// The player need not watch the rewards fly: closed while they do, by the back key or by the popup's cross, the
/// popup is closed once and stays closed.
struct ClosedWhileTheRewardsFly : GuildBingoClaimsJourney, testing::WithParamInterface<const char*> {};

TEST_P(ClosedWhileTheRewardsFly, ThePopupClosesOnce) {
    RestartOnceTheCardIsOver();
    std::vector<std::string> warnings;
    Log::Listen(scope, [&](LogLevel level, const std::string& line) {
        if (level != LogLevel::Info && line.find("GuildBingoOver") != std::string::npos) warnings.push_back(line);
    });
    game.UntilPast("ViewGuildBingoOver");
    const int gold = Save().Gold.Value();
    game.Tap("bingoOverClaim");
    game.Wait(1);
    ASSERT_TRUE(Save().Guild->BingoData.isEndPopupShowed) << "claimed";
    ASSERT_TRUE(game.Shown("ViewGuildBingoOver")) << "the rank reward on its way";
    if (std::string_view(GetParam()) == "back") game.Back();
    else game.Tap(GetParam());
    game.Wait(6);
    EXPECT_FALSE(game.Shown("ViewGuildBingoOver"));
    EXPECT_TRUE(UIViewController::CheckLastView("GuildBingo")) << "back on the card it was opened over";
    EXPECT_GE(Save().Gold.Value(), gold + 300) << "what was claimed is kept";
    EXPECT_EQ(warnings, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(ByBackOrCross, ClosedWhileTheRewardsFly, testing::Values("back", "ViewGuildBingoOver/close"));

}  // namespace
}  // namespace orvale
