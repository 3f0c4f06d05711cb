#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>

#include "driver/Monkey.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Paths.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scenes.h"
#include "game/data/UserData.h"
#include "game/foundation/GlobalVars.h"
#include "game/guild/ChatController.h"
#include "game/guild/GuildController.h"
#include "game/guild/GuildIdController.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/ui/UIViewController.h"
#include "support/BoardJourney.h"
#include "support/FoundGuild.h"
#include "support/SecondGame.h"
#include "support/ServerProcess.h"
#include "support/Testing.h"

namespace orvale {
namespace {

/// Where both monkeys play more: the guild, friends and the mailbox.
constexpr const char* Favoured = "guildButton,friendsButton,mailBoxButton,goPanelGuild/secondTab,btnFriendsManaging";
/// What would end the run's point, which is to be in one guild at the end: leaving, banning, founding another,
/// and signing out from the settings.
constexpr const char* Avoided =
    "btn_GuildExit,btn_GuildLeave,buttonleave,btn_Ban,btn_ReqBan,btn_GuildCreate,settingsButton";

/// The server keeps the wall's time, so the players never put their games away for hours of the games' clocks.
Monkey::Bias Bias() { return {Strings::Split(Favoured, ','), Strings::Split(Avoided, ','), false}; }

/// Two players on one shared server who are friends and in one guild, founded by the first, and who are both
/// played by monkeys at once, between bursts of chat, presents, a kick, a leave and joins.
struct TwoGamesMonkey : testing::Test {
    static constexpr int Rounds = 4, ActionsPerRound = 400;
    /// What a loaded machine may take to hand a line over on the wall: an answer that the chat gives up on, and the
    /// reconnect that follows it.
    static constexpr double ServerTurnSeconds = 2 * ChatController::AnswerTimeoutSec;

    void Tap(std::string_view target) {
        game.Tap(target);
        game.Wait(1);
    }
    void TypeInto(std::string_view field, std::string_view text) {
        game.Tap(field);
        game.Type(text);
        game.Type("\n");
        game.Wait(0.5f);
    }
    /// Wherever the monkey left it: the title, a board or a stack of popups.
    void BackToTown() {
        if (Scenes::CurrentName() != SceneName::GameScene || game.Shown("TitleCanvas")) game.ReachGame();
        // Closing what the monkey left open may lead on to a board, so the town is looked for after each settling.
        for (int tries = 0; tries < 3; ++tries) {
            game.Settle();
            if (game.Shown("guildButton")) break;
            if (game.Shown("exitButton")) Tap("exitButton");
            game.Wait(2);
        }
    }
    void OpenGuild() {
        BackToTown();
        Tap("guildButton");
        game.Wait(2);
    }
    void Say(std::string_view line) {
        OpenGuild();
        ASSERT_TRUE(game.Shown("chatPage/btnChat"));
        Tap("chatPage/btnChat");
        game.Type(line);
        game.Type("\n");
        game.Wait(2);
    }
    void JoinBySearch(std::string_view name) {
        OpenGuild();
        Tap("goPanelJoin/secondTab");
        Tap("btn_SearchGuild");
        TypeInto("inputFieldGuildName", name);
        Tap("ViewGuildSearch/btn_Search");
        Tap("uiViewGuildSearchList/GuildItemView_0");
        Tap("ViewGuildInfo/btn_GuildJoin");
        Tap("ViewGuildJoinCheck/btn_GuildJoin");
        game.Wait(2);
    }
    /// Every line of this game's chat, for a failure's message.
    std::string Chat() {
        std::string all;
        for (const auto& [key, entry] : game.Get<GuildController>().DicGuildChatList()) {
            const auto line = std::dynamic_pointer_cast<GuildChatData>(entry);
            all += Format("{0} {1} [{2}]: {3}\n", key, entry->Sender, static_cast<int>(entry->Type),
                          line ? line->Chat : "");
        }
        return all;
    }
    /// What the other player said in this game's chat.
    std::vector<std::string> Heard(const std::string& from) {
        std::vector<std::string> lines;
        for (const auto& [key, entry] : game.Get<GuildController>().DicGuildChatList()) {
            const auto line = std::dynamic_pointer_cast<GuildChatData>(entry);
            const bool left = line && (line->Type == ChatType::Left || line->Type == ChatType::LeftLeader ||
                                       line->Type == ChatType::LeftSubLeader);
            if (left && line->Sender == from) lines.push_back(line->Chat);
        }
        return lines;
    }
    /// Runs the game until the condition holds or this long has passed on the wall clock.
    void WaitOnTheWall(double seconds, const std::function<bool()>& condition) {
        const auto start = std::chrono::steady_clock::now();
        const auto over = [&] {
            return std::chrono::steady_clock::now() - start > std::chrono::duration<double>(seconds);
        };
        game.Until([&] { return condition() || over(); }, "the wall's time", 1e6);
    }
    static std::string ScriptOf(std::initializer_list<std::string_view> lines) {
        std::string script;
        for (const std::string_view line : lines) script += std::string(line) + "\n";
        return script;
    }
    /// The second game's lines for founding, joining, saying and giving, as a player taps them.
    static std::string Joining(std::string_view guild) {
        return ScriptOf({"tap guildButton", "wait 2", "tap goPanelJoin/secondTab", "wait 1", "tap btn_SearchGuild",
                         "wait 1", "tap inputFieldGuildName", "type " + std::string(guild), "enter", "wait 0.5",
                         "tap ViewGuildSearch/btn_Search", "wait 1", "tap uiViewGuildSearchList/GuildItemView_0",
                         "wait 1", "tap ViewGuildInfo/btn_GuildJoin", "wait 1", "tap ViewGuildJoinCheck/btn_GuildJoin",
                         "wait 3", "settle"});
    }
    /// The script goes on until the server has taken the line: a game that quits first keeps the line for its next
    /// start, which this one never makes, and the other player would not hear it before then.
    static std::string Saying(std::string_view line) {
        return ScriptOf({"tap guildButton", "wait 2", "tap chatPage/btnChat", "wait 1", "type " + std::string(line),
                         "enter", "sent", "wait 2", "back", "wait 1"});
    }
    /// Presents for every friend, on a day when none was given yet.
    static std::string Giving() {
        return ScriptOf({"tap friendsButton", "wait 2", "tap btnGiveAllOn", "wait 3", "settle"});
    }

