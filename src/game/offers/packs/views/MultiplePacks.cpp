// Multi-packs and triple packs: several entries on cards of their own, and the bonus for buying them all.
#include "game/offers/packs/views/MultiplePacks.h"

#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/app/GameSoundController.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/data/UserProfileSaveServerController.h"
#include "game/decorations/ChangeObjectController.h"
#include "game/decorations/LobbyObjectController.h"
#include "game/decorations/LobbyObjectDesign.h"
#include "game/decorations/LobbyObjectMessages.h"
#include "game/economy/GetEffectController.h"
#include "game/economy/RewardsInfoData.h"
#include "game/economy/views/GetRewardPopup.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/foundation/TimeUtil.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/offers/packs/OfferTime.h"
#include "game/offers/packs/views/OfferPopups.h"
#include "game/offers/views/RewardCells.h"
#include "game/shop/DataShop.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopDataUtils.h"
#include "game/shop/ShopLocal.h"
#include "game/shop/views/ShopItemView.h"
#include "game/ui/UIViewController.h"
#include "game/ui/views/DialogPopup.h"

namespace orvale {
namespace {

/// The tap that opened the popup is often followed by another, which must not buy anything.
constexpr double ArmSeconds = 0.5;
// Leaves the confetti some time on screen before the reward popup covers it.
constexpr double BonusPopupDelay = 1.5;

// Saves through the local controller and asks the server one for a save too. Either may be absent,
// and is then skipped. It runs after a pack is bought and after the bonus is granted, once the new
// state is in place.
void SaveNow() {
    if (const auto saves = UserProfileSaveController::Instance) saves->Save(true);
    if (const auto server = UserProfileSaveServerController::Instance) server->RequestAsync();
}

// Null nodes are skipped, so a list bound in the scene may have gaps.
void ShowAll(const std::vector<Ref<Node>>& nodes, bool shown) {
    for (const auto& node : nodes)
        if (node) node->SetActive(shown);
}

// Keeps the order of `ItemKey`, so `front()` of the result is the first decoration that the entry
// lists.
std::vector<std::string> DecorationsOf(const BaseShopData& entry) {
    std::vector<std::string> keys;
    std::ranges::copy_if(entry.ItemKey, std::back_inserter(keys), &LobbyObjectController::IsLobbyObject);
    return keys;
}

}  // namespace

// MultipleShopPackItemView

ORVALE_COMPONENT(MultipleShopPackItemView)

void MultipleShopPackItemView::Bind(Refs& refs) {
    refs("shopItem", _shopItem);
    // When this is not bound, `SetView` takes the purchase button of the shop item instead.
    refs.Optional("btnPurchase", _btnPurchase);
    refs.Optional("btnPreviewObject", _btnPreviewObject);
    refs("itemInfos", _itemInfos);
    refs.Optional("uiShiny", _uiShiny);
    refs.Optional("goPurchasable", _goPurchasable);
    refs.Optional("goPurchased", _goPurchased);
}

// Can be called again for the same card, as the popup does each time it starts to show.
// `_shopItem` is filled first, because the purchase button may have to come from it, and the
// buttons are wired before the rewards are laid out.
void MultipleShopPackItemView::SetView(std::shared_ptr<MultipleImageData> uiMultipleImage, const std::string& targetKey,
                                       Action onPurchaseAction) {
    _uiMultipleImageData = std::move(uiMultipleImage);
    _targetKey = targetKey;
    const ShopData entry = DataShop::Require(_targetKey);
    _shopItem->SetView(entry);
    _shopItem->SetButtonEnable(false);

    if (!_btnPurchase) _btnPurchase = _shopItem->GetPurchaseButton();
    // Drops the click handlers and the pending arm timer of the previous call. Without this,
    // reopening the popup would leave two handlers on the button, and one tap would start two
    // purchases.
    _listeners.Clear();
    _btnPurchase->OnClick().Subscribe(_listeners,
                                      [this, onPurchaseAction] { OnPurchaseButtonClicked(onPurchaseAction); });
    if (_btnPreviewObject) _btnPreviewObject->OnClick().Subscribe(_listeners, [this] { OnPreviewButtonClicked(); });
    // Runs in `_listeners` as well, so another `SetView` within the half second restarts the wait.
    Clock::After(_listeners, ArmSeconds, [this] { _shopItem->SetButtonEnable(true); });

    SetItems(*entry);
    CheckDisable();
}

// Fills the cells in order: first the rewards that have both a key and a count, then the event
// points in the cell right after the last key. With two keys, two counts, 50 points and four
// cells, cells 0 and 1 show rewards, cell 2 shows the 50 points and cell 3 is hidden. When the
// keys already fill all the cells, the points are not shown.
void MultipleShopPackItemView::SetItems(const BaseShopData& data) {
    _imageItems.clear();
    for (size_t i = 0; i < _itemInfos.size(); ++i) {
        const auto& cell = _itemInfos[i];
        const bool isReward = i < data.ItemKey.size() && i < data.ItemCount.size();
        const bool isPoints = i == data.ItemKey.size() && data.LobbyEventPoint >= 1;
        cell->SetActive(isReward || isPoints);
        if (!isReward && !isPoints) continue;
        // The sprites are kept in cell order. A purchase reads them later, both for its start
        // positions and for the list it shares with the popup.
        _imageItems.push_back(isReward ? cell->SetView(data.ItemKey[i], data.ItemCount[i])
                                       : cell->SetView("LobbyEventPoint", data.LobbyEventPoint));
        cell->OnSetInfo(data.Key);
    }
}

// A key without an entry gets the same look as a pack already bought. The two node lists are
// opposites, so one call settles both.
void MultipleShopPackItemView::CheckDisable() {
    const ShopData entry = DataShop::GetData(_targetKey);
    const bool purchasable = entry && ShopController::Instance->IsPurchasable(*entry);
    if (_uiShiny) _uiShiny->SetActive(purchasable);
    ShowAll(_goPurchasable, purchasable);
    ShowAll(_goPurchased, !purchasable);
}

// `onPurchaseAction` is taken by value because the coroutine suspends during the purchase. Its own
// copy stays valid even if `SetView` clears the listeners, and the handler's copy with them, in
// the meantime.
Task<> MultipleShopPackItemView::OnPurchaseButtonClicked(Action onPurchaseAction) {
    // All cards of a popup share this object, so `GetImages` on the popup returns the sprites of
    // the card tapped last.
    if (_uiMultipleImageData) _uiMultipleImageData->SetImages(_imageItems);
    GameSoundController::PlayClick();
    // Positions are read before the purchase is awaited, while the card is still laid out as the
    // player tapped it.
    std::vector<Vec2> origins;
    for (const auto& image : _imageItems)
        if (image) origins.push_back(image->GetNode()->Position());
    _shopItem->SetShopFrom(_viewName);
    // A purchase that does not go through ends here: nothing is saved, the card keeps its look and
    // the popup is not told.
    if (!co_await _shopItem->Purchase(std::move(origins))) co_return;

    _shopItem->SetButtonEnable(false);
    SaveNow();
    // The entry is looked up again and the card redrawn, so that it shows the state after the
    // purchase. `CheckDisable` then switches the purchased nodes.
    const ShopData entry = DataShop::Require(_targetKey);
    _shopItem->SetView(entry);
    CheckDisable();
    // The popup reacts first, by closing or by checking its bonus, before a decoration takes over
    // the screen.
    if (onPurchaseAction) onPurchaseAction();

    // A pack with decorations goes straight on to placing one. If it holds several, the first
    // listed is placed here.
    const auto decorations = DecorationsOf(*entry);
    if (decorations.empty() || !LobbyObjectController::Instance) co_return;
    // All views are hidden before the lobby object is set, so that none covers the lobby.
    UIViewController::Instance->HideAll();
    co_await LobbyObjectController::Instance->TrySetLobbyObject(Design::Get<LobbyObjectDesign>(decorations.front()),
                                                                {.NeedQuestJudge = true});
}

// Unlike a purchase, which places the first decoration, the preview receives all the decorations
// of the pack.
void MultipleShopPackItemView::OnPreviewButtonClicked() {
    const ShopData entry = DataShop::GetData(_targetKey);
    if (!entry || !ChangeObjectController::Instance) return;
    if (const auto decorations = DecorationsOf(*entry); !decorations.empty())
        ChangeObjectController::Instance->StartPreview(decorations);
}

// MultiplePackPopup

void MultiplePackPopup::Bind(Refs& refs) {
    refs("btnTryHide", _btnTryHide);
    refs("textRemainTime", _textRemainTime);
    refs("itemMultipleShopPacks", _itemMultipleShopPacks);
}

// Derived popups call this from their `Construct`. It has to run before the first show, because
// `OnStartShow` hands the shared image data to every card.
void MultiplePackPopup::BaseConstruct() {
    SetTryHideButton();
    _uiMultipleImageData = std::make_shared<MultipleImageData>();
}

// Empty until a card has been tapped, since the cards fill the shared data at that moment.
std::vector<Ref<Sprite>> MultiplePackPopup::GetImages() const {
    return _uiMultipleImageData ? _uiMultipleImageData->GetImages() : std::vector<Ref<Sprite>>{};
}

// `_shopBaseData` is null when the key has no entry, so its readers test it first. The key itself
// is kept as the fallback for the cards.
void MultiplePackPopup::SetKey(const std::string& targetKey) {
    _targetKey = targetKey;
    _shopBaseData = DataShop::GetData(targetKey);
}

void MultiplePackPopup::SetView(const std::string& targetKey) {
    // The key must be set before `Show`, because `OnStartShow` builds the cards from it.
    SetKey(targetKey);
    Show();
}

void MultiplePackPopup::OnStartShow() {
    BasePopup::OnStartShow();
    const std::vector<std::string> keys = _shopBaseData ? _shopBaseData->ShopKeyList : std::vector<std::string>{};
    std::string key = _targetKey;
    for (size_t i = 0; i < _itemMultipleShopPacks.size(); ++i) {
        // `key` carries over from one card to the next. With packs A and B and three cards, the
        // cards show A, B and B. Without any packs, every card shows the popup's own key.
        if (i < keys.size()) key = keys[i];
        const auto& card = _itemMultipleShopPacks[i];
        // The callback goes through the virtual method, so a derived popup decides what follows a
        // purchase.
        card->SetView(_uiMultipleImageData, key, [this] { OnPurchaseFinished(); });
        card->SetViewName(GetView()->ViewName());
    }
}

void MultiplePackPopup::StartTimer(DateTime endTime) {
    // Lets a caller see that the subscription below exists. It belongs to the popup and outlasts a
    // single show, so starting it on each show would stack the updates.
    _startTimer = true;
    ShowRemain(endTime);
    // Refreshes on each interval tick and also whenever a lobby object is bought. Updates are
    // dropped while the popup is inactive.
    Merge(TimeUtil::IntervalRemainTime(), MessageBus::Receive<PurchaseLobbyObjectMsg>().AsUnit())
        .Where([this] { return ActiveInHierarchy(); })
        .Subscribe(this, [this, endTime] { ShowRemain(endTime); });
}

void MultiplePackPopup::ShowRemain(DateTime endTime) {
    // A true result from `ShowLeft` is taken as the offer having ended. The popup then closes
    // itself, provided it is shown.
    if (OfferTime::ShowLeft(_textRemainTime, endTime) && IsShown()) Hide();
}

void MultiplePackPopup::SetTryHideButton() {
    _btnTryHide->OnClick().Subscribe(this, [this] {
        GameSoundController::PlayClick();
        // A `OnceOffer` entry asks for confirmation before it closes; any other entry, or none at
        // all, closes directly.
        if (!_shopBaseData || !_shopBaseData->Has(SaleType::OnceOffer)) return Hide();
        UIViewController::GetView<RequestPopup>(ViewDB::Request)
            ->DialogForgetNo("UIEventCityManFailedSecond_Desc", "UIEventCityManFailedSecond_Title",
                             "Popup_btn_BacktoGame", "Dialog_OK", {}, [popup = Ref<MultiplePackPopup>(this)] {
                                 GameSoundController::PlayClick();
                                 if (popup) popup->HideForce();
                             });
    });
}

// A plain multi-pack closes after one purchase. `TriplePackPopup` overrides this without calling
// it, and so stays open for the next pack.
void MultiplePackPopup::OnPurchaseFinished() { Hide(); }

// TriplePackPopup

void TriplePackPopup::Bind(Refs& refs) {
    MultiplePackPopup::Bind(refs);
    refs("shopKey", _shopKey);
    refs("goBonusRewardsBefore", _goBonusRewardsBefore);
    refs("goBonusRewardsAfter", _goBonusRewardsAfter);
    refs.Optional("offMask", _offMask);
}

// False for a key without an entry, so such a pack counts as bought when the bonus is checked.
bool TriplePackPopup::IsPurchasable(const std::string& key) {
    const ShopData entry = DataShop::GetData(key);
    return entry && ShopController::Instance->IsPurchasable(*entry);
}

void TriplePackPopup::OnStartShow() {
    // Replaces any key set earlier with the one bound in the scene, before the base builds the
    // cards from it.
    SetKey(_shopKey);
    MultiplePackPopup::OnStartShow();
    if (!_startTimer) StartTimer(GetEndTime());
    // Run on opening too, so the bonus is still paid if the last pack was bought without this
    // popup seeing it. It also brings the bonus nodes up to date.
    OnPurchaseFinished();
}

void TriplePackPopup::OnPurchaseFinished() {
    const ShopData entry = DataShop::Require(_shopKey);
    const bool allBought = std::ranges::none_of(entry->ShopKeyList, &TriplePackPopup::IsPurchasable);
    ShopLocal& shop = *UserData::Instance->Shop;
    // Until the last pack is bought, and again after the bonus was paid, there is nothing to grant
    // and the nodes are just refreshed.
    if (shop.IsReceivedMultipleRewards(entry->TabID) || !allBought) return SetBonusReward();

    // Marked as received before anything is handed out, so a repeated call stops at the check
    // above and cannot pay twice.
    shop.AddReceivedMultipleItems(entry->TabID);
    const auto& keys = entry->MultipleRewardItemKey;
    const auto& counts = entry->MultipleRewardItemCount;
    // Keys and counts are parallel lists. A key without a count is passed with 0: keys A and B
    // with the single count 5 give A 5 and B 0.
    for (size_t i = 0; i < keys.size(); ++i) {
        Guarded([&] { ShopDataUtils::TryGetItem(keys[i], i < counts.size() ? counts[i] : 0, EarnedBy::ETC, true); });
    }
    SetBonusReward();
    // Saved after the mark and the items are both in place, so that they are stored together.
    SaveNow();
    GetEffectController::SpawnDespawnEffect("FX_Paperconfetti");
    // The lambda copies both lists, so the delayed popup does not depend on the entry they came
    // from.
    Clock::After(_rewardPopup, BonusPopupDelay,
                 [keys, counts] { GetRewardPopup::Get()->SetView(RewardsInfoData::GetRewardsInfo(keys, counts)); });
}

// Shows one of two sets of nodes according to the saved mark for the entry's tab, not according to
// the packs bought. The mask follows the "before" set.
void TriplePackPopup::SetBonusReward() {
    const ShopData entry = DataShop::GetData(_shopKey);
    const bool received = entry && UserData::Instance->Shop->IsReceivedMultipleRewards(entry->TabID);
    ShowAll(_goBonusRewardsBefore, !received);
    ShowAll(_goBonusRewardsAfter, received);
    if (_offMask) _offMask->SetActive(!received);
}

/// A multi-pack from the targeted offers, with the offer's head.
class ShopPackMultiplePopup : public MultiplePackPopup {
public:
    void Construct() { BaseConstruct(); }

