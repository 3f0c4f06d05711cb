/*
 * Draws the tab that sells subscriptions and hands out the daily gifts. Refresh is the single way
 * to redraw: it reads the level, points and gift states afresh, fills the daily row and the cards,
 * and then announces itself to listeners. Claiming ends in Refresh too, so the row shows the new
 * state at once. A card starts its own purchase and opens the welcome popup if that succeeds.
 */
#include "game/offers/views/SubscribePassTab.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/Label.h"
#include "game/app/Invalidate.h"
#include "game/data/UserData.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/offers/views/VipWidgets.h"
#include "game/shop/BillingController.h"
#include "game/shop/ShopController.h"
#include "game/ui/UIViewController.h"

#include <algorithm>

namespace orvale {
namespace {

using Daily = VipGiftController::Daily;

// These values index _dailyItems, so their order must match the order of the items in the
// template.
enum DailySlot { FreePoint, VipPoint, VipDiamonds };

/// What a subscription's card says about it.
struct Pass {
    std::string shopKey;
    /// The template's name for the card's look.
    const char* state;
    const char* nameTerm;
    /// What the daily gifts of its term come to, at the least.
    int diamondCount;
    /// The dollars that the discounts are reckoned from.
    float referencePrice;
    // Percent off the reference price: for the monthly pass, 50 percent off 29.99 is about 15
    // dollars.
    int discount;
    int introductoryDiscount = 0;
};

// The diamond counts come to ten a day: 70 for 7 days, 300 for 30 and 3650 for 365. Only the
// weekly pass gives an introductory discount, 90 in place of 30.
std::vector<Pass> Passes() {
    return {{DataShop::Subscribe_Week, "Week", "Vip_WeeklyPass", 70, 6.99f, 30, 90},
            {DataShop::Subscribe_Month, "Month", "Vip_MonthlyPass", 300, 29.99f, 50},
            {DataShop::Subscribe_Year, "Year", "Vip_AnnualPass", 3650, 359.99f, 75}};
}

}  // namespace

/// One reward of the daily gift.
class SubscribeDailyItem final : public Component {
public:
    // Gives three looks: no longer waiting is received, waiting but not claimable is locked, and
    // waiting and claimable sets neither flag.
    void SetItemInfo(int count, bool waiting, bool claimable) {
        GetNode()->Set("text", ToText(count));
        GetNode()->Set("received", !waiting);
        GetNode()->Set("locked", waiting && !claimable);
    }
};

ORVALE_COMPONENT(SubscribeDailyItem)

/// The card that sells one subscription.
class SubscribeItem final : public Component {
public:
    void Construct(ShopController& shop, SubscribeVIPController& vip) {
        _shop = &shop;
        _vip = &vip;
    }

    // Runs again at each refresh, and may then turn the card to another pass, so everything that
    // depends on the pass is set here, including the product that Buy will ask for.
    void SetItemInfo(const Pass& pass) {
        _shopData = DataShop::Require(pass.shopKey);
        const std::string& product = _shopData->InAppKey;
        GetNode()->SetName(pass.shopKey);
        GetNode()->Set("kind", pass.state);
        GetNode()->Set("purchased", product == _vip->CurrentProductId());
        AppUtils::LocFormat(_passName, pass.nameTerm);
        AppUtils::LocFormat(_description, "Vip_Purchase_Tips1", pass.diamondCount);
        _referencePrice->SetText(AppUtils::LocPrice(pass.referencePrice));
        _discount->SetText(Format(
            "-{0}%", BillingController::HasIntroductoryPrice(product) ? pass.introductoryDiscount : pass.discount));
        // Ends the previous price subscription before starting the next. Otherwise they would pile
        // up, and a card that changed from the weekly to the annual pass could still be given the
        // weekly price.
        _priceText.Clear();
        BillingController::ObsLocalizedPrice(product).Subscribe(
            _priceText, [this](const std::string& price) { _price->SetText(price); });
    }

private:
    void Bind(Refs& refs) override {
        refs("passName", _passName);
        refs("description", _description);
        refs("referencePrice", _referencePrice);
        refs("discount", _discount);
        refs("price", _price);
        refs("buy", _buy);
    }

    void Awake() override {
        ReactiveAssistant::OnClickSoundAsObservable(_buy).Subscribe(this, [this] { Buy(); });
    }

    // The purchase finishes later, so the welcome popup waits for its result; a purchase that
    // returns false opens nothing.
    Task<> Buy() {
        if (co_await _shop->TryPurchase(_shopData, ViewDB::Subscribe))
            UIViewController::ShowView(ViewDB::SubscribeActiva);
    }

