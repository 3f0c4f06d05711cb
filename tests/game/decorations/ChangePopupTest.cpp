#include "game/farm_garden/FarmLocal.h"
#include "game/inventory/ItemCollectionController.h"
#include "support/DecorationJourney.h"

namespace orvale {
namespace {

/// The bed by the pool: five flowers, each always listed.
struct ChangePopup : DecorationJourney {
    ChangePopup() { Reach(ChangeableType::DecoPool_Flowers); }

    /// Looked up anew: a start installs the tables again.
    static const ChangeableObjectDesign& Bed() { return KindOf(ChangeableType::DecoPool_Flowers); }
    static ItemType Flower(int variant) { return *EnumFromName<ItemType>(Bed().ItemOf(variant)); }
    static int Cost(int variant) { return Bed().NeedItemCounts.at(variant); }

    void Open() {
        Visit("Pool", 1);
        for (const ItemType flower : collected) ItemCollectionController::Instance->AddCollection(flower);
        Hold();
    }
    /// The tiles of the popup, left to right.
    std::vector<int> Order() {
        std::vector<std::pair<float, int>> tiles;
        for (int variant = 0; Bed().IsItemVariant(variant); ++variant)
            if (const std::string tile = Format("variant{0}", variant); game.Shown(tile))
                tiles.emplace_back(game.Locate(tile).x, variant);
        std::ranges::sort(tiles);
        std::vector<int> order;
        for (const auto& tile : tiles) order.push_back(tile.second);
        return order;
    }

    std::vector<ItemType> collected;
};

TEST_F(ChangePopup, ListsWhatCanBeTakenFirstAndCountsInTheColoursOfEnough) {
    // Enough of 3, too few of 0; 1, 2 and 4 were never found.
    const int enough = 3, tooFew = 0;
    for (int i = 0; i < Cost(enough); ++i) Put({i, 0}, Flower(enough));
    // Tulips are kept in the flower garden's storage.
    save->FlowerGardenLocal->Inventory.Slots[0] =
        std::make_shared<FarmInventorySlotLocal>(FarmInventorySlotLocal{.Type = Flower(tooFew), .Count = 1});
    collected = {Flower(enough), Flower(tooFew)};
    Open();

    EXPECT_EQ(Order(), (std::vector{enough, tooFew, 1, 2, 4}));
    EXPECT_EQ(game.Text(Format("variant{0}/itemCount", enough)),
              Format("<color=#138228>{0}</color>/{0}", Cost(enough)));
    EXPECT_EQ(game.Text(Format("variant{0}/itemCount", tooFew)), Format("<color=#bc4545>1</color>/{0}", Cost(tooFew)));
    // A flower never found shows no count: it is to be found first.
    EXPECT_EQ(game.Text("variant1/itemCount"), "");
}

}  // namespace
}  // namespace orvale
