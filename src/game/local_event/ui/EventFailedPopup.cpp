// A story event's run ended short of its last level: more time for sale, or a small consolation.

#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "game//app/GameSoundController.h"
#include "game/analytics/AnalyticsController.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/data/UserProfileSaveServerController.h"
#include "game/foundation/AppUtils.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/local_event/EventDataLocal.h"
#include "game/local_event/LocalEventController.h"
#include "game/local_event/ui/EventRewardSlots.h"
#include "game/shop/DataShop.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopLocal.h"
#include "game/shop/views/ShopItemView.h"
#include "game/ui/BasePopup.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "game/ui/views/DialogPopup.h"

#include <array>

namespace orvale {

/// The consolation of a run that fell short: the event's level 1, paid when the popup closes.
class EventFailRewardPopup : public BasePopup {
public:
    void Construct() {
        _btnGetReward->OnClick().Subscribe(this, [this] { OnGetRewardButtonClicked(); });
    }

    /// Opened by the run's end: only then does closing pay. What it shows is always the event's level 1.
    void SetView(const std::vector<RewardItemInfo>&) {
        // Armed first, so that closing after this Show pays. The argument goes unused because
        // OnStartShow loads the rewards itself.
        Arm();
        Show();
    }

protected:
    void Arm() { _earned = true; }

    // Loads the rewards at each showing and keeps the list, since OnStartHide pays from that same
    // list and not from the slots.
    void OnStartShow() override {
        _rewardItemDatas = LevelRewards(_localEvent, 1);
        FillRewardSlots(_uiItemRewardViews, _rewardItemDatas);
        BasePopup::OnStartShow();
    }

    void OnStartHide() override {
        // The exchange clears the flag as it reads it, so a repeated hide pays nothing until Arm
        // is called again. IsShown is tested first: a hide while the popup is not shown leaves the
        // flag as it was.
        if (IsShown() && std::exchange(_earned, false)) {
            GameSoundController::PlayClick();
            GrantRewardSlots(_uiItemRewardViews, _rewardItemDatas);
        }
        BasePopup::OnStartHide();
    }

private:
    void Bind(Refs& refs) override {
        refs("uiItemRewardViews", _uiItemRewardViews);
        refs("btnGetReward", _btnGetReward);
        refs("localEvent", _localEvent);
    }

    // Nothing is paid here: hiding leads to OnStartHide, so this button and other ways of closing
    // share one payment.
    void OnGetRewardButtonClicked() { Hide(); }

    std::vector<RewardItemInfo> _rewardItemDatas;
    std::vector<Ref<RewardItemItemView>> _uiItemRewardViews;
    Ref<Button> _btnGetReward;
    std::string _localEvent;
    /// A popup opened by name, not by a finished run, shows the rewards and pays nothing.
    bool _earned = false;
};

class EventCityManFailRewardPopup final : public EventFailRewardPopup {};

class EventFortressFailRewardPopup final : public EventFailRewardPopup {
public:
    void Show(bool instantAction = false, const ViewArgs& args = {}) override {
        // Only the presence of a reward list counts, not its content: EndWithConsolation passes an
        // empty one and that arms the payment, while a show without arguments arms nothing.
        if (ArgAt<std::vector<RewardItemInfo>>(args)) Arm();
        BasePopup::Show(instantAction, args);
    }
};

/// Offers more time by ad or for diamonds; declining ends the run with the consolation.
class EventFailedPopup : public BasePopup {
public:
    /// How the twins differ.
    struct Offers {
        const char* eventKey;
        // Shop keys in card order: entry i belongs to _shopItems[i] and is logged as Choices[i],
        // so the three must be reordered together.
        std::array<const char*, 3> keys;
        const char* dialogSecondButton;
        const char* failReward;
        bool toastOnFailure;
    };

    void Construct(UserData& user, ShopController& shop, LocalEventController& localEvent) {
        _shopLocal = user.Shop;
        _eventDataLocal = user.EventDataLocal;
        _shopManager = &shop;
        _localEventManager = &localEvent;
        _targetKey0 = _offers.keys[0];
        _targetKey1 = _offers.keys[1];
        _targetKey2 = _offers.keys[2];
        btn_Purchase0 = _shopItems[0]->GetPurchaseButton();
        btn_Purchase1 = _shopItems[1]->GetPurchaseButton();
        btn_Purchase2 = _shopItems[2]->GetPurchaseButton();
        _btnHide->OnClick().Subscribe(this, [this] { OnTryHideButtonClicked(); });
        btn_Purchase0->OnClick().Subscribe(this, [this] { OnPurchaseButtonClicked(0); });
        btn_Purchase1->OnClick().Subscribe(this, [this] { OnPurchaseButtonClicked(1); });
        btn_Purchase2->OnClick().Subscribe(this, [this] { OnPurchaseButtonClicked(2); });
    }

protected:
    explicit EventFailedPopup(Offers offers) : _offers(offers) {}

