// The seasons' real-money packs: the holiday packs of Halloween and Christmas with their buttons, and Christmas's
// triple pack, which lasts while its season takes points.
#include "game/lobby_event/shop/LobbyEventPacks.h"

#include "engine/base/Design.h"
#include "engine/core/MessageBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/LobbyEventDesign.h"
#include "game/offers/packs/views/MultiplePacks.h"
#include "game/shop/DataShop.h"
#include "game/shop/PurchasedMsg.h"
#include "game/shop/ShopItemLocal.h"
#include "game/shop/ShopLocal.h"
#include "game/ui/UIViewController.h"
#include "game/ui/lobby/LobbyFeatureButton.h"

namespace orvale {

namespace {

/// Strictly more than a day after the pack's latest purchase; never without a record of one.
bool DayPassedSince(ShopLocal& shop, const std::string& key) {
    // A purchase time of zero or less counts as no purchase. GetPackageType asks this about a pack
    // whose purchase count is at least one, so a missing record keeps the other pack back rather
    // than offering it early.
    const auto record = shop.GetShopItemLocal(key);
    if (!record || record->LatestPurchase <= 0) return false;
    return AppUtils::GetGameTime() > DateTime::FromTicks(record->LatestPurchase).AddHours(24);
}

}  // namespace

// Picks the one pack to offer now. A player who is not IsPayUser can get just the simple pack. For
// a paying player the premium pack comes first, and once one of the two is bought the other
// follows after more than a day. With both bought there is nothing left to offer.
LobbyEventPackPopup::PackageType LobbyEventPackPopup::GetPackageType(const std::string& packageSimple,
                                                                     const std::string& packagePremium) {
    if (!UserData::Instance) return PackageType::None;
    ShopLocal& shop = *UserData::Instance->Shop;
    const auto* simpleRow = Design::Find<Shop_InAppDesign>(packageSimple);
    if (!simpleRow) return PackageType::None;
    const int simpleCount = shop.GetPurchaseCount(packageSimple);
    // The simple pack's dates decide for both packs; the premium pack's own row is not looked at
    // here.
    const bool available = BaseShopData(*simpleRow).IsAvailableDate();
    if (!shop.IsPayUser) return simpleCount < 1 && available ? PackageType::Pack599 : PackageType::None;
    const int premiumCount = shop.GetPurchaseCount(packagePremium);
    // Example: the simple pack bought on Monday at 10:00 gives None until Tuesday at 10:00, then
    // the premium pack while the dates allow it.
    if (simpleCount >= 1 && premiumCount < 1 && available) {
        return DayPassedSince(shop, packageSimple) ? PackageType::Pack999 : PackageType::None;
    }
    if (simpleCount < 1 && premiumCount >= 1 && available) {
        return DayPassedSince(shop, packagePremium) ? PackageType::Pack599 : PackageType::None;
    }
    // Reached with neither pack bought, with both bought, or outside the dates. The first of
    // these, within the dates, gives the premium pack.
    return simpleCount < 1 && premiumCount < 1 && available ? PackageType::Pack999 : PackageType::None;
}

// The simple pack's key comes first and the premium one second. SetView, InitializeView and the
// button take the pair apart by position, so the order must be kept.
std::pair<std::string, std::string> LobbyEventPackPopup::GetPackageKeys(LobbyEvent lobbyEvent) {
    switch (lobbyEvent) {
        case LobbyEvent::Christmas_0: return {packageSimple_Christmas_0, packagePremium_Christmas_0};
        case LobbyEvent::Halloween_0: return {packageSimple_Halloween_0, packagePremium_Halloween_0};
        default: return {};
    }
}

std::string LobbyEventPackPopup::GetViewName(LobbyEvent lobbyEvent) {
    switch (lobbyEvent) {
        case LobbyEvent::Christmas_0: return ViewDB::ChristmasPack;
        case LobbyEvent::Halloween_0: return ViewDB::HalloweenPack;
        default: return {};
    }
}

void LobbyEventPackPopup::Bind(Refs& refs) {
    ShopItemPopupBase::Bind(refs);
    refs.Optional("textTitle", _textTitle);
}

// The key is chosen before Show, because InitializeView fills the popup from it. None matches
// neither test and leaves the key of the last view, or the simple pack set by Construct.
void LobbyEventPackPopup::SetView(PackageType packageType) {
    const auto [simple, premium] = GetPackageKeys(_lobbyEvent);
    if (packageType == PackageType::Pack999) _targetKey = premium;
    if (packageType == PackageType::Pack599) _targetKey = simple;
    _packageType = packageType;
    // A key the shop does not know is reported and the popup stays closed, rather than opening
    // with nothing to sell.
    if (!DataShop::GetData(_targetKey)) return AppUtils::Error("LobbyEventPackPopup: no shop entry " + _targetKey);
    Show(false);
}

// The title needs both its label and a shop entry. The "premium" flag on the node is set either
// way, by comparing the key with the second of the season's pair, so it also goes back to false
// when the simple pack is shown after the premium one.
void LobbyEventPackPopup::InitializeView() {
    const ShopData entry = DataShop::GetData(_targetKey);
    if (_textTitle && entry) AppUtils::LocFormat(_textTitle, entry->NameKey);
    GetNode()->Set("premium", _targetKey == GetPackageKeys(_lobbyEvent).second);
}

class ChristmasPackPopup final : public LobbyEventPackPopup {
public:
    static inline Ref<ChristmasPackPopup> Instance;

