// The popups of single offers: the targeted offers' own, the booster pack and the board expansion.
#include "game/offers/packs/views/OfferPopups.h"

#include "engine/base/Strings.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Sprite.h"
#include "game/app/GameSoundController.h"
#include "game/data/UserData.h"
#include "game/decorations/LobbyObjectController.h"
#include "game/decorations/LobbyObjectDesign.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/lobby_event/pass/views/LobbyEventMultipleViews.h"
#include "game/offers/packs/OfferTime.h"
#include "game/offers/views/RewardCells.h"
#include "game/shop/DataShop.h"
#include "game/shop/ShopLocal.h"
#include "game/shop/views/ShopEventPoints.h"
#include "game/shop/views/ShopItemView.h"
#include "game/ui/UIViewController.h"
#include "game/ui/views/DialogPopup.h"

namespace orvale {
namespace {

// Everything is hidden before one node is shown, so nothing stays on from an earlier offer. An
// index outside the list hides them all, which callers use by passing -1. With three nodes and
// index 1, only the second is left showing.
void ShowAt(const std::vector<Ref<Node>>& list, int index) {
    for (const auto& node : list)
        if (node) node->SetActive(false);
    if (index >= 0 && index < std::ssize(list) && list[index]) list[index]->SetActive(true);
}

/// The offer row of a key, where it has one.
const Shop_AdvancedDesign* OfferOf(const std::string& key) { return Design::Find<Shop_AdvancedDesign>(key); }

/// A popup of kind 1 is a one-time offer that asks before it is let go.
bool AsksBeforeClosing(const Shop_AdvancedDesign* offer) { return offer && offer->PopupType == 1; }

}  // namespace

ORVALE_COMPONENT(ShopViewAdvancedItemView)

void ShopViewAdvancedItemView::Bind(Refs& refs) {
    refs("textTitles", _textTitles);
    refs("textDescriptions", _textDescriptions);
    // A layout may lack either decoration list; ShowAt simply does nothing on an empty one.
    refs.Optional("goDecoList", _goDecoList);
    refs.Optional("goDecoratList", _goDecoratList);
}

void ShopViewAdvancedItemView::SetView(const std::string& targetKey) {
    const auto* offer = OfferOf(targetKey);
    if (!offer) {
        // Every caller names a targeted offer; the entry's own name keeps the head readable all the same.
        const ShopData entry = DataShop::GetData(targetKey);
        _textTitles->SetText(entry ? AppUtils::LocFormat(entry->NameKey) : targetKey);
        _textDescriptions->SetText("");
        // The head may have shown another offer before, so its decorations are switched off here
        // too.
        ShowAt(_goDecoList, -1);
        ShowAt(_goDecoratList, -1);
        return;
    }
    AppUtils::LocFormat(_textTitles, offer->TitleKey);
    AppUtils::LocFormat(_textDescriptions, offer->DescKey);
    // A LobbyIconDecoType2 of 1 turns both lists off. Otherwise LobbyIconDecoType is the index
    // into both, so the two lists must keep the same order: type 2 shows the third node of each.
    const int theme = offer->LobbyIconDecoType2 != 1 ? offer->LobbyIconDecoType : -1;
    ShowAt(_goDecoList, theme);
    ShowAt(_goDecoratList, theme);
}

// Also returns false for an unknown key, or while no LobbyObjectController exists. True says that
// placing was asked for, not how it ended.
bool PlaceBoughtDecoration(const std::string& shopKey) {
    const ShopData entry = DataShop::GetData(shopKey);
    if (!entry) return false;
    const auto decoration = std::ranges::find_if(entry->ItemKey, &LobbyObjectController::IsLobbyObject);
    if (decoration == entry->ItemKey.end() || !LobbyObjectController::Instance) return false;
    // The popup stack is cleared only after the checks above, so a purchase without a decoration
    // leaves the open popups alone.
    UIViewController::Instance->ClearStack();
    LobbyObjectController::Instance->TrySetLobbyObject(Design::Get<LobbyObjectDesign>(*decoration),
                                                       {.NeedQuestJudge = true});
    return true;
}

// ShopPackTimeLimitPopup

ORVALE_COMPONENT(ShopPackTimeLimitPopup)

void ShopPackTimeLimitPopup::Bind(Refs& refs) {
    ShopItemPopupBase::Bind(refs);
    refs.Optional("uiItemShopViewAdvanced", _uiItemShopViewAdvanced);
    refs("btnHide", _btnHide);
    refs("textSaledDesc", _textSaledDesc);
    refs("textRemainTime", _textRemainTime);
    refs.Optional("goRemainTime", _goRemainTime);
    refs("itemInfos", _itemInfos);
    refs.Optional("itemDummys", _itemDummys);
}

void ShopPackTimeLimitPopup::Awake() {
    ShopItemPopupBase::Awake();
    _btnHide->OnClick().Subscribe(this, [this] { OnHideButton(); });
}

// The key, the head and the offer row are set before the base Show, so whatever the base runs
// already sees the new offer. Without a string in the arguments the popup keeps the offer it had.
void ShopPackTimeLimitPopup::Show(bool instantAction, const ViewArgs& args) {
    if (const auto key = ArgAt<std::string>(args)) {
        _targetKey = *key;
        if (_uiItemShopViewAdvanced) _uiItemShopViewAdvanced->SetView(_targetKey);
        // Null when the key has no offer row. The code that reads it allows for that and treats
        // such an offer as not being of kind 1.
        _shopAdvancedData = OfferOf(_targetKey);
    }
    ShopItemPopupBase::Show(instantAction, args);
}

// Needs _targetKey to name an existing shop entry. The end time has to be settled before
// StartCountdown reads it, and a one-time offer replaces its stored end with MinValue.
void ShopPackTimeLimitPopup::InitializeView() {
    const ShopData entry = DataShop::Require(_targetKey);
    _endTime = UserData::Instance->Shop->GetEndTime(_targetKey);
    if (entry->Has(SaleType::OnceOffer)) {
        _textSaledDesc->SetTerm("Tooltip_OneTimeSuggestion");
        _endTime = DateTime::MinValue();
    } else {
        _textSaledDesc->SetTerm("Tooltip_LimitedTimeSaled");
    }
    SetItems();
    StartCountdown();
}

// FillSlot appends to _imageItems, so the list is emptied first or icons would pile up with each
// opening. All dummies are hidden up front because there may be more of them than slots, and
// FillSlot reaches only those with a matching slot.
void ShopPackTimeLimitPopup::SetItems() {
    _imageItems.clear();
    for (const auto& dummy : _itemDummys)
        if (dummy) dummy->SetActive(false);
    const ShopData entry = DataShop::Require(_targetKey);
    // Runs over the slots, not the rewards, so that unused slots get hidden. To show everything,
    // the view needs a slot for each reward and one more for event points.
    for (size_t i = 0; i < _itemInfos.size(); ++i) FillSlot(i, *entry);
}

// With three rewards and 50 event points, slots 0 to 2 show the rewards, slot 3 shows the 50
// points, and slot 4 onwards is hidden. Without points, slot 3 is hidden as well.
void ShopPackTimeLimitPopup::FillSlot(size_t index, const BaseShopData& entry) {
    const auto& slot = _itemInfos[index];
    const Ref<Node> dummy = index < _itemDummys.size() ? _itemDummys[index] : Ref<Node>();
    // Keys and counts are parallel lists, so a slot needs an entry in both; a key without a count
    // leaves its slot hidden.
    const bool isReward = index < entry.ItemKey.size() && index < entry.ItemCount.size();
    const bool isPoints = index == entry.ItemKey.size() && entry.LobbyEventPoint > 0;
    slot->SetActive(isReward || isPoints);
    if (dummy) dummy->SetActive(isReward || isPoints);
    if (isReward) _imageItems.push_back(slot->SetView_Detailed(entry.ItemKey[index], entry.ItemCount[index]));
    else if (isPoints) _imageItems.push_back(slot->SetView_Detailed("LobbyEventPoint", entry.LobbyEventPoint));
}

// Clearing the timer first keeps a second opening from running two countdowns side by side.
void ShopPackTimeLimitPopup::StartCountdown() {
    _timer.Clear();
    // An offer of kind 1 shows no remaining time, even where an end is set.
    const bool counts = _endTime.IsSet() && (!_shopAdvancedData || _shopAdvancedData->PopupType != 1);
    if (_goRemainTime) _goRemainTime->SetActive(counts);
    if (counts) OfferTime::CountDown(_timer, _textRemainTime, _endTime, [this] { Complete(); });
}

// The countdown may run out when the popup has already been closed, hence the check before hiding.
void ShopPackTimeLimitPopup::Complete() {
    _timer.Clear();
    if (IsShown()) Hide();
}

// Offers of other kinds close at once. Kind 1 opens a request dialog instead, and closes only from
// that dialog's callback.
void ShopPackTimeLimitPopup::OnHideButton() {
    if (!AsksBeforeClosing(_shopAdvancedData)) {
        GameSoundController::PlayClick();
        return Hide();
    }
    // The callback holds a Ref and tests it, because the popup may be gone by the time the player
    // answers.
    UIViewController::GetView<RequestPopup>(ViewDB::Request)
        ->DialogForgetNo("UIEventCityManFailedSecond_Desc", "UIEventCityManFailedSecond_Title", "Popup_btn_BacktoGame",
                         "Dialog_OK", {}, [popup = Ref<ShopPackTimeLimitPopup>(this)] {
                             GameSoundController::PlayClick();
                             if (popup) popup->HideForce();
                         });
}

/// As the time-limit popup; its reward slots tell more of each decoration, and a spring pack points at its buy button.
class ShopPackTimeLimit2Popup final : public ShopPackTimeLimitPopup {
public:
    static inline Ref<ShopPackTimeLimit2Popup> Instance2;

private:
    void Bind(Refs& refs) override {
        ShopPackTimeLimitPopup::Bind(refs);
        refs.Optional("handObj", _handObj);
    }

public:
    // Hides the base's Construct, so the base's Instance is not set by this popup; code looking
    // for it has to use Instance2.
    void Construct() { Instance2 = this; }

private:
    // The base version calls FillSlot for each slot, which lands in the override below. The hand
    // shows only when the entry's TabID contains "SpringPack".
    void SetItems() override {
        ShopPackTimeLimitPopup::SetItems();
        const ShopData entry = DataShop::Require(_targetKey);
        if (_handObj) _handObj->SetActive(Strings::Contains(entry->TabID, "SpringPack"));
    }

