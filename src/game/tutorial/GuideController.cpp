#include "game/tutorial/GuideController.h"

#include "game/board/design/DataItem.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/data/GameBaseData.h"
#include "game/data/UserData.h"
#include "game/quests/QuestLocal.h"
#include "game/tutorial/GuideLocal.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

namespace orvale {
namespace {

/// A player who has merged this far has outgrown the script.
constexpr int AdvancedToolLevel = 4;

ItemType PopFirst(ReactiveList<ItemType>& script) {
    const ItemType type = script[0];
    script.RemoveAt(0);
    return type;
}

bool IsCleared(const QuestLocal& quests, std::string_view gate) {
    return quests.Completed.Contains(GameBaseData::GetRegularID(gate));
}

Stream<bool> ObserveCleared(std::shared_ptr<QuestLocal> quests, std::string_view gate) {
    return quests->Completed.ObserveCountChanged(true).Select([quests, gate] { return IsCleared(*quests, gate); });
}

}  // namespace

GuideController::GuideController(UserData& userData) : _userData(userData), _tutorial(*userData.Tutorial) {
    Instance = this;
}

ReactiveProperty<bool>& GuideController::GetStep(TutorialStep step) const {
    auto& flag = _tutorial.TutorialStep[step];
    if (!flag) {
        flag = std::make_shared<ReactiveProperty<bool>>();
    }
    return *flag;
}

bool GuideController::HasFixedGardenToolbox() const { return !_tutorial.FixedGardenToolbox.empty(); }

bool GuideController::HasFixedBlueChest01() const { return !_tutorial.FixedBlueChest01.empty(); }

bool GuideController::HasFixedBrwonChest01() const { return !_tutorial.FixedBrwonChest01.empty(); }

ItemType GuideController::PopFixedGardenToolbox() {
    const ItemType type = PopFirst(_tutorial.FixedGardenToolbox);
    _tutorial.CreateFixedProductCnt = _tutorial.CreateFixedProductCnt.Value() + 1;
    return type;
}

ItemType GuideController::PopFixedBlueChest01() { return PopFirst(_tutorial.FixedBlueChest01); }

ItemType GuideController::PopFixedBrwonChest01() { return PopFirst(_tutorial.FixedBrwonChest01); }

Stream<bool> GuideController::PossibleReachingProduct() const {
    using enum TutorialStep;
    Stream<bool> allEven = Stream<bool>::Return(true);
    if (FixedProductFinish()) {
        return allEven;
    }
    for (const auto& [made, delivered] :
         {std::pair(ProductItem1, Quest1000), std::pair(ProductItem2, Quest1020), std::pair(ProductItem3, Quest1030)}) {
        allEven = allEven.CombineLatest(GetStep(made).CombineLatest(GetStep(delivered), std::equal_to<bool>()),
                                        std::logical_and<bool>());
    }
    return allEven.Select([this](bool even) { return even || HasAdvancedGardenTool(); });
}

bool GuideController::HasAdvancedGardenTool() const {
    return std::ranges::any_of(_userData.GetBoard(MergeBoardIdent::Main)->BoardItems, [](const ItemLocalPtr& item) {
        return item && !item->Lock && !item->IsDisable &&
               DataItem::GetCategory(item->ItemType) == ItemCategory::huayuan_gongju &&
               DataItem::GetLevel(item->ItemType) >= AdvancedToolLevel;
    });
}

bool GuideController::PossibleShopSale() const { return IsCleared(*_userData.QuestOrder, "QuestIdShopOpen"); }

bool GuideController::PossibleUnlockItem() const { return IsCleared(*_userData.Quest, "QuestIdUnlockItem"); }

bool GuideController::PossibleFriends() const { return IsCleared(*_userData.QuestOrder, "QuestIdFriendsOpen"); }

bool GuideController::PossibleBook() const { return IsCleared(*_userData.QuestOrder, "QuestIdBookOpen"); }

// TODO(guild): these two ask GuildController::IsGuildOpened and ObsGuildOpened.
bool GuideController::PossibleGuild() const { return false; }

Stream<bool> GuideController::ObsPossibleGuild() const { return Stream<bool>::Return(PossibleGuild()); }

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
