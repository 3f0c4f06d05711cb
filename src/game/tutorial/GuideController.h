#pragma once

#include "engine/core/Container.h"
#include "engine/core/Object.h"
#include "engine/core/Reactive.h"
#include "engine/core/Stream.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"
#include "game/tutorial/IContentPossible.h"

#include <optional>
#include <utility>

namespace orvale {

struct GuideLocal;
class IItemContent;
class IMergeBoardController;
class QuestController;
class QuestOrderController;
class UserData;

/// The tutorial: its finished steps, the items that it scripts and the gates that it opens.
/// The lessons themselves are in GuideStepList.
class GuideController final : public Object, public IContentPossible {
public:
    static inline Ref<GuideController> Instance;

    GuideController(UserData& userData, Lazy<IMergeBoardController> boards, Lazy<QuestController> quests,
                    Lazy<QuestOrderController> orders);

    /// The step's saved flag.
    ReactiveProperty<bool>& GetStep(TutorialStep step) const;
    bool IsFinish(TutorialStep step) const { return GetStep(step).Value(); }
    void SetFinish(TutorialStep step) { GetStep(step) = true; }
    /// For developers: opens every gate and finishes the lessons of the main board.
    void ForceClearAll();

    // These two look on the main board, column by column, and find nothing while it is closed.
    Ref<IItemContent> GetItem(ItemType type) const;
    /// An item that can be dragged, and one to drop it on, which may be locked.
    std::optional<std::pair<Ref<IItemContent>, Ref<IItemContent>>> GetMergeItems(ItemType type) const;

    bool HasFixedGardenToolbox() const;
    bool HasFixedBlueChest01() const;
    bool HasFixedBrwonChest01() const;
    ItemType PopFixedGardenToolbox();
    ItemType PopFixedBlueChest01();
    ItemType PopFixedBrwonChest01();
    bool FixedProductFinish() const { return !HasFixedGardenToolbox(); }
    /// False between making an order's scripted products and delivering them, so that none is wasted.
    Stream<bool> PossibleReachingProduct() const;

    bool PossibleBubble() const override { return FixedProductFinish(); }
    bool PossibleShopSale() const override;
    bool PossibleUnlockItem() const override;
    bool PossibleFriends() const override;
    bool PossibleGuild() const override;
    bool PossibleBook() const override;
    Stream<bool> ObsPossibleQuestButton() const override { return Stream<bool>::Return(true); }
    Stream<bool> ObsPossibleShopSale() const override;
    Stream<bool> ObsPossibleInventory() const override;
    Stream<bool> ObsPossibleFriends() const override;
    Stream<bool> ObsPossibleGuild() const override;
    Stream<bool> ObsPossibleBook() const override;

private:
    std::vector<Ref<IItemContent>> VisibleItems(ItemType type) const;
    bool AwaitsDelivery() const;
    bool HasAdvancedGardenTool() const;

    UserData& _userData;
    GuideLocal& _tutorial;
    Lazy<IMergeBoardController> _boards;
    Lazy<QuestController> _quests;
    Lazy<QuestOrderController> _orders;
};

}  // namespace orvale