    std::string serverLog = [] {
        std::filesystem::create_directories(Paths::Data());
        return Paths::Data("server-log.txt");
    }();
    ServerProcess server{"2> '" + serverLog + "'"};
    Driver game;
    SecondGame zephyrine{Paths::Data("zephyrine")};
};

TEST_F(TwoGamesMonkey, FriendsInOneGuildPlayedAtOnceBreakNothingAndStillHearEachOther) {
    // Zephyrine names themselves on their own game.
    zephyrine.Play(ScriptOf({"skip 80", "set Level 8", "settle", "tap friendsButton", "wait 1", "tap nameField",
                             "type Zephyrine", "wait 0.3", "tap edit", "wait 2", "back", "wait 1"}));

    // Ada names themselves, asks Zephyrine to be friends and founds a guild.
    game.StartOn(*PastTheGuildGate("", 8, 200));
    Tap("friendsButton");
    Tap("nameField");
    game.Type("Ada");
    game.Wait(0.3f);
    Tap("edit");
    ASSERT_TRUE(game.Shown("ViewFriends"));
    Tap("btnFriendsManaging");
    TypeInto("inputFieldFriend", "Zephyrine");
    Tap("btnSearch");
    ASSERT_EQ(game.Text("uiRecommendList/FriendsItemView_0/textUser"), "Zephyrine");
    Tap("uiRecommendList/FriendsItemView_0/btnRequest");
    OpenGuild();
    FoundByTouch(game, "Twin Oaks");
    ASSERT_FALSE(GuildIdController::Instance().Id.empty());
    Say("hello from Ada");

    // Zephyrine says yes, joins the guild and answers.
    zephyrine.Play(
        "start\nsettle\n" +
        ScriptOf({"tap friendsButton", "wait 1", "tap btnFriendsManaging", "wait 1", "tap tabRequest", "wait 1.5",
                  "expect uiRequestList/FriendsItemView_2/textUser Ada",
                  "tap uiRequestList/FriendsItemView_2/btnAccept", "wait 2", "back", "wait 1", "back", "wait 1"}) +
        Giving() + Joining("Twin Oaks") + Saying("hello from Zephyrine"));

    // The founder kicks Zephyrine, who founds a guild of their own; the founder leaves the first, which goes with its
    // last member, and joins Zephyrine's.
    OpenGuild();
    Tap("goPanelGuild/secondTab");
    ASSERT_EQ(game.Text("txt_GuildMember"), "2/30");
    for (int row = 0; row < 2 && !game.Shown("btn_Ban"); ++row) Tap(Format("uiGuildMemberList/GuildItemView_{0}", row));
    Tap("btn_Ban");
    Tap("ViewGuildBan/btn_ReqBan");
    game.Wait(2);
    EXPECT_EQ(game.Text("txt_GuildMember"), "1/30");
    zephyrine.Play(ScriptOf({"start", "settle", "tap guildButton", "wait 2", "tap goPanelJoin/firstTab", "wait 1",
                             "tap inputField_GuildName", "type Birch Hall", "enter", "tap btn_GuildCreate", "wait 3",
                             "back", "wait 1"}) +
                   Saying("a hall of my own"));
    OpenGuild();
    Tap("goPanelGuild/secondTab");
    Tap("btn_GuildExit");
    Tap("ViewGuildLeave/btn_GuildLeave");
    game.Wait(2);
    ASSERT_TRUE(GuildIdController::Instance().Id.empty());
    JoinBySearch("Birch Hall");
    ASSERT_FALSE(GuildIdController::Instance().Id.empty());

    // Both are played at once, with a burst of chat and presents between rounds.
    const std::string monkey = Format("monkey {0} favour={1} avoid={2} present", ActionsPerRound, Favoured, Avoided);
    for (int round = 0; round < Rounds; ++round) {
        // The restart opens the board that the monkey left, if it left one: the back key leads to the town from
        // there, and in the town only asks whether to quit, which the settling closes.
        zephyrine.Begin("start\nsettle\n" + monkey + "\nrestart\nsettle\nback\nwait 2\nsettle\n" +
                        Saying(Format("round {0} from Zephyrine", round)));
        Monkey(game, 1000 + round, Bias()).Play(ActionsPerRound);
        Say(Format("round {0} from Ada", round));
        BackToTown();
        Tap("friendsButton");
        if (game.Shown("btnGiveAllOn")) Tap("btnGiveAllOn");
        BackToTown();
        zephyrine.Finish();
    }

    // Each game still opens the guild's chat and shows the other's lines.
    Say("last words from Ada");
    const std::string seen =
        zephyrine.Play("start\nsettle\n" + Saying("last words from Zephyrine") +
                       "tap guildButton\nhear chatList last words from Ada\nwait 2\ntree chatList\n");
    EXPECT_TRUE(Strings::Contains(seen, "last words from Ada")) << seen;
    // The last line comes on the open channel, or in the history that the chat reads on joining anew (as it does when
    // the town loads, or after a server that did not answer), and an older one only in that history, in the server's
    // time: a few seconds of this game's clock are a fraction of one on the wall. So the wait is for the lines, as long
    // as a loaded machine takes, and a little more after it, in which a second copy would show.
    const auto resumed = std::chrono::steady_clock::now();
    OpenGuild();
    WaitOnTheWall(ServerTurnSeconds, [&] {
        const auto heard = Heard("Zephyrine");
        return std::ranges::count(heard, "last words from Zephyrine") > 0 &&
               std::ranges::count(heard, "round 0 from Zephyrine") > 0;
    });
    std::cout << "Zephyrine's lines showed in Ada's game "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - resumed).count()
              << " s on the wall after it went on\n";
    game.Wait(2);
    const auto heard = Heard("Zephyrine");
    EXPECT_TRUE(std::ranges::count(heard, "last words from Zephyrine") == 1) << Chat();
    EXPECT_TRUE(std::ranges::count(heard, "round 0 from Zephyrine") == 1) << Chat();

    // The server failed no request of its own accord.
    const std::string log = Files::Read(serverLog).value_or("");
    EXPECT_FALSE(Strings::Contains(log, " answered 5")) << log;
    EXPECT_FALSE(Strings::Contains(log, "Backend failure")) << log;
}

}  // namespace
}  // namespace orvale
