// Where a season's shop package is offered besides its popup: the city's side button while its deadline runs (one
// for a single package, one for a multiple pack), and a page of the calendar's banner.
#include "engine/base/Enum.h"
#include "engine/core/MessageBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/app/GameSoundController.h"
#include "game/data/UserData.h"
#include "game/decorations/LobbyObjectMessages.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/Enums.h"
#include "game/foundation/LocText.h"
#include "game/foundation/TimeUtil.h"
#include "game/offers/packs/OfferTime.h"
#include "game/offers/packs/views/MultiplePacks.h"
#include "game/quests/QuestLocal.h"
#include "game/shop/BillingController.h"
#include "game/shop/DataShop.h"
#include "game/shop/PurchasedMsg.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopLocal.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "game/ui/lobby/LobbyFeatureButton.h"
#include "game/ui/scroll/SimpleScrollRect.h"

namespace orvale {
namespace {

/// The season a package belongs to: the one whose purchases open it, else Christmas for a Christmas key.
std::optional<LobbyEvent> SeasonOf(const BaseShopData& entry, const std::string& shopKey, bool byName) {
    if (!entry.LobbyEventShopOpenedEventKey.empty())
        return EnumFromName<LobbyEvent>(entry.LobbyEventShopOpenedEventKey);
    if (byName && shopKey.find("Christmas") != std::string::npos) return LobbyEvent::Christmas_0;
    return std::nullopt;
}

/// Opens the Christmas popup that fits the entry: the triple pack, a multiple pack, or a single package.
void ShowChristmasPackage(const BaseShopData& entry, const std::string& shopKey) {
    if (entry.Has(SaleType::TriplePack)) {
        UIViewController::ShowView(ViewDB::ChristmasTriplePack);
        return;
    }
    const char* view = entry.Has(SaleType::MultiplePack) ? ViewDB::ChristmasMultiplePack : ViewDB::ChristmasShopPack;
    UIViewController::ShowView(view, {shopKey});
}

}  // namespace

/// What the city's buttons of a season's shop packages share: the package's key, a countdown to the deadline that
/// buying decorations set when it opened, and a look again after every decoration bought and every shop grant.
class LobbyEventPackageButton : public LobbyFeatureButton {
public:
    void Construct(UserData& userData, ShopController& shopManager) {
        _shopLocal = userData.Shop.get();
        _shopManager = &shopManager;
        if (!_shopBaseData && !_shopKey.empty()) _shopBaseData = DataShop::GetData(_shopKey);
        if (!_shopKey.empty() && !_shopBaseData) AppUtils::Error(Name() + ": no shop entry " + _shopKey);
        SetObject(!CantEnable());
        GetComponent<Button>()->OnClick().Subscribe(this, [this] { OnButtonClicked(); });
        Merge(MessageBus::Receive<PurchaseLobbyObjectMsg>().AsUnit(), MessageBus::Receive<PurchasedMsg>().AsUnit())
            .DelayFrame(5)
            .Subscribe(this, [this] { TrySetObject(); });
    }

    void SetObject(bool onOff) override {
        LobbyFeatureButton::SetObject(onOff);
        if (onOff && !_startTimer && _textRemainTime) StartTimer(_shopLocal->GetEndTime(_shopKey));
    }

protected:
    /// Opens the package's popup; the tap has been checked and sounded.
    virtual void ShowPackage() = 0;

    /// The entry, looked up again: the tables may have been reloaded since.
    ShopData Entry() {
        if (!_shopKey.empty()) _shopBaseData = DataShop::GetData(_shopKey);
        return _shopBaseData;
    }
    bool IsPurchasable(const std::string& key) const {
        const ShopData entry = DataShop::GetData(key);
        return entry && _shopManager->IsPurchasable(*entry);
    }
    /// A package never opened has no end, the earliest of times, so it is not shown either.
    bool IsPastDeadline() const { return _shopLocal->GetEndTime(_shopKey) < AppUtils::GetGameTime(); }

    std::string _shopKey;
    ShopLocal* _shopLocal = nullptr;
    ShopController* _shopManager = nullptr;
    ShopData _shopBaseData;

private:
    virtual std::string Name() const = 0;

    void Bind(Refs& refs) override {
        refs("shopKey", _shopKey);
        refs.Optional("textRemainTime", _textRemainTime);
    }

