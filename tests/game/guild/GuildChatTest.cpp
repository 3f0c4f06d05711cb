/*
 * Feeds hand-made channel messages and join notices to the chat controller and checks what it
 * files: entries in the guild's chat list, helps held for the player and the counters shown to
 * them. Messages enter through `OnMessage` or one of the two add methods, and the results are read
 * from the guild controller, whose list is keyed by message id. The chat is given only the save,
 * yet what it files turns up in the guild built just before it. Roles come from the member list,
 * which tests rewrite to change what the player may see.
 */
#include "engine/base/JsonMapping.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/guild/ChatController.h"
#include "game/guild/GuildController.h"
#include "game/guild/GuildHelpListController.h"
#include "game/guild/GuildIdController.h"
#include "game/guild/GuildLocal.h"
#include "game/net/UidController.h"
#include "game/ui/Indicator.h"
#include "support/Await.h"
#include "support/NoIndicator.h"

namespace orvale {
namespace {

/// A guild of three: the player "me", the leader "lea" and the member "bob", and the chat that files what arrives.
struct GuildChatTest : testing::Test {
    GuildChatTest() {
        // Comes first, because the player's id and the held helps live outside the fixture and
        // would otherwise carry over from the test before.
        ResetEngine();
        // The same "me" stands in the member list and as the sender in messages; this match is
        // what makes a line the player's own.
        UidController::Instance().SetId("me");
        GuildHelpListController::CleanUp();
        guild = std::make_unique<GuildController>(*save, indicator);
        chat = std::make_unique<ChatController>(*save);
        SetMembers(GuildMemberType::Member);
    }

    // Replaces the members in the guild's own list and leaves the chat entries alone, so a test
    // can change the player's role halfway and look at the same entries again.
    void SetMembers(GuildMemberType myRole) {
        auto& members = guild->guildInfoData.listGuildMember;
        members.clear();
        members.push_back(Made("me", myRole, 10, 5));
        members.push_back(Made("lea", GuildMemberType::Leader, 20, 7));
        members.push_back(Made("bob", GuildMemberType::Member, 8, 9));
    }

    static std::shared_ptr<GuildMemberData> Made(const std::string& uid, GuildMemberType type, int level, int pic) {
        auto member = std::make_shared<GuildMemberData>();
        member->UID = member->Name = uid;
        member->Type = type;
        member->Level = level;
        member->ProfileImage = pic;
        return member;
    }

    ChannelMessage Message(const std::string& id, const std::string& sender, ChatMessageData data,
                           std::string time = "2026-05-01T10:00:00Z") {
        ChannelMessage message;
        message.message_id = id;
        message.sender_id = sender;
        message.username = sender;
        // The data travels as text inside the message, so the controller has to parse it as it
        // would a real one.
        message.content = data.ToText();
        message.create_time = std::move(time);
        return message;
    }

    // The trailing 1 is the picture the line itself carries, chosen to differ from the pictures in
    // the member list.
    ChannelMessage Text(const std::string& id, const std::string& sender, const std::string& text) {
        return Message(id, sender, {ChatMessageType::CHAT_MESSAGE, text, 1});
    }
    // Carries a key of its own besides the message id. Helps name the request by this key, while
    // the save and the held helps name it by the message id.
    ChannelMessage Request(const std::string& id, const std::string& sender, const std::string& key,
                           std::string time = "2026-05-01T10:00:00Z") {
        return Message(id, sender, {ChatMessageType::REQ_ENERGY, ToJsonText(HelpVerifyor(sender, "", key)), 1},
                       std::move(time));
    }
    // The count is a running total and not an increment: helps with 1, 2, 3 and 4 leave the
    // request at 4, not at 10.
    ChannelMessage Help(const std::string& id, const std::string& helper, const std::string& key, int count) {
        Json payload = Json::Object({{"requestMessageKey", key}, {"receiveCount", count}});
        return Message(id, helper, {ChatMessageType::HELP_ENERGY, payload.Dump(), 1});
    }
    // A notice from the server has no content: its kind is in the code and the person concerned in
    // the second user id. `Text` fills the rest first, and its content is then wiped.
    ChannelMessage Server(const std::string& id, ChatMessageType code, const std::string& who) {
        ChannelMessage message = Text(id, who, "");
        message.code = static_cast<int>(code);
        message.content = "";
        message.second_user_id = who;
        return message;
    }

