#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkRequest>
#include <QWebSocket>
#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "engine/base/JsonMapping.h"
#include "engine/core/Clock.h"
#include "engine/qt/Application.h"
#include "game/data/UserData.h"
#include "game/friends/NakamaFriendApi.h"
#include "game/guild/ChatController.h"
#include "game/guild/GuildController.h"
#include "game/guild/GuildIdController.h"
#include "game/net/NakamaStorageApi.h"
#include "game/net/UidController.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/ui/Indicator.h"
#include "support/Await.h"
#include "support/ChannelClient.h"
#include "support/Devices.h"
#include "support/NoIndicator.h"
#include "support/ServerProcess.h"
#include "support/SignUp.h"

namespace orvale {
namespace {

NakamaSessionApi& Session() { return NakamaSessionApi::Instance(); }

/// A frame of the game, at most three times as fast as the wall clock: the chat waits for the real server's answers
/// by the game's clock, which would otherwise run out before the server has had time to answer.
void PacedFrame() {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    RunFrames();
}

/// Another game's chat connection, straight on the socket.
class Line : public ChannelClient {
public:
    using ChannelClient::ChannelClient;

    std::vector<std::string> Heard() const {
        std::vector<std::string> texts;
        for (const std::string& content : Contents()) texts.push_back(ChatMessageData::Parse(content).MessageContent);
        return texts;
    }
};

/// The first game's guild, read, and its chat, connected.
struct OpenChat {
    OpenChat(UserData& save, const std::string& id) : guild(save, indicator), chat(save) {
        GuildIdController::Instance().SetId(id);
        EXPECT_TRUE(Await(guild.ReqGuildInfo(id)));
        Await(chat.ReConnect(true));
        connected = chat.IsConnected();
    }

    NoIndicator indicator;
    GuildController guild;
    ChatController chat;
    bool connected = false;
};

/// Two games on one real server: the first plays with the guild's controllers, the second talks on a socket of its
/// own, as its chat would.
struct SharedGuildChat : testing::Test, Devices {
    // The network library needs the application's toolkit to be up.
    SharedGuildChat() { const Application application; }

    std::string Player(const std::string& device, const std::string& name) {
        save = SignUp(*this, device, 8, name);
        EXPECT_TRUE(Await(NakamaFriendApi::Instance().CreateProfile(name, 28, "")).first);
        UidController::Instance().SetId(Session().Session()->UserId);
        return Session().Session()->UserId;
    }

    struct Shared {
        std::string guild, bob, bobToken;
    };
    /// Azalea founds a guild that Bob joins; then the first game is Azalea's again, with Bob's token kept for the
    /// second game's socket.
    Shared ShareAGuild() {
        Player("first", "Azalea");
        const auto created = Await(NakamaGuildApi::Instance().CreateGuildAsync({"Shared Reeds", "", true, {}}));
        EXPECT_TRUE(created && !created->guild_id.empty());
        if (!created) return {};
        Shared shared{.guild = created->guild_id, .bob = Player("second", "Bob")};
        EXPECT_EQ(Await(NakamaGuildApi::Instance().JoinGuildAsync(shared.guild)), GuildErrorCode::NONE);
        shared.bobToken = Session().Session()->AuthToken;
        Player("first", "Azalea");
        return shared;
    }

