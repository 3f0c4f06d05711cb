#include "driver/Targets.h"
#include "engine/base/Calendar.h"
#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/ui/Sprite.h"
#include "game/data/AtlasConfig.h"
#include "game/data/UserData.h"
#include "game/economy/EnergyController.h"
#include "game/foundation/AppUtils.h"
#include "game/guild/GuildController.h"
#include "game/guild/GuildIdController.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"
#include "support/BoardJourney.h"
#include "support/FoundGuild.h"
#include "support/SecondGame.h"
#include "support/ServerProcess.h"
#include "support/Testing.h"

namespace orvale {
namespace {

/// The lines of a script that opens a game past the guild's gate, whose player names themselves on the guild's
/// first opening.
std::string Named(const std::string& name) {
    return "skip 80\nset Level 8\nsettle\ntap guildButton\nwait 1\ntap nameField\ntype " + name +
           "\nwait 0.3\ntap edit\nwait 2\nuntil goPanelJoin\nsettle\n";
}

/// Script lines that find a guild by name and open its card.
std::string SearchScript(const std::string& name) {
    return "tap guildButton\nwait 1.5\ntap goPanelJoin/secondTab\nwait 1\ntap btn_SearchGuild\nwait 1\n"
           "tap inputFieldGuildName\ntype " +
           name +
           "\nwait 0.3\ntap ViewGuildSearch/btn_Search\nwait 1.5\ntap uiViewGuildSearchList/GuildItemView_0\n"
           "wait 1.5\n";
}

/// Three players of one guild, on three games against one server: the first by touch here, the others through the
/// drive tool.
struct GuildTwoGames : testing::Test {
    static constexpr const char* Guild = "Harbour Watch";

    void Tap(std::string_view target) {
        game.Tap(target);
        game.Wait(1);
    }
    static bool Toasted(const char* term) {
        return std::ranges::count(BubbleupNoticeView::Instance->LiveTexts(), AppUtils::LocFormat(term)) > 0;
    }
    UserData& Save() { return game.Get<UserData>(); }
    /// The first game's player names themselves on opening the guild.
    void StartAs(const std::string& name) {
        game.StartOn(*PastTheGuildGate("", 8));
        Tap("guildButton");
        Tap("nameField");
        game.Type(name);
        game.Wait(0.3f);
        Tap("edit");
        game.Wait(1);
    }
    void BackToTown() { game.CloseViews(); }
    /// The row of the member list that shows this name.
    std::string RowOf(std::string_view name) {
        for (int row = 0; row < 6; ++row) {
            const std::string cell = Format("uiGuildMemberList/GuildItemView_{0}", row);
            if (game.Shown(cell + "/txtName") && game.Text(cell + "/txtName") == name) return cell;
        }
        std::string shown;
        for (int row = 0; row < 6; ++row) {
            const std::string cell = Format("uiGuildMemberList/GuildItemView_{0}/txtName", row);
            if (game.Shown(cell)) shown += game.Text(cell) + "; ";
        }
        ADD_FAILURE() << name << " is not in the member list: " << shown;
        return "uiGuildMemberList/GuildItemView_9";
    }
    void Search(std::string_view name) {
        Tap("guildButton");
        Tap("goPanelJoin/secondTab");
        Tap("btn_SearchGuild");
        game.Tap("inputFieldGuildName");
        game.Type(name);
        Tap("ViewGuildSearch/btn_Search");
    }
    void OpenMembers() {
        Tap("guildButton");
        game.Wait(1);
        Tap("goPanelGuild/secondTab");
    }