    void OnStartShow() override {
        // Starts from CLOSE so that a popup left without pressing an offer is logged as closed,
        // not with the choice of an earlier showing.
        _cityEventButton = CityEventButton::CLOSE;
        ResetShopItems();
        SetShopItems();
        BasePopup::OnStartShow();
    }

    void OnStartHide() override {
        BasePopup::OnStartHide();
        // Drops a pending enabling, so a popup closed within the half second does not have its
        // buttons switched on afterwards.
        _enabling.Clear();
        AnalyticsController::LogEvent_CITYEVENT_ENDPOPUP(_offers.eventKey, _cityEventButton);
    }

private:
    static constexpr double ButtonsDeadFor = 0.5;
    static constexpr std::array Choices = {CityEventButton::ADS, CityEventButton::Oneday, CityEventButton::Threeday};

    void Bind(Refs& refs) override {
        refs("btnHide", _btnHide);
        refs("shopItem0", _shopItems[0]);
        refs("shopItem1", _shopItems[1]);
        refs("shopItem2", _shopItems[2]);
    }

    /// A new run starts the offers' limits afresh; a prolonged one keeps counting them.
    void ResetShopItems() {
        // The first offer's tab supplies the collection for the whole popup; if that key has no
        // shop data, nothing is reset.
        const ShopData offer = DataShop::GetData(_targetKey0);
        if (!offer) return;
        ShopItemDailyCollection& collection = _shopLocal->GetDailyItems(offer->TabID);
        const DateTime end = _eventDataLocal->EndTime.Value();
        // Equal ends mean this end was already handled. A later event end resets the counts, an
        // earlier one is only stored. With a stored end of day 3, an event ending on day 5 clears
        // the counts, and the next showing for day 5 returns here.
        if (collection.End == end) return;
        // Must be compared before the next line overwrites the stored end, or the two would be
        // equal.
        const bool newRun = collection.End < end;
        collection.End = end;
        if (!newRun) return;
        for (const auto& [key, item] : collection.Items) {
            const ShopData entry = DataShop::GetData(key);
            // Offers without TimeRefresh keep their counts; empty entries and keys without shop
            // data are passed over.
            if (item && entry && entry->Has(SaleType::TimeRefresh)) item->ResetPurchaseCount();
        }
    }

    void SetShopItems() {
        const std::array<const std::string*, 3> keys = {&_targetKey0, &_targetKey1, &_targetKey2};
        for (int i = 0; i < 3; ++i) {
            if (const ShopData entry = DataShop::GetData(*keys[i])) _shopItems[i]->SetView(entry);
            _shopItems[i]->SetButtonEnable(false);
        }
        // An earlier showing's timer is dropped first, otherwise it could enable the buttons
        // before this showing's 0.5 seconds are over.
        _enabling.Clear();
        Clock::After(_enabling, ButtonsDeadFor, [this] {
            for (const auto& card : _shopItems) card->SetButtonEnable(true);
        });
    }

    Task<> OnPurchaseButtonClicked(int index) {
        GameSoundController::PlayClick();
        const Ref<ShopItemView> card = _shopItems[index];
        // Set before the purchase is awaited, because a successful one hides the popup and
        // OnStartHide logs this value.
        _cityEventButton = Choices[index];
        // A card that SetShopItems could not fill may have no data, so its key is looked up again;
        // if that finds nothing, the tap ends without a purchase.
        ShopData entry = card->GetShopData() ? card->GetShopData() : DataShop::GetData(_offers.keys[index]);
        if (!entry) co_return;
        const bool bought = co_await _shopManager->TryPurchase(entry, GetView()->ViewName());
        if (!bought) {
            if (_offers.toastOnFailure) BubbleupNoticeView::Toast(AppUtils::LocFormat("StoreTips_Itemsoldout"));
            co_return;
        }
        // The points effect is shown only if its controller exists; it starts at the pressed
        // button, or at the zero position if the card has none.
        if (LobbyEventController::Instance) {
            const Ref<Button> button = card->GetPurchaseButton();
            LobbyEventController::Instance->ShowEventPointAddFX(entry->LobbyEventPoint, entry->InAppKey,
                                                                button ? button->GetNode()->Position() : Vec2{},
                                                                EventPointEarnedCategory::Shop);
        }
        card->SetButtonEnable(false);
        Hide();
        UserProfileSaveController::Instance->Save(true);
        if (const auto server = UserProfileSaveServerController::Instance) server->RequestAsync();
    }

