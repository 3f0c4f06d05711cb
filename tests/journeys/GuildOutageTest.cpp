#include <signal.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>

#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/core/Clock.h"
#include "engine/scene/Templates.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/guild/ChatController.h"
#include "game/guild/GuildController.h"
#include "game/guild/GuildLocal.h"
#include "game/guild/bingo/GuildBingoPopup.h"
#include "game/guild/energy/GuildEnergyCells.h"
#include "game/net/NetWorkController.h"
#include "game/net/UidController.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "support/BoardJourney.h"
#include "support/EnergyHelpCell.h"
#include "support/FoundGuild.h"
#include "support/SecondGame.h"
#include "support/ServerProcess.h"
#include "support/Testing.h"

namespace orvale {
namespace {

/// A founder with the guild's chat open on a shared server, which then stops answering: it hangs, or is killed.
struct GuildOutage : testing::Test {
    GuildOutage() {
        if (!Now.empty()) Calendar::UseVirtual(DateTime::Parse(Now));
        FoundGuild(game, "Ada", "Quiet Pier");
        game.Until([&] { return Chat().IsConnected() && game.Shown("chatPage/btnEmoticon"); }, "the chat open");
    }
    ~GuildOutage() override {
        if (hung) server.Kill();
        // A chat connection that closed while the server slept is read no more once it is gone.
        const std::string log = Files::Read(serverLog).value_or("");
        EXPECT_FALSE(Strings::Contains(log, "device not open")) << log;
    }

    ChatController& Chat() { return game.Get<ChatController>(); }
    /// The server takes nothing more and answers nothing, but its connections stay open: a machine that hangs.
    void Hang() {
        server.Sleep();
        hung = true;
    }
    static bool Toasted(const char* term) {
        return std::ranges::count(BubbleupNoticeView::Instance->LiveTexts(), AppUtils::LocFormat(term)) > 0;
    }
    /// The player's own lines in the chat's list, as the server gave them back.
    std::vector<std::string> MyLines() {
        std::vector<std::string> mine;
        for (const auto& [key, entry] : game.Get<GuildController>().DicGuildChatList()) {
            const auto line = std::dynamic_pointer_cast<GuildChatData>(entry);
            if (line && line->Type == ChatType::Right && !line->Waiting) mine.push_back(line->Chat);
        }
        return mine;
    }

    /// The player's lines that wait to be sent, as the chat's list shows them.
    std::vector<std::string> Waiting() {
        std::vector<std::pair<DateTime, std::string>> waiting;
        for (const auto& [key, entry] : game.Get<GuildController>().DicGuildChatList()) {
            const auto line = std::dynamic_pointer_cast<GuildChatData>(entry);
            if (line && line->Waiting) waiting.emplace_back(line->CreateTime, line->Chat);
        }
        std::ranges::stable_sort(waiting, {}, &std::pair<DateTime, std::string>::first);
        std::vector<std::string> texts;
        for (const auto& [time, text] : waiting) texts.push_back(text);
        return texts;
    }

    /// The player's own energy request in the chat's list.
    bool OwnRequest() {
        return std::ranges::any_of(game.Get<GuildController>().DicGuildChatList(),
                                   [](const auto& entry) { return entry.second->Type == ChatType::Energy; });
    }
    void Continue() {
        server.Wake();
        hung = false;
    }
    /// The chat's history read again from the server, on a channel joined anew.
    void ReadTheHistoryAgain(size_t lines) {
        game.Wait(2);
        const auto again = Chat().ReConnect(true);
        game.Until([&] { return again.IsDone(); }, "the chat read again");
        game.Until([&] { return MyLines().size() >= lines; }, "the history read");
        game.Wait(1);
    }

