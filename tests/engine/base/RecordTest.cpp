#include "engine/base/Design.h"
#include "engine/base/Grid.h"
#include "engine/base/JsonMapping.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Reactive.h"
#include "support/Testing.h"

#include <gtest/gtest.h>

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
    ORVALE_FIELDS(Inherited<Room>(this), Saves, Renamed("C", Coins), Lock, EmptyRead(Spare), Cells, Order, Seen, Notes)

    void OnSaving() { ++Saves; }
};

TEST(JsonMapping, RecordSurvivesReadingAndWriting) {
    const auto pantry =
        FromJsonText<Pantry>(R"({"Notes":["ü\n\""],"Seen":{"9":"2026-03-01T00:00:00","2":"0001-01-01T00:00:00"},
        "Order":{"5":[1],"Top":["Bottom"]},"Cells":[[null,{"Fill":0.1}]],"Lock":0,"C":7,"Name":"a","Unknown":[]})");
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
    Design::Install("RecipeDesign", "Key|Hot|Servings|Shelves|Side\n# note\nsoup|true||Top;5|7\n7|false|4");
    const auto& soup = Design::Get<RecipeDesign>("soup");
    EXPECT_TRUE(soup.Hot);
    EXPECT_EQ(soup.Servings, 2);
    EXPECT_EQ(soup.Shelves, (std::vector{Shelf::Top, Shelf::Bottom}));
    EXPECT_EQ(soup.Side->Servings, 4);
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
    EXPECT_ANY_THROW(Design::Load(R"({"error":"gateway timeout"})"));
    EXPECT_EQ(Design::Get<RecipeDesign>("soup").Servings, 1);
    Design::Load(R"({"RecipeDesign":"Key\tServings\nsoup\t9"})");
    EXPECT_EQ(Design::Get<RecipeDesign>("soup").Servings, 9);
    EXPECT_EQ(old.Servings, 1);
}

}  // namespace
}  // namespace orvale
