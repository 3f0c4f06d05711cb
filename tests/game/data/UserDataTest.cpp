/*
 * Checks the player's record from text to object and back, along with the daily and weekly
 * counters and the paying of items that work on such records. Parse fills in defaults, migrates
 * old saves and throws on unusable text; Serialize writes the record and stamps it with the time
 * and data version. Init makes a record the shared instance, which the item helpers need since
 * they are given no record. Time is moved through the virtual calendar, not waited for.
 */
#include "engine/base/Calendar.h"
#include "engine/base/DateTime.h"
#include "engine/base/Design.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/Paths.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/Task.h"
#include "game/ads/TimeSkipRewardAdLocal.h"
#include "game/app/SettingsLocal.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/data/DailyData.h"
#include "game/data/ItemDataUtils.h"
#include "game/data/UserData.h"
#include "game/farm_garden/FarmLocal.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"
#include "game/local_event/EventDataLocal.h"
#include "game/shop/ShopLocal.h"
#include "game/tutorial/GuideLocal.h"
#include "support/Testing.h"

#include <stdexcept>
#include <string>

namespace orvale {
namespace {

/// Every member of `expected`, at any depth, must be in `actual` with the same value.
void ExpectContains(const Json& actual, const Json& expected, const std::string& path) {
    // Members found only in the actual tree are ignored, so a save may gain fields. Arrays of
    // different lengths, or values of different kinds, fall through to the last branch and are
    // compared as whole texts. The path names the spot in a failure, such as .Quest.Opened[0].
    if (expected.IsObject() && actual.IsObject()) {
        for (const auto& [name, value] : expected.Members()) {
            ExpectContains(actual[name], value, path + "." + name);
        }
    } else if (expected.IsArray() && actual.IsArray() && expected.Items().size() == actual.Items().size()) {
        for (size_t i = 0; i < expected.Items().size(); ++i) {
            ExpectContains(actual.Items()[i], expected.Items()[i], Format("{0}[{1}]", path, i));
        }
    } else {
        EXPECT_EQ(actual.Dump(), expected.Dump()) << path;
    }
}

Json WithoutStamp(const std::string& save) {
    // Each write sets a new DateTimeSave, so two texts of the same record can be compared only
    // without it.
    Json json = Json::Parse(save);
    json.Remove("DateTimeSave");
    return json;
}

void InstallShop() {
    // ShopDesign gets a header and no rows. In the other table, rows may end early: BoardExpand_0
    // has no price or product type.
    Design::Install("ShopDesign", "Key");
    Design::Install("Shop_InAppDesign",
                    "Key|TabID|InAppKey|InAppUSD|ProductType\n"
                    "BoardExpand_0|Expand\nStarterPack_0|Starter|starter|4.99\nVip|Vip|vip|9.99|Subscription");
}

TEST(UserData, ANewPlayerStartsWithTheDefaults) {
    const auto data = UserData::Parse();
    ExpectContains(Json::Parse(data->Serialize()),
                   Json::Parse(R"({"Level":1,"Jewel":100,"Energy":100,"Gold":0,"InventoryAmount":5,
        "DataVersion":25,"MaxEnergy":100,"LastStep":-1,"InduceRating":-1,"MainBoardForceExpand":0,"IsFirstPlay":0,"HSC":0,
        "ShowNotificationReward":null,"Quest":{"Opened":[],"BookmarkKey":null}})"),
                   "");
    EXPECT_GT(MergeBoardLocalExtensions::GetNormalItemCount(data->FindBoard(MergeBoardIdent::Main), ItemType::None), 0);
    EXPECT_EQ(data->Tutorial->FixedGardenToolbox.Count(), 20);
    EXPECT_EQ(data->Settings->OptionNotification_SpawnerList.Count(), 7);
    EXPECT_TRUE(data->FarmLocal->Factories.at(0)->IsOpen.Value());
    EXPECT_EQ(data->TimeSkipRewardAdLocal->DayOfYear.Value(), DateTime::Now().DayOfYear());
}

TEST(UserData, AFullSaveSurvivesWritingAndReading) {
    InstallShop();
    const std::string stored = Files::Read(Paths::Content("../tests/game/data/full_save.json")).value();
    const std::string written = UserData::Parse(stored)->Serialize();

    // The first pass may add members that the stored file lacks, so only containment is asked.
    // Writing the result a second time must change nothing but the stamp.
    ExpectContains(Json::Parse(written), WithoutStamp(stored), "");
    EXPECT_EQ(WithoutStamp(UserData::Parse(written)->Serialize()).Dump(), WithoutStamp(written).Dump());
    // The text is written as it goes, and is what the tree of its values would give.
    EXPECT_EQ(Json::Parse(written).Dump(), written);
}

TEST(UserData, RefusesTextThatIsNoSave) {
    // The texts fail at different depths, from no text at all to a null inside a list; each has to
    // throw instead of giving a half-filled record.
    for (const char* text : {"", "null", "[]", R"({"Gold":"plenty"})", R"({"Quest":{"Opened":)",
                             R"({"Inventory":[null]})", R"({"DictBoardLocals":{"Main":{"BoardItems":[[null]]}}})"}) {
        EXPECT_THROW(UserData::Parse(text), std::runtime_error) << text;
    }
}

TEST(UserData, MigratesAnOldSaveOnce) {
    InstallShop();
    auto data = UserData::Parse(R"({"GameVersion":1,"Quest":{"Completed":[200000]},"InventoryAmount":12,
        "Shop":{"ShopItems":{"Starter":{"Items":{"StarterPack_0":{"PurchaseCount":1}}}}},
        "EventDataLocal":{"PastCompleteCount":3},"Inventory":[{"ItemType":514}],
        "DictBoardLocals":{"Main":{"Stack":[{"ItemType":514}]},"Farm":{"Stack":[{"ItemType":514}]}}})");
    // The second round reads what the first one wrote. A migration that ran again would show here,
    // for instance by taking another 5 from InventoryAmount.
    for (int reading = 0; reading < 2; ++reading) {
        EXPECT_EQ(data->MainBoardForceExpand.Value(), 1);
        EXPECT_EQ(data->Shop->GetPurchaseCount("BoardExpand_0"), 1);
        // The stored 12 is split: 5 places belong to the one starter pack bought and 7 remain.
        EXPECT_EQ(data->InventoryAmount.Value(), 7);
        EXPECT_EQ(data->InventoryAmountStarterPack.Value(), 5);
        EXPECT_EQ(data->EventDataLocal->DetailLocals["Lemon"]->PastCompleteCount, 3);
        EXPECT_EQ(data->Inventory[0]->ItemType, ItemType::xian_01);
        EXPECT_EQ(data->FindBoard(MergeBoardIdent::Main)->Stack[0]->ItemType, ItemType::xian_01);
        // The same stored number 514 becomes a different item on the farm board than on the main
        // board and in the inventory.
        EXPECT_EQ(data->FindBoard(MergeBoardIdent::Farm)->Stack[0]->ItemType, ItemType::Emptyzhongzi_xiaodai_04);
        EXPECT_EQ(data->IsFirstPlay, 1);
        data = UserData::Parse(data->Serialize());
    }
}

