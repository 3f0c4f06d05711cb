/*
 * Checks that records go to JSON and back, that a record's fingerprint follows its text, and that
 * design tables fill records from plain text. ORVALE_FIELDS lists the members that travel, and
 * both the JSON functions and the table reader go by that list. Pantry and its parts try out the
 * field options and the load and save hooks; Larder gathers the value shapes on which the direct
 * writer, the value tree and the fingerprint must agree. Design's tables are static, so rows left
 * by one test can be seen by the next.
 */
#include "engine/base/Design.h"
#include "engine/base/Grid.h"
#include "engine/base/JsonMapping.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Reactive.h"
#include "support/Testing.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>

namespace orvale {
namespace {

ORVALE_ENUM(Shelf, Top = 1, Bottom = 5);

struct Jar {
    float Fill = 1;
    int loads = 0;
    ORVALE_FIELDS(Fill)

    void OnLoaded() { ++loads; }
};

struct Room {
    std::string Name;
    ORVALE_FIELDS(Name)
};

struct Pantry : Room {
    int Saves = 0;
    ReactiveProperty<int> Coins{100};
    std::optional<int> Lock;
    Jar Spare;
    Grid<std::shared_ptr<Jar>> Cells;
    OrderedMap<Shelf, std::vector<Shelf>> Order;
    ReactiveMap<int, DateTime> Seen;
    ReactiveList<std::string> Notes;
    // The output follows this order, with Room's members first. Renamed gives Coins the name C in
    // the text, and EmptyRead has Spare loaded, hook included, even when the input does not
    // mention it.
    ORVALE_FIELDS(Inherited<Room>(this), Saves, Renamed("C", Coins), Lock, EmptyRead(Spare), Cells, Order, Seen, Notes)

    void OnSaving() { ++Saves; }
};

TEST(JsonMapping, RecordSurvivesReadingAndWriting) {
    // The members come in another order than the field list, Saves and Spare are missing, and
    // Unknown belongs to no field. Seen holds 9 before 2 to show that the map keeps its order of
    // entry.
    const auto pantry =
        FromJsonText<Pantry>(R"({"Notes":["ü\n\""],"Seen":{"9":"2026-03-01T00:00:00","2":"0001-01-01T00:00:00"},
        "Order":{"5":[1],"Top":["Bottom"]},"Cells":[[null,{"Fill":0.1}]],"Lock":0,"C":7,"Name":"a","Unknown":[]})");
    // Saves is 0 after reading and 1 here, since OnSaving runs before the members are written. An
    // enum goes out by name as a key and by number as a value, so "5":[1] becomes "Bottom":[1].
    EXPECT_EQ(
        ToJsonText(pantry),
        R"({"Name":"a","Saves":1,"C":7,"Lock":0,"Spare":{"Fill":1.0},"Cells":[[null,{"Fill":0.1}]],)"
        R"("Order":{"Bottom":[1],"Top":[5]},"Seen":{"9":"2026-03-01T00:00:00","2":"0001-01-01T00:00:00"},"Notes":["ü\n\""]})");
}

TEST(JsonMapping, AbsentAndNullMembersKeepTheirDefaults) {
    const auto pantry = FromJsonText<Pantry>(R"({"C":null})");
    EXPECT_EQ(pantry.Coins.Value(), 100);
    EXPECT_EQ(pantry.Spare.loads, 1);
    EXPECT_FALSE(ToJson(pantry).Find("Lock"));
}

TEST(JsonMapping, WrongShapesAreErrorsThatNameTheMember) {
    // In turn: no text, a list for a record, an unclosed object, a fraction for an int, a number
    // above 2147483647, grid rows of lengths 0 and 1, an unknown enum name as a key, and a text
    // that is no date.
    for (const char* text : {"", "[]", R"({"C":1)", R"({"C":1.5})", R"({"C":3000000000})", R"({"Cells":[[],[null]]})",
                             R"({"Order":{"Side":[]}})", R"({"Seen":{"1":"soon"}})"}) {
        EXPECT_THROW(FromJsonText<Pantry>(text), JsonError) << text;
    }
    try {
        FromJsonText<Pantry>(R"({"Spare":{"Fill":true}})");
        FAIL();
    } catch (const JsonError& error) {
        EXPECT_STREQ(error.what(), "Spare: Fill: expected a number, found a boolean");
    }
}