    std::shared_ptr<UserData> save;
};

TEST_F(SharedGuildChat, TheOtherGameHearsTheMaskedLineAndItsAnswerIsFiledOnTheLeft) {
    const ServerProcess server;
    const auto [id, bob, bobToken] = ShareAGuild();
    ASSERT_FALSE(HasFailure());
    OpenChat open(*save, id);
    GuildController& guild = open.guild;
    ChatController& chat = open.chat;
    ASSERT_TRUE(open.connected);

    Line bobLine(bobToken);
    const Json join = Json::Object({{"channel_join", Json::Object({{"group_id", id}})}});
    ASSERT_TRUE(bobLine.Ask(join).Find("channel"));
    const auto sent = chat.Send("see www.x now", false);
    Line::Until([&] {
        PacedFrame();
        return sent.IsDone() && !bobLine.Heard().empty();
    });
    ASSERT_TRUE(sent.Result());
    EXPECT_EQ(bobLine.Heard(), std::vector<std::string>{"see *** now"});

    const ChatMessageData answer{ChatMessageType::CHAT_MESSAGE, "hello Azalea", 4};
    bobLine.Ask(
        Json::Object({{"channel_message_send", Json::Object({{"group_id", id}, {"content", answer.ToText()}})}}));
    std::shared_ptr<GuildChatData> filed;
    Line::Until([&] {
        PacedFrame();
        for (const auto& [key, entry] : guild.DicGuildChatList()) {
            if (entry->SenderUID == bob && entry->Type != ChatType::Notice) {
                filed = std::dynamic_pointer_cast<GuildChatData>(entry);
            }
        }
        return filed != nullptr;
    });
    ASSERT_TRUE(filed);
    EXPECT_EQ(filed->Type, ChatType::Left);
    EXPECT_EQ(filed->Chat, "hello Azalea");
}

/// Runs the first game's frames until `done`, for at most that many seconds of the wall clock.
bool Within(double seconds, const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > seconds * 1000) return false;
        PacedFrame();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

TEST_F(SharedGuildChat, AfterTheServerIsKilledAndBackTheOpenChatComesBackByItselfAndReadsWhatItMissedOnce) {
    ServerProcess server;
    const auto [id, bob, bobToken] = ShareAGuild();
    ASSERT_FALSE(HasFailure());
    OpenChat open(*save, id);
    GuildController& guild = open.guild;
    ChatController& chat = open.chat;
    ASSERT_TRUE(open.connected);
    const auto count = [&](const std::string& text) {
        return std::ranges::count_if(guild.DicGuildChatList(), [&](const auto& item) {
            const auto line = std::dynamic_pointer_cast<GuildChatData>(item.second);
            return line && line->Chat == text;
        });
    };
    const auto before = chat.Send("before the outage", false);
    ASSERT_TRUE(Within(10, [&] { return before.IsDone() && count("before the outage") == 1; }));
    ASSERT_TRUE(before.Result());

    // The server goes without a word to its connections, and stays away longer than a first retry waits.
    server.Kill();
    ASSERT_TRUE(Within(10, [&] { return !chat.IsConnected(); }));
    EXPECT_FALSE(chat.JoinGuildChat().Value());
    // Longer than a first retry waits, by the game's clock and by the wall's.
    const double down = Clock::Time();
    Within(ChatController::LongestRetrySec, [&] { return Clock::Time() - down > 3 * ChatController::FirstRetrySec; });
    Within(ChatController::FirstRetrySec, [] { return false; });
    EXPECT_FALSE(chat.IsConnected());
    EXPECT_TRUE(chat.IsRetrying());
    server.Restart();

    // The other game is back first and says something that the first one's chat misses.
    Line bobLine(bobToken);
    const Json join = Json::Object({{"channel_join", Json::Object({{"group_id", id}})}});
    ASSERT_TRUE(bobLine.Ask(join).Find("channel"));
    const ChatMessageData missed{ChatMessageType::CHAT_MESSAGE, "while you were away", 4};
    ASSERT_TRUE(bobLine
                    .Ask(Json::Object(
                        {{"channel_message_send", Json::Object({{"group_id", id}, {"content", missed.ToText()}})}}))
                    .Find("channel_message_ack"));
    const bool missedIt = !chat.IsConnected();

    // Without the guild being opened again, the chat is back, with what it missed and what it had, once each.
    ASSERT_TRUE(Within(ChatController::LongestRetrySec, [&] { return count("while you were away") > 0; }));
    EXPECT_TRUE(missedIt) << "the line was heard live, not read from the history";
    EXPECT_TRUE(chat.IsConnected());
    EXPECT_TRUE(chat.JoinGuildChat().Value());
    EXPECT_FALSE(chat.IsRetrying());
    Within(1, [] { return false; });
    EXPECT_EQ(count("while you were away"), 1);
    EXPECT_EQ(count("before the outage"), 1);

    // What either says now reaches the other's open chat.
    const ChatMessageData live{ChatMessageType::CHAT_MESSAGE, "good to see you", 4};
    bobLine.Post(
        Json::Object({{"channel_message_send", Json::Object({{"group_id", id}, {"content", live.ToText()}})}}));
    EXPECT_TRUE(Within(10, [&] { return count("good to see you") == 1; }));
    const auto back = chat.Send("back again", false);
    EXPECT_TRUE(Within(
        10, [&] { return back.IsDone() && std::ranges::count(bobLine.Heard(), std::string("back again")) == 1; }));
    EXPECT_TRUE(back.Result());
    EXPECT_TRUE(Within(5, [&] { return count("back again") == 1; }));
}

}  // namespace
}  // namespace orvale