    void StartTimer(DateTime endTime) {
        _startTimer = true;
        ShowRemain(endTime);
        Merge(TimeUtil::IntervalRemainTime(), MessageBus::Receive<PurchaseLobbyObjectMsg>().AsUnit())
            .Where([this] { return ActiveSelf(); })
            .Subscribe(this, [this, endTime] { ShowRemain(endTime); });
    }

    void ShowRemain(DateTime endTime) {
        if (OfferTime::ShowLeft(_textRemainTime, endTime)) TrySetObject();
    }

    void OnButtonClicked() {
        const ShopData entry = Entry();
        if (!entry || entry->LobbyEventShopOpenedEventKey.empty()) return;
        if (!_lobbyEvent) _lobbyEvent = SeasonOf(*entry, _shopKey, false);
        // Only Christmas has package popups.
        if (_lobbyEvent != LobbyEvent::Christmas_0 || CantEnable()) return;
        GameSoundController::PlayClick();
        ShowPackage();
    }

    Ref<Label> _textRemainTime;
    std::optional<LobbyEvent> _lobbyEvent;
    bool _startTimer = false;
};

/// The city's button of a season's shop package, from the moment buying decorations opens it until its deadline,
/// while it (and what replaces it) can still be bought.
class LobbyEventShopPackButton final : public LobbyEventPackageButton {
public:
    bool CantEnable() override {
        const ShopData entry = Entry();
        if (!entry || !_shopManager->IsPurchasable(*entry)) return true;
        if (!entry->ChangeToTargetKey.empty() && !IsPurchasable(entry->ChangeToTargetKey)) return true;
        return IsPastDeadline();
    }

private:
    std::string Name() const override { return "LobbyEventShopPackButton"; }
    void ShowPackage() override { UIViewController::ShowView(ViewDB::ChristmasShopPack, {_shopKey}); }
};

ORVALE_COMPONENT(LobbyEventShopPackButton)

/// The city's button of a multiple pack that buying decorations opens: there until its deadline while one of its
/// packs is left to buy.
class MultiplePackButton final : public LobbyEventPackageButton {
public:
    bool CantEnable() override {
        const ShopData entry = Entry();
        if (!entry) return true;
        // Once the pack that heads the list is bought, the others keep the button.
        if (entry->Has(SaleType::MultiplePack) && !entry->ShopKeyList.empty() && !_shopManager->IsPurchasable(*entry) &&
            std::ranges::none_of(entry->ShopKeyList, [this](const std::string& key) { return IsPurchasable(key); }))
            return true;
        return IsPastDeadline();
    }

private:
    std::string Name() const override { return "MultiplePackButton"; }
    void ShowPackage() override {
        if (const auto popup = UIViewController::GetView<MultiplePackPopup>(ViewDB::ChristmasMultiplePack, false))
            popup->SetView(_shopKey);
    }
};

ORVALE_COMPONENT(MultiplePackButton)

/// A page of a season calendar's banner that advertises a shop package, a multiple pack or a triple pack, with its
/// price; a tap opens its popup.
class LobbyEventShopPackScrollItemView final : public SimpleScrollItem {
public:
    void Construct(UserData& userData, ShopController& shopManager) {
        _shopLocal = userData.Shop.get();
        _questLocal = userData.Quest.get();
        _shopManager = &shopManager;
        _btnShopPackage->OnClick().Subscribe(this, [this] { OnButtonClicked(); });
    }

    void SetView() override {
        if (_shopKey.empty()) return;
        ShopData entry = Entry();
        if (!entry) return;
        if (!entry->ChangeToTargetKey.empty() && IsPast(_shopLocal->GetEndTime(entry->Key))) {
            entry = DataShop::GetData(entry->ChangeToTargetKey);
        }
        if (entry && !entry->ShopKeyList.empty() && !_shopManager->IsPurchasable(*entry)) {
            ShopData pick;
            for (const std::string& key : entry->ShopKeyList) {
                const ShopData pack = DataShop::GetData(key);
                if (pack && _shopManager->IsPurchasable(*pack)) {
                    pick = pack;
                    break;
                }
            }
            entry = pick;
        }
        const bool complete = IsTripleComplete();
        if (_goTripleComplete) _goTripleComplete->SetActive(complete);
        if (_goItemInfo) _goItemInfo->SetActive(_goTripleComplete && !complete);
        if (!entry) return;
        if (ActiveInHierarchy()) SetPrices(*entry);
        if (_textTitle) AppUtils::LocSetFont(_textTitle, AppUtils::LocFormat(entry->NameKey));
        if (_goSaledPrice) _goSaledPrice->SetActive(!entry->SalePriceKey.empty());
    }