    // Starts on the simple pack, so that there is a key to show even before the first SetView.
    void Construct() {
        _lobbyEvent = LobbyEvent::Christmas_0;
        _targetKey = packageSimple_Christmas_0;
        Instance = this;
    }
};

class HalloweenPackPopup final : public LobbyEventPackPopup {
public:
    static inline Ref<HalloweenPackPopup> Instance;

    void Construct() {
        _lobbyEvent = LobbyEvent::Halloween_0;
        _targetKey = packageSimple_Halloween_0;
        Instance = this;
    }
};

/// Christmas's multiple pack: a shop package that its decorations open, its packs side by side.
class ChristmasMultiplePackPopup final : public MultiplePackPopup {
public:
    static inline Ref<ChristmasMultiplePackPopup> Instance;

    void Construct() {
        Instance = this;
        BaseConstruct();
    }

    /// Opened by name with the package's key, as well as by SetView.
    void Show(bool instantAction = false, const ViewArgs& args = {}) override {
        // The key is set before the base class shows the popup, so that it opens on the package
        // asked for. Without an argument the key set earlier stays in force.
        if (const auto key = ArgAt<std::string>(args)) SetKey(*key);
        MultiplePackPopup::Show(instantAction, args);
    }
};

ORVALE_COMPONENT(ChristmasMultiplePackPopup)
ORVALE_COMPONENT(LobbyEventPackPopup)
ORVALE_COMPONENT(ChristmasPackPopup)
ORVALE_COMPONENT(HalloweenPackPopup)

/// The city's button of a season's holiday packs: there while the season's shop is open and a pack is on offer.
class LobbyEventPackButton : public LobbyFeatureButton {
public:
    // The season's name is filled in before the first CantEnable, which asks the controller by
    // that name. Afterwards the button is looked at again daily, when the season's points first
    // become usable, and a frame after a purchase.
    void Construct(LobbyEventController& lobbyEventManager) {
        _lobbyEventManager = &lobbyEventManager;
        _lobbyEventStr = EnumName(_lobbyEvent);
        SetObject(!CantEnable());
        ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>()).Subscribe(this, [this] { OnClick(); });
        TimeUtil::IntervalDay().Subscribe(this, [this] { TrySetObject(); });
        // Takes just the first time the gate is open. A later closing is noticed by the daily
        // look, a purchase or a click.
        lobbyEventManager.ObservableCanUseEventPoint(_lobbyEventStr).WhereTrue().First().Subscribe(this, [this] {
            TrySetObject();
        });
        // A pack just bought is offered no more: the next one waits a day.
        MessageBus::Receive<PurchasedMsg>().DelayFrame(1).Subscribe(this, [this] { TrySetObject(); });
    }

    // Besides answering, this refreshes _packageType, which OnClick hands to the popup. The pack
    // is worked out before the season's gate is tested, so it is up to date even when the gate is
    // closed.
    bool CantEnable() override {
        const auto [simple, premium] = LobbyEventPackPopup::GetPackageKeys(_lobbyEvent);
        _packageType = LobbyEventPackPopup::GetPackageType(simple, premium);
        return !_lobbyEventManager->CanUseEventPoint(_lobbyEventStr) ||
               _packageType == LobbyEventPackPopup::PackageType::None;
    }

private:
    void Bind(Refs& refs) override { refs("lobbyEvent", _lobbyEvent); }

    void OnClick() {
        // Looked at again, so that a pack bought since the last look is not offered.
        TrySetObject();
        // The pack may have run out between the last look and this click; then no popup is opened.
        if (_packageType == LobbyEventPackPopup::PackageType::None) return;
        const std::string viewName = LobbyEventPackPopup::GetViewName(_lobbyEvent);
        // The popup is found by the season's view name and told which pack to show; when no view
        // is returned the click does nothing.
        if (const auto popup = UIViewController::GetView<LobbyEventPackPopup>(viewName, false)) {
            popup->SetView(_packageType);
        }
    }

    LobbyEvent _lobbyEvent = LobbyEvent::Christmas_0;
    LobbyEventController* _lobbyEventManager = nullptr;
    LobbyEventPackPopup::PackageType _packageType = LobbyEventPackPopup::PackageType::None;
    std::string _lobbyEventStr;
};

ORVALE_COMPONENT(LobbyEventPackButton)

}  // namespace orvale