    void Show(bool instantAction = false, const ViewArgs& args = {}) override {
        // The first argument, if given, names the pack. Without it the key from an earlier
        // `SetKey` stays, which is how `SetView` works with its plain `Show()`. The key is set
        // before the base shows, as the cards are built from it.
        if (const auto key = ArgAt<std::string>(args)) {
            if (_uiItemShopViewAdvanced) _uiItemShopViewAdvanced->SetView(*key);
            SetKey(*key);
        }
        MultiplePackPopup::Show(instantAction, args);
    }

protected:
    void Bind(Refs& refs) override {
        MultiplePackPopup::Bind(refs);
        refs.Optional("uiItemShopViewAdvanced", _uiItemShopViewAdvanced);
    }

private:
    Ref<ShopViewAdvancedItemView> _uiItemShopViewAdvanced;
};

ORVALE_COMPONENT(ShopPackMultiplePopup)

/// The first anniversary's multi-pack, with a free statue to claim before the paid packs.
class ShopPackMultiple1stAnnivPopup final : public ShopPackMultiplePopup {
public:
    void Show(bool instantAction = false, const ViewArgs& args = {}) override {
        // The free card gets its own callback rather than `OnPurchaseFinished`, so claiming the
        // statue keeps the popup open and reveals the paid packs.
        _uiItem1stFree->SetView(_uiMultipleImageData, FreeStatue, [this] { SwitchFreePremium(); });
        _uiItem1stFree->SetViewName(GetView()->ViewName());
        SwitchFreePremium();
        ShopPackMultiplePopup::Show(instantAction, args);
    }

private:
    static constexpr char FreeStatue[] = "1st_Anniv_FreeStatue";

