#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkRequest>
#include <QWebSocket>
#include <chrono>
#include <thread>

#include "engine/base/JsonMapping.h"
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

    std::shared_ptr<UserData> save;
};

TEST_F(SharedGuildChat, TheOtherGameHearsTheMaskedLineAndItsAnswerIsFiledOnTheLeft) {
    const ServerProcess server;
    Player("first", "Azalea");
    const auto created = Await(NakamaGuildApi::Instance().CreateGuildAsync({"Shared Reeds", "", true, {}}));
    ASSERT_TRUE(created && !created->guild_id.empty());
    const std::string id = created->guild_id;
    const std::string bob = Player("second", "Bob");
    ASSERT_EQ(Await(NakamaGuildApi::Instance().JoinGuildAsync(id)), GuildErrorCode::NONE);
    const std::string bobToken = Session().Session()->AuthToken;

    Player("first", "Azalea");
    NoIndicator indicator;
    GuildController guild(*save, indicator);
    ChatController chat(*save);
    GuildIdController::Instance().SetId(id);
    ASSERT_TRUE(Await(guild.ReqGuildInfo(id)));
    Await(chat.ReConnect(true));
    ASSERT_TRUE(chat.IsConnected());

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

}  // namespace
}  // namespace orvale