/// Every shape that a save is made of, with the empty and odd values among them.
struct Larder {
    Room Hall;
    std::optional<Jar> Spare;
    std::shared_ptr<Jar> Missing;
    std::vector<std::shared_ptr<Jar>> Jars;
    std::optional<std::string> Label;
    std::string Note;
    Json Extra;
    Json Absent;
    float Ratio = 0;
    double Weight = 0;
    int64_t Big = 0;
    bool Open = false;
    Shelf Where = Shelf::Top;
    std::vector<bool> Flags;
    std::pair<int, std::string> Pair;
    Vec2 At;
    std::map<std::string, std::shared_ptr<Jar>> ByName;
    OrderedMap<Shelf, int> ByShelf;
    ReactiveProperty<std::optional<int>> Maybe;
    Grid<int> Cells;
    DateTime Made;
    DateTimeOffset Sent;
    TimeSpan Aged;
    // Two lists of one type, both left out when empty: moving {1} from one to the other changes
    // nothing but the name it stands under.
    std::vector<int> Empty;
    std::vector<int> Kept;
    ORVALE_FIELDS(Hall, Spare, Missing, Jars, Label, Note, Extra, Absent, Ratio, Weight, Big, Open, Where, Flags, Pair,
                  At, ByName, ByShelf, Maybe, Cells, Made, Sent, Aged, OmitEmpty(Empty), OmitEmpty(Kept))
};

TEST(Json, TextsAreEscapedAndKeptWhole) {
    // The length 4 is given because that text starts with a zero byte, which would otherwise end
    // it. Control characters below 0x20 are escaped, while 0x7f and ü go out as they are.
    const std::pair<std::string, std::string> cases[] = {
        {"plain", R"("plain")"},
        {"a\"b\\c", R"("a\"b\\c")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {std::string("\0\x01\x1f\x7f", 4), "\"\\u0000\\u0001\\u001f\x7f\""},
        {"ü \"", "\"ü \\\"\""},
    };
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(Json(text).Dump(), written);
        EXPECT_EQ(Json::Parse(written).AsString(), text);
    }
    // A save within a save, as the store holds it: every byte of ASCII, many times over.
    std::string every;
    for (int round = 0; round < 300; ++round) {
        // The counter is an int, since a signed char can't reach 128 and the loop would not end.
        for (int byte = 0; byte < 128; ++byte) every += static_cast<char>(byte);
    }
    EXPECT_EQ(Json::Parse(Json(every).Dump()).AsString(), every);
    // 0xff never occurs in UTF-8. The quote after it must survive, so the replacement may not
    // swallow the next byte.
    EXPECT_EQ(Json::Parse(Json("a\xff\"").Dump()).AsString().back(), '"') << "a malformed character is replaced";
}

