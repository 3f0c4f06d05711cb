/*
 * Plays the guild and chat flows through their controllers against a server in the same process,
 * with several players taking turns. Each call of Player signs in on a device and rebuilds the
 * save and both controllers, so a test changes sides by calling it again. The current player and
 * guild ids live in singletons shared by all of them, which is why a test reads the guild list
 * again after a change of player. Requests are awaited, while chat lines and reconnects need time
 * to pass through RunSeconds.
 */
#include "engine/base/JsonMapping.h"
#include "engine/base/Settings.h"
#include "game/data/UserData.h"
#include "game/friends/NakamaFriendApi.h"
#include "game/guild/ChatController.h"
#include "game/guild/GuildController.h"
#include "game/guild/GuildIdController.h"
#include "game/guild/GuildLocal.h"
#include "game/net/NakamaStorageApi.h"
#include "game/net/UidController.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/ui/Indicator.h"
#include "support/Await.h"
#include "support/Devices.h"
#include "support/NoIndicator.h"
#include "support/SignUp.h"

namespace orvale {
namespace {

NakamaGuildApi& Api() { return NakamaGuildApi::Instance(); }
NakamaSessionApi& Session() { return NakamaSessionApi::Instance(); }

/// Players on the in-process server, each on a device of their own, with the guild's controllers of one game.
struct GuildServerTest : testing::Test, Devices {
    // The order matters: the sign-up provides the session that the profile and the user id need,
    // and the controllers are built last, from the new save. Calling it again with the same device
    // and name returns to the same player, who still has the guild joined or created before.
    std::string Player(const std::string& device, const std::string& name) {
        save = SignUp(*this, device, 8, name);
        EXPECT_TRUE(Await(NakamaFriendApi::Instance().CreateProfile(name, 28, "")).first);
        UidController::Instance().SetId(Session().Session()->UserId);
        guild = std::make_unique<GuildController>(*save, indicator);
        chat = std::make_unique<ChatController>(*save);
        return Session().Session()->UserId;
    }

    std::string Create(const std::string& name, bool open) {
        CreateGuildRequest request{name, "By the lake", open, {}};
        request.meta.logo = 5;
        const auto created = Await(Api().CreateGuildAsync(request));
        EXPECT_TRUE(created && created->error_code == GuildErrorCode::SUCCESS);
        // A failed creation has already been recorded above. The empty id lets the test run on
        // without touching a null reply.
        return created ? created->guild_id : "";
    }

    std::vector<std::string> ChatTexts() {
        std::vector<std::string> texts;
        // The chat list also holds entries that are no text lines, such as energy requests, and
        // the cast leaves them out. The lines come in the order of the map, so callers sort them
        // before comparing.
        for (const auto& [key, entry] : guild->DicGuildChatList()) {
            if (const auto line = std::dynamic_pointer_cast<GuildChatData>(entry)) texts.push_back(line->Chat);
        }
        return texts;
    }

