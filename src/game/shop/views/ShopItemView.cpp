/*
 * Draws one shop entry on a card and carries a press on it through to a purchase. SetView stores
 * the entry, then writes its stock, rewards, price and sale tag into the node's properties; the
 * stock comes before the price because the store price depends on the button state it leaves.
 * Prices of in-app products arrive through subscriptions that end when the price is set again. A
 * press opens the popup that belongs to the entry or, where there is none, starts the purchase,
 * and a failed purchase may end in a toast with the reason.
 */
#include "game/shop/views/ShopItemView.h"

#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "game/ads/AdGiftController.h"
#include "game/app/GameSoundController.h"
#include "game/board/BoardMessages.h"
#include "game/foundation/AppUtils.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/pass/views/LobbyEventMultipleViews.h"
#include "game/offers/views/VipEventView.h"
#include "game/shop/BillingController.h"
#include "game/shop/ShopController.h"
#include "game/shop/views/ShopItemInfoView.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"

namespace orvale {
namespace {

using AppUtils::LocFormat;

// The price as text, icon and ad mark. It stays empty for an in-app product, whose price
// SetStorePrice fills in.
struct PriceLook {
    std::string text;
    std::string icon;
    bool byAd = false;
};

PriceLook LookOf(const BaseShopData& entry, const ShopController& shop) {
    switch (entry.PurchaseType) {
        // With a daily maximum of 5, a count of 5 gives the plain free text, while a count of 4
        // gives the ad text and sets byAd. Free entries with another key never ask for an ad.
        case PurchaseType::Free: {
            // Only the day's first gift comes without an ad.
            const bool needsAd = entry.Key == DataShop::DailyDeals2 &&
                                 shop.GetPurchasableCount(entry.Key) != AdGiftController::GetDailyAdsShowMax();
            return {LocFormat(needsAd ? "DailyGift_WatchAd_Tips_01" : "Text_Free"), "", needsAd};
        }
        case PurchaseType::Coin:
        case PurchaseType::Diamond: {
            const int cost = shop.GetCost(entry);
            if (shop.GetPrice(entry) < cost) return {LocFormat("LobbyEvent_PointMultipleFree")};
            return {AppUtils::LocNumber(cost, "N0"),
                    entry.PurchaseType == PurchaseType::Coin ? "Icon_gold" : "Icon_Banknote_Mark"};
        }
        case PurchaseType::AD: return {LocFormat("UIBuyEnergy_WatchAds"), "Icon_advertisement", true};
        default: return {};
    }
}

/// Null where the store or the ad has said it already.
const char* RefusalTerm(PurchaseType price, bool inStock) {
    // Stock is checked before the currency, so a sold-out coin entry is reported as sold out even
    // to a player who is also short of coins.
    if (!inStock) return "StoreTips_Itemsoldout";
    if (price == PurchaseType::Coin) return "CoinNotEnough_Tips_01";
    return price == PurchaseType::Diamond ? "GuildCreateErrorJewel" : nullptr;
}

}  // namespace

ORVALE_COMPONENT(ShopItemView)

void ShopItemView::Bind(Refs& refs) {
    refs("purchase", _purchase);
    refs("itemInfos", _itemInfos);
    refs("setButtonsOnStart", _setButtonsOnStart);
}

void ShopItemView::Awake() {
    if (_setButtonsOnStart) _purchase->OnClick().Subscribe(this, [this] { OnClick(); });
    MessageBus::Receive<GuideHand>().Subscribe(this, [this](const GuideHand& hand) {
        if (hand.TargetType == GuideHandType::Shop_ExpandBoard) SetGuideHand(hand.ShowValue);
    });
}

void ShopItemView::SetView(ShopData data) {
    _shopData = std::move(data);
    SetStockAndName();
    Guarded([this] { SetItemInfos(); });
    SetPrice();
    SetSaleTag();
    if (const auto badges = GetComponentInChildren<CanEarnEventPointsObjView>(true)) {
        for (const auto& badge : badges->CanEarnEventPoints) {
            if (badge)
                badge->SetApplyMultiple(LobbyEventController::IsApplyMultiple(badge->EventKey(), _shopData->InAppKey));
        }
        badges->SetText(_shopData->LobbyEventPoint);
    }
    // A card of the Gold Pass wears the look of the ticket on offer (ShopBotanicalPassSelectorItemView).
    GetNode()->Set("periodicalPass", _shopData->TabID == DataShop::PeriodicalPass);
    _shop->SetAnalyticsInfo(*_shopData);
    if (DataShop::IsLimitedTimeTab(_shopData->TabID)) AnalyticsController::LogEvent_VIEW_SHOP_PACKAGE(_shopData->Key);
}

void ShopItemView::SetButton(bool onOff) {
    _isButtonOn = onOff;
    GetNode()->Set("buttonOn", onOff);
}

// An entry is counted when its PurchaseCount is above zero. With 2 purchases left it shows the
// count and stays on; with 0 left it is sold out. An entry that is not counted shows no stock
// text, even when IsPurchasable turns its button off.
void ShopItemView::SetStockAndName() {
    const BaseShopData& entry = *_shopData;
    const bool isCounted = entry.PurchaseCount > 0;
    const int left = _shop->GetPurchasableCount(entry.Key);
    const bool soldOut = isCounted ? left < 1 : !_shop->IsPurchasable(entry);
    SetButton(!soldOut);
    SetStockText(!isCounted ? "" : soldOut ? LocFormat("UIShop_OutOfStock") : LocFormat("UIShop_ItemLeft", left));
    GetNode()->Set("soldOut", soldOut);
    // A free entry also counts as new while it is counted and in stock, so the mark goes once its
    // last gift is taken.
    GetNode()->Set("isNew", entry.IsNewItem || (entry.PurchaseType == PurchaseType::Free && isCounted && !soldOut));
    GetNode()->Set("title", entry.NameKey.empty() ? "" : LocFormat(entry.NameKey));
}

// Hands the slots out by index. With item counts {50, 3}, 10 event points, no ItemIcon and four
// slots, slots 0 and 1 show the rewards, slot 2 the points, and slot 3 is hidden. An ItemIcon
// takes slot 0 in place of the first reward but keeps its count, or shows 1 when there are no
// rewards.
void ShopItemView::SetItemInfos() {
    const BaseShopData& entry = *_shopData;
    for (size_t i = 0; i < _itemInfos.size(); ++i) {
        const bool isReward = i < entry.ItemCount.size(), isPicture = i == 0 && !entry.ItemIcon.empty();
        // The season's points that the product also pays stand in the slot after its rewards.
        const bool isPoints = !isPicture && i == entry.ItemCount.size() && entry.LobbyEventPoint > 0;
        _itemInfos[i]->SetActive(isReward || isPicture || isPoints);
        if (isPicture) _itemInfos[i]->SetShopInfo(entry.ItemIcon, isReward ? entry.ItemCount[i] : 1);
        else if (isPoints) _itemInfos[i]->SetItemInfo("LobbyEventPoint", entry.LobbyEventPoint);
        else if (isReward && (i >= entry.ItemKey.size() || entry.ItemKey[i].empty()))
            AppUtils::Error("ShopKey Null " + entry.Key);
        else if (isReward) _itemInfos[i]->SetItemInfo(entry.ItemKey[i], entry.ItemCount[i]);
    }
}

void ShopItemView::SetPrice() {
    // Ends the subscriptions of the entry shown before; otherwise a late price for the old product
    // could overwrite the new one.
    _storePrices.Clear();
    const PriceLook look = LookOf(*_shopData, *_shop);
    SetPriceText(look.text);
    GetNode()->Set("priceIcon", look.icon);
    GetNode()->Set("byAd", look.byAd);
    // A card is reused for other entries, so what only SetStorePrice sets is cleared here for
    // those that never reach it.
    GetNode()->Set("formerPrice", "");
    GetNode()->Set("earnsVipPoints", false);
    if (_shopData->PurchaseType == PurchaseType::InApp) SetStorePrice();
}

void ShopItemView::SetStorePrice() {
    const BaseShopData& entry = *_shopData;
    // Reads the state that SetStockAndName has just set. A card that is off follows no price, so
    // nothing replaces this text later.
    if (!_isButtonOn) return SetPriceText(LocFormat("UIShop_OutOfStock"));
    // The property name is kept as a bare pointer for as long as the subscription lives, so pass
    // string literals only.
    const auto follow = [this](const std::string& productId, const char* property) {
        BillingController::ObsLocalizedPrice(productId).Subscribe(
            _storePrices, [this, property](const std::string& price) { GetNode()->Set(property, price); });
    };
    follow(entry.InAppKey, "price");
    // The localized price of this second product is what the card shows as the former price.
    if (!entry.SalePriceKey.empty()) follow(entry.SalePriceKey, "formerPrice");
    GetNode()->Set("earnsVipPoints", ShopController::VipPointsFor(entry) > 0);
    // Rounds up to whole points: 4.99 gives 5.
    if (const auto badge = GetComponentInChildren<VipEventView>())
        badge->OnSetVipPoints(static_cast<int>(std::ceil(entry.InAppUSD)));
}

// A rate of 30 shows "30%" with the "off" caption and 150 shows "+150%" with the "more" caption;
// exactly 100 still counts as "off". At zero or below the rate is empty, though the caption is
// still set.
void ShopItemView::SetSaleTag() {
    const int rate = _shopData->DiscountedRate;
    const bool isBonus = rate > 100;
    GetNode()->Set("saleRate", rate > 0 ? Format(isBonus ? "+{0}%" : "{0}%", rate) : "");
    GetNode()->Set("saleCaption", LocFormat(isBonus ? "popup_text_packagetagmore" : "popup_text_packagetagoff"));
}

// The message reaches each card that listens, perhaps before its first SetView, hence the test for
// an entry. Only the two board expansions ever show the hand, and OnDisable takes it away.
void ShopItemView::SetGuideHand(bool show) {
    const bool expandsBoard =
        _shopData && (_shopData->Key == DataShop::BoardExpand || _shopData->Key == DataShop::EventBoardExpand);
    GetNode()->Set("pointedAt", show && expandsBoard && ActiveInHierarchy());
}

// Also runs for a grey button, which leads to the refusal text. The daily gift has a popup of its
// own, whatever GetShopDetailPopup holds for its key.
void ShopItemView::OnClick() {
    if (!_shopData) return;
    GameSoundController::PlayClick();
    const std::string popup =
        _shopData->Key == DataShop::DailyDeals2 ? ViewDB::DailyAdsGift : DataShop::GetShopDetailPopup(_shopData->Key);
    if (popup.empty()) OnPurchaseButtonClicked();
    else UIViewController::ShowView(popup);
}

Task<> ShopItemView::OnPurchaseButtonClicked() {
    // Decided first, since the card may show another entry by the time the store has answered.
    const char* refusal = RefusalTerm(_shopData->PurchaseType, _isButtonOn);
    if (!co_await Purchase() && refusal) BubbleupNoticeView::Toast(LocFormat(refusal));
}

// Null when the card has no slots or its first one is not active, so callers must test the result.
Ref<Sprite> ShopItemView::FirstRewardIcon() const {
    return _itemInfos.empty() || !_itemInfos.front()->ActiveInHierarchy() ? Ref<Sprite>() : _itemInfos.front()->Icon();
}

Task<bool> ShopItemView::Purchase(std::vector<Vec2> origins) {
    // The rewards start from the caller's points, else from the slots, else from the button, so
    // the list is never empty when it reaches TryPurchase.
    if (origins.empty())
        for (const auto& slot : _itemInfos) origins.push_back(slot->GetIconPos());
    if (origins.empty()) origins.push_back(_purchase->GetNode()->Position());
    // The card may show another entry by the time the store has answered.
    const ShopData entry = _shopData;
    // Read before the wait, so that the points fly from where the button stood when the purchase
    // began.
    const Vec2 from = _purchase->GetNode()->Position();
    // Held from the click, since a store's answer may take longer than a double click, and again from the buy.
    _purchase->HoldPresses(SecondClickSeconds);
    const bool bought = co_await _shop->TryPurchase(entry, _shopFrom, std::move(origins));
    if (bought && _purchase) _purchase->HoldPresses(SecondClickSeconds);
    // Points fly only after a successful purchase, and come from the entry that was bought, not
    // from the one the card shows by now.
    if (bought && LobbyEventController::Instance) {
        LobbyEventController::Instance->ShowEventPointAddFX(entry->LobbyEventPoint, entry->InAppKey, from,
                                                            EventPointEarnedCategory::Shop);
    }
    co_return bought;
}

}  // namespace orvale