    ShopController* _shop = nullptr;
    SubscribeVIPController* _vip = nullptr;
    Ref<Label> _passName, _description, _referencePrice, _discount, _price;
    Ref<Button> _buy;
    ShopData _shopData;
    Lifetime _priceText{this};
};

ORVALE_COMPONENT(SubscribeItem)
ORVALE_COMPONENT(SubscribePassTab)

void SubscribePassTab::Construct(UserData& userData, SubscribeVIPController& vip, VipGiftController& gifts) {
    _userData = &userData;
    _vip = &vip;
    _gifts = &gifts;
}

void SubscribePassTab::Bind(Refs& refs) {
    refs("progress", _progress);
    refs("vipDescribe", _vipDescribe);
    refs("dailyItems", _dailyItems);
    refs("dailyClaim", _dailyClaim);
    refs("rewardsText", _rewardsText);
    refs("subItems", _subItems);
}

void SubscribePassTab::Awake() {
    ReactiveAssistant::OnClickSoundAsObservable(_dailyClaim).Subscribe(this, [this] { DailyOnClick(); });
}

// Does not depend on which tab is in view. The level is the player's own, and the bar measures
// their points against what the next level asks for.
void SubscribePassTab::Refresh() {
    const int level = _vip->VipLevel().Value();
    GetNode()->Set("isVip", _vip->IsActive());
    AppUtils::LocFormat(_vipDescribe, "Vip_Purchase_Btn_Privilege", level);
    _progress->SetLevel(level, _vip->IsActive());
    _progress->SetPoints(_userData->VipPoint.Value(), VipLevelData::GetDataNextLevel(level).VipPoint);
    ShowDailyGift();
    ShowCards();
    _refreshed.OnNext();
}

// The two VIP slots belong to one gift, so they are always waiting, claimable or received
// together.
void SubscribePassTab::ShowDailyGift() {
    const auto show = [this](DailySlot slot, Daily gift, int count) {
        _dailyItems.at(slot)->SetItemInfo(count, _gifts->IsWaiting(gift), _gifts->CanClaim(gift));
    };
    show(FreePoint, Daily::Free, VipGiftController::DailyVipPoints);
    show(VipPoint, Daily::Vip, VipGiftController::DailyVipPoints);
    show(VipDiamonds, Daily::Vip, Design::Get<VipLevelDesign>(_vip->VipLevel().Value()).DailyDiamonds);

    const bool claimable = _gifts->CanClaim(Daily::Free) || _gifts->CanClaim(Daily::Vip);
    // With nothing to claim, a VIP gift still waiting means the player lacks what it takes to
    // claim it, so the text invites them to become VIP. Otherwise it says claimed.
    const char* otherwise = _gifts->IsWaiting(Daily::Vip) ? "Vip_Purchase_BecomeVIP" : "Button_Claimed";
    AppUtils::LocFormat(_rewardsText, claimable ? "UIGuildChat_Gift_Btn" : otherwise);
    GetNode()->Set("claimable", claimable);
}

void SubscribePassTab::ShowCards() {
    std::vector<Pass> passes = Passes();
    // An active subscriber sees the year first, then month and week; others see the week first.
    // The template must hold at least three cards, since at throws beyond the last one.
    if (_vip->IsActive()) std::ranges::reverse(passes);
    for (size_t i = 0; i < passes.size(); ++i) _subItems.at(i)->SetItemInfo(passes[i]);
}

void SubscribePassTab::DailyOnClick() {
    // The VIP gift first, so that its diamonds are the ones on show even if a point lifts the level.
    const bool vipGift = _gifts->Claim(Daily::Vip);
    const bool freeGift = _gifts->Claim(Daily::Free);
    if (freeGift) FlyCrown(FreePoint);
    if (vipGift) {
        FlyCrown(VipPoint);
        Invalidate::Publish(Invalidate::TargetType::Jewel);
        GetEffectController::Get(ItemType::Jewel_01, _dailyItems[VipDiamonds]->GetNode()->Position());
    }
    // Reached with nothing claimed: a subscriber is told about the next reset, others are given
    // the VIP tip.
    if (!freeGift && !vipGift) {
        ToastOverVipPage(
            AppUtils::LocFormat(_vip->IsActive() ? "DailyGift_FreeChanceReset_Tips_01" : "Vip_Purchase_Tips4"));
    }
    // Comes last so that the row and the bar show the claims just made, and runs even when nothing
    // was claimed.
    Refresh();
}

void SubscribePassTab::FlyCrown(int slot) const {
    GetEffectController::Get("Icon_crown", _dailyItems[slot]->GetNode()->Position(), _progress);
}

}  // namespace orvale