    // Members are destroyed in reverse order, so both controllers go before the indicator and the
    // save they were built from.
    std::shared_ptr<UserData> save;
    NoIndicator indicator;
    std::unique_ptr<GuildController> guild;
    std::unique_ptr<ChatController> chat;
};

TEST_F(GuildServerTest, ATakenNameComesBackAsItsCode) {
    Player("first", "Azalea");
    Create("Reed Lanterns", true);
    Player("second", "Bob");
    ExpectError("group name in use");
    // The name differs from the taken one in letter case alone, and that must still count as
    // taken.
    const auto taken = Await(Api().CreateGuildAsync({"reed lanterns", "", true, {}}));
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->error_code, GuildErrorCode::GUILD_NAME_IN_USE);
    EXPECT_EQ(GuildController::GetGuildToastMessageKey(taken->error_code), "group name in use");
}

TEST_F(GuildServerTest, ARequestToAClosedGuildIsNoMembershipUntilTheLeaderAccepts) {
    const std::string ada = Player("first", "Azalea");
    const std::string id = Create("Quiet Reeds", false);
    const std::string bob = Player("second", "Bob");
    Await(guild->ReqGuildSearchList("Quiet"));
    ASSERT_EQ(guild->guildList.size(), 1u);
    EXPECT_EQ(guild->guildList[0].JoinStatus, GuildJoinStatus::NONE);
    // For a closed guild this sends a request. The list entry changes to REQUEST, but the player's
    // own guild id stays empty, even after the list is read again below.
    Await(guild->ReqGuildJoin(id));
    EXPECT_TRUE(GuildIdController::Instance().EmptyId());
    EXPECT_FALSE(GuildIdController::Instance().IsGuildJoined);
    EXPECT_EQ(guild->guildList[0].JoinStatus, GuildJoinStatus::REQUEST);
    Await(guild->ReqGuildList(false));
    EXPECT_TRUE(GuildIdController::Instance().EmptyId());

    Player("first", "Azalea");
    // Reading the list is what restores the leader's guild id after the change of player; the
    // calls with an empty id below then mean that guild.
    Await(guild->ReqGuildList(false));
    ASSERT_EQ(GuildIdController::Instance().Id, id);
    ASSERT_TRUE(Await(guild->ReqGuildInfo("")));
    const auto requests = Await(Api().GetGuildNotifications());
    ASSERT_TRUE(requests && requests->Data && requests->Data->size() == 1u);
    EXPECT_EQ(requests->Data->at(0).Sender_Id, bob);
    EXPECT_TRUE(Await(guild->ReqCheckUserCanJoin(bob)));
    // Accepting takes both the player's id and the id of the notification that carried the
    // request.
    EXPECT_TRUE(Await(guild->ReqAcceptJoinUser(bob, requests->Data->at(0).Id)));
    ASSERT_TRUE(Await(guild->ReqGuildInfo("")));
    ASSERT_EQ(guild->GuildMemberList().size(), 2u);
    EXPECT_EQ(guild->GuildMemberList()[0]->UID, ada);
    EXPECT_EQ(guild->GuildMemberList()[0]->Type, GuildMemberType::Leader);
    // The same question was answered with yes before the acceptance; now that the player is a
    // member, it must be no.
    EXPECT_FALSE(Await(guild->ReqCheckUserCanJoin(bob)));

    Player("second", "Bob");
    Await(guild->ReqGuildList(true));
    EXPECT_EQ(GuildIdController::Instance().Id, id);
    // The player's own guild must not be listed twice.
    EXPECT_EQ(std::ranges::count_if(guild->guildList, [&](const DataGuild& g) { return g.UniqueID == id; }), 1);
}

TEST_F(GuildServerTest, LeavingReadsTheMembersAfreshSoAStaleListNeverDeletesTheGuild) {
    Player("first", "Azalea");
    const std::string id = Create("Open Water", true);
    Player("second", "Bob");
    Await(guild->ReqGuildJoin(id));
    ASSERT_EQ(GuildIdController::Instance().Id, id);
    // What the controller remembers of another guild, with one member.
    guild->guildInfoData.listGuildMember = {std::make_shared<GuildMemberData>()};
    // Going by the remembered list of one, the second player would look like the last member. The
    // leader still finds the guild below, with one member left, so the leaving did not delete it.
    EXPECT_TRUE(Await(guild->ReqGuildLeave()));
    EXPECT_TRUE(GuildIdController::Instance().EmptyId());
    // This flag stays set after leaving, so the empty id is what tells that the player has no
    // guild now.
    EXPECT_TRUE(GuildIdController::Instance().IsGuildJoined);

    Player("first", "Azalea");
    Await(guild->ReqGuildList(false));
    EXPECT_EQ(GuildIdController::Instance().Id, id);
    ASSERT_TRUE(Await(guild->ReqGuildInfo(id)));
    EXPECT_EQ(guild->GuildMemberList().size(), 1u);
    // Here the last member leaves, and the guild goes too: the search for its name finds nothing.
    EXPECT_TRUE(Await(guild->ReqGuildLeave()));
    Await(guild->ReqGuildSearchList("Open Water"));
    EXPECT_TRUE(guild->guildList.empty());
}

TEST_F(GuildServerTest, AFailedSearchKeepsTheListAndWildcardsAreTakenLiterally) {
    Player("first", "Azalea");
    Create("Half_Moon", true);
    Player("second", "Bob");
    Create("HalfXMoon", true);
    // As a wildcard the underscore would stand for any character, and "f_M" would find "HalfXMoon"
    // as well.
    Await(guild->ReqGuildSearchList("f_M"));
    ASSERT_EQ(guild->guildList.size(), 1u);
    EXPECT_EQ(guild->guildList[0].Name, "Half_Moon");
    Settings::Override("offline", true);
    AllowErrors();
    // "Moon" fits both guilds, so a list that still holds one entry is the earlier result, kept
    // through the failure.
    Await(guild->ReqGuildSearchList("Moon"));
    // Restored before the assertions, since a failed ASSERT leaves the test at once and the
    // setting would stay offline.
    Settings::Override("offline", false);
    ASSERT_EQ(guild->guildList.size(), 1u);
    EXPECT_EQ(guild->guildList[0].Name, "Half_Moon");
}

TEST_F(GuildServerTest, TheChatMasksWhatIsSentAndReadsItsHistoryAgainAfterADrop) {
    Player("first", "Azalea");
    const std::string id = Create("Chatty Reeds", true);
    GuildIdController::Instance().SetId(id);
    ASSERT_TRUE(Await(guild->ReqGuildInfo(id)));
    Await(chat->ReConnect(true));
    ASSERT_TRUE(chat->IsConnected());
    EXPECT_TRUE(chat->JoinGuildChat().Value());
    EXPECT_TRUE(Await(chat->Send("see www.x now", false)));
    EXPECT_TRUE(Await(chat->Send("Emoticon_3", true)));
    // A line of blanks is refused and must not show up in the lists compared below.
    EXPECT_FALSE(Await(chat->Send("  ", false)));
    RunSeconds(0.5);
    auto before = ChatTexts();
    std::ranges::sort(before);
    EXPECT_EQ(before, (std::vector<std::string>{"Emoticon_3", "see *** now"}));

    Settings::Override("offline", true);
    RunSeconds(0.2);
    EXPECT_FALSE(chat->JoinGuildChat().Value());
    Settings::Override("offline", false);
    // Nobody calls ReConnect here: the chat has to come back by itself within this time. The
    // history it then reads must not double the two lines already held.
    RunSeconds(6);
    EXPECT_TRUE(chat->IsConnected());
    auto texts = ChatTexts();
    std::ranges::sort(texts);
    EXPECT_EQ(texts, (std::vector<std::string>{"Emoticon_3", "see *** now"}));
}

TEST_F(GuildServerTest, AChatThatComesBackReadsItsRequestAtOnceAndEveryMissedLinePageByPage) {
    // The lines as fast as the test sends them, past the chat's rate limit: what is read back is the history.
    Settings::Override("backendChatBurst", 1'000'000);
    const std::string me = Player("first", "Azalea");
    const std::string id = Create("Chatty Reeds", true);
    GuildIdController::Instance().SetId(id);
    ASSERT_TRUE(Await(guild->ReqGuildInfo(id)));
    Await(chat->ReConnect(true));
    // Sent ahead of the 150 lines, so that it lies far outside the newest page.
    ASSERT_TRUE(Await(chat->SendCustomMessage(ChatMessageType::REQ_ENERGY, HelpVerifyor(me, "", "r1"))));
    constexpr int Missed = 150;
    for (int i = 0; i < Missed; ++i) ASSERT_TRUE(Await(chat->Send("line " + std::to_string(i), false)));

    // Back after a drop: the newest page, and the request far behind it.
    chat = std::make_unique<ChatController>(*save);
    Await(chat->ReConnect(true));
    RunSeconds(0.2);
    const auto request = [&] {
        return std::ranges::count_if(guild->DicGuildChatList(),
                                     [](const auto& item) { return item.second->Type == ChatType::Energy; });
    };
    EXPECT_EQ(request(), 1);
    EXPECT_EQ(ChatTexts().size(), static_cast<size_t>(ChatController::HistoryLimit));

    // Each scroll to the top brings the next older page, until every line is there once.
    for (int page = 0; page < 5; ++page) {
        Await(chat->RequestHistory(ChatController::HistoryLimit));
        RunSeconds(0.1);
    }
    auto texts = ChatTexts();
    std::ranges::sort(texts);
    std::vector<std::string> expected;
    for (int i = 0; i < Missed; ++i) expected.push_back("line " + std::to_string(i));
    std::ranges::sort(expected);
    EXPECT_EQ(texts, expected);
    // The oldest page brings the request a second time, and it must still be held once.
    EXPECT_EQ(request(), 1);
}

}  // namespace
}  // namespace orvale
