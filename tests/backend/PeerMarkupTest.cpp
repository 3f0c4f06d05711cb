// What other players wrote is shown as they wrote it, tags and all: a guild member's name and chat lines never
// colour, size or embolden the game's labels, nor load a picture.

#include "backend/Backend.h"
#include "backend/Database.h"
#include "driver/Driver.h"
#include "engine/base/Json.h"
#include "engine/base/JsonMapping.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "game/data/UserData.h"
#include "game/guild/ChatController.h"
#include "game/guild/ChatRecords.h"
#include "game/guild/GuildIdController.h"
#include "game/net/UidController.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "platform/Network.h"
#include "support/FoundGuild.h"
#include "support/Testing.h"

namespace orvale {
namespace {

constexpr std::string_view PeerName = "<b>Bea</b>";
constexpr std::string_view PeerLine = R"(<color=red><size=90>hi</size></color> <img src="http://far.example/x.png">)";

/// A player who founds a guild that another player, with markup in her name, joins and talks in.
struct PeerMarkupTest : testing::Test {
    void SetUp() override { game.StartOn(*PastTheGuildGate("Ada", 6)); }

    void FoundGuild() {
        FoundByTouch(game, "Pier Crew");
        guild = GuildIdController::Instance().Id;
        ASSERT_FALSE(guild.empty());
    }

    void Tap(std::string_view target) {
        game.Tap(target);
        game.Wait(1);
    }

    Json Call(const std::string& path, const std::string& authorization, const Json& body) {
        const HttpResponse reply = Network::LocalBackend().Handle(
            {"POST", "http://test" + path, {{"Authorization", authorization}}, body.Dump()});
        return Json::TryParse(reply.body).value_or(Json());
    }

    /// The other player signs in on her own device and takes her name; her session's token.
    std::string Peer() {
        const auto config = backend::Config::FromSettings();
        const std::string token =
            Call("/session/device", "Key " + config.serverKey, Json::Object({{"device_id", "device-of-bea"}}))["token"]
                .AsString();
        const std::string bearer = "Bearer " + token;
        Call("/game/function/set_user_data", bearer,
             Json::Object({{"data", Json::Object({{"save_player_data", "x"}})}, {"level", 8}}));
        EXPECT_EQ(Call("/game/function/create_profile", bearer,
                       Json::Object({{"user_name", "Bea"}, {"profile_image", 3}}))["status_code"],
                  Json(0));
        // Our server refuses tags in a name, but one that an older server stored has them still.
        const std::string bea = Call("/game/account", bearer, Json::Object())["user"]["id"].AsString();
        backend::Database stored(config.dataFolder + "/orvale.db");
        stored.Run("UPDATE users SET username = ?, metadata = json_set(metadata, '$.user_name', ?) WHERE id = ?",
                   {PeerName, PeerName, bea});
        return token;
    }

    /// She joins the guild and says her line.
    void PeerJoinsAndSpeaks() {
        const std::string token = Peer();
        Call("/game/group/join", "Bearer " + token, Json::Object({{"group_id", guild}}));
        auto line = Network::LocalBackend().OpenRealtime(token, [](const std::string&) {});
        const auto send = [&](const Json& body) { Network::LocalBackend().Receive(line, body.Dump()); };
        send(Json::Object({{"cid", "1"}, {"channel_join", Json::Object({{"group_id", guild}})}}));
        const ChatMessageData said{ChatMessageType::CHAT_MESSAGE, std::string(PeerLine), 3};
        send(Json::Object(
            {{"cid", "2"}, {"channel_message_send", Json::Object({{"group_id", guild}, {"content", said.ToText()}})}}));
        // And asks the guild for energy.
        const std::string bea = Call("/game/account", "Bearer " + token, Json::Object())["user"]["id"].AsString();
        const ChatMessageData asked{ChatMessageType::REQ_ENERGY, ToJsonText(ReqExtraArgs{bea, "", "bea-asks"}), 3};
        send(
            Json::Object({{"cid", "3"},
                          {"channel_message_send", Json::Object({{"group_id", guild}, {"content", asked.ToText()}})}}));
        // Our server files the tags away; a line from a server that let them through arrives whole.
        ChannelMessage raw{
            "from-elsewhere",       guild, guild, 0, "bea-elsewhere", std::string(PeerName), said.ToText(),
            "2026-03-01T12:00:00Z", ""};
        game.Get<ChatController>().OnMessage(raw);
        game.Wait(2);
    }

    /// The labels on screen that hold a tag, each checked to show every character of its text.
    std::vector<std::string> TaggedLabels() {
        std::vector<std::string> texts;
        for (const auto& label : Scenes::Root()->GetComponentsInChildren<Label>(false)) {
            const std::string text = label->Text();
            if (text.find('<') == std::string::npos) continue;
            texts.push_back(text);
            EXPECT_EQ(label->CharacterCount(), Strings::Utf16Length(text)) << text << " is drawn as markup";
        }
        return texts;
    }

    Driver game;
    std::string guild;
};

TEST_F(PeerMarkupTest, ANameAndAChatLineWithTagsShowAsTheyWereWritten) {
    FoundGuild();
    PeerJoinsAndSpeaks();
    game.Back();
    game.Wait(1);
    Tap("guildButton");
    ASSERT_TRUE(game.Shown("chatPage"));
    EXPECT_EQ(game.Text("sender"), PeerName) << "her energy request";
    const auto chat = TaggedLabels();
    EXPECT_TRUE(std::ranges::count(chat, std::string(PeerName)) > 0) << "the speaker's name";
    EXPECT_TRUE(std::ranges::count(chat, std::string(PeerLine)) > 0) << "the line that came whole";

    Tap("goPanelGuild/secondTab");
    const auto members = TaggedLabels();
    EXPECT_TRUE(std::ranges::count(members, std::string(PeerName)) > 0) << "the member list";
}

TEST_F(PeerMarkupTest, AFriendRequestFromATaggedNameShowsItAsWritten) {
    const std::string token = Peer();
    Call("/game/friend/add", "Bearer " + token, Json::Object({{"ids", Json::Array({UidController::Instance().Id()})}}));
    Tap("friendsButton");
    Tap("btnFriendsManaging");
    Tap("tabRequest");
    const auto requests = TaggedLabels();
    EXPECT_TRUE(std::ranges::count(requests, std::string(PeerName)) > 0) << "the request list";
}

}  // namespace
}  // namespace orvale
