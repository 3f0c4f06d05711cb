#include "engine/base/Design.h"
#include "engine/core/MessageBus.h"
#include "game/city/SceneGame.h"
#include "game/city/touch/InteractionObj.h"
#include "game/city_objects/DialogueController.h"
#include "game/city_objects/conditions/Conditions.h"
#include "game/quests/QuestStage.h"
#include "game/shop/DataShop.h"
#include "game/shop/PurchasedMsg.h"
#include "game/shop/ShopController.h"
#include "game/shop/Shop_BaseDesign.h"
#include "game/ui/UIViewController.h"

namespace orvale {

/// Advertises the shop entry `targetKey`. It is on the map if that could be bought when the area was built.
class PackageInteractionObj : public ShopInteractionObj {
public:
    InteractionType interactionType() const override { return InteractionType::PackageInteraction; }

protected:
    /// Not the shop's payment check, which would tell the player what they lack, or play an ad.
    bool IsOnSale() const {
        const ShopData entry = DataShop::GetData(targetKey);
        return entry && ShopController::Instance->IsPurchasable(*entry);
    }

    void Start() override {
        interactableFunc = [this] { return IsOnSale(); };
        SetActive(IsOnSale());
    }
};

/// The booster pack. It turns up with a quest, offers itself once, and leaves when it is bought.
class BoosterPackInteractionObj final : public PackageInteractionObj {
    void Start() override {
        targetKey = "BoosterPack_0";
        PackageInteractionObj::Start();
        onClicked = [] { UIViewController::ShowView(ViewDB::BoosterPack); };
        MessageBus::Receive<PurchasedMsg>()
            .Where([this](const PurchasedMsg& bought) { return bought.ShopKey == targetKey; })
            .DelayFrame(1)
            .Subscribe(this, [this] { SetActive(false); });

        const ActiveByQuestData isDue{Design::Get<Shop_BaseDesign>("BoosterPack_AppearQuest").Var_3,
                                      ActiveQuestType::IsCleared};
        if (isDue.CheckCondition()) return;
        SetActive(false);
        ActiveByQuestData::Changes().First([isDue] { return isDue.CheckCondition(); }).Subscribe(this, [this] {
            Introduce();
        });
    }

    static constexpr double AfterTheCelebration = 1;

    Task<> Introduce() {
        if (!IsOnSale()) co_return;
        SetActive(true);
        co_await SceneGame::Instance->WaitDoingQuestFinishedAsync();
        // After the story and after whatever the quest's completion celebrates, which shows once the town is quiet.
        co_await QuestStage::WaitUntilQuiet(AfterTheCelebration);
        // Offered by itself, it waits for the player to rest, as every offer does: the tap that took the
        // celebration's reward is not followed at once by a sale.
        co_await UIViewController::ShowAtRest(
            this,
            [this] {
                if (IsOnSale() && !UIViewController::CheckView(ViewDB::BoosterPack))
                    UIViewController::ShowView(ViewDB::BoosterPack);
            },
            UIViewController::Sale(UIViewController::InTown));
    }
};

ORVALE_COMPONENT(PackageInteractionObj)
ORVALE_COMPONENT(BoosterPackInteractionObj)

}  // namespace orvale
