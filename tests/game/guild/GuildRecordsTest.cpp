/*
 * Checks the guild's records and rules in memory, with no call to a server: member order, reply
 * conversion, join waits, search patterns, toast keys, chat payloads, the banned-word checker,
 * saved help times, held helps and the age of a chat line. A test builds its records by hand,
 * passes them to the function under test and compares the result. Some of the state is shared by
 * the whole process: the player id in UidController, the time in ServerClock and the helps in
 * GuildHelpListController. Tests that rely on it set it first, and those that shift the server's
 * clock reset it at their end.
 */
#include "engine/base/JsonMapping.h"
#include "game/foundation/AppUtils.h"
#include "game/guild/ChatRecords.h"
#include "game/guild/ContentCheck.h"
#include "game/guild/GuildController.h"
#include "game/guild/GuildHelpListController.h"
#include "game/guild/GuildLocal.h"
#include "game/guild/NakamaGuildApi.h"
#include "game/net/ServerClock.h"
#include "game/net/UidController.h"
#include "support/DeviceClocks.h"
#include "support/Testing.h"

namespace orvale {
namespace {

std::shared_ptr<GuildMemberData> Made(std::string name, GuildMemberType type, int level) {
    auto member = std::make_shared<GuildMemberData>();
    member->Name = std::move(name);
    member->Type = type;
    member->Level = level;
    return member;
}

std::vector<std::string> Names(const std::vector<std::shared_ptr<GuildMemberData>>& members) {
    std::vector<std::string> names;
    for (const auto& member : members) names.push_back(member->Name);
    return names;
}

TEST(GuildRecords, MembersAreListedByRoleThenLevelAndEqualsKeepTheirOrder) {
    using enum GuildMemberType;
    // The leader has the lowest level, so it comes first only if role outranks level. The twins
    // share role and level, and twinA stands before twinB in the input, which makes a lost order
    // visible.
    std::vector members{Made("m12", Member, 12), Made("sub", SubLeader, 50), Made("twinA", Member, 20),
                        Made("m30", Member, 30), Made("leader", Leader, 1),  Made("twinB", Member, 20)};
    GuildInfoData::Sort(members);
    // The twins must land at positions 3 and 4, because the two Compare calls below pick them by
    // index.
    EXPECT_EQ(Names(members), (std::vector<std::string>{"leader", "sub", "m30", "twinA", "twinB", "m12"}));
    // A strict order: equals are not "before" each other either way.
    EXPECT_FALSE(GuildInfoData::Compare(*members[3], *members[4]));
    EXPECT_FALSE(GuildInfoData::Compare(*members[4], *members[3]));
}

TEST(GuildRecords, AGuildInfoReplyWithoutMembersGivesAnEmptyList) {
    const auto reply = FromJsonText<GuildInfoResponse>(R"({"data":{"guild_id":"g","name":"Reeds","meta":{"logo":4}}})");
    const GuildInfoData info = GameGuildUtils::ConvertData(reply);
    ASSERT_TRUE(info.guild);
    EXPECT_EQ(info.guild->Logo, 4);
    // The reply names no member limit, so 30 is what the conversion gives when the field is
    // absent.
    EXPECT_EQ(info.guild->MaxMember, 30);
    EXPECT_TRUE(info.listGuildMember.empty());
    // The code is absent from the reply too, and an absent code must read as success.
    EXPECT_EQ(reply.error_code, GuildErrorCode::SUCCESS);
}

TEST(GuildRecords, SelectionCallsBackOnlyOnAChange) {
    GuildLogoData logo(3);
    int calls = 0;
    logo.selectedChanged = [&](bool) { ++calls; };
    logo.SetSelected(true);
    logo.SetSelected(true);
    logo.Init();
    // One call covers all three steps above: the first SetSelected reports, the repeated one does
    // not, and Init clears the selection without reporting it.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(logo.Selected());
}

TEST(GuildRecords, JoinStatusFollowsBansAndTheWaitsAfterLeavingOrAKick) {
    UidController::Instance().SetId("me");
    // Turns an age in days into the Unix seconds the metadata holds. For example, ago(7.01) lies
    // 605664 seconds back, 864 seconds past a full week.
    const auto ago = [](double days) {
        return static_cast<int>(DateTimeOffset(AppUtils::GetGameTime()).ToUnixTimeSeconds() - days * 86400);
    };
    struct Case {
        const char* what;
        GuildMetadata meta;
        GuildJoinStatus expected;
    };
    // The wait after leaving is bracketed closely, at 6 days 23 hours and at 7.01 days, the wait
    // after a kick only between 13 and 15 days. In the banned row the leaving is 90 days old, so
    // nothing but the ban can decide it. Designated initialisers must follow the order of
    // declaration, so ban_users stays ahead of leave_users.
    const std::vector<Case> cases{
        {"nothing known", {}, GuildJoinStatus::NONE},
        {"left 6 days 23 hours ago", {.leave_users = {{"me", ago(6 + 23.0 / 24)}}}, GuildJoinStatus::LEAVE},
        {"left 7 days ago", {.leave_users = {{"me", ago(7.01)}}}, GuildJoinStatus::NONE},
        {"kicked 13 days ago", {.kick_users = {{"me", ago(13)}}}, GuildJoinStatus::KICK},
        {"kicked 15 days ago", {.kick_users = {{"me", ago(15)}}}, GuildJoinStatus::NONE},
        {"banned, left long ago", {.ban_users = {"me"}, .leave_users = {{"me", ago(90)}}}, GuildJoinStatus::BAN},
        {"another player left", {.leave_users = {{"you", ago(1)}}}, GuildJoinStatus::NONE},
    };
    for (const Case& test : cases) {
        GuildData guild;
        guild.meta = test.meta;
        EXPECT_EQ(NakamaGuildApi::CheckJoinStatus(guild), test.expected) << test.what;
    }
}

TEST(GuildRecords, TheWaitAfterLeavingIsCountedOnTheServersClockWhateverTheDevicesSays) {
    UidController::Instance().SetId("me");
    for (const DeviceClock& clock : DeviceClocksOffTheServers) {
        SCOPED_TRACE(clock.what);
        // The device's clock stands that far from the server's, which stamped the leaving and bars a join by its own.
        ServerClock::Observe(AppUtils::GetGameTime() - clock.lead);
        // The stamp is taken from ServerClock and not from the game time, as a server that stamps
        // the leaving by its own clock would do.
        const auto left = [](TimeSpan ago) {
            return static_cast<int>(DateTimeOffset(ServerClock::Now() - ago).ToUnixTimeSeconds());
        };
        // Each check stands half an hour from the limit. With a device clock more than that ahead
        // or behind, an age counted on the device would fall on the wrong side in one of the two.
        const TimeSpan wait = TimeSpan::FromDays(NakamaGuildApi::LEAVE_DAYS);
        GuildData guild;
        guild.meta.leave_users = {{"me", left(wait - TimeSpan::FromMinutes(30))}};
        EXPECT_EQ(NakamaGuildApi::CheckJoinStatus(guild), GuildJoinStatus::LEAVE);
        guild.meta.leave_users = {{"me", left(wait + TimeSpan::FromMinutes(30))}};
        EXPECT_EQ(NakamaGuildApi::CheckJoinStatus(guild), GuildJoinStatus::NONE);
    }
    // The observed time is shared by the process, so without the reset the last clock of the loop
    // would reach into later tests.
    ServerClock::Reset();
}

TEST(GuildRecords, ATypedNameMatchesOnlyItselfInTheSearchPattern) {
    EXPECT_EQ(NakamaGuildApi::NamePattern("abc"), "%abc%");
    EXPECT_EQ(NakamaGuildApi::NamePattern("100%_a\\"), "%100\\%\\_a\\\\%");
}

TEST(GuildRecords, ToastKeysAndLogoBackgrounds) {
    EXPECT_EQ(GuildController::GetGuildToastMessageKey(GuildErrorCode::GUILD_NAME_IN_USE), "group name in use");
    EXPECT_EQ(GuildController::GetGuildToastMessageKey(GuildErrorCode::MAX_GUILD_USER_COUNT),
              "GuildErrorMessage_MaxUser");
    EXPECT_EQ(GuildController::GetGuildToastMessageKey(static_cast<GuildErrorCode>(9000)), "error");
    EXPECT_EQ(GuildController::GetGuildToastMessageKey(static_cast<GuildErrorCode>(9016)), "error");
    // 27 and 28 are neighbours on either side of a change of background, and 43 has no background
    // at all, which gives an empty name.
    EXPECT_EQ(GuildController::ImageName(27), "ui_badges_pale_blue");
    EXPECT_EQ(GuildController::ImageName(28), "ui_badges_purple");
    EXPECT_EQ(GuildController::ImageName(43), "");
    EXPECT_TRUE(GuildController::IsEmoticon("Emoticon_3"));
    EXPECT_FALSE(GuildController::IsEmoticon("emoticon_3"));
    // The match takes letter case and number into account: "Emoticon_3" passes, while the
    // lower-case form and number 5 do not.
    EXPECT_FALSE(GuildController::IsEmoticon("Emoticon_5"));
}

TEST(ChatRecordsWire, TheTypeIsWrittenByNameAndReadByNameOrNumber) {
    const ChatMessageData line{ChatMessageType::CHAT_MESSAGE, "hello", 3};
    // The text is compared as a whole, so the spelling of the keys and their order are fixed by
    // this line as well.
    EXPECT_EQ(line.ToText(), R"({"MessageType":"CHAT_MESSAGE","MessageContent":"hello","ProfileImage":3})");
    EXPECT_EQ(ChatMessageData::Parse(R"({"MessageType":100,"MessageContent":"x"})").MessageType,
              ChatMessageType::REQ_ENERGY);
    // At the top level of a message, keys are matched whatever their letter case; the next test
    // shows that nested payloads are stricter.
    EXPECT_EQ(ChatMessageData::Parse(R"({"messagetype":"REQ_ENERGY","messageContent":"x"})").MessageContent, "x");
}

TEST(ChatRecordsWire, NestedPayloadsMatchTheirNamesExactly) {
    const std::string payload = ToJsonText(HelpVerifyor("me", "", "key-1"));
    EXPECT_EQ(payload, R"({"sender_uid":"me","target_uid":"","requestMessageKey":"key-1"})");
    EXPECT_EQ(FromJsonExact<ReqExtraArgs>(Json::Parse(payload)).requestMessageKey, "key-1");
    // A key in another letter case is no error for the exact reader. It is passed over, and the
    // field keeps its empty default.
    EXPECT_EQ(FromJsonExact<ReqExtraArgs>(Json::Parse(R"({"RequestMessageKey":"key-1"})")).requestMessageKey, "");
    // The case rule holds only while reading a payload.
    EXPECT_EQ(FromJson<ReqExtraArgs>(Json::Parse(R"({"RequestMessageKey":"key-1"})")).requestMessageKey, "key-1");
}

ContentCheck Checker(std::vector<std::string> words) { return ContentCheck(WordsLibrary(std::move(words))); }

// The text is converted to UTF-16 first, so the positions count UTF-16 units and not the bytes of
// the UTF-8 input.
std::vector<int> Positions(const ContentCheck& check, const std::string& text) {
    std::vector<int> positions;
    for (const auto& [position, unit] : check.WordsCheck(Strings::ToUtf16(text))) positions.push_back(position);
    return positions;
}

TEST(BannedWords, TheRawScanPrefersTheLongerEntryAndNeverOverlaps) {
    const ContentCheck check = Checker({"ab", "abcd"});
    EXPECT_EQ(Positions(check, "abcd"), (std::vector{0, 1, 2, 3}));
    EXPECT_EQ(Positions(check, "abx"), (std::vector{0, 1}));
    // The text follows the longer entry as far as "abc" and then leaves it, and "ab" is not
    // reported in its place. In "abx" the text leaves the longer entry right after "ab", and
    // positions 0 and 1 are reported.
    EXPECT_TRUE(Positions(check, "abcx").empty());
    EXPECT_TRUE(Positions(check, "").empty());
    const ContentCheck ab = Checker({"ab"});
    // Hits that touch are joined into one word, so "abab" comes back whole. In the next line a
    // space parts them, and the repeated "ab" is listed once.
    EXPECT_EQ(ab.FindSensitiveWords("abab"), (std::vector<std::string>{"abab"}));
    EXPECT_EQ(ab.FindSensitiveWords("ab ab"), (std::vector<std::string>{"ab"}));
    EXPECT_FALSE(ab.FindSensitiveWords("ba").has_value());
}

TEST(BannedWords, WordsAreJudgedWholeAfterLowerCasingAndDroppingPunctuation) {
    const ContentCheck check = Checker({"www", "http", ".com", "abc", "Upper", "two words"});
    struct Case {
        const char* text;
        const char* masked;
    };
    // Text is split at spaces and a space follows each piece, which is why even the empty text
    // gives " ". A piece that contains an entry becomes three stars whatever its length, as with
    // "xxabcxx". "A.b-C!" turns into "abc" before it is compared. The entries ".com", "Upper" and
    // "two words" are compared as they are listed, so the lower-cased, stripped and split text
    // does not meet them.
    const std::vector<Case> cases{
        {"see www now", "see *** now "},
        {"xxabcxx fine", "*** fine "},
        {"A.b-C!", "*** "},
        {"ab c", "ab c "},
        {"two  words", "two  words "},
        {"https wwwabc", "*** *** "},
        {"shop.com", "shop.com "},
        {"Upper", "Upper "},
        {"", " "},
        {"Ärger ünd", "Ärger ünd "},
        // Look-alike letters are folded as the server folds them.
        {"\uff41\uff42\uff43 ok", "*** ok "},
        {"\u0430b\u0441", "*** "},
        {"\u24e6\u24e6\u24e6", "*** "},
        // And so are accents, hooks and combining marks, and letters that an override shows the other way round.
        {"\u00e0bc a\u0180c ab\u0301c", "*** *** *** "},
        {"\u202ecba", "*** "},
        {"cba", "cba "},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(check.SensitiveWordsReplace_V2(test.text, '*'), test.masked) << test.text;
    }
    EXPECT_TRUE(check.FindSensitiveWords_V2("say ABC"));
    EXPECT_FALSE(check.FindSensitiveWords_V2("two words"));
    // The older replacement works on the raw text: upper-case "ABC" stays, and no space is added
    // at the end.
    EXPECT_EQ(check.SensitiveWordsReplace("ABC abc", '#'), "ABC ###");
}

TEST(GuildSave, HelpTimesMoveOnlyForwardAndClaimsAreByRequestAndMember) {
    GuildLocal guild;
    const DateTime later = DateTime::Parse("2026-05-02 10:00:00");
    guild.TrySetHelpTime(later);
    // An earlier time must leave the saved one alone, so the order of these two calls is the point
    // of the test.
    guild.TrySetHelpTime(DateTime::Parse("2026-05-01 10:00:00"));
    EXPECT_EQ(guild.GetHelpTime(), later);
    guild.AddReceivedHelp("request", "ada");
    EXPECT_TRUE(guild.IsHelpReceived("request", "ada"));
    EXPECT_FALSE(guild.IsHelpReceived("request", "bob"));
    // A save without any bingo part still loads, with the event id at 0.
    EXPECT_EQ(FromJsonText<GuildLocal>(R"({"HelpRequestTime":"2026-05-02T10:00:00"})").BingoData.bid, 0);
}

TEST(GuildHelps, OneHelpIsHeldPerRequestAndHelpingMember) {
    // The list is static and may hold helps from an earlier test, which would upset the counts
    // below.
    GuildHelpListController::CleanUp();
    EXPECT_TRUE(GuildHelpListController::AddHelp({"request", 1, "ada", "Ada", 2, "help-1"}));
    EXPECT_FALSE(GuildHelpListController::AddHelp({"request", 1, "ada", "Ada", 2, "help-1"}));
    // A new help id does not make a new help: the request and the helping member together decide,
    // and both are the same as before.
    EXPECT_FALSE(GuildHelpListController::AddHelp({"request", 1, "ada", "Ada", 2, "help-2"}));
    EXPECT_TRUE(GuildHelpListController::AddHelp({"request", 1, "bob", "Bob", 4, "help-3"}));
    EXPECT_EQ(GuildHelpListController::GetHelpCnt().Value(), 2);
    GuildEnergyData ada(GuildHelpListController::GetHelps()[0]);
    GuildHelpListController::RemoveGetHelpMembers(ada);
    ASSERT_EQ(GuildHelpListController::GetHelps().size(), 1u);
    EXPECT_EQ(GuildHelpListController::GetHelps()[0].sender_uid, "bob");
    EXPECT_EQ(GuildHelpListController::GetHelpCnt().Value(), 1);
    EXPECT_EQ(GuildHelpListController::GetReqHelpList(), (std::vector<std::string>{"1:bob"}));
}

TEST(GuildRecords, ALinesAgeIsCountedOnTheServersClockAndALineOfSecondsAgoSaysJustNow) {
    // The server's clock stands a month behind the game's; its stamps are read on its own clock.
    ServerClock::Observe(AppUtils::GetGameTime() - TimeSpan::FromDays(30));
    // Read once, so that every age below is counted back from the same moment.
    const DateTime serverNow = ServerClock::Now();
    struct Case {
        TimeSpan age;
        std::string text;
    };
    // Smaller units are dropped: 61 seconds is 1 minute, 125 minutes is 2 hours 5, and 26 hours is
    // 1 day 2. A stamp 10 seconds in the future still reads as now. The expected texts come from
    // LocFormat too, so the test does not depend on the language.
    const Case cases[] = {
        {TimeSpan::FromSeconds(5), AppUtils::LocFormat("UIGuildChat_TIme_Now")},
        {TimeSpan::FromSeconds(59), AppUtils::LocFormat("UIGuildChat_TIme_Now")},
        {TimeSpan::FromSeconds(-10), AppUtils::LocFormat("UIGuildChat_TIme_Now")},
        {TimeSpan::FromSeconds(61), AppUtils::LocFormat("UIGuildChat_TIme_Min", 1)},
        {TimeSpan::FromMinutes(125), AppUtils::LocFormat("UIGuildChat_TIme_Hour_Min", 2, 5)},
        {TimeSpan::FromHours(26), AppUtils::LocFormat("UIGuildChat_TIme_Day_Hour", 1, 2)},
    };
    for (const Case& test : cases) {
        GuildChatData line;
        line.CreateTime = serverNow - test.age;
        EXPECT_EQ(line.GetChatTime(), test.text) << test.age.TotalSeconds() << " s";
    }
    ServerClock::Reset();
}

}  // namespace
}  // namespace orvale