    ServerProcess server;
    Driver game;
    SecondGame bramble{Paths::Data("bramble")};
    SecondGame clover{Paths::Data("clover")};
};

TEST_F(GuildTwoGames, TheLeaderHandsOverToTheSubLeaderAndLeaversAndTheKickedWaitToComeBack) {
    // Ada founds an open guild; Bramble and Clover join it on their own games.
    StartAs("Ada");
    ASSERT_TRUE(game.Shown("uiGuildCreate/btn_GuildCreate"));
    FoundByTouch(game, Guild);
    ASSERT_FALSE(GuildIdController::Instance().Id.empty());
    BackToTown();
    const std::string join = SearchScript("Harbour") +
                             "tap ViewGuildInfo/btn_GuildJoin\nwait 1\ntap ViewGuildJoinCheck/btn_GuildJoin\nwait 2\n"
                             "until goPanelGuild\n";
    bramble.Play(Named("Bramble") + join);
    clover.Play(Named("Clover") + join);

    // Ada appoints Bramble; a second sub-leader is refused.
    OpenMembers();
    EXPECT_EQ(game.Text("txt_GuildMember"), "3/30");
    Tap(RowOf("Bramble"));
    Tap(RowOf("Bramble") + "/btn_SubLeader");
    ASSERT_TRUE(game.Shown("ViewGuildSubLeader"));
    Tap("ViewGuildSubLeader/btn_ReqSubLeader");
    game.Wait(1);
    // The guild popup opens again on its chat.
    Tap("goPanelGuild/secondTab");
    EXPECT_TRUE(game.Shown(RowOf("Bramble") + "/subLeaderBadge"));
    Tap(RowOf("Clover"));
    Tap(RowOf("Clover") + "/btn_SubLeader");
    game.Tap("ViewGuildSubLeader/btn_ReqSubLeader");
    game.Wait(0.3f);
    EXPECT_TRUE(Toasted("Guild_Adminisexist"));
    EXPECT_FALSE(game.Shown(RowOf("Clover") + "/subLeaderBadge"));
    game.Wait(3);

    // Ada leaves: Bramble leads, and Ada may not come back for a week.
    Tap("btn_GuildExit");
    Tap("ViewGuildLeave/btn_GuildLeave");
    game.Wait(2);
    EXPECT_TRUE(GuildIdController::Instance().Id.empty());
    BackToTown();
    Search("Harbour");
    Tap("uiViewGuildSearchList/GuildItemView_0");
    game.Tap("ViewGuildInfo/btn_GuildJoin");
    game.Wait(0.3f);
    EXPECT_TRUE(Toasted("GuildErrorMessage_LeaveGuild"));
    EXPECT_FALSE(UIViewController::CheckView("GuildJoinCheck"));

    // Bramble's game shows them as the leader; they send Clover away, who may not come back for two weeks.
    bramble.Play(
        "start\nsettle\ntap guildButton\nwait 2\ntap goPanelGuild/secondTab\nwait 1\n"
        "expect uiGuildMemberList/GuildItemView_0/txtName Bramble\nuntil "
        "uiGuildMemberList/GuildItemView_0/leaderBadge\n"
        "expect uiGuildMemberList/GuildItemView_1/txtName Clover\ntap uiGuildMemberList/GuildItemView_1\nwait 1\n"
        "tap uiGuildMemberList/GuildItemView_1/btn_Ban\nwait 1\ntap ViewGuildBan/btn_ReqBan\nwait 2\n"
        "tap goPanelGuild/secondTab\nwait 1\nexpect txt_GuildMember 1/30\n");
    clover.Play("start\nsettle\n" + SearchScript("Harbour") +
                "tap ViewGuildInfo/btn_GuildJoin\nwait 0.3\nexpect toast " +
                AppUtils::LocFormat("GuildErrorMessage_BannedByGuild") + "\n");

    // The last member's leaving takes the guild away.
    bramble.Play(
        "start\nsettle\ntap guildButton\nwait 2\ntap goPanelGuild/secondTab\nwait 1\ntap btn_GuildExit\nwait 1\n"
        "tap ViewGuildLeave/btn_GuildLeave\nwait 2\nuntil goPanelJoin\n");
    BackToTown();
    Search("Harbour");
    EXPECT_FALSE(game.Shown("uiViewGuildSearchList/GuildItemView_0"));
}

TEST_F(GuildTwoGames, AJoinRequestReachesTheLeadersOpenChatAtOnceAndTheAnswerLetsThemIn) {
    StartAs("Ada");
    FoundByTouch(game, Guild, true);
    ASSERT_TRUE(game.Shown("chatPage/btnChat"));

    // While Ada's chat stands open, Bramble asks on their game.
    bramble.Play(Named("Bramble") + SearchScript("Harbour") +
                 "tap ViewGuildInfo/btn_GuildJoin\nwait 1\ntap ViewGuildJoinCheck/btn_GuildJoin\nwait 2\n");
    game.Wait(2);
    const std::string request = FirstRow(game, "GuildItemView_Chat_{0}", 6, "/btnYes");
    ASSERT_FALSE(request.empty()) << "the request, without reopening the chat";
    EXPECT_EQ(game.Text(request + "/txtSender"), "Bramble");
    Tap(request + "/btnYes");
    game.Wait(1);

    bramble.Play(
        "start\nsettle\ntap guildButton\nwait 2\nuntil goPanelGuild\ntap goPanelGuild/secondTab\nwait 1\n"
        "expect txt_GuildMember 2/30\n");
}

TEST_F(GuildTwoGames, TheOpenMemberPageShowsANewcomerWithoutClosing) {
    StartAs("Ada");
    FoundByTouch(game, Guild);
    Tap("goPanelGuild/secondTab");
    ASSERT_EQ(game.Text("txt_GuildMember"), "1/30");
    bramble.Play(Named("Bramble") + SearchScript("Harbour") +
                 "tap ViewGuildInfo/btn_GuildJoin\nwait 1\ntap ViewGuildJoinCheck/btn_GuildJoin\nwait 2\n"
                 "until goPanelGuild\n");
    game.Until([&] { return game.Text("txt_GuildMember") == "2/30"; }, "the newcomer in Ada's open member page");
    game.Wait(1);
    EXPECT_TRUE(game.Shown(RowOf("Bramble") + "/txtName"));
}

/// Bramble joins while Ada's chat stands open, with the picture chosen on naming themselves (none: the first one),
/// and speaks; Ada's member list is older. The row of Bramble's line in Ada's chat comes back.
std::string BrambleSpeaksIn(GuildTwoGames& test, SecondGame& bramble, const std::string& picture) {
    bramble.Play("skip 80\nset Level 8\nsettle\ntap guildButton\nwait 1\n" + picture +
                 "tap nameField\ntype Bramble\nwait 0.3\ntap edit\nwait 2\nuntil goPanelJoin\nsettle\n" +
                 SearchScript("Harbour") +
                 "tap ViewGuildInfo/btn_GuildJoin\nwait 1\ntap ViewGuildJoinCheck/btn_GuildJoin\nwait 2\n"
                 "until chatPage/btnChat\ntap chatPage/btnChat\nwait 0.5\ntype hello Ada\nenter\nsent\nwait 2\n");
    std::string line;
    test.game.Until(
        [&] {
            line = FirstRow(test.game, "GuildItemView_Chat_{0}", 8, "/txtChat", "hello Ada");
            return !line.empty();
        },
        "Bramble's line in Ada's open chat");
    test.game.Wait(2);
    return line;
}

TEST_F(GuildTwoGames, TheChatTabsDotStaysOffWhileTheChatIsReadAndShowsFromAnotherTab) {
    StartAs("Ada");
    FoundByTouch(game, Guild);
    ASSERT_TRUE(game.Shown("chatPage/btnChat"));
    const std::string dot = "goPanelGuild/firstTab/redPoint";
    BrambleSpeaksIn(*this, bramble, "");
    EXPECT_FALSE(game.Shown(dot)) << "Bramble's line came into the open chat";

    // From the member page a new line is news.
    Tap("goPanelGuild/secondTab");
    bramble.Play(
        "start\nsettle\ntap guildButton\nwait 2\nuntil chatPage/btnChat\ntap chatPage/btnChat\nwait 0.5\n"
        "type still here\nenter\nsent\nwait 2\n");
    game.Until([&] { return game.Shown(dot); }, "the dot for Bramble's second line");
    Tap("goPanelGuild/firstTab");
    game.Wait(1);
    EXPECT_FALSE(game.Shown(dot));
}

TEST_F(GuildTwoGames, AnotherMembersPictureAndLevelInTheOpenChatAreTheirsAsTheyAreNow) {
    StartAs("Ada");
    FoundByTouch(game, Guild);
    ASSERT_TRUE(game.Shown("chatPage/btnChat"));
    const std::string line = BrambleSpeaksIn(*this, bramble, "tap picture_28\nwait 0.5\n");
    const auto picture = Targets::Find(line + "/portraitImage");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->GetComponent<Sprite>()->SpriteName(), AtlasConfig::GetProfileIcon(28));
    ASSERT_TRUE(game.Shown(line + "/level"));
    EXPECT_EQ(game.Text(line + "/levelLabel"), "8");
}

TEST_F(GuildTwoGames, ANewcomersLevelAndAMembersNewPictureShowInTheOpenChat) {
    StartAs("Ada");
    FoundByTouch(game, Guild);
    ASSERT_TRUE(game.Shown("chatPage/btnChat"));
    const std::string line = BrambleSpeaksIn(*this, bramble, "");
    ASSERT_TRUE(game.Shown(line + "/level"));
    EXPECT_EQ(game.Text(line + "/levelLabel"), "8");

    // Bramble, a member now, chooses a picture and speaks again: the line's picture is newer than Ada's list.
    bramble.Play(
        "start\nsettle\ntap settingsButton\nwait 1\ntap profileButton\nwait 1\ntap picture_28\n"
        "wait 0.5\ntap edit\nwait 2\nsettle\ntap guildButton\nwait 1.5\nuntil chatPage/btnChat\n"
        "tap chatPage/btnChat\nwait 0.5\ntype new face\nenter\nsent\nwait 2\n");
    std::string later;
    game.Until(
        [&] {
            later = FirstRow(game, "GuildItemView_Chat_{0}", 8, "/txtChat", "new face");
            return !later.empty();
        },
        "Bramble's second line in Ada's open chat");
    game.Wait(2);
    const auto picture = Targets::Find(later + "/portraitImage");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->GetComponent<Sprite>()->SpriteName(), AtlasConfig::GetProfileIcon(28));
}

