/*
 * Adds to the single-entry purchase popup an energy bar, an ad card, a booster banner and a guild
 * button. The base class fills the main card at every showing and then calls InitializeView, which
 * draws the rest and subscribes it to energy, VIP, ad and guild changes. Those subscriptions share
 * one lifetime, cleared as the popup starts to hide. Taps on the main card and on the ad card both
 * go through the base's purchase routine, and the card it records as bought decides which choice
 * is logged on hiding.
 */
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/ads/AdGiftController.h"
#include "game/ads/AdsController.h"
#include "game/data/UserData.h"
#include "game/economy/EnergyController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/guild/GuildHelpListController.h"
#include "game/guild/GuildIdController.h"
#include "game/guild/views/GuildViews.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/shop/ShopController.h"
#include "game/shop/views/ShopItemPopupBase.h"
#include "game/shop/views/ShopItemView.h"
#include "game/tutorial/IContentPossible.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

namespace orvale {

/// Shows the energy and its cap, and offers more: for diamonds, for an ad, through the booster, or from the guild.
class BuyEnergyPopup final : public ShopItemPopupBase {
public:
    // The controllers are kept as plain pointers and not owned, so they must outlive the popup.
    void Construct(ShopController& shop, IContentPossible& gates, EnergyController& energy, SubscribeVIPController& vip,
                   AdGiftController& gifts) {
        _shop = &shop;
        _gates = &gates;
        _energy = &energy;
        _vip = &vip;
        _gifts = &gifts;
    }

private:
    void Bind(Refs& refs) override {
        ShopItemPopupBase::Bind(refs);
        refs("shopItemAds", _shopItemAds);
        refs("shopBannerItem", _shopBannerItem);
        refs("barSlider", _bar);
        refs("timerText", _timerText);
        refs("guildEnergyButton", _guildEnergyButton);
        refs("guildEnergyBadge", _guildEnergyBadge);
    }

    void Awake() override {
        ShopItemPopupBase::Awake();
        // The base class wires only the main card's button, so the ad card needs its own handler.
        ReactiveAssistant::OnClickSoundAsObservable(_shopItemAds->GetPurchaseButton()).Subscribe(this, [this] {
            OnAdWatchButtonClicked();
        });
        ReactiveAssistant::OnClickSoundAsObservable(_guildEnergyButton).Subscribe(this, [] { OnGuildEnergy(); });
    }

    void InitializeView() override {
        _isShowedAdsEnergy = false;
        // Read at showing and kept, because the log entry is written only when the popup hides.
        _price = _shop->GetCost(*_shopItem->GetShopData());
        SetBannerItem();
        // Cleared before subscribing again, so that a showing which was not preceded by a hide
        // does not leave every handler running twice.
        _whileShown.Clear();
        // The timer's tick is needed as well as the ad's loading, since the card may be showing a
        // countdown.
        AnyOf(TimeUtil::IntervalRemainTime(), AdsController::Instance().IsLoadedReward())
            .Subscribe(_whileShown, [this] { SetAdOffer(); });
        // Energy moves the ad card as well as the bar: reaching the cap, or dropping below it,
        // changes whether an ad may be watched.
        AnyOf(_energy->Energy(), _vip->VipStatus(), _vip->VipLevel()).Subscribe(_whileShown, [this] {
            SetEnergyBar();
            SetAdOffer();
        });
        SetGuildEnergyBtn();
    }

    void SetGuildEnergyBtn() {
        // The lock is set once for each showing, while the badge below follows the number of
        // waiting helps.
        _guildEnergyButton->GetNode()->Set("locked", GuildsClosed());
        GuildHelpListController::GetHelpCnt().Subscribe(_whileShown, [this] {
            const int waiting = static_cast<int>(GuildHelpListController::GetHelps().size());
            _guildEnergyBadge->SetActive(waiting > 0);
            _guildEnergyBadge->Set("text", std::to_string(waiting));
        });
    }

