// The shop packages that buying a season's decorations opens: real-money offers with a deadline of their own, after
// which a replacement is offered until the season's end.
#include "engine/base/Design.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/app/GameSoundController.h"
#include "game/data/UserData.h"
#include "game/decorations/LobbyObjectController.h"
#include "game/decorations/LobbyObjectDesign.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/offers/packs/OfferTime.h"
#include "game/offers/views/RewardCells.h"
#include "game/shop/DataShop.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopLocal.h"
#include "game/shop/views/ShopItemPopupBase.h"
#include "game/ui/UIViewController.h"
#include "game/ui/views/DialogPopup.h"

namespace orvale {

/// A season's shop package: its rewards (a decoration among them gets a layout of its own), its sale line and the
/// time it has left.
class LobbyEventShopPackPopup : public ShopItemPopupBase {
public:
    void Construct(ShopController& shopManager, UserData& userData) {
        // Subclass hook, run before the other members are set; ChristmasShopPackPopup uses it to
        // publish itself as Instance.
        Initialize();
        _shopManager = &shopManager;
        _shopLocal = userData.Shop.get();
        SetTryHideButton();
    }

    /// Chooses the entry (the replacement once the package's deadline has passed), its deadline and its sale line,
    /// and shows it.
    void SetView(const std::string& shopItemKey) {
        // An unknown key leaves the popup closed with its previous entry intact, since Prepare
        // returns before writing any field. Show then gets no arguments, so the key is not
        // prepared twice.
        if (!Prepare(shopItemKey)) return;
        Show(false);
    }

    /// Opened by name with the package's key, as the package's opening does.
    void Show(bool instantAction = false, const ViewArgs& args = {}) override {
        // With a key, the entry is chosen first and a failed lookup cancels the showing. Without
        // one, whatever the last Prepare stored is shown.
        if (const auto key = ArgAt<std::string>(args); key && !Prepare(*key)) return;
        ShopItemPopupBase::Show(instantAction, args);
    }

protected:
    virtual void Initialize() {}
    virtual void SetBGs() {
        if (_imageBG && !_spritesBG.empty()) _imageBG->SetSprite(_spritesBG.front());
    }

    void Bind(Refs& refs) override {
        ShopItemPopupBase::Bind(refs);
        refs("textTitle", _textTitle);
        refs.Optional("textDesc", _textDesc);
        refs.Optional("textLobbyObjectDesc", _textLobbyObjectDesc);
        refs("itemInfos", _itemInfos);
        refs.Optional("itemInfos_LobbyObject", _itemInfos_LobbyObject);
        refs.Optional("btnTryHide", _btnTryHide);
        refs.Optional("imageBG", _imageBG);
        refs.Optional("spritesBG", _spritesBG);
        refs.Optional("goLobbyObject", _goLobbyObject);
        refs.Optional("goDefaultObject", _goDefaultObject);
        refs.Optional("textSaledDesc", _textSaledDesc);
        refs.Optional("textRemainTime", _textRemainTime);
        refs.Optional("goRemainTime", _goRemainTime);
    }

    void OnStartShow() override {
        // All three steps read what Prepare stored, so an entry must have been chosen by now.
        SetItems();
        SetBGs();
        StartTimer();
        ShopItemPopupBase::OnStartShow();
    }

    void OnStartHide() override {
        ShopItemPopupBase::OnStartHide();
        _timer.Clear();
    }

    void AfterPurchaseAction() override {
        if (!_shopBaseData) return;
        // The first decoration among the items is placed and ends the search. A package without
        // one, or a moment without the decoration controller, leaves the screens as they are.
        for (const std::string& key : _shopBaseData->ItemKey) {
            const auto* decoration = Design::Find<LobbyObjectDesign>(key);
            if (!decoration || !LobbyObjectController::Instance) continue;
            // The town takes over: the decoration goes up in its slot.
            UIViewController::Instance->ClearStack();
            LobbyObjectController::Instance->TrySetLobbyObject(*decoration, {.NeedQuestJudge = true});
            return;
        }
    }

