/*
 * Checks the rules behind the guild screens by calling them with literal inputs and comparing the
 * text, number or flag that comes back. Where a rule has many cases they sit in a table that one
 * loop runs, and the value streamed after the expectation names the row that failed. There is no
 * fixture, so a test builds the records it needs itself. The description test is the one that also
 * goes through the language table, by way of AppUtils.
 */
#include "engine/base/Strings.h"
#include "game/foundation/AppUtils.h"
#include "game/guild/ChatRecords.h"
#include "game/guild/GuildRecords.h"
#include "game/guild/views/GuildViewRules.h"
#include "game/guild/views/GuildViews.h"
#include "support/Testing.h"

namespace orvale {
namespace {

using namespace GuildViewRules;

TEST(GuildViewRules, ANameLosesBlanksEmojiDingbatsAndPrivateCharactersButKeepsSymbols) {
    struct Case {
        std::string typed, kept;
    };
    // Some literals are split because a hex escape takes in as many hex digits as follow it: D and
    // B are such digits, so "\x85Done" in one piece would not end the escape before the D. Blanks
    // are trimmed at the ends only, so taking out the fishing pole leaves the two that stood
    // around it. A name of nothing but blanks and emoji comes out empty.
    const std::vector<Case> cases{
        {"  Pier Crew  ", "Pier Crew"},
        {"Pier \xF0\x9F\x8E\xA3 Crew", "Pier  Crew"},  // a fishing pole, outside the basic plane
        {"\xE2\x9C\x85"
         "Done",
         "Done"},                                // U+2705, a dingbat
        {"Sun\xE2\x98\x80", "Sun\xE2\x98\x80"},  // U+2600 stays
        {"A\xEE\x80\x80"
         "B",
         "AB"},  // U+E000, private use
        {"   \xF0\x9F\x98\x80 ", ""},
    };
    for (const auto& [typed, kept] : cases) EXPECT_EQ(FilterEmoji(typed), kept) << typed;
}

TEST(GuildViewRules, NamesAreMeasuredInUtf16AndCutBetweenWholeCharacters) {
    // Each of these letters takes two bytes in UTF-16, so two letters make 4 and miss the minimum,
    // while three make 6 and meet it exactly.
    EXPECT_EQ(Utf16Bytes("ab"), 4);
    EXPECT_LT(Utf16Bytes("ab"), NameMinBytes);
    EXPECT_EQ(Utf16Bytes("abc"), NameMinBytes);

    const std::string twenty(20, 'a'), forty(40, 'a');
    // Twenty letters are 40 bytes in UTF-16 but 20 in UTF-8. They stay whole because the cut
    // itself counts UTF-8 bytes, which is also why forty letters come back as thirty.
    EXPECT_EQ(CutText(twenty, NameMaxBytes, NameMaxBytes), twenty);
    EXPECT_EQ(CutText(forty, NameMaxBytes, NameMaxBytes), std::string(30, 'a'));

    // Sixteen three-byte letters: 32 UTF-16 bytes, cut to 30 UTF-8 bytes, which is ten whole letters.
    std::string wide;
    for (int i = 0; i < 16; ++i) wide += "\xE6\xB9\x96";
    const std::string cut = CutText(wide, NameMaxBytes, NameMaxBytes);
    EXPECT_EQ(cut.size(), 30u);
    // U+FFFD is the standard replacement for bytes that do not form a character, so finding none
    // shows that no letter was left in half.
    EXPECT_EQ(Strings::ToCodePoints(cut).find(U'\uFFFD'), std::u32string::npos);
    // A cut that would split a letter keeps the letters before it.
    EXPECT_EQ(CutText("ab\xC3\xA9", 2, 3), "ab");

    const std::string sixty(60, 'd'), hundredTwenty(120, 'd');
    // The same measure holds for descriptions: 60 letters pass although they are 120 bytes in
    // UTF-16, and 120 letters stop at 100.
    EXPECT_EQ(CutText(sixty, DescMaxBytes, DescMaxBytes), sixty);
    EXPECT_EQ(CutText(hundredTwenty, DescMaxBytes, DescMaxBytes).size(), 100u);
}

TEST(GuildViewRules, LevelChoicesShowOneForNoMinimumAndArrowsWrap) {
    // The list runs from 0, which stands for no minimum and is shown as 1, up to 60. Its 12
    // entries have the indexes 0 to 11, so a step back from 0 lands on 11 and a step on from 11
    // lands on 0.
    const std::vector<int> levels = LevelChoices();
    ASSERT_EQ(levels.size(), 12u);
    EXPECT_EQ(levels.front(), 0);
    EXPECT_EQ(levels.back(), 60);
    EXPECT_EQ(LevelText(0), "1");
    EXPECT_EQ(LevelText(15), "15");
    EXPECT_EQ(PrevIndex(0, 12), 11);
    EXPECT_EQ(NextIndex(11, 12), 0);
    EXPECT_EQ(NextIndex(0, 2), 1);
}

// Past 21 the number starts over, so 22 gives picture 1 and 42 gives picture 21. The number in the
// name is padded to two digits.
TEST(GuildViewRules, LogosFromTwentyTwoReuseThePicturesOfOneToTwentyOne) {
    EXPECT_EQ(LogoSprite(1), "icon_Logo_01");
    EXPECT_EQ(LogoSprite(21), "icon_Logo_21");
    EXPECT_EQ(LogoSprite(22), "icon_Logo_01");
    EXPECT_EQ(LogoSprite(42), "icon_Logo_21");
}

// Builds a chat line on a fixed day and hour, so that the minute alone decides its place in the
// order.
std::shared_ptr<IGuildChatData> Line(std::string key, int minute) {
    auto line = std::make_shared<GuildChatData>();
    line->Key = std::move(key);
    line->CreateTime = DateTime(2026, 3, 1, 12, minute, 0);
    return line;
}

TEST(GuildViewRules, ChatRowsGoOldestFirstAndLinesOfOneTimeKeepTheirOrder) {
    // The three lines of 12:05 make the sort prove itself stable: sameA, sameB and sameC must come
    // out as they went in. The null row has to be survived and goes last; it is written as "-"
    // below.
    std::vector<std::shared_ptr<IGuildChatData>> rows{Line("late", 9),  Line("sameA", 5), nullptr,
                                                      Line("early", 1), Line("sameB", 5), Line("sameC", 5)};
    SortChat(rows);
    std::vector<std::string> keys;
    for (const auto& row : rows) keys.push_back(row ? row->Key : "-");
    EXPECT_EQ(keys, (std::vector<std::string>{"early", "sameA", "sameB", "sameC", "late", "-"}));
}

/// The townsfolk's guilds keep a term as their description, which each game reads in its player's language; a
/// player's guild that writes the same term (the server takes any text) shows it as written, and cannot pass for
/// theirs with their words in every language.
TEST(GuildViewRules, OnlyTheTownsfolksGuildsHaveTheirDescriptionReadAsATerm) {
    DataGuild residents;
    residents.Name = "Lakeside Lanterns";
    residents.NameKey = "GuildName_Resident_Lanterns";
    residents.Comment = "GuildDesc_Resident_Lanterns";
    DataGuild copied = residents;
    copied.Name = "Faroles del Lago";
    // The empty NameKey is what marks this as a player's guild. Its Comment is still the same term
    // as the residents', so the key alone decides whether the term is translated.
    copied.NameKey.clear();
    DataGuild written;
    written.Comment = "We merge on Sundays";
    const std::string translated = AppUtils::LocFormat("GuildDesc_Resident_Lanterns");
    // Stops here if the term has no translation, because the term and its reading would then be
    // equal and the checks below could not tell the two guilds apart.
    ASSERT_NE(translated, "GuildDesc_Resident_Lanterns");
    EXPECT_EQ(GuildViews::DescriptionText(residents), translated);
    EXPECT_EQ(GuildViews::DescriptionText(copied), "GuildDesc_Resident_Lanterns");
    EXPECT_EQ(GuildViews::DescriptionText(written), "We merge on Sundays");
    EXPECT_EQ(copied.ShownName(), "Faroles del Lago");
}

// A text with no readable number gives 1 instead of failing, so the caller still gets a number to
// work with.
TEST(GuildViewRules, PeersTextsAreReadWithoutTrust) {
    EXPECT_EQ(EmoticonNumber("Emoticon_4"), 4);
    EXPECT_EQ(EmoticonNumber("Emoticon_x"), 1);
    EXPECT_EQ(EmoticonNumber("nothing"), 1);
    EXPECT_EQ(PackageNumber("Guild_Offer_2"), 2);
    EXPECT_EQ(PackageNumber("Guild_Offer_5"), 5);
    EXPECT_EQ(PackageNumber("no digits"), 1);
}

TEST(GuildViewRules, WhoMayManageWhom) {
    using enum GuildMemberType;
    struct Case {
        bool member;
        GuildMemberType player, row;
        bool own, allowed;
    };
    // In these rows a member manages those of a lower rank and nobody of an equal or higher one,
    // nor their own row. The last row shows that a Leader's rank counts for nothing when the
    // member flag is false.
    const std::vector<Case> cases{
        {true, Leader, SubLeader, false, true},     {true, Leader, Member, false, true},
        {true, Leader, Leader, true, false},        {true, SubLeader, Member, false, true},
        {true, SubLeader, SubLeader, false, false}, {true, SubLeader, Leader, false, false},
        {true, Member, Member, false, false},       {false, Leader, Member, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CanManage(c.member, c.player, c.row, c.own), c.allowed)
            << static_cast<int>(c.player) << " on " << static_cast<int>(c.row);
}

TEST(GuildViewRules, TheTutorialOnlyMovesForward) {
    // In these four calls the result is the larger of the first and last arguments: 0 goes
    // straight to 6, while 6 is not pulled back to 5.
    EXPECT_EQ(RaiseTutorial(0, 5, 6), 6);
    EXPECT_EQ(RaiseTutorial(5, 5, 6), 6);
    EXPECT_EQ(RaiseTutorial(6, 4, 5), 6);
    EXPECT_EQ(RaiseTutorial(3, 4, 4), 4);
}

TEST(GuildViewRules, TheNextEnergyRequestWaitsForADayOnTheServersClock) {
    const DateTime asked(2026, 3, 2, 9, 0, 0);
    struct Case {
        const char* when;
        DateTime requestedAt, serverNow;
        double hoursLeft;
    };
    // The wait is 24 hours less the time since the request, and never below zero: after 30 days it
    // is 0, not minus 696 hours. DateTime::MinValue stands for no request and gives no wait.
    const Case cases[] = {
        {"no request yet", DateTime::MinValue(), asked, 0},
        {"just asked", asked, asked, 24},
        {"half a day on", asked, asked.AddHours(12), 12},
        {"a second short of the day", asked, asked.AddHours(24).AddSeconds(-1), 1.0 / 3600},
        {"the day is over", asked, asked.AddHours(24), 0},
        {"long ago", asked, asked.AddDays(30), 0},
    };
    for (const Case& test : cases)
        EXPECT_NEAR(EnergyRequestWaitLeft(test.requestedAt, test.serverNow).TotalHours(), test.hoursLeft, 1e-6)
            << test.when;
}

TEST(GuildViewRules, ALineHidesMoreOnlyWhenTheServerMaskedWhatThePlayerTyped) {
    struct Case {
        std::string typed, relayed;
        bool hidden;
    };
    // What counts is a mask that the relayed text has and the typed one lacks. Stars the player
    // typed are no sign of hiding, yet one typed mask against two relayed still is.
    const Case cases[] = {
        {"guide: www.x", "guide: ***", true},
        {"see www.x and www.y", "see *** and ***", true},
        {"hello", "hello", false},
        {"I typed *** myself", "I typed *** myself", false},
        {"*** and www.x", "*** and ***", true},
        {"", "", false},
    };
    for (const Case& test : cases) EXPECT_EQ(HidesMore(test.typed, test.relayed), test.hidden) << test.typed;
}

}  // namespace
}  // namespace orvale