    void OnTryHideButtonClicked() {
        GameSoundController::PlayClick();
        // The second question is asked only while an offer can still be bought. With counts 0, 0
        // and 1 the dialog opens; with 0, 0 and 0 the popup hides and goes straight to the
        // consolation step.
        const bool anyLeft = std::ranges::any_of(
            _offers.keys, [this](const char* key) { return _shopManager->GetPurchasableCount(key) > 0; });
        if (!anyLeft) {
            Hide();
            return EndWithConsolation();
        }
        // The first callback only logs and leaves this popup open; the second gives up the run.
        auto request = UIViewController::GetView<RequestPopup>(ViewDB::Request);
        request->DialogForgetNo(
            "UIEventCityManFailedSecond_Desc", "UIEventCityManFailedSecond_Title", "Popup_btn_BacktoGame",
            _offers.dialogSecondButton,
            // The confirmation is counted under the city man's key, whichever story asks.
            [] { AnalyticsController::LogEvent_CITYEVEMT_ONCEPOPUP("CityMan", CityEventOncePopup::GREEN); },
            [this, self = Ref<EventFailedPopup>(this)] {
                // The dialog can outlive this popup, so self is checked before any member is used.
                if (!self) return;
                AnalyticsController::LogEvent_CITYEVEMT_ONCEPOPUP("CityMan", CityEventOncePopup::RED);
                GameSoundController::PlayClick();
                HideForce();
                EndWithConsolation();
            });
    }

    /// Only a run that this call ended pays its consolation.
    void EndWithConsolation() {
        if (!_localEventManager->CheckEventFinished()) return;
        const std::vector<RewardItemInfo> rewards;
        // The two consolation popups are armed differently: the fortress one by the argument that
        // reaches its Show, the other by SetView.
        if (std::string_view(_offers.failReward) == ViewDB::EventFortressFailReward) {
            UIViewController::ShowView(_offers.failReward, {std::any(rewards)});
        } else if (auto popup = UIViewController::GetView<EventFailRewardPopup>(_offers.failReward, false)) {
            popup->SetView(rewards);
        }
    }

    Offers _offers;
    std::shared_ptr<ShopLocal> _shopLocal;
    std::shared_ptr<EventDataLocal> _eventDataLocal;
    ShopController* _shopManager = nullptr;
    LocalEventController* _localEventManager = nullptr;
    Ref<Button> _btnHide;
    std::array<Ref<ShopItemView>, 3> _shopItems;
    Ref<Button> btn_Purchase0, btn_Purchase1, btn_Purchase2;
    std::string _targetKey0, _targetKey1, _targetKey2;
    CityEventButton _cityEventButton = CityEventButton::CLOSE;
    Lifetime _enabling{this};
};

class EventCityManFailedPopup final : public EventFailedPopup {
public:
    EventCityManFailedPopup()
        : EventFailedPopup({"CityMan",
                            {"EventProlong_Ads", "EventProlong_0", "EventProlong_1"},
                            "Text_Accept",
                            ViewDB::EventCityManFailReward,
                            true}) {}
};

// Differs from the city man's popup in the log key, the middle offer, the dialog button and the
// consolation, and shows no toast after a failed purchase.
class EventFortressFailedPopup final : public EventFailedPopup {
public:
    EventFortressFailedPopup()
        : EventFailedPopup({"Fortress",
                            {"EventProlong_Ads", "EventProlongFortress_0", "EventProlong_1"},
                            "Dialog_OK",
                            ViewDB::EventFortressFailReward,
                            false}) {}
};

ORVALE_COMPONENT(EventCityManFailRewardPopup)
ORVALE_COMPONENT(EventFortressFailRewardPopup)
ORVALE_COMPONENT(EventCityManFailedPopup)
ORVALE_COMPONENT(EventFortressFailedPopup)

}  // namespace orvale