    // The entry being shown, which may be the replacement and not the one asked for. Prepare
    // changes it together with _targetKey: the title and the purchase follow-up read this one, the
    // reward cells look up the key.
    ShopData _shopBaseData;
    Ref<Sprite> _imageBG;
    std::vector<std::string> _spritesBG;

private:
    // Settles everything the showing depends on: target key, entry, deadline and texts. False
    // means that the key has no entry and nothing was changed.
    bool Prepare(const std::string& shopItemKey) {
        ShopData entry = DataShop::GetData(shopItemKey);
        if (!entry) {
            AppUtils::Error("LobbyEventShopPackPopup: no shop entry " + shopItemKey);
            return false;
        }
        _targetKey = shopItemKey;
        _shopBaseData = entry;
        std::string saleLine = "popup_starterpack_text2";
        // MinValue stands for "no deadline", so without a running season controller the popup
        // simply shows no clock.
        const DateTime seasonEnd =
            LobbyEventController::Instance ? LobbyEventController::Instance->GetEventEndTime() : DateTime::MinValue();
        if (entry->ChangeToTargetKey.empty()) {
            // With no replacement to wait for, a one-time offer gets no clock, while any other
            // package runs until the season's end.
            const bool once = entry->Has(SaleType::OnceOffer);
            if (once) saleLine = "Tooltip_OneTimeSuggestion";
            _endTime = once ? DateTime::MinValue() : seasonEnd;
        } else {
            saleLine = "Tooltip_LimitedTimeSaled";
            _endTime = _shopLocal->GetEndTime(entry->Key);
            // Past its deadline the package gives way to its replacement, on sale until the season's end.
            const ShopData replacement = DataShop::GetData(entry->ChangeToTargetKey);
            // IsSet has to be tested as well, because an unset end is the earliest of times and
            // would count as passed. With a deadline of 12:00, the package itself is shown at
            // 11:59 and its replacement from 12:00 on.
            if (_endTime.IsSet() && _endTime <= AppUtils::GetGameTime() && replacement) {
                _targetKey = replacement->Key;
                _shopBaseData = replacement;
                _endTime = seasonEnd;
                saleLine = "popup_starterpack_text2";
            }
        }
        // Texts are written only after the choice above, and from _shopBaseData rather than entry,
        // so that a replacement appears under its own name.
        if (_textSaledDesc) AppUtils::LocFormat(_textSaledDesc, saleLine);
        AppUtils::LocFormat(_textTitle, _shopBaseData->NameKey);
        if (_textDesc) {
            _textDesc->SetActive(!_shopBaseData->DescKey.empty());
            if (!_shopBaseData->DescKey.empty()) AppUtils::LocFormat(_textDesc, _shopBaseData->DescKey);
        }
        return true;
    }

    void SetItems() {
        const ShopData entry = DataShop::Require(_targetKey);
        // The popup is reused, so cells collected by an earlier showing must go first.
        _imageItems.clear();
        const bool decorations = std::ranges::any_of(
            entry->ItemKey, [](const std::string& key) { return Design::Find<LobbyObjectDesign>(key) != nullptr; });
        // The decoration layout needs both a decoration among the items and cells bound for it;
        // otherwise a decoration is shown in the ordinary cells.
        const bool split = decorations && !_itemInfos_LobbyObject.empty();
        if (_goDefaultObject) _goDefaultObject->SetActive(!split);
        if (_goLobbyObject) _goLobbyObject->SetActive(split);
        if (_textLobbyObjectDesc) _textLobbyObjectDesc->SetActive(split);
        auto& cells = split ? _itemInfos_LobbyObject : _itemInfos;
        auto& others = split ? _itemInfos : _itemInfos_LobbyObject;
        for (size_t i = 0; i < cells.size(); ++i) {
            // An item needs both a key and a count to get a cell, and event points take the cell
            // right after the last key. With two items, 50 points and four cells, cells 0 and 1
            // show the items, cell 2 the points, and cell 3 is hidden. A layout therefore needs
            // one cell more than the items for the points to appear.
            const bool isItem = i < entry->ItemKey.size() && i < entry->ItemCount.size();
            const bool isPoints = i == entry->ItemKey.size() && entry->LobbyEventPoint > 0;
            cells[i]->SetActive(isItem || isPoints);
            if (isItem) _imageItems.push_back(cells[i]->SetView_Detailed(entry->ItemKey[i], entry->ItemCount[i]));
            else if (isPoints)
                _imageItems.push_back(cells[i]->SetView_Detailed("LobbyEventPoint", entry->LobbyEventPoint));
        }
        // Cells of the layout not in use may still be on from an earlier entry.
        for (const auto& cell : others) cell->SetActive(false);
    }