    // Both conditions must hold: a player at level 5 without a guild is kept out, one at level 6
    // is not, and one at level 3 who has already joined a guild gets in too.
    static bool GuildsClosed() {
        return UserData::Instance->Level.Value() <= 5 && !GuildIdController::Instance().IsGuildJoined;
    }

    static void OnGuildEnergy() {
        const auto& guild = GuildIdController::Instance();
        if (GuildsClosed()) {
            BubbleupNoticeView::Toast(AppUtils::LocFormat("GuildLevelNotEnough_Tips_01"));
            return;
        }
        // Having no guild is not enough to be sent to the guild popup: while helps are still
        // listed, the player goes on to the guild energy view to see them.
        if (guild.EmptyId() && GuildHelpListController::GetHelps().empty()) {
            // Rebuilt, not shown as it was last left: a request may have been answered since.
            if (const auto popup = UIViewController::GetView<GuildPopup>(ViewDB::Guild, false)) popup->SetView(false);
            return;
        }
        UIViewController::ShowView(ViewDB::GuildEnergy);
    }

    // Logs how a showing with a usable ad offer ended. The exchange reads the flag and resets it
    // in one step, so a showing is logged at most once. Only the main card and the ad card are
    // ever recorded as bought here, so a bought card that is not the main one means an ad was
    // watched.
    void OnStartHide() override {
        ShopItemPopupBase::OnStartHide();
        _whileShown.Clear();
        if (!std::exchange(_isShowedAdsEnergy, false)) return;
        const AdsButtonType choice = !BoughtCard()               ? AdsButtonType::Cancel
                                     : BoughtCard() == _shopItem ? AdsButtonType::Jewel
                                                                 : AdsButtonType::AD_Watch;
        AnalyticsController::LogEvent_LOBBY_AD_BUTTON_EXPOSED(choice, _price);
    }

    // Compares before setting, because the text changes at most about once a second while this
    // runs far more often.
    void FixedUpdate() override {
        if (const std::string text = TimeString(); text != _timerText->Text()) _timerText->SetText(text);
    }

    // Unlimited energy is tested first, so its remaining time is shown even when the stored energy
    // is at the cap.
    std::string TimeString() const {
        const bool unlimited = _energy->EnergyInfinite().Value();
        // At the cap only the charging stops: diamonds still buy energy beyond it.
        if (!unlimited && _energy->Energy().Value() >= _energy->MaxEnergy())
            return AppUtils::LocFormat("UIEnergy_NoChargeAtCap", _energy->MaxEnergy());
        // As the energy bar reads it.
        const int seconds = unlimited
                                ? std::max(0, static_cast<int>(_energy->GetLefthuoli_wuqiongTime().TotalSeconds()))
                                : _energy->LeftChargeSeconds();
        // Minutes are not folded into hours: 3725 seconds read as 62:05.
        if (unlimited)
            return Format("{0}: {1}:{2:00}", AppUtils::LocFormat("InfiniteEnerge_Tips_01"), seconds / 60, seconds % 60);
        return Format("{0}{1}:{2:00}", AppUtils::LocFormat("UINotification_EnergyAdd"), seconds / 60, seconds % 60);
    }

    void SetEnergyBar() {
        // Energy bought beyond the cap gives a value above 1, such as 1.2 for 120 of 100.
        _bar->SetValue(static_cast<float>(_energy->Energy().Value()) / static_cast<float>(_energy->MaxEnergy()));
        _timerText->SetText(TimeString());
        GetNode()->Set("energy", _energy->Energy().Value());
        GetNode()->Set("cap", _energy->MaxEnergy());

        // A subscriber is shown the next level's cap, anyone else what subscribing would bring.
        const bool isVip = _vip->ActivePrivileges() != nullptr;
        // A subscriber at level 2 is shown level 3, while a player at level 2 whose privileges are
        // not active is shown level 2 itself. Past the last level there is no row, and the cap is
        // sent as 0.
        const VipLevelDesign* better = VipLevelData::GetData(_vip->VipLevel().Value() + (isVip ? 1 : 0));
        GetNode()->Set("isVip", isVip);
        GetNode()->Set("vipCap", better ? EnergyController::BaseMaxEnergy + better->ExtraEnergyLimit : 0);
    }

