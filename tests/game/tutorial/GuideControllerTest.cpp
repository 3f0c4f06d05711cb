/*
 * Checks on a prepared board when the guide lets generators produce and which two items its merge
 * lesson picks. Items are put down before the board is opened; the generator tests then subscribe,
 * so that mayProduce holds the latest answer as steps are finished.
 */
#include "game/tutorial/GuideController.h"
#include "support/BoardRules.h"

#include <vector>

namespace orvale {
namespace {

using enum TutorialStep;

struct GuideRules : BoardRules {
    static constexpr ItemType Sickle = ItemType::huayuan_gongju_04;

    GuideRules() { save->Tutorial->FixedGardenToolbox.Add(Brick); }

    GuideController& Guide() { return Get<GuideController>(); }

    void WatchGenerators() {
        Guide().PossibleReachingProduct().Subscribe(watching, [this](bool possible) { mayProduce = possible; });
    }

    Lifetime watching;
    bool mayProduce = false;
};

TEST_F(GuideRules, GeneratorsRestOnlyBetweenMakingAndDelivering) {
    Open();
    WatchGenerators();
    // ProductItem2 brings a rest that Quest1020 lifts, and ProductItem3 one that Quest1030 lifts.
    const std::vector<std::pair<TutorialStep, bool>> course = {
        {Quest1000, true},  // delivered before its products were made
        {ProductItem1, true}, {ProductItem2, false}, {Quest1020, true}, {ProductItem3, false}, {Quest1030, true}};
    for (const auto& [step, expected] : course) {
        Guide().SetFinish(step);
        EXPECT_EQ(mayProduce, expected) << "after " << ToText(step);
    }
}

TEST_F(GuideRules, AdvancedToolThatAppearsLaterLiftsTheRest) {
    Design::Install("ItemDesign", "Key|Name|Type|Level\n334|huayuan_gongju_04|330|4");
    Put({0, 0}, Sickle, {.IsLock = true});
    // One sickle is locked and the other hidden, so the guide counts neither, and the rest holds
    // until a free one appears.
    Put({1, 0}, Sickle, {.Visible = ItemVisibility::HiddenWithVisibleInside});
    Open();
    WatchGenerators();
    Guide().SetFinish(ProductItem1);
    EXPECT_FALSE(mayProduce);

    Board().ItemContentManager().CreateReplace(Sickle, {3, 3});
    EXPECT_TRUE(mayProduce);
}

TEST_F(GuideRules, MergeLessonDragsAFreeItemOntoAnyVisibleTwin) {
    // The bubble is passed over although it stands first; the free item at 2 is dragged onto the
    // locked one at 1.
    Put({0, 0}, Tile1, {.Bubble = true});
    Put({1, 0}, Tile1, {.IsLock = true});
    Put({2, 0}, Tile1);
    Put({3, 0}, Tile2, {.IsLock = true});
    Put({4, 0}, Tile2, {.IsLock = true});
    Put({5, 0}, Tile3).IsDisable = true;
    Put({6, 0}, Tile3);
    Open();

    const auto pair = Guide().GetMergeItems(Tile1);
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->first->Coord(), (Coord{2, 0}));
    EXPECT_EQ(pair->second->Coord(), (Coord{1, 0}));
    // Both of these are locked, so there is none to drag.
    EXPECT_FALSE(Guide().GetMergeItems(Tile2));
    const auto ontoDisabled = Guide().GetMergeItems(Tile3);
    ASSERT_TRUE(ontoDisabled) << "a disabled twin is a partner, though never the dragged item";
    EXPECT_EQ(ontoDisabled->first->Coord(), (Coord{6, 0}));
    EXPECT_EQ(ontoDisabled->second->Coord(), (Coord{5, 0}));

    Get<MergeBoardController>().Clear();
    EXPECT_FALSE(Guide().GetMergeItems(Tile1));
}

}  // namespace
}  // namespace orvale