    void Bind(Refs& refs) override {
        ShopPackMultiplePopup::Bind(refs);
        refs("uiItem1stFree", _uiItem1stFree);
        refs("goFree", _goFree);
        refs("goPremium", _goPremium);
        refs.Optional("goPremiumText", _goPremiumText);
    }

    // Exactly one of the two panels is active. The paid side also appears when the free entry is
    // missing, since that counts as not purchasable.
    void SwitchFreePremium() {
        const bool free = TriplePackPopup::IsPurchasable(FreeStatue);
        _goFree->SetActive(free);
        _goPremium->SetActive(!free);
        if (_goPremiumText) _goPremiumText->SetActive(!free);
    }

    Ref<MultipleShopPackItemView> _uiItem1stFree;
    Ref<Node> _goFree, _goPremium, _goPremiumText;
};

ORVALE_COMPONENT(ShopPackMultiple1stAnnivPopup)

/// Christmas's triple pack. It counts down to the end of Christmas's shop.
class ChristmasTriplePackPopup final : public TriplePackPopup {
public:
    static inline Ref<ChristmasTriplePackPopup> Instance;

    void Construct(UserData& userData) {
        _userData = &userData;
        Instance = this;
        BaseConstruct();
    }

    /// Christmas's shop closes at the player's own end of it, which the tables' last date only bounds.
    DateTime GetEndTime() override {
        // `TriplePackPopup` asks for this when it first starts its timer. Without the event
        // controller it returns the same value as the base class.
        const auto events = LobbyEventController::Instance;
        return events ? events->GetEventEndTime("Christmas_0") : DateTime::MinValue();
    }

private:
    void OnStartShow() override {
        TriplePackPopup::OnStartShow();
        _userData->FirstViewTime.Set(ViewDB::ChristmasTriplePack, AppUtils::GetGameTime());
    }

    UserData* _userData = nullptr;
};

ORVALE_COMPONENT(ChristmasTriplePackPopup)

}  // namespace orvale
