// The ticket of the botanical event's weekly pass: its popup, and the look of its card in the shop.

#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/scene/Refs.h"
#include "game/app/GameSoundController.h"
#include "game/data/UserProfileSaveController.h"
#include "game/data/UserProfileSaveServerController.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/season/periodical/PeriodicalEventController.h"
#include "game/shop/views/ShopItemPopupBase.h"
#include "game/shop/views/ShopItemView.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "game/ui/views/DialogPopup.h"

namespace orvale {
namespace {

void ShowLook(const Ref<Node>& inventoryLook, const Ref<Node>& normalLook, bool inventory) {
    if (inventoryLook) inventoryLook->SetActive(inventory);
    if (normalLook) normalLook->SetActive(!inventory);
}

}  // namespace

/// Sells the ticket that the pass offers now; once bought, the player lands in the pass popup with confetti.
class PeriodicalEventPassPurchasePopup final : public ShopItemPopupBase {
public:
    void Construct(PeriodicalEventController& eventManager, GetEffectController& effects) {
        _eventManager = &eventManager;
        _getEffectManager = &effects;
    }

    void Show(bool instantAction, const ViewArgs& args) override {
        ReadOffer();
        _goDefault->SetActive(true);
        if (_goAfterEvent) _goAfterEvent->SetActive(false);
        BasePopup::Show(instantAction, args);
    }

    /// For a developer: the end of a purchase, without one.
    void TestShowEffect() {
        ViewManager().HideAll();
        UIViewController::ShowView("EventPass_" + _dataKey, {DataKey()});
        GetEffectController::SpawnDespawnEffect("FX_Paperconfetti");
    }

protected:
    /// The offer may have changed while another popup covered this one.
    void OnStartShow() override {
        ReadOffer();
        ShopItemPopupBase::OnStartShow();
    }

    void AfterPurchaseAction() override {
        // Saved at once: the ticket is paid for.
        if (UserProfileSaveController::Instance) UserProfileSaveController::Instance->Save(true);
        if (UserProfileSaveServerController::Instance) UserProfileSaveServerController::Instance->RequestAsync();
        ShowBoughtEventPoints();
        ViewManager().HideAll();
        UIViewController::ShowView(_eventManager->GetViewDBName(), {DataKey()});
        GetEffectController::SpawnDespawnEffect("FX_Paperconfetti");
    }

private:
    /// The themed seasons share one popup, which names no season of its own.
    std::string DataKey() const { return _dataKey.empty() ? _eventManager->GetEventKey() : _dataKey; }

    void Bind(Refs& refs) override {
        ShopItemPopupBase::Bind(refs);
        refs("goDefault", _goDefault);
        refs.Optional("goAfterEvent", _goAfterEvent);
        refs.Optional("goItemInventory", _goItemInventory);
        refs.Optional("goItemNormal", _goItemNormal);
        refs.Optional("itemInfosInventory", ItemInfosInventory);
        refs.Optional("itemInfosNormal", ItemInfosNormal);
        refs("dataKey", _dataKey);
    }

    // The buy button is this popup's own, so that nothing is charged while no pass could take the ticket.
    void Awake() override {
        ReactiveAssistant::OnClickSoundAsObservable(_shopItem->GetPurchaseButton()).Subscribe(this, [this] {
            OnBuyClicked();
        });
    }

    void ReadOffer() {
        _targetKey = _eventManager->GetPassShopKey();
        const PeriodicalEventDesign* row = _eventManager->GetEventData();
        const bool inventory = row && _targetKey == row->PassShopKeyInventory;
        ShowLook(_goItemInventory, _goItemNormal, inventory);
        for (const Ref<Node>& slot : ItemInfosInventory) slot->SetActive(inventory);
        for (const Ref<Node>& slot : ItemInfosNormal) slot->SetActive(!inventory);
    }

    void OnBuyClicked() {
        if (_eventManager->IsPassEnabled().Value() && _eventManager->IsEventValid()) {
            GameSoundController::PlaySfx(SFX::xu_changjiande_dianji);
            ShopItemPopupBase::OnPurchaseButtonClicked(_shopItem);
            return;
        }
        // A ticket only ever applies to a running pass: refused here, before anything is charged.
        UIViewController::GetView<DialogPopup>(ViewDB::Dialog)
            ->DialogForget("UILobbyEventPassPurchase_EventEnd", "NameKey_GoldenTicket", "Dialog_OK", true, false);
    }

    PeriodicalEventController* _eventManager = nullptr;
    GetEffectController* _getEffectManager = nullptr;
    Ref<Node> _goDefault;
    Ref<Node> _goAfterEvent;
    Ref<Node> _goItemInventory;
    Ref<Node> _goItemNormal;
    /// What each ticket adds, beside its card.
    std::vector<Ref<Node>> ItemInfosInventory;
    std::vector<Ref<Node>> ItemInfosNormal;
    std::string _dataKey;
};

/// On the ticket's card in the shop: the inventory ticket's look, or the plain one's.
class ShopBotanicalPassSelectorItemView final : public Component {
private:
    void Bind(Refs& refs) override {
        refs.Optional("goItemInventory", _goItemInventory);
        refs.Optional("goItemNormal", _goItemNormal);
    }

    void OnEnable() override {
        const auto& event = PeriodicalEventController::Instance;
        if (!event) return;
        const std::string key = event->GetPassShopKey();
        if (key.empty()) return;
        ShowLook(_goItemInventory, _goItemNormal, event->IsInventoryPassShopKey(key));
    }

    Ref<Node> _goItemInventory;
    Ref<Node> _goItemNormal;
};

ORVALE_COMPONENT(PeriodicalEventPassPurchasePopup)
ORVALE_COMPONENT(ShopBotanicalPassSelectorItemView)

}  // namespace orvale