    std::string serverLog = [] {
        std::filesystem::create_directories(Paths::Data());
        return Paths::Data("server-log.txt");
    }();
    /// The time the server's clock and the game's start at, when a case needs a day of the week; else the wall's.
    static inline std::string Now;
    ServerProcess server{"2>> '" + serverLog + "'" + (Now.empty() ? "" : " --now " + Now)};
    Driver game;
    SecondGame bramble{Paths::Data("bramble")};
    bool hung = false;
};

TEST_F(GuildOutage, LinesTypedWhileTheServerIsSilentWaitMarkedAndGoOnceWhenItAnswers) {
    // A server whose machine sleeps: there, but silent. What the player sends meanwhile, a line or an emoticon, is
    // kept and marked; none of it is lost, and none of it is written twice once the server wakes, though the first
    // frames of each reach it on the connection that the game had given up on.
    // Bramble, on a game of their own, is in the guild too.
    bramble.Play(
        "skip 80\nset Level 8\nsettle\ntap guildButton\nwait 1\ntap nameField\ntype Bramble\nwait 0.3\ntap edit\n"
        "wait 2\nuntil goPanelJoin\nsettle\ntap guildButton\nwait 1.5\ntap goPanelJoin/secondTab\nwait 1\n"
        "tap btn_SearchGuild\nwait 1\ntap inputFieldGuildName\ntype Quiet\nwait 0.3\ntap ViewGuildSearch/btn_Search\n"
        "wait 1.5\ntap uiViewGuildSearchList/GuildItemView_0\nwait 1.5\ntap ViewGuildInfo/btn_GuildJoin\nwait 1\n"
        "tap ViewGuildJoinCheck/btn_GuildJoin\nwait 2\nuntil goPanelGuild\n");
    // Ada's game hears of the join, and reads the members again, before the server goes silent.
    const auto joined = std::chrono::steady_clock::now();
    game.Until([&] { return std::chrono::steady_clock::now() - joined > std::chrono::seconds(3); }, "a moment", 1e6);
    Hang();
    const auto stopped = std::chrono::steady_clock::now();
    game.Tap("chatPage/btnChat");
    game.Wait(0.5f);
    game.Type("anyone there\n");
    game.Wait(0.5f);
    // The line is in the list at once, marked, and the field is free for the next.
    EXPECT_EQ(Waiting(), std::vector<std::string>{"anyone there"});
    game.Tap("chatPage/btnChat");
    game.Wait(0.5f);
    game.Type("hello?\n");
    game.Wait(0.5f);
    game.Tap("chatPage/btnEmoticon");
    game.Wait(0.5f);
    game.Tap("emoticonPicker/item#2");
    // The chat gives up on the server's answer after its wait on the wall, which the game's clock outruns here.
    const auto typed = std::chrono::steady_clock::now();
    game.Until(
        [&] {
            const bool late = std::chrono::steady_clock::now() - typed >
                              std::chrono::duration<double>(2 * ChatController::AnswerTimeoutSec);
            return Toasted("UIGuildChat_WillSend") || late;
        },
        "the player told that the lines wait", 1e6);
    ASSERT_TRUE(Toasted("UIGuildChat_WillSend"));
    EXPECT_FALSE(Toasted("UIGuild_NetworkError"));
    EXPECT_TRUE(Chat().LastKept());
    // Each waits in the list, marked, in the order it was typed.
    EXPECT_EQ(Waiting(), (std::vector<std::string>{"anyone there", "hello?", "Emoticon_3"}));
    EXPECT_TRUE(MyLines().empty());

    // The machine wakes after a while, and the lines go by themselves, each once.
    game.Until([&] { return std::chrono::steady_clock::now() - stopped > std::chrono::seconds(25); }, "a while", 1e6);
    server.Wake();
    hung = false;
    const auto woken = std::chrono::steady_clock::now();
    game.Until([&] { return Chat().WaitingLines().empty() && MyLines().size() >= 3; }, "the lines sent", 1e6);
    const double after = std::chrono::duration<double>(std::chrono::steady_clock::now() - woken).count();
    EXPECT_LT(after, 2 * ChatController::LongestRetrySec);
    std::cout << "The waiting lines were sent " << after << " s after the server woke\n";
    EXPECT_TRUE(Waiting().empty());

    // What the server holds, read again from its history.
    game.Wait(2);
    const auto again = Chat().ReConnect(true);
    game.Until([&] { return again.IsDone(); }, "the chat read again");
    game.Until([&] { return MyLines().size() >= 3; }, "the history read");
    game.Wait(1);
    std::vector<std::string> mine = MyLines();
    std::ranges::sort(mine);
    EXPECT_EQ(mine, (std::vector<std::string>{"Emoticon_3", "anyone there", "hello?"}));
    // Bramble's game reads each line once.
    const std::string seen = bramble.Play("start\nsettle\ntap guildButton\nwait 3\ntree chatList\n");
    for (const char* line : {"\"anyone there\"", "\"hello?\""}) {
        size_t count = 0;
        for (const std::string& row : Strings::Split(seen, '\n'))
            count += Strings::Contains(row, "txtChat") && Strings::Contains(row, line) ? 1 : 0;
        EXPECT_EQ(count, 1u) << line << " in " << seen;
    }
}

// What the player does for the guild while its server sleeps, a help for a member's request and a request of their
// own, is theirs at once and said to wait; nothing of it is lost or asked twice, and it reaches the guild within
// seconds of the server's waking, with no second tap.
TEST_F(GuildOutage, AHelpAndARequestMadeWhileTheServerIsSilentGoWithinSecondsOfItsWaking) {
    // Bramble joins and asks the guild for energy.
    bramble.Play(
        "skip 80\nset Level 8\nsettle\ntap guildButton\nwait 1\ntap nameField\ntype Bramble\nwait 0.3\ntap edit\n"
        "wait 2\nuntil goPanelJoin\nsettle\ntap guildButton\nwait 1.5\ntap goPanelJoin/secondTab\nwait 1\n"
        "tap btn_SearchGuild\nwait 1\ntap inputFieldGuildName\ntype Quiet\nwait 0.3\ntap ViewGuildSearch/btn_Search\n"
        "wait 1.5\ntap uiViewGuildSearchList/GuildItemView_0\nwait 1.5\ntap ViewGuildInfo/btn_GuildJoin\nwait 1\n"
        "tap ViewGuildJoinCheck/btn_GuildJoin\nwait 2\nuntil goPanelGuild\nwait 1\ntap chatPage/btnEnerge\nwait 2\n");
    auto& guild = game.Get<GuildController>();
    const auto entryOf = [&](ChatType type) -> std::shared_ptr<GuildChatEnergyData> {
        for (const auto& [id, entry] : guild.DicGuildChatList()) {
            if (entry->Type == type) return std::dynamic_pointer_cast<GuildChatEnergyData>(entry);
        }
        return nullptr;
    };
    game.Until([&] { return entryOf(ChatType::EnergyRequest) != nullptr; }, "Bramble's request", 1e6);
    const auto request = entryOf(ChatType::EnergyRequest);
    ASSERT_TRUE(request->AbleHelp);
    ASSERT_TRUE(game.Shown("chatPage/energeOn"));

    Hang();
    game.Tap("chatPage/btnEnerge");
    game.Wait(0.5f);
    // The chat's list holds such cells; here one stands over the energy popup.
    const auto cell = EnergyHelpCell(game, request);
    ASSERT_TRUE(cell);
    const int gold = game.Get<UserData>().Gold.Value();
    game.Tap("helpCell/help");
    const auto helped = std::chrono::steady_clock::now();
    game.Until([&] { return std::chrono::steady_clock::now() - helped > std::chrono::seconds(12); }, "a while", 1e6);
    EXPECT_TRUE(Chat().Waits(ChatMessageType::REQ_ENERGY)) << "the request was not kept";
    EXPECT_TRUE(Chat().Waits(ChatMessageType::HELP_ENERGY)) << "the help was not kept";
    EXPECT_EQ(game.Get<UserData>().Gold.Value(), gold + GuildChatReqEnergyItemView::HELP_REWARD_COIN);
    EXPECT_TRUE(game.Shown("helpCell/helpDisabled"));
    EXPECT_FALSE(Toasted("MailBox_NetworkFailDescription"));
    EXPECT_FALSE(Toasted("UIGuild_NetworkError"));
    game.CloseViews();

    Continue();
    const auto woke = std::chrono::steady_clock::now();
    const auto helps = [&] {
        const auto now = entryOf(ChatType::EnergyRequest);
        return now ? now->HelpCnt : -1;
    };
    game.Until(
        [&] {
            return !Chat().Waits(ChatMessageType::REQ_ENERGY) && !Chat().Waits(ChatMessageType::HELP_ENERGY) &&
                   entryOf(ChatType::Energy) && helps() == 1;
        },
        "both taken", 1e6);
    const double after = std::chrono::duration<double>(std::chrono::steady_clock::now() - woke).count();
    std::cout << "The help and the request were taken " << after << " s after the server woke\n";
    EXPECT_LE(after, NetWorkController::ProbeSeconds + 3);
    game.Wait(3);
    int requests = 0;
    for (const auto& [id, entry] : guild.DicGuildChatList()) requests += entry->Type == ChatType::Energy;
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(helps(), 1);
    EXPECT_FALSE(Toasted("UIGuildChat_ActionNotSent"));
    EXPECT_EQ(game.Get<UserData>().Gold.Value(), gold + GuildChatReqEnergyItemView::HELP_REWARD_COIN);
}

TEST_F(GuildOutage, APlayerWhoQuitsRightAfterJoiningStartsWhileTheServerIsSilentInTheirGuild) {
    // Bramble joins and quits at once, before the guild's details are read back; the server then sleeps.
    bramble.Play(
        "skip 80\nset Level 8\nsettle\ntap guildButton\nwait 1\ntap nameField\ntype Bramble\nwait 0.3\ntap edit\n"
        "wait 2\nuntil goPanelJoin\nsettle\ntap guildButton\nwait 1.5\ntap goPanelJoin/secondTab\nwait 1\n"
        "tap btn_SearchGuild\nwait 1\ntap inputFieldGuildName\ntype Quiet\nwait 0.3\ntap ViewGuildSearch/btn_Search\n"
        "wait 1.5\ntap uiViewGuildSearchList/GuildItemView_0\nwait 1.5\ntap ViewGuildInfo/btn_GuildJoin\nwait 1\n"
        "tap ViewGuildJoinCheck/btn_GuildJoin\nwait 0.5\n");
    Hang();
    const std::string seen = bramble.Play("start\nwait 3\ntap guildButton\nwait 2\ntree ViewGuild\n");
    EXPECT_TRUE(Strings::Contains(seen, "\"Quiet Pier\"")) << seen;
    EXPECT_FALSE(Strings::Contains(seen, "uiGuildCreate")) << seen;
    EXPECT_FALSE(Strings::Contains(seen, "goPanelJoin")) << seen;
}

TEST_F(GuildOutage, ALineKeptThroughAKilledServerGoesOnceItIsBackAndARefusalIsToldPlainly) {
    // A line that the game could not send as the server went, kill -9.
    server.Kill();
    const auto kept = Chat().Send("still there?", false);
    game.Until([&] { return kept.IsDone(); }, "the line handed over");
    EXPECT_FALSE(kept.Result());
    EXPECT_TRUE(Chat().LastKept());
    EXPECT_EQ(Waiting(), std::vector<std::string>{"still there?"});
    server.Restart();
    game.Until([&] { return Chat().WaitingLines().empty() && MyLines().size() == 1; }, "the line sent", 1e6);
    EXPECT_EQ(MyLines(), std::vector<std::string>{"still there?"});
    // A line that the server refuses is not kept: it stays in the field to be sent again.
    const auto blank = Chat().Send("\u200b\u200b", false);
    game.Until([&] { return blank.IsDone(); }, "a blank line");
    EXPECT_FALSE(blank.Result());
    EXPECT_FALSE(Chat().LastKept());
    EXPECT_TRUE(Chat().WaitingLines().empty());
}

TEST_F(GuildOutage, ARestartWhileTheServerIsSilentShowsTheLastLinesReadAndTheOwnRequest) {
    const auto line = Chat().Send("good morning", false);
    game.Until([&] { return line.IsDone(); }, "the line sent");
    const auto request = Chat().SendCustomMessage(ChatMessageType::REQ_ENERGY,
                                                  HelpVerifyor(UidController::Instance().Id(), "", Guid::New()));
    game.Until([&] { return request.IsDone(); }, "the request sent");
    game.Until([&] { return OwnRequest() && MyLines().size() == 1; }, "both in the chat");
    game.CloseViews();

    // The machine sleeps, and the game starts again: the guild's chat shows what it last read.
    Hang();
    game.Restart();
    game.Tap("guildButton");
    game.Wait(1);
    ASSERT_TRUE(game.Shown("ViewGuild"));
    EXPECT_EQ(MyLines(), std::vector<std::string>{"good morning"});
    EXPECT_TRUE(OwnRequest());
    // The game knows the server to be away, so the chat's field is open at once: what is typed waits, marked.
    ASSERT_TRUE(game.Shown("chatPage/btnChat"));
    game.Tap("chatPage/btnChat");
    game.Wait(0.5f);
    game.Type("still asleep?\n");
    game.Wait(0.5f);
    EXPECT_EQ(Waiting(), std::vector<std::string>{"still asleep?"});

    // Awake, the server's history takes their place, each line once, with the one that waited.
    Continue();
    game.Until([&] { return Chat().IsConnected(); }, "the chat back", 1e6);
    ReadTheHistoryAgain(2);
    std::vector<std::string> mine = MyLines();
    std::ranges::sort(mine);
    EXPECT_EQ(mine, (std::vector<std::string>{"good morning", "still asleep?"}));
    EXPECT_TRUE(OwnRequest());
}

TEST_F(GuildOutage, ALineTypedWhileTheServerIsSilentGoesOnceThoughTheGameIsKilledMeanwhile) {
    Hang();
    game.Tap("chatPage/btnChat");
    game.Wait(0.5f);
    game.Type("kept through a kill\n");
    game.Wait(0.5f);
    ASSERT_EQ(Waiting(), std::vector<std::string>{"kept through a kill"});
    const std::string name = Chat().WaitingLines().front().clientId;

    // The game is killed while the line waits, and started again: the line still waits, marked, under its name.
    game.Kill();
    game.Start();
    ASSERT_EQ(Chat().WaitingLines().size(), 1u);
    EXPECT_EQ(Chat().WaitingLines().front().clientId, name);
    game.Tap("guildButton");
    game.Wait(1);
    EXPECT_EQ(Waiting(), std::vector<std::string>{"kept through a kill"});
    // Once the chat has found the server silent, the player may talk on: the next line waits behind the first.
    game.Until([&] { return game.Shown("chatPage/btnChat"); }, "the field while the chat is away", 1e6);
    game.Tap("chatPage/btnChat");
    game.Wait(0.5f);
    game.Type("and another\n");
    game.Wait(0.5f);
    EXPECT_EQ(Waiting(), (std::vector<std::string>{"kept through a kill", "and another"}));

    // The machine wakes: the lines go by themselves, and the server holds each once, though the killed game's socket
    // had handed the first over too.
    Continue();
    const auto woken = std::chrono::steady_clock::now();
    game.Until([&] { return Chat().WaitingLines().empty() && MyLines().size() == 2; }, "the lines sent", 1e6);
    std::cout << "The kept lines were sent "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - woken).count()
              << " s after the server woke\n";
    ReadTheHistoryAgain(2);
    std::vector<std::string> mine = MyLines();
    std::ranges::sort(mine);
    EXPECT_EQ(mine, (std::vector<std::string>{"and another", "kept through a kill"}));
    EXPECT_TRUE(game.Get<UserData>().Guild->ChatWaiting.empty());
}

TEST_F(GuildOutage, AServerThatIsSlowForAMomentIsWaitedForOnTheWallClock) {
    // The server is busy for a moment (its machine loaded), well within the wait for an answer, while the game's clock
    // runs on past that wait, as a bot's and a test's run ahead of the wall's: the wait is the wall's, so the chat
    // keeps its connection and the line goes on it, once, without being kept.
    Hang();
    const auto stopped = std::chrono::steady_clock::now();
    const double gameStopped = Clock::RealTime();
    const auto sent = Chat().Send("one moment", false);
    game.Until(
        [&] {
            return std::chrono::steady_clock::now() - stopped > std::chrono::milliseconds(1500) &&
                   Clock::RealTime() - gameStopped > ChatController::AnswerTimeoutSec + 2;
        },
        "a busy moment", 1e6);
    ASSERT_LT(std::chrono::steady_clock::now() - stopped,
              std::chrono::duration<double>(ChatController::AnswerTimeoutSec));
    EXPECT_TRUE(Chat().IsConnected());
    EXPECT_FALSE(sent.IsDone());
    Continue();
    game.Until([&] { return sent.IsDone(); }, "the answer", 1e6);
    EXPECT_TRUE(sent.Result());
    EXPECT_FALSE(Chat().LastKept());
    EXPECT_TRUE(Chat().IsConnected());
    EXPECT_EQ(MyLines(), std::vector<std::string>{"one moment"});
    EXPECT_TRUE(Waiting().empty());
}

/// The same on a Tuesday, while the week's bingo card runs.
struct GuildOutageOnTuesday : GuildOutage {
    static void SetUpTestSuite() { Now = "2026-03-03T12:00:00"; }
    static void TearDownTestSuite() { Now.clear(); }
};

TEST_F(GuildOutageOnTuesday, ABingoDeliveryMadeWhileTheServerSleepsCountsOnceAndItsItemsAreNeitherKeptNorLost) {
    game.CloseViews();
    game.Until("guildBingoButton");
    game.Tap("guildBingoButton");
    game.Wait(2);
    ASSERT_TRUE(game.Shown("ViewGuildBingo"));
    ASSERT_TRUE(GuildBingoPopup::BingoData);
    const auto cell = [] { return GuildBingoPopup::BingoData->missionInfo->front(); };
    const auto type = *EnumFromName<ItemType>(cell().goal_id);
    const int need = cell().goal_cnt;
    auto& save = game.Get<UserData>();
    GiveOnEmptyCells(*save.FindBoard(MergeBoardIdent::Main), type,
                     need + 1 - GuildBingoPopup::GetMainBoardItemCount(type));
    ASSERT_EQ(GuildBingoPopup::GetMainBoardItemCount(type), need + 1);
    const auto& deliveries = save.Guild->BingoData.deliveriesInProgress;

    game.Tap("bingoCell0");
    game.Wait(0.5f);
    Hang();
    game.Tap("bingoSend");
    // The delivery is with the sleeping server: the items are set aside, neither on the board nor lost.
    EXPECT_EQ(GuildBingoPopup::GetMainBoardItemCount(type), 1);
    game.Until([&] { return Toasted("UIGuildBingo_DeliveryUnanswered"); }, "the delivery unanswered", 1e6);
    EXPECT_FALSE(game.Shown("ViewDialog")) << "no word of trying again while the outcome is unknown";
    EXPECT_EQ(GuildBingoPopup::GetMainBoardItemCount(type), 1) << "the items are not kept as though undelivered";
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0].items.size(), static_cast<size_t>(need));
    EXPECT_EQ(cell().submit_count, 0);
    game.Restart();
    EXPECT_EQ(GuildBingoPopup::GetMainBoardItemCount(type), 1) << "a restart keeps them set aside";
    ASSERT_EQ(game.Get<UserData>().Guild->BingoData.deliveriesInProgress.size(), 1u);

    Continue();
    const auto woke = std::chrono::steady_clock::now();
    game.Until("guildBingoButton");
    game.Tap("guildBingoButton");
    game.Until([&] { return game.Get<UserData>().Guild->BingoData.deliveriesInProgress.empty(); },
               "the delivery settled", 1e6);
    const double after = std::chrono::duration<double>(std::chrono::steady_clock::now() - woke).count();
    std::cout << "The delivery was settled " << after << " s after the server woke\n";
    EXPECT_LE(after, NetWorkController::ProbeSeconds + 3);
    // The server got the first send and answered the second as the first: one delivery, counted once.
    EXPECT_EQ(cell().submit_count, 1);
    EXPECT_EQ(GuildBingoPopup::GetMainBoardItemCount(type), 1);
    EXPECT_EQ(GuildBingoPopup::BingoData->my_point, cell().point);
    game.Wait(2);
    game.CloseViews();
    game.Tap("guildBingoButton");
    game.Wait(3);
    EXPECT_EQ(cell().submit_count, 1) << "the card as the server has it";
    EXPECT_EQ(GuildBingoPopup::GetMainBoardItemCount(type), 1);
}

}  // namespace
}  // namespace orvale
