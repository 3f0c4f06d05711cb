/*
 * Checks quests that belong to a changeable spot on the map, named by an area and a slot. A quest
 * must be opened for its slot before it can be completed; completing it takes the items, pays the
 * reward and empties the slot.
 */
#include "QuestRules.h"
#include "game/city/MapDataLocal.h"
#include "game/data/ItemDataUtils.h"

namespace orvale {
namespace {

using CustomQuest = QuestRules;

TEST_F(CustomQuest, CompletesOnlyWhileOpenAndEmptiesItsSlot) {
    Table("CustomQuestDesign", "NeedItem|NeedItemCount|Reward|RewardItemCount", {"7|@G|1|Coin|60"});
    user->MapData->SetChangeable("Pool", 12, "Flowers_0", 1);
    Put(0, 0, Glove);
    Put(1, 0, Glove);
    Start();
    EXPECT_FALSE(CustomQuests().CompleteQuest(7, "Pool", 12));

    // Opening the same quest twice must leave one, so the badge below shows 1.
    for (int i = 0; i < 2; ++i) CustomQuests().OpenQuest(7, "Pool", 12);
    RunFrames();
    EXPECT_EQ(CustomQuests().CompleteCount().Value(), 1);
    EXPECT_TRUE(Quests().IsQuestItem(Glove));
    EXPECT_EQ(Quests().GetQuestGroupDatas().front()->AreaKey, "Terrarium");

    EXPECT_TRUE(CustomQuests().CompleteQuest(7, "Pool", 12));
    // The second glove would still meet the need, so this is refused because the quest is no
    // longer open.
    EXPECT_FALSE(CustomQuests().CompleteQuest(7, "Pool", 12));
    EXPECT_EQ(user->Gold.Value(), 60);
    EXPECT_TRUE(Holds(1, 0));
    EXPECT_FALSE(user->MapData->GetChangeable("Pool", 12));
}

TEST_F(CustomQuest, TakesAnItemFromTheBoardOnWhichItWasCounted) {
    const auto& items = Design::All<ItemDesign>();
    const ItemDesign& crop = *std::find_if(items.begin(), items.end(), ItemDataUtils::IsFarmEventItem);
    Table("CustomQuestDesign", "NeedItem|NeedItemCount", {"7|" + crop.Name + "|1"});
    Put(0, 0, crop.ItemType());
    Start();
    CustomQuests().OpenQuest(7, "Pool", 0);
    EXPECT_FALSE(CustomQuests().IsQuestComplete(7));

    // The same item on the main board did not count. Once it lies on the farm board it does, and
    // it is taken from there, leaving the main board's copy alone.
    auto& farm = Board(MergeBoardIdent::Farm).BoardItems;
    farm(0, 0) = MergeItemLocalFactory::CreateDefault(crop.ItemType());
    EXPECT_TRUE(CustomQuests().CompleteQuest(7, "Pool", 0));
    EXPECT_FALSE(farm(0, 0));
    EXPECT_TRUE(Holds(0, 0));
}

}  // namespace
}  // namespace orvale