// The save is written straight to text; that text must be what the tree of its values gives.
TEST(JsonMapping, TextWrittenAsItGoesIsTheTextOfTheTree) {
    Larder full;
    full.Hall.Name = "\x01\"tab\t ü \xff";
    full.Spare.emplace().Fill = 0.1f;
    full.Jars = {nullptr, std::make_shared<Jar>()};
    full.Label = "";
    full.Extra = Json::Object({{"a", Json()}, {"b", Json::Array({1, 2.5, "c"})}});
    // JSON has no NaN; both writers must settle on the same text for it, and one that parses.
    full.Ratio = std::numeric_limits<float>::quiet_NaN();
    full.Weight = -1e300;
    full.Big = std::numeric_limits<int64_t>::min();
    full.Open = true;
    full.Where = Shelf::Bottom;
    full.Flags = {true, false};
    full.Pair = {3, "three"};
    full.At = {0.3f, -2};
    full.ByName = {{"gone", nullptr}, {"jar", std::make_shared<Jar>()}};
    full.ByShelf[Shelf::Bottom] = 2;
    full.Maybe.SetValue(4);
    full.Cells = Grid<int>(2, 3);
    full.Cells(1, 2) = 7;
    full.Made = DateTime(2026, 3, 1, 12, 30, 5).AddTicks(1230000);
    full.Sent = DateTimeOffset(DateTime(2026, 3, 1, 12), TimeSpan::FromHours(9));
    full.Aged = TimeSpan::FromMinutes(90);
    full.Kept = {1};

    for (const Larder& larder : {Larder{}, full}) {
        const std::string text = ToJsonText(larder);
        EXPECT_EQ(text, ToJson(larder).Dump());
        EXPECT_NO_THROW(Json::Parse(text)) << text;
    }
    EXPECT_EQ(ToJsonText(std::vector<int>{}), "[]");
    EXPECT_EQ(ToJsonText(std::optional<int>{}), "null");
}

// The save looks for changes by its fingerprint: whatever changes the text must change it, and nothing else need.
TEST(JsonMapping, FingerprintChangesWithTheTextBeyondTheUnheededMembers) {
    const auto fill = [](Larder& larder) {
        larder.Hall.Name = "hall";
        larder.Note = "note";
        larder.Jars = {nullptr, std::make_shared<Jar>()};
        larder.Ratio = 0.5f;
        larder.Made = DateTime(2026, 3, 1, 12, 30, 5);
        larder.ByName = {{"jar", std::make_shared<Jar>()}};
        larder.Cells = Grid<int>(2, 2);
        larder.Empty = {1};
    };
    // These names count at any depth: Fill is a member of the jars inside Jars and ByName.
    constexpr std::string_view Unheeded[] = {"Weight", "Made", "Fill", "Label"};
    Larder was;
    fill(was);
    const std::string before = ToJsonFingerprint(was, Unheeded);
    EXPECT_EQ(ToJsonFingerprint(was, Unheeded), before);

    // Some of these catch a fingerprint that merely joins values: "hall" + "note" and "hal" +
    // "lnote" are the same eight letters, and a 2 by 2 and a 1 by 4 grid are both four zeros.
    // Label is unheeded, yet going from null to a text must still show: its value is passed over,
    // but not whether it has one.
    const std::vector<std::pair<std::string_view, std::function<void(Larder&)>>> changes = {
        {"a text", [](Larder& l) { l.Note = "notes"; }},
        {"a text's end moved to the next", [](Larder& l) { l.Hall.Name = "hal", l.Note = "lnote"; }},
        {"a text becomes a number's look", [](Larder& l) { l.Note = "1"; }},
        {"a float", [](Larder& l) { l.Ratio = 0.25f; }},
        {"an integer", [](Larder& l) { l.Big = 1; }},
        {"a bool", [](Larder& l) { l.Open = true; }},
        {"an enum", [](Larder& l) { l.Where = Shelf::Bottom; }},
        {"an empty optional filled", [](Larder& l) { l.Spare.emplace(); }},
        {"an item of a list", [](Larder& l) { l.Jars[0] = std::make_shared<Jar>(); }},
        {"an item added", [](Larder& l) { l.Flags.push_back(false); }},
        {"a key of a map", [](Larder& l) { l.ByName = {{"jam", std::make_shared<Jar>()}}; }},
        {"an enum's key", [](Larder& l) { l.ByShelf = {{Shelf::Top, 0}}; }},
        {"a cell", [](Larder& l) { l.Cells(1, 1) = 3; }},
        {"the grid's shape", [](Larder& l) { l.Cells = Grid<int>(1, 4); }},
        {"a tree of values", [](Larder& l) { l.Extra = Json::Array({1}); }},
        {"a record where there was none", [](Larder& l) { l.Missing = std::make_shared<Jar>(); }},
        {"an unheeded member that was null", [](Larder& l) { l.Label = "label"; }},
        {"a list left out where another was", [](Larder& l) { l.Kept = std::exchange(l.Empty, {}); }},
    };
    for (const auto& [what, change] : changes) {
        Larder now;
        fill(now);
        change(now);
        // The change has to reach the text first, or the fingerprint would owe no difference.
        ASSERT_NE(ToJsonText(now), ToJsonText(was)) << what;
        EXPECT_NE(ToJsonFingerprint(now, Unheeded), before) << what;
    }

    // Unheeded members may move on: the double, the date and a jar's fill deep in a list and a map.
    Larder moved;
    fill(moved);
    moved.Weight = 2;
    moved.Made = DateTime(2027, 1, 1);
    moved.Jars[1]->Fill = 0.75f;
    moved.ByName["jar"]->Fill = 0;
    EXPECT_EQ(ToJsonFingerprint(moved, Unheeded), before);
    EXPECT_NE(ToJsonFingerprint(moved), ToJsonFingerprint(was)) << "heeded when not named";
    const DateTime noon(2026, 3, 1, 12);
    EXPECT_NE(ToJsonFingerprint(std::vector{noon}), ToJsonFingerprint(std::vector{noon.AddTicks(1)}));
}