    void SetBannerItem() {
        const ShopData booster = DataShop::Require(DataShop::EnergyBooster);
        // The banner needs both the shop to be open to this player and the booster to be
        // purchasable at this moment; it is decided once for each showing.
        _shopBannerItem->SetActive(_gates->PossibleShopSale() && _shop->IsPurchasable(*booster));
        _shopBannerItem->SetView(booster);
    }

    /// At or above the cap, where the popup says so and nothing charges.
    bool IsFull() const {
        // Unlimited energy never counts as full, whatever amount is stored.
        return !_energy->EnergyInfinite().Value() && _energy->Energy().Value() >= _energy->MaxEnergy();
    }

    // Runs on every tick and change, so it sets the whole card anew from the current state and
    // keeps only the flag between calls.
    void SetAdOffer() {
        // The card stays once it is there, so that nothing moves under the finger while the next ad loads. A player
        // who is full is not asked to watch for more: the card is not there, or its button rests.
        const bool isLoaded = AdsController::Instance().IsLoadedReward().Value(), isFull = IsFull();
        _shopItemAds->SetActive(_isShowedAdsEnergy || (isLoaded && !isFull));
        const AdGiftController::EnergyOffer offer = _gifts->Energy();
        _shopItemAds->SetView(DataShop::Require(AdGiftController::EnergyKey));
        _shopItemAds->SetStockText(AppUtils::LocFormat("UIShop_ItemLeft", offer.watchesLeft));
        // All three are needed. With an ad loaded and 2 watches left, a player at 100 of 100
        // energy still gets a resting button, which comes back once energy is spent.
        _shopItemAds->SetButton(isLoaded && offer.watchesLeft > 0 && !isFull);
        // With no watches left the price gives way to the time until they return.
        if (offer.watchesLeft == 0)
            _shopItemAds->SetPriceText(TimeUtil::ToTimeString(offer.returnsAt - AppUtils::GetGameTime()));
        // Only ever turned on here, and only by a usable button. From then on the card stays for
        // this showing, and hiding the popup writes the log entry.
        _isShowedAdsEnergy |= _shopItemAds->IsButtonOn();
    }

    // A resting button still answers the tap with the reason. Fullness is tested first, so a
    // player who is both full and out of chances is told about the cap.
    void OnAdWatchButtonClicked() {
        if (_shopItemAds->IsButtonOn()) OnPurchaseButtonClicked(_shopItemAds);
        else if (IsFull()) BubbleupNoticeView::Toast(AppUtils::LocFormat("UIEnergy_AdBelowCap", _energy->MaxEnergy()));
        else if (_gifts->Energy().usedUpToday)
            BubbleupNoticeView::Toast(AppUtils::LocFormat("DailyGift_FreeChanceReset_Tips_01"));
    }

    ShopController* _shop = nullptr;
    IContentPossible* _gates = nullptr;
    EnergyController* _energy = nullptr;
    SubscribeVIPController* _vip = nullptr;
    AdGiftController* _gifts = nullptr;
    Ref<ShopItemView> _shopItemAds, _shopBannerItem;
    Ref<Slider> _bar;
    Ref<Label> _timerText;
    Ref<Button> _guildEnergyButton;
    Ref<Node> _guildEnergyBadge;
    // Whether the ad could be taken at some point in this showing; reset at showing and again at
    // hiding.
    bool _isShowedAdsEnergy = false;
    int _price = 0;
    // Shorter than the popup's own life: it holds the subscriptions of one showing.
    Lifetime _whileShown{this};
};

ORVALE_COMPONENT(BuyEnergyPopup)

}  // namespace orvale
