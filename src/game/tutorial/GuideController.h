#pragma once

#include "engine/core/Object.h"
#include "engine/core/Reactive.h"
#include "engine/core/Stream.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"
#include "game/tutorial/IContentPossible.h"

namespace orvale {

struct GuideLocal;
class UserData;

/// The tutorial: its finished steps, the items that it scripts and the gates that it opens.
class GuideController final : public Object, public IContentPossible {
public:
    static inline Ref<GuideController> Instance;

    explicit GuideController(UserData& userData);

    /// The step's saved flag.
    ReactiveProperty<bool>& GetStep(TutorialStep step) const;
    bool IsFinish(TutorialStep step) const { return GetStep(step).Value(); }
    void SetFinish(TutorialStep step) { GetStep(step) = true; }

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
    bool HasAdvancedGardenTool() const;

    UserData& _userData;
    GuideLocal& _tutorial;
};

}  // namespace orvale