    void StartTimer() {
        // Drops the countdown of an earlier showing, which would otherwise keep running towards
        // the old deadline.
        _timer.Clear();
        if (!_goRemainTime || !_textRemainTime) return;
        _goRemainTime->SetActive(_endTime.IsSet());
        if (_endTime.IsSet()) OfferTime::CountDown(_timer, _textRemainTime, _endTime, [this] { Complete(); });
    }

    // Closes the popup instead of swapping its content in place. The next opening by key goes
    // through Prepare again, which can then pick the replacement.
    void Complete() {
        _timer.Clear();
        if (IsShown()) Hide();
    }

    void SetTryHideButton() {
        if (!_btnTryHide) return;
        // Subscribed once, from Construct; the entry is read at the tap, so the same handler
        // serves whichever package is shown then.
        _btnTryHide->OnClick().Subscribe(this, [this] {
            GameSoundController::PlayClick();
            if (!_shopBaseData || !_shopBaseData->Has(SaleType::OnceOffer)) return Hide();
            // A one-time offer does not come back: the player is asked first.
            UIViewController::GetView<RequestPopup>(ViewDB::Request)
                ->DialogForgetNo("UIEventCityManFailedSecond_Desc", "UIEventCityManFailedSecond_Title",
                                 "Popup_btn_BacktoGame", "Dialog_OK", {}, [popup = Ref<LobbyEventShopPackPopup>(this)] {
                                     GameSoundController::PlayClick();
                                     // The answer comes later than the tap, so the popup is
                                     // checked again before it is closed.
                                     if (popup) popup->HideForce();
                                 });
        });
    }

    Ref<Label> _textTitle, _textDesc, _textLobbyObjectDesc, _textSaledDesc, _textRemainTime;
    std::vector<Ref<MultipleItemInfoView>> _itemInfos, _itemInfos_LobbyObject;
    Ref<Button> _btnTryHide;
    Ref<Node> _goLobbyObject, _goDefaultObject, _goRemainTime;
    ShopController* _shopManager = nullptr;
    ShopLocal* _shopLocal = nullptr;
    DateTime _endTime;
    // Holds the countdown alone, so clearing it leaves the hide button's subscription, which hangs
    // on the popup itself, in place.
    Lifetime _timer{this};
};

ORVALE_COMPONENT(LobbyEventShopPackPopup)

/// Christmas's shop packages, each on the background of its place in the shop.
class ChristmasShopPackPopup final : public LobbyEventShopPackPopup {
public:
    static inline Ref<ChristmasShopPackPopup> Instance;

private:
    void Initialize() override { Instance = this; }
    // Picks by the Index of the entry shown, so a replacement brings its own background. With
    // three sprites, Index 2 takes the last, -1 counts as 0, and 3 leaves the picture unchanged.
    void SetBGs() override {
        if (!_imageBG || !_shopBaseData) return;
        const auto index = static_cast<size_t>(std::max(0, _shopBaseData->Index));
        if (index < _spritesBG.size()) _imageBG->SetSprite(_spritesBG[index]);
    }
};

ORVALE_COMPONENT(ChristmasShopPackPopup)

}  // namespace orvale