    // Slots with points or with nothing are told so as well, rather than skipped, so that a slot
    // is not left with the key of an earlier offer.
    void FillSlot(size_t index, const BaseShopData& entry) override {
        ShopPackTimeLimitPopup::FillSlot(index, entry);
        const bool isReward = index < entry.ItemKey.size() && index < entry.ItemCount.size();
        _itemInfos[index]->OnSetOfferKey(isReward ? _targetKey : std::string(), isReward ? entry.ItemKey[index] : "");
    }

    Ref<Node> _handObj;
};

ORVALE_COMPONENT(ShopPackTimeLimit2Popup)

/// One offer on one card, with the offer's head.
class ShopItemSimplePopup final : public ShopItemPopupBase {
public:
    static inline Ref<ShopItemSimplePopup> Instance;

    // The head and key are set before the base Show, while the icon is asked for after it. If the
    // card has no reward icon, _imageItems stays empty.
    void Show(bool instantAction = false, const ViewArgs& args = {}) override {
        if (const auto key = ArgAt<std::string>(args)) {
            _targetKey = *key;
            _uiItemShopViewAdvanced->SetView(_targetKey);
        }
        ShopItemPopupBase::Show(instantAction, args);
        _imageItems.clear();
        if (const Ref<Sprite> icon = _shopItem->FirstRewardIcon()) _imageItems.push_back(icon);
    }

private:
    void Bind(Refs& refs) override {
        ShopItemPopupBase::Bind(refs);
        refs("uiItemShopViewAdvanced", _uiItemShopViewAdvanced);
        refs.Optional("horizontalLayoutGroup", _horizontalLayoutGroup);
    }

public:
    void Construct() { Instance = this; }

private:
    // Rebuilds the row by hand at the start of showing, after the base has done its part.
    void OnStartShow() override {
        ShopItemPopupBase::OnStartShow();
        if (_horizontalLayoutGroup) Layout::ForceRebuild(_horizontalLayoutGroup);
    }
    // The result is not needed: without a decoration among the rewards nothing further happens
    // here.
    void AfterPurchaseAction() override { PlaceBoughtDecoration(_targetKey); }