    // Searches by sender, as the list is keyed by message id. A request may be filed under either
    // type, so both are taken. The first match is enough because a member's newer request replaces
    // the older; null means there is none.
    std::shared_ptr<GuildChatEnergyData> EnergyOf(const std::string& uid) {
        for (const auto& [key, entry] : guild->DicGuildChatList()) {
            if (entry->SenderUID == uid &&
                (entry->Type == ChatType::Energy || entry->Type == ChatType::EnergyRequest)) {
                return std::dynamic_pointer_cast<GuildChatEnergyData>(entry);
            }
        }
        return nullptr;
    }

    // The save and the indicator stand before the controllers that are built on them. Members are
    // destroyed in reverse order, so both outlive the controllers.
    std::shared_ptr<UserData> save = UserData::Parse();
    NoIndicator indicator;
    std::unique_ptr<GuildController> guild;
    std::unique_ptr<ChatController> chat;
};

TEST_F(GuildChatTest, TextLinesAreFiledOnceWithTheSendersRoleAndPicture) {
    chat->OnMessage(Text("1", "lea", "hi"));
    chat->OnMessage(Text("1", "lea", "hi"));
    chat->OnMessage(Text("2", "stranger", "hello"));
    // False although the line is filed, as the size of 3 below shows: the player's own line is not
    // reported as something new.
    EXPECT_FALSE(chat->AddMessage(Text("3", "me", "mine")));
    auto& list = guild->DicGuildChatList();
    // Stops the test if an entry is missing, since the `[]` lookups below would quietly insert a
    // null one and then follow it.
    ASSERT_EQ(list.size(), 3u);
    const auto leader = std::dynamic_pointer_cast<GuildChatData>(list["1"]);
    EXPECT_EQ(leader->Type, ChatType::LeftLeader);
    // The member list's picture wins over the 1 that the line carried.
    EXPECT_EQ(leader->ProfileImage, 7);
    EXPECT_EQ(list["2"]->Type, ChatType::Left);
    // A sender the member list lacks shows the picture their line carried, not the default one.
    EXPECT_EQ(std::dynamic_pointer_cast<GuildChatData>(list["2"])->ProfileImage, 1);
    EXPECT_EQ(list["3"]->Type, ChatType::Right);
}

TEST_F(GuildChatTest, AMembersNewerRequestReplacesTheOlderAndLeavingRemovesIt) {
    chat->OnMessage(Request("r1", "bob", "k1"));
    chat->OnMessage(Request("r2", "bob", "k2"));
    ASSERT_TRUE(EnergyOf("bob"));
    EXPECT_EQ(EnergyOf("bob")->RequestMessageKey, "k2");
    EXPECT_TRUE(EnergyOf("bob")->AbleHelp);
    EXPECT_FALSE(guild->DicGuildChatList().contains("r1"));
    // Leaving takes the member's open request away, and the notice is filed under the id of its
    // own message.
    chat->OnMessage(Server("left", ChatMessageType::LEAVE, "bob"));
    EXPECT_FALSE(EnergyOf("bob"));
    EXPECT_EQ(guild->DicGuildChatList().at("left")->Type, ChatType::Notice);
}

TEST_F(GuildChatTest, HelpsForThePlayersRequestAreHeldOncePerMemberAndNeverAfterAClaim) {
    chat->OnMessage(Request("mine", "me", "key", "2026-05-01T10:00:00Z"));
    EXPECT_EQ(save->Guild->GetHelpTime(), DateTime::Parse("2026-05-01T10:00:00Z").ToLocalTime());
    chat->OnMessage(Help("h1", "lea", "key", 1));
    chat->OnMessage(Help("h1", "lea", "key", 1));
    // A new message id from the same member: the total moves on, but no second help is held for
    // her.
    chat->OnMessage(Help("h2", "lea", "key", 2));
    // The player's own help on their own request raises the total too, yet is not held, which
    // leaves two helpers out of four counted messages.
    chat->OnMessage(Help("h3", "me", "key", 3));
    chat->OnMessage(Help("h4", "bob", "key", 4));
    EXPECT_EQ(EnergyOf("me")->HelpCnt, 4);
    const auto& helps = GuildHelpListController::GetHelps();
    ASSERT_EQ(helps.size(), 2u);
    EXPECT_EQ(helps[0].sender_uid, "lea");
    EXPECT_EQ(helps[0].user_pic, 7);
    EXPECT_EQ(helps[0].message_id, "mine");
    EXPECT_EQ(helps[1].sender_uid, "bob");

    // Claimed helps that come again with the history are not held again.
    save->Guild->AddReceivedHelp("mine", "lea");
    save->Guild->AddReceivedHelp("mine", "bob");
    GuildHelpListController::ClearGetHelpMembers();
    guild->DicGuildChatList().clear();
    chat->OnMessage(Request("mine", "me", "key"));
    chat->OnMessage(Help("h1", "lea", "key", 1));
    chat->OnMessage(Help("h4", "bob", "key", 2));
    EXPECT_TRUE(GuildHelpListController::GetHelps().empty());
}

TEST_F(GuildChatTest, ThePlayersOwnHelpComingBackClosesTheRequest) {
    chat->OnMessage(Request("r", "bob", "k"));
    chat->OnMessage(Help("h", "me", "k", 1));
    EXPECT_FALSE(EnergyOf("bob")->AbleHelp);
    EXPECT_TRUE(EnergyOf("bob")->HelpReward);
    // Here the save already knows of a help to "r2" before the request arrives, so the request is
    // closed at once without any help message.
    save->Guild->SetHelps.push_back({"r2", 0});
    chat->OnMessage(Request("r2", "lea", "k2"));
    EXPECT_FALSE(EnergyOf("lea")->AbleHelp);
}

TEST_F(GuildChatTest, OnlyLeadersAndSubLeadersGetJoinRequests) {
    GuildNotificationData request{"n1", -5, "newcomer", "Newcomer", "2026-05-01T09:00:00Z", "", 3};
    EXPECT_FALSE(chat->AddRequestJoinMessage(request));
    SetMembers(GuildMemberType::SubLeader);
    EXPECT_TRUE(chat->AddRequestJoinMessage(request));
    // The same notice again is turned down, so the counter stays at 1.
    EXPECT_FALSE(chat->AddRequestJoinMessage(request));
    EXPECT_EQ(guild->JoinRequestCnt.Value(), 1);
    // Someone already in the member list cannot ask to join, even when the notice is new.
    GuildNotificationData member{"n2", -5, "bob", "bob", "2026-05-01T09:00:00Z", "", 3};
    EXPECT_FALSE(chat->AddRequestJoinMessage(member));
    // The newcomer's arrival settles the request: the entry goes and the counter falls with it.
    chat->OnMessage(Server("joined", ChatMessageType::ADDED_TO_GROUP, "newcomer"));
    EXPECT_EQ(guild->JoinRequestCnt.Value(), 0);
    EXPECT_FALSE(guild->DicGuildChatList().contains("n1"));
}

TEST_F(GuildChatTest, UnseenEntriesCountOnceUntilShownAndSeenOnesNeverAgain) {
    SetMembers(GuildMemberType::Leader);
    chat->OnMessage(Text("t1", "lea", "a"));
    chat->OnMessage(Text("t2", "bob", "b"));
    chat->OnMessage(Text("t3", "bob", "c"));
    chat->OnMessage(Request("mine", "me", "k"));
    chat->AddRequestJoinMessage({"n1", -5, "x", "x", "2026-05-01T09:00:00Z", "", 0});
    chat->AddRequestJoinMessage({"n2", -5, "y", "y", "2026-05-01T09:00:00Z", "", 0});
    // Three lines, the player's own request for help and two join requests make six.
    EXPECT_EQ(guild->PendingShowCnt.Value(), 6);
    guild->ShownAllPendingShow();
    EXPECT_EQ(guild->PendingShowCnt.Value(), 0);
    // Counting afresh must not bring shown entries back.
    guild->CheckPendingShow();
    EXPECT_EQ(guild->PendingShowCnt.Value(), 0);
    chat->OnMessage(Text("t4", "bob", "d"));
    chat->OnMessage(Request("r5", "bob", "k5"));
    // A request that may be helped is both a line and registered: it still counts once.
    EXPECT_EQ(guild->PendingShowCnt.Value(), 2);
}

TEST_F(GuildChatTest, MembersSeeNoJoinRequestsNorPackagesFromBeforeTheyJoined) {
    SetMembers(GuildMemberType::Leader);
    chat->AddRequestJoinMessage({"n1", -5, "x", "x", "2026-05-01T09:00:00Z", "", 0});
    const auto package = [&](const std::string& id, const std::string& time) {
        const std::string payload = ToJsonText(PackageReqVerifyor("Guild_Offer_1", id + "-key"));
        chat->OnMessage(Message(id, "bob", {ChatMessageType::BUY_PACKAGE, payload, 1}, time));
    };
    package("old", "2026-05-01T09:59:59Z");
    package("new", "2026-05-01T10:00:00Z");
    guild->guildInfoData.guild = std::make_shared<DataGuild>();
    // Join times are Unix seconds. The player joins at 10:00:00, one second after the old package
    // and exactly with the new one, so the boundary itself belongs to the member.
    guild->guildInfoData.guild->MembersJoinLog =
        std::make_shared<std::map<std::string, int>>(std::map<std::string, int>{
            {"me", static_cast<int>(DateTimeOffset::TryParse("2026-05-01T10:00:00Z")->ToUnixTimeSeconds())}});
    guild->GuildChatRefresh();
    // A leader keeps all three entries, even the package from before the join time; the same
    // refresh as a plain member drops two.
    EXPECT_EQ(guild->DicGuildChatList().size(), 3u);
    SetMembers(GuildMemberType::Member);
    guild->GuildChatRefresh();
    EXPECT_FALSE(guild->DicGuildChatList().contains("n1"));
    EXPECT_FALSE(guild->DicGuildChatList().contains("old"));
    EXPECT_TRUE(guild->DicGuildChatList().contains("new"));
}

TEST_F(GuildChatTest, UnreadableMessagesAreSkipped) {
    ExpectError("skipped message bad");
    ChannelMessage bad = Text("bad", "bob", "x");
    // The envelope parses and only the content within it does not, so the failure comes while the
    // request is read. It must stay with this message, as the next one still has to be filed.
    bad.content = R"({"MessageType":"REQ_ENERGY","MessageContent":"not json"})";
    chat->OnMessage(bad);
    chat->OnMessage(Text("good", "bob", "fine"));
    EXPECT_FALSE(guild->DicGuildChatList().contains("bad"));
    EXPECT_TRUE(guild->DicGuildChatList().contains("good"));
}

TEST_F(GuildChatTest, BlankOrMaskedAwayTextIsNotSent) {
    // Spaces alone count as blank, so a mere test for an empty string would not do.
    EXPECT_FALSE(Await(chat->Send("   ", false)));
    EXPECT_FALSE(Await(chat->Send("", true)));
}

TEST_F(GuildChatTest, AnotherAccountStartsWithoutTheGuildAndItsHeldHelps) {
    GuildIdController::Instance().SetId("guild-1");
    chat->OnMessage(Request("mine", "me", "key"));
    chat->OnMessage(Help("h1", "lea", "key", 1));
    ASSERT_EQ(GuildHelpListController::GetHelps().size(), 1u);
    // Setting the same id again must change nothing: the reset hangs on a different account, not
    // on the act of setting. The frames run after it give a late reaction the chance to show.
    UidController::Instance().SetId("me");
    RunFrames(2);
    EXPECT_EQ(GuildIdController::Instance().Id, "guild-1");
    UidController::Instance().SetId("someone-else");
    RunFrames(2);
    EXPECT_TRUE(GuildIdController::Instance().EmptyId());
    EXPECT_TRUE(GuildHelpListController::GetHelps().empty());
    EXPECT_TRUE(guild->DicGuildChatList().empty());
    EXPECT_TRUE(guild->GuildMemberList().empty());
}

TEST(GuildChatCut, TheByteLimitCutsAtACharacterBoundary) {
    std::string text;
    // A character of three bytes, 40 times, gives 120. The limit of 100 falls inside the 34th, so
    // 33 whole characters remain, 99 bytes. One-byte letters below fill the limit exactly.
    for (int i = 0; i < 40; ++i) text += "\xE2\x82\xAC";
    const std::string cut = AppUtils::ByteSubstring(text, 0, ChatController::MaxMessageBytes);
    EXPECT_EQ(cut.size(), 99u);
    EXPECT_EQ(AppUtils::ByteSubstring(std::string(120, 'a'), 0, ChatController::MaxMessageBytes).size(), 100u);
}

}  // namespace
}  // namespace orvale
