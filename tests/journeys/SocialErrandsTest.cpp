#include "driver/Autoplayer.h"
#include "engine/base/Settings.h"
#include "engine/base/Strings.h"
#include "engine/core/Lifetime.h"
#include "game/data/UserData.h"
#include "game/friends/FriendsController.h"
#include "game/friends/FriendsDataLocal.h"
#include "game/guild/GuildController.h"
#include "game/guild/GuildIdController.h"
#include "game/profile_mail/MailBoxController.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/ui/UIViewController.h"
#include "support/BoardJourney.h"
#include "support/Testing.h"

namespace orvale {
namespace {

int Letters() { return MailBoxController::MailCount ? MailBoxController::MailCount->Value() : 0; }

int Presents(const FriendsDataLocal& friends, const std::string& key) {
    int count = 0;
    for (const auto& [id, neighbour] : friends.FakeFriendSaveDatas) count += neighbour->GetInteractionCount(key);
    for (const auto& [id, neighbour] : friends.MyList) count += neighbour->GetInteractionCount(key);
    return count;
}

bool SaidALine(Driver& game) {
    for (const auto& [key, entry] : game.Get<GuildController>().DicGuildChatList())
        if (entry->Type == ChatType::Right) return true;
    return false;
}

/// A player past every social gate who has not named themselves yet, alone with the in-process server's residents:
/// the bot, by touch, gives itself a name where a screen asks, joins a guild that has room and talks there, keeps
/// friends and takes the town's letter.
TEST(SocialErrands, TheBotNamesItselfJoinsAGuildExchangesPresentsAndTakesItsLetters) {
    Driver game;
    auto save = Saves::After(80);
    save->Level = 8;
    save->ProfileData->NickName = "";
    game.StartOn(*save);
    ASSERT_GT(Letters(), 0) << "the town's welcome letter";

    Autoplayer bot(game);
    const FriendsDataLocal& friends = *game.Get<UserData>().FriendsData;
    const auto done = [&] {
        return Strings::Contains(bot.Ledger(), "finished Mail") && !GuildIdController::Instance().Id.empty() &&
               SaidALine(game) && Letters() == 0 && Presents(friends, FriendsController::InteractionGiveKey) > 0 &&
               Presents(friends, FriendsController::InteractionReceiveKey) > 0;
    };
    constexpr int MostTurns = 400;
    for (int turn = 0; turn < MostTurns && !done(); ++turn) bot.Turn();

    EXPECT_FALSE(game.Get<UserData>().ProfileData->NickName.Value().empty());
    EXPECT_FALSE(GuildIdController::Instance().Id.empty());
    EXPECT_TRUE(SaidALine(game));
    EXPECT_EQ(Letters(), 0);
    EXPECT_GT(Presents(friends, FriendsController::InteractionGiveKey), 0);
    EXPECT_GT(Presents(friends, FriendsController::InteractionReceiveKey), 0);
    const std::string ledger = bot.Ledger();
    for (const char* line : {"finished Friends", "finished Mail", "met      Guild"})
        EXPECT_TRUE(Strings::Contains(ledger, line)) << ledger;
}

/// Offline the server cannot check a name: the game keeps the name given until the server answers. The bot leaves the
/// profile and goes on, rather than hold its errand there, asking again turn after turn.
TEST(SocialErrands, OfflineTheBotLeavesTheProfileItCannotName) {
    Settings::Override("offline", true);
    const Finally online([] { Settings::Override("offline", false); });
    Driver game;
    auto save = Saves::After(80);
    save->Level = 8;
    save->ProfileData->NickName = "";
    game.StartOn(*save);

    Autoplayer bot(game);
    bool asked = false;
    int onProfile = 0, longest = 0;
    constexpr int Turns = 300;
    for (int turn = 0; turn < Turns; ++turn) {
        const bool shown = UIViewController::CheckLastView("SetProfile");
        asked = asked || shown;
        onProfile = shown ? onProfile + 1 : 0;
        longest = std::max(longest, onProfile);
        bot.Turn();
    }
    ASSERT_TRUE(asked) << "an errand asks for a name: " << bot.Ledger();
    // The name it gave is kept until the server answers, and the bot goes on with its errands.
    EXPECT_FALSE(game.Get<UserData>().ProfileData->NickName.Value().empty());
    // One turn to try, one to leave.
    EXPECT_LE(longest, 3) << bot.Ledger();
}

}  // namespace
}  // namespace orvale
