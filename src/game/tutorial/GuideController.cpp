/*
 * Reads and updates the saved tutorial state, and derives from it which features and products may
 * appear yet. Lessons finish steps through flags that GetStep hands out, and the same flags start
 * and end the rest of the generators in PossibleReachingProduct. Scripted items leave their lists
 * from the front, so a HasFixed method has to answer true before the matching Pop method is
 * called. Feature gates look up cleared quests or orders in the user data, either once or as a
 * stream.
 */
#include "game/tutorial/GuideController.h"

#include "engine/core/MessageBus.h"
#include "game/board/BoardMessages.h"
#include "game/board/IItemContent.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/board/design/DataItem.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/data/GameBaseData.h"
#include "game/data/UserData.h"
#include "game/guild/GuildController.h"
#include "game/foundation/Define.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestLocal.h"
#include "game/quests/QuestOrderController.h"
#include "game/tutorial/GuideLocal.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

namespace orvale {
namespace {

/// A player who has merged this far has outgrown the script.
constexpr int AdvancedToolLevel = 4;

/// The generators rest from the end of the one step to the end of the other.
struct Hold {
    TutorialStep made;
    TutorialStep delivered;
};
// With the ranges set in GuideStepList, ProductItem1 finishes at the first scripted toolbox
// product, so the first hold runs from then until Quest1000 finishes. The later pairs do the same
// for orders 1020 and 1030.
constexpr Hold Holds[] = {{TutorialStep::ProductItem1, TutorialStep::Quest1000},
                          {TutorialStep::ProductItem2, TutorialStep::Quest1020},
                          {TutorialStep::ProductItem3, TutorialStep::Quest1030}};

// The list must not be empty. The type is copied out before RemoveAt, which shifts the next entry
// to index 0.
ItemType PopFirst(ReactiveList<ItemType>& script) {
    const ItemType type = script[0];
    script.RemoveAt(0);
    return type;
}

bool IsCleared(const QuestLocal& quests, std::string_view gate) {
    return quests.Completed.Contains(GameBaseData::GetRegularID(gate));
}

// The lambda shares ownership of the quests, so they live as long as the stream. The gate is a
// view, not a copy, so its text must outlive the stream too; the callers here pass string
// literals.
Stream<bool> ObserveCleared(std::shared_ptr<QuestLocal> quests, std::string_view gate) {
    return quests->Completed.ObserveCountChanged(true).Select([quests, gate] { return IsCleared(*quests, gate); });
}

}  // namespace

GuideController::GuideController(UserData& userData, Lazy<IMergeBoardController> boards, Lazy<QuestController> quests,
                                 Lazy<QuestOrderController> orders)
    : _userData(userData), _tutorial(*userData.Tutorial), _boards(boards), _quests(quests), _orders(orders) {
    // Static access through Instance reaches the controller that was constructed last.
    Instance = this;
}

// Although const, this adds an unfinished flag to the saved map when the step has none. Readers
// and later writers thus share one object, and a subscription made before the step finishes still
// hears of it. The flag sits behind a shared pointer, so the reference does not depend on where
// the map keeps its entry.
ReactiveProperty<bool>& GuideController::GetStep(TutorialStep step) const {
    auto& flag = _tutorial.TutorialStep[step];
    if (!flag) {
        flag = std::make_shared<ReactiveProperty<bool>>();
    }
    return *flag;
}

void GuideController::ForceClearAll() {
    using GameBaseData::GetRegularID;
    // Each group goes to the controller whose records its gate is read from: these three are
    // looked up in QuestOrder, the two below in Quest.
    for (const char* gate : {"QuestIdShopOpen", "QuestIdFriendsOpen", "QuestIdBookOpen"}) {
        _orders->CompleteQuest_Force(GetRegularID(gate));
    }
    for (const char* gate : {"QuestIdInventory", "QuestIdUnlockItem"}) _quests->CompleteQuest_Force(GetRegularID(gate));
    for (const TutorialStep step : EnumValues<TutorialStep>()) {
        // The comparison follows the declaration order of the enum, so a step placed before
        // FlowerGarden_FirstMissionGame is finished here as well.
        if (step < TutorialStep::FlowerGarden_FirstMissionGame) SetFinish(step);
    }
}

// Locked and disabled items are included, because GetMergeItems may use them as drop targets.
// Bubbled and hidden ones are left out. The order of the result decides which item GetItem and
// GetMergeItems pick.
std::vector<Ref<IItemContent>> GuideController::VisibleItems(ItemType type) const {
    std::vector<Ref<IItemContent>> items;
    if (_boards->BoardIdent().Value() != MergeBoardIdent::Main || !_boards->Board()) return items;
    for (int x = 0; x < Define::BoardCol; ++x) {
        for (int y = 0; y < Define::BoardRowMax; ++y) {
            const Ref<IItemContent> item = _boards->Board()->ItemContentManager().Get(Coord{x, y});
            if (!item || item->ItemType() != type) continue;
            const MergeItemLocal& record = *item->ItemLocal();
            if (!record.InsideBubble && !record.IsHidden()) items.push_back(item);
        }
    }
    return items;
}

Ref<IItemContent> GuideController::GetItem(ItemType type) const {
    for (const Ref<IItemContent>& item : VisibleItems(type)) {
        if (!item->ItemLocal()->Lock && !item->ItemLocal()->IsDisable) return item;
    }
    return nullptr;
}

std::optional<std::pair<Ref<IItemContent>, Ref<IItemContent>>> GuideController::GetMergeItems(ItemType type) const {
    // Only the dragged item must be usable: merging onto a locked or disabled one is how a lesson frees it.
    const Ref<IItemContent> dragged = GetItem(type);
    if (!dragged) return std::nullopt;
    // The first other item of the type wins, even one that stands before the dragged item. With a
    // locked item at (0,0) and a usable one at (2,3), the usable one is dragged and the locked one
    // is the target.
    for (const Ref<IItemContent>& item : VisibleItems(type)) {
        if (item != dragged) return std::pair(dragged, item);
    }
    return std::nullopt;
}

bool GuideController::HasFixedGardenToolbox() const { return !_tutorial.FixedGardenToolbox.empty(); }

bool GuideController::HasFixedBlueChest01() const { return !_tutorial.FixedBlueChest01.empty(); }

bool GuideController::HasFixedBrwonChest01() const { return !_tutorial.FixedBrwonChest01.empty(); }

ItemType GuideController::PopFixedGardenToolbox() {
    const ItemType type = PopFirst(_tutorial.FixedGardenToolbox);
    // The count goes up after the item has left the script, so its observers already see the
    // shortened list. GuideStepProduct measures its range by this count; the two chest scripts do
    // not touch it.
    _tutorial.CreateFixedProductCnt = _tutorial.CreateFixedProductCnt.Value() + 1;
    return type;
}

ItemType GuideController::PopFixedBlueChest01() { return PopFirst(_tutorial.FixedBlueChest01); }

ItemType GuideController::PopFixedBrwonChest01() { return PopFirst(_tutorial.FixedBrwonChest01); }

Stream<bool> GuideController::PossibleReachingProduct() const {
    // With the script used up when the stream is requested, nothing is left to hold back and the
    // answer stays true.
    if (FixedProductFinish()) return Stream<bool>::Return(true);
    // Spawns and removals matter because they can bring or take away the advanced tool that lifts
    // a hold.
    std::vector<Stream<>> changes{MessageBus::Receive<ItemSpawn>().AsUnit(),
                                  MessageBus::Receive<ItemRemove>().AsUnit()};
    for (const auto& [made, delivered] : Holds) {
        changes.push_back(AnyOf(GetStep(made).Changes(), GetStep(delivered).Changes()));
    }
    // StartWith triggers a first evaluation without waiting for a change, and repeated answers are
    // dropped. For example, when ProductItem1 finishes the answer turns false; it turns true again
    // once Quest1000 finishes or a usable garden tool of level 4 is on the main board.
    return Merge(changes)
        .StartWith()
        .Select([this] { return !AwaitsDelivery() || HasAdvancedGardenTool(); })
        .DistinctUntilChanged();
}

bool GuideController::AwaitsDelivery() const {
    return std::ranges::any_of(Holds,
                               [this](const Hold& hold) { return IsFinish(hold.made) && !IsFinish(hold.delivered); });
}

// This reads the main board's saved records, so unlike VisibleItems it does not depend on which
// board is open. Empty entries are skipped.
bool GuideController::HasAdvancedGardenTool() const {
    return std::ranges::any_of(_userData.GetBoard(MergeBoardIdent::Main)->BoardItems, [](const ItemLocalPtr& item) {
        return item && item->IsUsable() && DataItem::GetCategory(item->ItemType) == ItemCategory::huayuan_gongju &&
               DataItem::GetLevel(item->ItemType) >= AdvancedToolLevel;
    });
}

bool GuideController::PossibleShopSale() const { return IsCleared(*_userData.QuestOrder, "QuestIdShopOpen"); }

bool GuideController::PossibleUnlockItem() const { return IsCleared(*_userData.Quest, "QuestIdUnlockItem"); }

bool GuideController::PossibleFriends() const { return IsCleared(*_userData.QuestOrder, "QuestIdFriendsOpen"); }

bool GuideController::PossibleBook() const { return IsCleared(*_userData.QuestOrder, "QuestIdBookOpen"); }

bool GuideController::PossibleGuild() const {
    return GuildController::Instance && GuildController::Instance->IsGuildOpened();
}

// Whether the guild controller exists is decided at the call. Without one the stream gives a plain
// false.
Stream<bool> GuideController::ObsPossibleGuild() const {
    return GuildController::Instance ? GuildController::Instance->ObsGuildOpened() : Stream<bool>::Return(false);
}

Stream<bool> GuideController::ObsPossibleShopSale() const {
    return ObserveCleared(_userData.QuestOrder, "QuestIdShopOpen");
}

Stream<bool> GuideController::ObsPossibleInventory() const {
    return ObserveCleared(_userData.Quest, "QuestIdInventory");
}

Stream<bool> GuideController::ObsPossibleFriends() const {
    return ObserveCleared(_userData.QuestOrder, "QuestIdFriendsOpen");
}

Stream<bool> GuideController::ObsPossibleBook() const {
    return ObserveCleared(_userData.QuestOrder, "QuestIdBookOpen");
}

}  // namespace orvale