struct RecipeDesign {
    std::string Key;
    int Servings = 2;
    bool Hot = false;
    std::vector<Shelf> Shelves;
    DesignRef<RecipeDesign> Side;
    ORVALE_FIELDS(Key, Servings, Hot, Shelves, Side)
};

TEST(Design, CellsAreReadByMemberType) {
    Design::Clear();
    // Cells go by the header's names, not by the field list's order. The # line is no row, soup's
    // empty Servings keeps the default 2, Top;5 is a list by name and by number, and row 7 may
    // stop after three cells.
    Design::Install("RecipeDesign", "Key|Hot|Servings|Shelves|Side\n# note\nsoup|true||Top;5|7\n7|false|4");
    const auto& soup = Design::Get<RecipeDesign>("soup");
    EXPECT_TRUE(soup.Hot);
    EXPECT_EQ(soup.Servings, 2);
    EXPECT_EQ(soup.Shelves, (std::vector{Shelf::Top, Shelf::Bottom}));
    EXPECT_EQ(soup.Side->Servings, 4);
    // The number 7 finds the key "7", and the address is that of the row in the table, not of a
    // copy.
    EXPECT_EQ(Design::Find<RecipeDesign>(7), &Design::All<RecipeDesign>()[1]);
    EXPECT_THROW(Design::Get<RecipeDesign>("stew"), DesignError);
}

TEST(Design, BadCellIsNamedAndTheRestIsRead) {
    Design::Clear();
    Design::Install("RecipeDesign", "Key|Servings|Hot\nsoup|many|true");
    ExpectError("RecipeDesign, row \"soup\", column Servings");
    EXPECT_TRUE(Design::Get<RecipeDesign>("soup").Hot);
}

TEST(Design, LoadingReplacesTablesButOldRowsStayValid) {
    Design::Load(R"({"RecipeDesign":"Key\tServings\nsoup\t1"})");
    const auto& old = Design::Get<RecipeDesign>("soup");
    // An answer without a table is refused, and the rows loaded before stay in place.
    EXPECT_ANY_THROW(Design::Load(R"({"error":"gateway timeout"})"));
    EXPECT_EQ(Design::Get<RecipeDesign>("soup").Servings, 1);
    Design::Load(R"({"RecipeDesign":"Key\tServings\nsoup\t9"})");
    EXPECT_EQ(Design::Get<RecipeDesign>("soup").Servings, 9);
    // The reference was taken before the second load, so rows of a replaced table must stay in
    // memory.
    EXPECT_EQ(old.Servings, 1);
}

}  // namespace
}  // namespace orvale