    Ref<ShopViewAdvancedItemView> _uiItemShopViewAdvanced;
    Ref<Node> _horizontalLayoutGroup;
};

ORVALE_COMPONENT(ShopItemSimplePopup)

/// Timers and skips for the board, offered once by the story and then from its stall in the town.
class BoosterPackPopup final : public ShopItemPopupBase {
public:
    static inline Ref<BoosterPackPopup> Instance;

    // This popup sells one fixed entry, so the key is set once here and not taken from the
    // arguments of Show.
    void Construct() {
        Instance = this;
        _targetKey = "BoosterPack_0";
    }

private:
    // Records only the first opening. Later ones find the entry present and leave its time
    // unchanged.
    void InitializeView() override {
        auto& firstViews = UserData::Instance->FirstViewTime;
        if (!firstViews.Contains(ViewDB::BoosterPack)) firstViews.Add(ViewDB::BoosterPack, AppUtils::GetGameTime());
    }
};

ORVALE_COMPONENT(BoosterPackPopup)

/// The bigger main board.
class ExpandBoardPopup final : public ShopItemPopupBase {
public:
    static inline Ref<ExpandBoardPopup> Instance;

private:
    void Bind(Refs& refs) override {
        ShopItemPopupBase::Bind(refs);
        refs.Optional("canEarnEventPointsObjView", _canEarnEventPointsObjView);
    }

public:
    void Construct() {
        Instance = this;
        _targetKey = "BoardExpand_0";
    }

private:
    void InitializeView() override {
        // Looked up on the first opening and kept, which works because the key never changes after
        // Construct. If nothing was found, the next opening tries again.
        if (!shopData) shopData = DataShop::GetData(_targetKey);
        ShowShopEventPoints(_canEarnEventPointsObjView.Get(), shopData.get());
    }

    Ref<CanEarnEventPointsObjView> _canEarnEventPointsObjView;
    ShopData shopData;
};

ORVALE_COMPONENT(ExpandBoardPopup)

}  // namespace orvale
