/*
 * Carries a popup through selling one entry: each showing fills the card, lets the derived popup
 * add its own parts, and arms the buttons after a short delay. A completed purchase records the
 * card, closes the popup, saves the profile, and last runs the derived popup's follow-up.
 */
#include "game/shop/views/ShopItemPopupBase.h"

#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "game/data/UserProfileSaveController.h"
#include "game/data/UserProfileSaveServerController.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/shop/DailyStock.h"
#include "game/shop/DataShop.h"
#include "game/shop/views/ShopItemView.h"

namespace orvale {
namespace {

/// The tap that opened the popup is often followed by another, which must not buy anything.
constexpr double ArmSeconds = 0.5;

}  // namespace

ORVALE_COMPONENT(ShopItemPopupBase)

void ShopItemPopupBase::Bind(Refs& refs) {
    refs("shopItem", _shopItem);
    refs("targetKey", _targetKey);
    refs("renewsDaily", _renewsDaily);
    refs("renewsEveryEntry", _renewsEveryEntry);
}

void ShopItemPopupBase::Awake() {
    ReactiveAssistant::OnClickSoundAsObservable(_shopItem->GetPurchaseButton()).Subscribe(this, [this] {
        OnPurchaseButtonClicked(_shopItem);
    });
}

void ShopItemPopupBase::OnStartShow() {
    BasePopup::OnStartShow();
    _boughtCard = nullptr;
    const ShopData entry = DataShop::Require(_targetKey);
    // The counts are renewed before the card is filled, so that it does not show yesterday's
    // stock.
    if (_renewsDaily)
        DailyStock::RenewAtMidnight(entry->TabID, _renewsEveryEntry ? SaleType::None : SaleType::TimeRefresh);
    _shopItem->SetView(entry);
    InitializeView();

    EnableButtons(false);
    // Drops the delay of an earlier showing. If the popup is shown again after 0.3 seconds, the
    // old delay would arm the buttons only 0.2 seconds into the new showing.
    _armDelay.Clear();
    Clock::After(_armDelay, ArmSeconds, [this] { EnableButtons(true); });
}

void ShopItemPopupBase::AfterPurchased() {
    // The player may have closed the popup while the purchase was still being waited for.
    if (IsShown()) Hide(true);
}

void ShopItemPopupBase::EnableButtons(bool enable) {
    // Covers every card in the popup, those added by derived popups included.
    for (const auto& card : GetComponentsInChildren<ShopItemView>()) card->SetButtonEnable(enable);
}

Task<> ShopItemPopupBase::OnPurchaseButtonClicked(Ref<ShopItemView> card) {
    card->SetShopFrom(GetView()->ViewName());
    std::vector<Vec2> origins;
    // The pictures belong to the main entry, so another card passes no origins.
    if (card == _shopItem)
        for (const auto& image : _imageItems)
            if (image) origins.push_back(image->GetNode()->Position());
    // A purchase that did not go through leaves the popup open and the buttons as they were.
    if (!co_await card->Purchase(std::move(origins))) co_return;
    // Set before AfterPurchased, because that may hide the popup, and a derived OnStartHide reads
    // the bought card.
    _boughtCard = card;
    EnableButtons(false);
    AfterPurchased();
    if (const auto saves = UserProfileSaveController::Instance) saves->Save(true);
    if (const auto server = UserProfileSaveServerController::Instance) server->RequestAsync();
    AfterPurchaseAction();
}

void ShopItemPopupBase::ShowBoughtEventPoints() const {
    // Falls back to the main card when nothing was bought in this showing.
    const Ref<ShopItemView> card = _boughtCard ? _boughtCard : _shopItem;
    if (!card || !card->GetShopData() || !LobbyEventController::Instance) return;
    const ShopData& entry = card->GetShopData();
    const Ref<Button> button = card->GetPurchaseButton();
    LobbyEventController::Instance->ShowEventPointAddFX(entry->LobbyEventPoint, entry->InAppKey,
                                                        button ? button->GetNode()->Position() : Vec2{},
                                                        EventPointEarnedCategory::Shop);
}

}  // namespace orvale