    bool IsAvailable() override {
        if (_shopKey.empty()) return false;
        const ShopData entry = Entry();
        if (!entry) return false;
        if (IsTriplePack()) {
            return std::ranges::all_of(entry->AfterClearQuest,
                                       [this](int quest) { return _questLocal->Completed.Contains(quest); });
        }
        if (!entry->ChangeToTargetKey.empty()) {
            const ShopData replacement = DataShop::GetData(entry->ChangeToTargetKey);
            if (!replacement || !_shopManager->IsPurchasable(*replacement)) return false;
        }
        bool purchasable = _shopManager->IsPurchasable(*entry);
        if (!purchasable && IsMultiplePack()) {
            purchasable = std::ranges::any_of(entry->ShopKeyList, [this](const std::string& key) {
                const ShopData pack = DataShop::GetData(key);
                return pack && _shopManager->IsPurchasable(*pack);
            });
        }
        // A passed deadline keeps the page: its popup then offers the replacement.
        return purchasable && _shopLocal->GetEndTime(entry->Key).IsSet();
    }

    bool IsTriplePack() {
        const ShopData entry = Entry();
        return entry && entry->Has(SaleType::TriplePack);
    }
    bool IsMultiplePack() {
        const ShopData entry = Entry();
        return entry && entry->Has(SaleType::MultiplePack);
    }
    bool IsTripleComplete() {
        const ShopData entry = Entry();
        return IsTriplePack() && _shopLocal->IsReceivedMultipleRewards(entry->TabID);
    }

private:
    void Bind(Refs& refs) override {
        refs("shopKey", _shopKey);
        refs("btnShopPackage", _btnShopPackage);
        refs.Optional("textTitle", _textTitle);
        refs.Optional("textPrice", _textPrice);
        refs.Optional("textPriceBeforeSaled", _textPriceBeforeSaled);
        refs.Optional("goSaledPrice", _goSaledPrice);
        refs.Optional("goItemInfo", _goItemInfo);
        refs.Optional("goTripleComplete", _goTripleComplete);
    }

    ShopData Entry() {
        if (!_shopBaseData && !_shopKey.empty()) _shopBaseData = DataShop::GetData(_shopKey);
        return _shopBaseData;
    }

    static bool IsPast(DateTime end) { return end.IsSet() && end < AppUtils::GetGameTime(); }

    void SetPrices(const BaseShopData& entry) {
        _prices.Clear();
        if (_textPrice) {
            switch (entry.PurchaseType) {
                case PurchaseType::AD: _textPrice->SetText(AppUtils::LocFormat("UIBuyEnergy_WatchAds")); break;
                case PurchaseType::Free: _textPrice->SetText(AppUtils::LocFormat("Text_FreeReward")); break;
                case PurchaseType::InApp:
                    BillingController::ObsLocalizedPrice(entry.InAppKey)
                        .Subscribe(_prices, [this](const std::string& price) { _textPrice->SetText(price); });
                    break;
                default: break;
            }
        }
        if (_textPriceBeforeSaled && !entry.SalePriceKey.empty()) {
            BillingController::ObsLocalizedPrice(entry.SalePriceKey)
                .Subscribe(_prices, [this](const std::string& price) { _textPriceBeforeSaled->SetText(price); });
        }
    }

    void OnButtonClicked() {
        if (_shopKey.empty()) return;
        const ShopData entry = Entry();
        if (!entry) return;
        if (!_lobbyEvent) _lobbyEvent = SeasonOf(*entry, _shopKey, true);
        if (_lobbyEvent != LobbyEvent::Christmas_0 || !IsAvailable()) return;
        GameSoundController::PlayClick();
        ShowChristmasPackage(*entry, _shopKey);
    }

    std::string _shopKey;
    Ref<Button> _btnShopPackage;
    Ref<Label> _textTitle, _textPrice, _textPriceBeforeSaled;
    Ref<Node> _goSaledPrice, _goItemInfo, _goTripleComplete;
    ShopLocal* _shopLocal = nullptr;
    QuestLocal* _questLocal = nullptr;
    ShopController* _shopManager = nullptr;
    ShopData _shopBaseData;
    std::optional<LobbyEvent> _lobbyEvent;
    Lifetime _prices{this};
};

ORVALE_COMPONENT(LobbyEventShopPackScrollItemView)

}  // namespace orvale
