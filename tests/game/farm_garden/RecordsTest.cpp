#include "engine/base/Design.h"
#include "engine/base/Json.h"
#include "game/data/UserData.h"
#include "game/farm_garden/FarmLocal.h"
#include "game/farm_garden/records/FlowerGardenShopQuestData.h"
#include "support/Testing.h"

namespace orvale {
namespace {

TEST(FarmRecords, ASaveWithoutTheFarmGetsAnEmptyStorageAndOneOpenFactoryOfThree) {
    const auto data = UserData::Parse("{}");
    const FarmLocal& farm = *data->FarmLocal;
    EXPECT_EQ(farm.Inventory.Slots.size(), 24u);
    EXPECT_TRUE(std::ranges::all_of(farm.Inventory.Slots, [](const auto& slot) { return !slot; }));
    EXPECT_TRUE(farm.Inventory.PlantSlots.empty());
    EXPECT_TRUE(farm.Quest.Items.empty());
    EXPECT_EQ(farm.Factories.size(), 3u);
    EXPECT_EQ(farm.GetOpenedFactoryCount(), 1);
    EXPECT_EQ(data->FlowerGardenLocal->GetOpenedFactoryCount(), 1);
}

TEST(FarmRecords, StoredFactoriesAreKeptAsTheyAreAndAMissingStorageIsMadeAfresh) {
    const auto data = UserData::Parse(R"({"FarmLocal":{"Factories":[{"IsOpen":true},null,{"IsOpen":true}]},
        "FlowerGardenLocal":{"Factories":[{"IsOpen":false},{"IsOpen":true}]}})");
    EXPECT_EQ(data->FarmLocal->Factories.size(), 3u);
    EXPECT_EQ(data->FarmLocal->Factories[1], nullptr);
    EXPECT_EQ(data->FarmLocal->GetOpenedFactoryCount(), 2);
    EXPECT_EQ(data->FarmLocal->Inventory.Slots.size(), 24u);
    EXPECT_EQ(data->FlowerGardenLocal->Factories.size(), 2u);
    EXPECT_EQ(data->FlowerGardenLocal->GetOpenedFactoryCount(), 1);
}

TEST(FarmRecords, ShopQuestEntriesSurviveALoadAndASave) {
    const char* entries = R"([{"TableId":12,"RefreshStart":"2026-02-14T09:30:00","Slot":3}])";
    const auto data = UserData::Parse(std::string(R"({"FlowerGardenLocal":{"Quest":{"Items":)") + entries + "}}}");
    const Json written = Json::Parse(data->Serialize());
    EXPECT_EQ(written["FlowerGardenLocal"]["Quest"]["Items"].Dump(), Json::Parse(entries).Dump());
}

TEST(FarmRecords, GardenShopQuestLookupsFallBackToTheEndsOfTheTable) {
    Design::Install("FlowerGardenShopQuestDesign", "Key|NeedCount\n1|10\n2|20\n3|30");
    Design::Install("FlowerGardenShopItemQuestDesign", "Key|NeedCount|Ratio\n7|1|1\n8|2|0");
    struct Case {
        int id;
        int needCount;
    };
    for (const auto [id, needCount] : {Case{0, 10}, Case{-5, 10}, Case{2, 20}, Case{99, 30}}) {
        EXPECT_EQ(FlowerGardenShopQuestData::GetData(id)->NeedCount, needCount) << id;
    }
    EXPECT_EQ(FlowerGardenShopItemQuestData::GetData(8)->NeedCount, 2);
    EXPECT_EQ(FlowerGardenShopItemQuestData::GetData(9), nullptr);
    // Only the weighted row can be drawn, whatever the seed.
    for (const int seed : {0, 1, 12345}) EXPECT_EQ(FlowerGardenShopItemQuestData::GetRandom(seed)->NeedCount, 1);

    FlowerGardenShopQuestItemLocal entry;
    entry.TableId = 7;
    EXPECT_EQ(entry.Data()->NeedCount, 1);
}

}  // namespace
}  // namespace orvale