/// Two members of one guild on a Friday, when the guild shop is open: Bramble buys a pack for the guild on their
/// game, and Ada claims her share here.
struct GuildPackTwoGames : testing::Test {
    static inline const DateTime Friday{2027, 1, 1, 12, 0, 0};

    GuildPackTwoGames() { Calendar::UseVirtual(Friday); }

    void Tap(std::string_view target) {
        game.Tap(target);
        game.Wait(1);
    }
    /// The chat row of the package, whatever its place.
    std::string PackageRow() {
        for (int row = 0; row < 8; ++row) {
            const std::string cell = Format("GuildItemView_Chat_{0}", row);
            if (game.Shown(cell + "/txtInfinityTime")) return cell;
        }
        return "";
    }
    double Minutes() { return game.Get<EnergyController>().GetLefthuoli_wuqiongTime().TotalMinutes(); }

    ServerProcess server{"--now " + Friday.ToString("yyyy-MM-ddTHH:mm:ss")};
    Driver game;
    SecondGame bramble{Paths::Data("bramble")};
};

TEST_F(GuildPackTwoGames, AnotherMemberClaimsTheBuyersPackOnceAlsoAfterARestart) {
    game.StartOn(*PastTheGuildGate("Ada", 8));
    FoundByTouch(game, "Pier Lanterns");
    ASSERT_FALSE(GuildIdController::Instance().Id.empty());
    game.CloseViews();

    // Bramble joins and buys the first pack, the store saying yes.
    Files::Write(Paths::Data("bramble/settings.json"), R"({"storeOutcome": "approve"})");
    bramble.Play(Named("Bramble") + SearchScript("Pier") +
                 "tap ViewGuildInfo/btn_GuildJoin\nwait 1\ntap ViewGuildJoinCheck/btn_GuildJoin\nwait 2\n"
                 "until goPanelGuild\nsettle\ntap guildShopButton\nwait 1\ntap card1/buy\nwait 3\nsettle\n");

    // Ada's chat offers the pack's unlimited energy, once.
    Tap("guildButton");
    game.Wait(1);
    const std::string row = PackageRow();
    ASSERT_FALSE(row.empty());
    ASSERT_TRUE(game.Shown(row + "/goRecieve"));
    const double before = Minutes();
    Tap(row + "/btnRecieve");
    game.Wait(2);
    const double claimed = Minutes();
    EXPECT_NEAR(claimed - before, 30, 1);
    EXPECT_FALSE(game.Shown(row + "/goRecieve"));
    game.Tap(row + "/btnRecieve");
    game.Wait(1);
    EXPECT_NEAR(Minutes(), claimed, 1);

    // After a restart the claimed line stays claimed.
    game.Restart();
    game.Settle();
    Tap("guildButton");
    game.Wait(2);
    const std::string again = PackageRow();
    ASSERT_FALSE(again.empty());
    EXPECT_FALSE(game.Shown(again + "/goRecieve"));
    EXPECT_LE(Minutes(), claimed + 0.5);
}

}  // namespace
}  // namespace orvale