TEST(UserData, WritingStampsTheTimeAndNeverLowersTheGameVersion) {
    const auto data = UserData::Parse(R"({"GameVersion":999999,"DataVersion":3})");
    // Copied first, because Serialize changes the record itself: it moves the stamp and raises
    // DataVersion from 3 to 25, but keeps a GameVersion of 999999.
    const DateTime before = data->DateTimeSave;
    Calendar::Jump(TimeSpan::FromSeconds(5));
    data->Serialize();
    EXPECT_NEAR((data->DateTimeSave - before).TotalSeconds(), 5, 0.01);
    EXPECT_EQ(data->GameVersion, 999999);
    EXPECT_EQ(data->DataVersion, 25);
}

TEST(UserData, InitPublishesTheRecordAndTotalsItsPurchases) {
    InstallShop();
    const auto data = UserData::Parse(
        R"({"PurchaseData":{"Datas":[{"ProductID":"starter"},{"ProductID":"starter"},{"ProductID":"vip"}]}})");
    // The wait begins before Init, so that it can be seen to end with it.
    const Task<> waiting = UserData::WaitUntilInstance();
    EXPECT_FALSE(waiting.IsDone());
    data->Init();
    EXPECT_TRUE(waiting.IsDone());
    // All three purchases would come to 4.99 + 4.99 + 9.99 = 19.97, so the 10 shows that not every
    // one of them enters the total.
    EXPECT_EQ(Json::Parse(data->Serialize())["PurchaseData"]["TotalUSD"].AsInt(), 10);
}

TEST(DailyData, CountersStartAgainOnANewDayOrWeek) {
    Calendar::UseVirtual(DateTime(2026, 3, 7, 23, 59));  // A Saturday.
    DailyDataLocal daily;
    WeeklyDataLocal weekly;
    daily.AddDailyCount();
    weekly.AddWeeklyCount();

    // Now Sunday 00:01: a new day, so the daily count restarts at 1, but the same week, so the
    // weekly count goes on to 2.
    Calendar::Jump(TimeSpan::FromMinutes(2));
    EXPECT_EQ(daily.AddDailyCount(), 1);
    EXPECT_EQ(weekly.AddWeeklyCount(), 2);

    Calendar::Jump(TimeSpan::FromDays(-3));
    EXPECT_EQ(daily.AddDailyCount(), 2) << "setting the clock back must not reset it";

    // From Thursday the 5th to Monday the 9th. The week turns on Monday, and reading the weekly
    // count gives 0 without an add before it.
    Calendar::Jump(TimeSpan::FromDays(4));
    EXPECT_EQ(weekly.GetWeeklyCount(), 0);
}

TEST(ItemDataUtils, PaysFromTheBoardThenTheInventoryOrNotAtAll) {
    constexpr ItemType Tile = ItemType::Tile_01;
    const auto data = UserData::Parse(R"({"DictBoardLocals":{"Main":{}},"Inventory":[{"ItemType":601}]})");
    data->Init();
    auto& cells = data->FindBoard(MergeBoardIdent::Main)->BoardItems;
    // A locked tile does not count as usable. The total of 3 is the two open cells plus the one in
    // the inventory.
    cells(0, 0) = MergeItemLocalFactory::Create({.Type = Tile, .IsLock = true});
    cells(1, 0) = MergeItemLocalFactory::CreateDefault(Tile);
    cells(2, 0) = MergeItemLocalFactory::CreateDefault(Tile);

    ExpectError("Item not consumed properly!");
    // Asking for 4 of 3 must fail as a whole: the count below is still 3, so nothing was taken.
    EXPECT_FALSE(ItemDataUtils::RemoveTotalUsableItems(Tile, 4));
    EXPECT_EQ(ItemDataUtils::GetTotalUsableItemCount(Tile), 3);

    EXPECT_TRUE(ItemDataUtils::RemoveTotalUsableItems(Tile, 3));
    EXPECT_EQ(ItemDataUtils::GetTotalUsableItemCount(Tile), 0);
    // The locked tile stays on the board even after all usable ones were paid.
    EXPECT_TRUE(cells(0, 0));
    EXPECT_EQ(ItemDataUtils::GetTotalItemPoint(ItemCategory::Lemon), 0) << "its board was never opened";
}

}  // namespace

}  // namespace orvale
