// What players write that others read: names, guild names and descriptions and chat lines, against a real server.
// Look-alike letters hide no banned word, links are caught with their stops, and no name hides or breaks a line.

#include "backend/LiveServer.h"

namespace orvale::backend {
namespace {

using NamesAndWordsTest = LiveServer;

/// Disguises of banned words: each must be caught as a chat line, a guild name and a player's name.
const std::pair<const char*, std::string> Disguised[] = {
    {"small capitals", "\ua730\u1d1c\u1d04\u1d0b"},
    {"a Greek lunate sigma", "fu\u03f2k"},
    {"an Armenian letter", "f\u057dck"},
    {"Cherokee letters", "\u13dfUNT"},
    {"Latin alphas", "b\u0251st\u0251rd"},
    {"negative squared letters", "\U0001f175\U0001f184\U0001f172\U0001f17a"},
    {"regional indicators", "\U0001f1eb\U0001f1fa\U0001f1e8\U0001f1f0"},
    {"an annotation inside the word", "fu\ufff9ck\ufffaxy\ufffb"},
    {"an annotation between its letters", "sh\ufff9\ufffaoo\ufffbit"},
    {"a link", "evil.com"},
    {"a fullwidth stop in a link", "evil\uff0enet"},
    {"superscript and modifier letters", "\u02e2\u02b0\u2071\u1d57"},
    {"an ideographic stop in a link", "evil\u3002com"},
    {"a halfwidth ideographic stop in a link", "evil\uff61net"},
};

std::string GuildRefusal(const LiveServer::Player& player, const std::string& name, const std::string& desc = "") {
    const Json reply =
        LiveServer::Function(player, "create_group", Json::Object({{"name", name}, {"desc", desc}, {"open", true}}));
    if (const Json* made = reply.Find("payload")) {
        LiveServer::Operation(player, "group/delete", Json::Object({{"group_id", (*made)["guild_id"]}}));
        return "";
    }
    return reply["message"].StringOr(reply.Dump());
}

TEST_F(NamesAndWordsTest, DisguisedWordsAreCaughtInChatGuildNamesAndPlayerNames) {
    Start();
    const Player ada = SignUp("ada"), bob = SignUp("bob");
    const std::string guild = Guild(ada, {});
    const auto adaLine = OnChannel(ada, guild);
    std::printf("%-36s %-8s %-32s %s\n", "form", "chat", "guild name", "player name");
    for (const auto& [what, word] : Disguised) {
        const Json ack = adaLine->Ask(LineFrame(guild, "so " + word));
        const std::string relayed =
            Json::Parse(ack["channel_message_ack"]["content"].StringOr("{}"))["MessageContent"].StringOr();
        EXPECT_EQ(relayed, "so ***") << what;
        const std::string refusal = GuildRefusal(bob, word + " club");
        // A guild's name is refused, as a player's is, where it holds a character that no name may.
        EXPECT_TRUE(refusal == "The guild name holds a banned word" ||
                    refusal == "A name may hold no invisible format characters")
            << what << ": " << refusal;
        // A name is masked, or refused outright where it holds a character that no name may.
        const Json named = Function(bob, "check_user_name", Json::Object({{"user_name", "I am " + word}}));
        const std::string kept = named["payload"]["clean_word"].StringOr("refused");
        EXPECT_TRUE(kept == "I am ***" || kept == "refused") << what << ": " << kept;
        std::printf("%-36s %-8s %-32s %s\n", what, relayed.c_str(), refusal.c_str(), kept.c_str());
        LiveServer::Wait(600);  // within the chat's pace
    }
    // Letters that only repeat a link's part are no link.
    const Json named = Function(bob, "check_user_name", Json::Object({{"user_name", "WWWWWWWWWWWWWWW"}}));
    EXPECT_EQ(named["payload"]["clean_word"], Json("WWWWWWWWWWWWWWW"));
    EXPECT_EQ(GuildRefusal(bob, "The Willow Club"), "");
}

TEST_F(NamesAndWordsTest, NamesThatShowNothingOrBreakTheLineAreRefusedAndDescriptionsLoseDirectionControls) {
    Start();
    const Player ada = SignUp("ada");
    const std::pair<std::string, const char*> names[] = {
        {"\u0301\u0302\u0303\u0304", "The name is blank"},
        {" \u20dd\u0489 ", "The name is blank"},
        {"Ada\u2028Lake", "A name may hold no line separators"},
        {"Ada\U000e0041\U000e0042", "A name may hold no tag characters"},
        {"Ada\ue000", "A name may hold no private-use characters"},
        {"Ada\U000f0001", "A name may hold no private-use characters"},
        {"Ada\ufdd0", "A name may hold no noncharacters"},
        {"Ada\U0001fffe", "A name may hold no noncharacters"},
        {"Ada\ufff9Lake\ufffaxy\ufffb", "A name may hold no invisible format characters"},
        {"Ada\ufff9Lake", "A name may hold no invisible format characters"},
        {"Ada\u200bLake", "A name may hold no invisible format characters"},
        {"Ad\u00ada", "A name may hold no invisible format characters"},
        {"A\u200dda", "A name may hold no invisible format characters"},
    };
    for (const auto& [name, fault] : names) {
        EXPECT_EQ(GuildRefusal(ada, name), fault) << name;
        const Json checked = Function(ada, "check_user_name", Json::Object({{"user_name", name}}));
        EXPECT_EQ(checked["status_code"], Json(0)) << name;
        EXPECT_EQ(
            Function(ada, "create_profile", Json::Object({{"user_name", name}, {"profile_image", 2}}))["status_code"],
            Json(2))
            << name;
    }
    // An emoji made of several joined (a family) is one rule for both kinds of name.
    for (const std::string emoji :
         {"\U0001f468\u200d\U0001f469\u200d\U0001f467\u200d\U0001f466", "Ada \U0001f469\U0001f3fd\u200d\U0001f33e"}) {
        EXPECT_EQ(GuildRefusal(ada, emoji), "") << emoji;
        EXPECT_EQ(Function(ada, "check_user_name", Json::Object({{"user_name", emoji}}))["status_code"], Json(1))
            << emoji;
    }
    // Marks on letters are letters still.
    EXPECT_EQ(Function(ada, "check_user_name", Json::Object({{"user_name", "Ade\u0301le"}}))["status_code"], Json(1));

    // A name holds 15 characters as the player reads them, as the game's field counts them: an accented letter,
    // whole or a letter and its mark, and an emoji are one each.
    const std::pair<std::string, bool> lengths[] = {
        {"Mart\u00edn G\u00f3mez \U0001F9C9\u26BD", true},
        {"Marti\u0301n Go\u0301mez \U0001F9C9\u26BD", true},
        {"Mart\u00edn G\u00f3mez \U0001F9C9\u26BDx", false},
        {"\U0001F9C9\U0001F9C9\U0001F9C9\U0001F9C9\U0001F9C9\U0001F9C9\U0001F9C9\U0001F9C9\U0001F9C9\U0001F9C9"
         "\U0001F9C9\U0001F9C9\U0001F9C9\U0001F9C9\U0001F9C9",
         true},
        {"\U0001F9C9\U0001F9C9\U0001F9C9\U0001F9C9\U0001F9C9\U0001F9C9\U0001F9C9\U0001F9C9\U0001F9C9\U0001F9C9"
         "\U0001F9C9\U0001F9C9\U0001F9C9\U0001F9C9\U0001F9C9\U0001F9C9",
         false},
    };
    for (const auto& [name, fits] : lengths) {
        EXPECT_EQ(Function(ada, "check_user_name", Json::Object({{"user_name", name}}))["status_code"],
                  Json(fits ? 1 : 0))
            << name;
    }

    // An override left open would turn every line after the description round on every screen that shows it.
    const std::string id =
        Function(
            ada, "create_group",
            Json::Object({{"name", "Reed Club"}, {"desc", "hi \u202eereht"}, {"open", true}}))["payload"]["guild_id"]
            .StringOr();
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(Function(ada, "group_info", Json::Object({{"guild_id", id}}))["payload"]["data"]["desc"],
              Json("hi ereht"));
    Function(ada, "update_group", Json::Object({{"id", id}, {"desc", "\u2067we\u200f \u202bmeet\u2069"}}));
    EXPECT_EQ(Function(ada, "group_info", Json::Object({{"guild_id", id}}))["payload"]["data"]["desc"],
              Json("we meet"));
}

TEST_F(NamesAndWordsTest, AGuildNameIsJudgedAsItIsStoredSoThatAByteOrderMarkAtItsStartIsRefusedAsAnywhereElse) {
    Start();
    const Player ada = SignUp("ada");
    // Beside the residents' guild: a reading of the text that drops the mark at its start would find it clean.
    for (const std::string name : {"\ufeffLakeside Lanterns", "Lakeside\ufeff Lanterns", "Lakeside Lanterns\ufeff"})
        EXPECT_EQ(GuildRefusal(ada, name), "A name may hold no invisible format characters") << name;
    EXPECT_EQ(Function(ada, "check_user_name", Json::Object({{"user_name", "Re\ufeffsident"}}))["status_code"],
              Json(0));
}

TEST_F(NamesAndWordsTest, NamesHoldNoOtherCharacterThatDrawsNothingSoThatNoneWearsAnothersName) {
    Start();
    const Player ada = SignUp("ada");
    // Each between the letters of a name that another guild or player wears, as a zero-width space would be.
    const std::pair<const char*, std::string> hidden[] = {
        {"a combining grapheme joiner", "Lakes\u034fide"},
        {"a Khmer inherent vowel", "Lakes\u17b4ide"},
        {"the other Khmer inherent vowel", "Lakes\u17b5ide"},
        {"an emoji's variation selector after a letter", "Lakes\ufe0fide"},
        {"a text variation selector after a letter", "Lakes\ufe0eide"},
        {"another variation selector", "Lakes\ufe01ide"},
        {"an ideographic variation selector", "Lakes\U000e0100ide"},
        {"a Mongolian variation selector", "Lakes\u180bide"},
        {"a Hangul filler", "Lakes\u3164ide"},
        {"a halfwidth Hangul filler", "Lakes\uffa0ide"},
        {"a Hangul choseong filler", "Lakes\u115fide"},
        {"the blank Braille pattern", "Lakes\u2800ide"},
        {"the musical null notehead", "Lakes\U0001d159ide"},
    };
    for (const auto& [what, word] : hidden) {
        EXPECT_EQ(GuildRefusal(ada, word + std::string(" Lanterns")), "A name may hold no invisible characters")
            << what;
        EXPECT_EQ(Function(ada, "check_user_name", Json::Object({{"user_name", word}}))["status_code"], Json(0))
            << what;
        EXPECT_EQ(
            Function(ada, "create_profile", Json::Object({{"user_name", word}, {"profile_image", 2}}))["status_code"],
            Json(2))
            << what;
    }
    // Beside the residents' guild, and a resident's name.
    EXPECT_EQ(GuildRefusal(ada, "Lakes\u034fide Lanterns"), "A name may hold no invisible characters");
    EXPECT_EQ(Function(ada, "create_profile",
                       Json::Object({{"user_name", "Marta\u034f Reed"}, {"profile_image", 2}}))["status_code"],
              Json(2));
    // A selector that asks for an emoji's picture is part of the emoji.
    for (const std::string emoji : {"Ada \u2764\ufe0f", "Ada \u2764\ufe0e", "1\ufe0f\u20e3 Ada"}) {
        EXPECT_EQ(GuildRefusal(ada, emoji), "") << emoji;
        EXPECT_EQ(Function(ada, "check_user_name", Json::Object({{"user_name", emoji}}))["status_code"], Json(1))
            << emoji;
    }
}

}  // namespace
}  // namespace orvale::backend
