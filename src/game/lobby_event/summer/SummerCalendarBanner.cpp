// The summer calendar's pack banner.
#include "game/lobby_event/summer/SummerCalendarBanner.h"

#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "game/city/SceneGame.h"
#include "game/data/UserData.h"
#include "game/foundation/LocText.h"
#include "game/foundation/UIPoolsManager.h"
#include "game/offers/views/VipEventView.h"
#include "game/quests/QuestLocal.h"
#include "game/shop/BillingController.h"
#include "game/shop/DataShop.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopLocal.h"
#include "game/shop/targeted/TargetedOffers.h"
#include "game/ui/BasePopup.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

#include <algorithm>
#include <cmath>

namespace orvale {

ORVALE_COMPONENT(SummerCalendarBannerItemView)
ORVALE_COMPONENT(SummerCalendarBannerScrollerView)

// A page.

void SummerCalendarBannerItemView::SpriteDict::Read(const Value& value) {
    // Emptied first, so a second read replaces the former pictures instead of merging with them.
    sprites.clear();
    for (const std::string& key : value.Keys()) sprites[key] = value[key].AsString();
}

// A null image, a key without an entry and an entry with an empty name are all passed over: the
// image then keeps the picture it has.
void SummerCalendarBannerItemView::SpriteDict::Apply(const Ref<Sprite>& image, const std::string& key) const {
    if (!image) return;
    const auto found = sprites.find(key);
    if (found != sprites.end() && !found->second.empty()) image->SetSprite(found->second);
}

// The optional parts may be missing from a page's template, so SetView and Apply test each of them
// for null before use.
void SummerCalendarBannerItemView::Bind(Refs& refs) {
    Btn_Banner = GetComponent<Button>();
    ORVALE_REFS(refs, _bannerSprites, _bannerBgSprites, _iconSprites);
    ORVALE_OPTIONAL_REFS(refs, _imageBanner, _textTitle, _textPriceBeforeSaled, _textPrice, _textSale,
                         _textSaleDescription, _imageBannerBg, _icon, vipEventView);
}

void SummerCalendarBannerItemView::Awake() {
    if (Btn_Banner) Btn_Banner->OnClick().Subscribe(this, [this] { OnButtonClicked(); });
}

// Only stores the pack and borrowed pointers; nothing is drawn until SetView. The user data and
// the shop controller must outlive the page, and this must come before SetView or IsAvailable,
// which give up early while there is no pack.
void SummerCalendarBannerItemView::SetData(UserData& userData, ShopController& shopManager, ShopData data) {
    _shopLocal = userData.Shop.get();
    _questLocal = userData.Quest.get();
    _shopManager = &shopManager;
    _data = std::move(data);
}

bool SummerCalendarBannerItemView::IsMultiplePack() const { return _data && _data->Has(SaleType::MultiplePack); }
bool SummerCalendarBannerItemView::IsTriplePack() const { return _data && _data->Has(SaleType::TriplePack); }

// The store's price arrives through a subscription held in _prices, so it can still change the
// label after SetView has returned, until _prices is cleared.
void SummerCalendarBannerItemView::BindPrice(const Ref<Label>& text, const std::string& productId) {
    BillingController::ObsLocalizedPrice(productId).Subscribe(_prices, [text](const std::string& price) {
        if (text) text->SetText(price);
    });
}

// Draws the stored pack. It may run again on the same page with another pack, so whatever the
// former pack left subscribed has to go first.
void SummerCalendarBannerItemView::SetView() {
    if (!_data) return;
    // Without this the former pack's price subscription would stay alive and could write its price
    // over the new one.
    _prices.Clear();
    if (_textPrice) {
        switch (_data->PurchaseType) {
            case PurchaseType::AD: AppUtils::LocFormat(_textPrice, "UIBuyEnergy_WatchAds"); break;
            case PurchaseType::InApp: {
                std::string product = _data->InAppKey;
                // A multiple pack shows the price of its dearest part that can still be bought,
                // provided at least two can. With parts at 4.99 and 9.99 open it shows the 9.99
                // one; with only one of them open it falls back to the pack's own InAppKey.
                if (IsMultiplePack() && !_data->ShopKeyList.empty()) {
                    std::vector<ShopData> subs;
                    for (const std::string& key : _data->ShopKeyList) {
                        if (ShopData sub = DataShop::GetData(key); sub && _shopManager->IsPurchasable(*sub))
                            subs.push_back(std::move(sub));
                    }
                    if (subs.size() >= 2) {
                        // Dearest first; parts of equal price keep their order in ShopKeyList, so
                        // the earlier one gives the price.
                        std::ranges::stable_sort(subs, std::ranges::greater{},
                                                 [](const ShopData& sub) { return sub->InAppUSD; });
                        product = subs.front()->InAppKey;
                    }
                }
                BindPrice(_textPrice, product);
                // The points come from the pack's own dollar price, rounded up, even when the
                // label shows a part's price: 4.99 gives 5.
                if (vipEventView) vipEventView->OnSetVipPoints(static_cast<int>(std::ceil(_data->InAppUSD)));
                break;
            }
            case PurchaseType::Free: AppUtils::LocFormat(_textPrice, "Text_FreeReward"); break;
            default: break;
        }
    }
    if (_textPriceBeforeSaled && !_data->SalePriceKey.empty()) BindPrice(_textPriceBeforeSaled, _data->SalePriceKey);
    // A rate above 100 reads as extra value and the rest as a reduction: 150 gives "+150%" with
    // the "more" tag, while 30, or exactly 100, gives "30%" or "100%" with the "off" tag.
    const bool more = _data->DiscountedRate > 100;
    if (_textSale) _textSale->SetText(Format(more ? "+{0}%" : "{0}%", _data->DiscountedRate));
    if (_textSaleDescription)
        AppUtils::LocFormat(_textSaleDescription, more ? "popup_text_packagetagmore" : "popup_text_packagetagoff");
    if (_textTitle) AppUtils::LocFormat(_textTitle, _data->NameKey);
    _bannerSprites.Apply(_imageBanner, _data->Key);
    _bannerBgSprites.Apply(_imageBannerBg, _data->Key);
    _iconSprites.Apply(_icon, _data->Key);
}

// Tells whether the page still has something to offer. A page without data answers false, so it
// may be asked before SetData.
bool SummerCalendarBannerItemView::IsAvailable() {
    if (!_data || !_shopManager) return false;
    bool target = true;
    // A pack that names a successor in ChangeToTargetKey counts only while that successor exists
    // and can be bought itself; without a successor this condition holds by default.
    if (!_data->ChangeToTargetKey.empty()) {
        const ShopData next = DataShop::GetData(_data->ChangeToTargetKey);
        target = next && _shopManager->IsPurchasable(*next);
    }
    // For a triple pack the quests alone decide: each one in AfterClearQuest must be completed,
    // and an empty list passes. Neither the successor, the purchase check nor the end time plays a
    // part here.
    if (IsTriplePack()) {
        return std::ranges::all_of(_data->AfterClearQuest,
                                   [this](int quest) { return _questLocal->Completed.Contains(quest); });
    }
    bool sub = false;
    const bool purchasable = _shopManager->IsPurchasable(*_data);
    // The parts are asked only when the pack itself cannot be bought; one part that can be is
    // enough to keep the page.
    if (IsMultiplePack() && !_data->ShopKeyList.empty() && !purchasable) {
        sub = std::ranges::any_of(_data->ShopKeyList, [this](const std::string& key) {
            const ShopData entry = DataShop::GetData(key);
            return entry && _shopManager->IsPurchasable(*entry);
        });
    }
    // DateTime::MinValue stands for a pack without a recorded end time, and such a pack is not
    // available even if it could be bought.
    return target && (purchasable || sub) && _shopLocal->GetEndTime(_data->Key) != DateTime::MinValue();
}

// Asks for the offer popup first and hides the calendar afterwards. The offer is looked up by the
// pack's own key; a missing row is only logged, and the calendar is still hidden.
void SummerCalendarBannerItemView::OnButtonClicked() {
    if (!_data) return;
    if (TargetedOffers::Instance) {
        if (const auto* offer = Design::Find<TargetedOffers::Offer>(_data->Key))
            TargetedOffers::Instance->ShowShopAdvancedPopup(offer, true);
        else AppUtils::Error("Shop_AdvancedDesign has no row " + _data->Key);
    }
    // The calendar steps aside, so that the offer's popup can come.
    for (const char* view : {ViewDB::SummerCalendar, ViewDB::SpringCalendar}) {
        if (const auto popup = UIViewController::CheckView<BasePopup>(view); popup && popup->IsShown()) {
            // The page may sit in either calendar or elsewhere, so only a shown calendar that has
            // this page beneath it is hidden.
            if (GetNode()->IsChildOf(popup->GetNode())) popup->Hide(false);
        }
    }
}

// The banner.

void SummerCalendarBannerScrollerView::Construct(UserData& userData, LobbyEventController&,
                                                 ShopController& shopManager) {
    // Both pointers are borrowed and used unchecked in SetView, so Construct has to come first.
    _userData = &userData;
    _shopManager = &shopManager;
}

void SummerCalendarBannerScrollerView::Bind(Refs& refs) {
    // The base goes first, because its _scrollRect is read on the next line.
    SimpleScrollRect::Bind(refs);
    _scrollContent = _scrollRect->Content();
}

// Rebuilds the list of packs, then matches the number of pages to it: missing pages are spawned,
// existing ones are given new packs, and surplus ones are handed back. Calling it again for the
// same event therefore reuses its pages.
void SummerCalendarBannerScrollerView::SetView(LobbyEvent lobbyEvent) {
    _dataList.clear();
    if (TargetedOffers::Instance) {
        for (const std::string& key : TargetedOffers::Instance->GetCurrentSeasonalBannerKeys(lobbyEvent)) {
            if (key.empty()) continue;
            // A key without shop data or a pack that cannot be bought now gets no page; the others
            // keep the order in which the offers list them.
            if (ShopData entry = DataShop::GetData(key); entry && _shopManager->IsPurchasable(*entry))
                _dataList.push_back(std::move(entry));
        }
    }
    // With nothing to sell the banner only hides. Its old pages stay in _scrollItems and are
    // reused by a later call that finds packs.
    if (_dataList.empty()) return SetActive(false);
    // The running scene's pools are preferred; the shared instance serves when there is no scene.
    const Ref<UIPoolsManager> pools = SceneGame::Instance ? SceneGame::Instance->gamePools : UIPoolsManager::Instance;
    // Spawns only the shortfall: one page on hand and three packs make two more.
    while (pools && _scrollItems.size() < _dataList.size()) {
        const auto page = pools->Spawn<SummerCalendarBannerItemView>(SummerCalendarBannerPage, true, _scrollContent);
        // A failed spawn has to end the loop, since the page count would not grow and the
        // condition would hold forever.
        if (!page) break;
        page->SetActive(true);
        _scrollItems.push_back(page);
    }
    // Sorts the pages into kept and dropped. With five pages and three packs, pages 0 to 2 take
    // the packs, while 3 and 4 leave. An item that is not a banner page is dropped as well,
    // whatever its index.
    std::vector<Ref<SimpleScrollItem>> kept;
    for (size_t i = 0; i < _scrollItems.size(); ++i) {
        auto* page = dynamic_cast<SummerCalendarBannerItemView*>(_scrollItems[i].Get());
        if (i < _dataList.size() && page) {
            page->SetData(*_userData, *_shopManager, _dataList[i]);
            kept.push_back(_scrollItems[i]);
        } else if (pools && pools->IsSpawned(_scrollItems[i]->GetNode())) {
            // A page that the pool spawned must go back to it; destroying is left for pages the
            // pool does not know.
            pools->Despawn(_scrollItems[i]->GetNode());
        } else {
            _scrollItems[i]->GetNode()->Destroy();
        }
    }
    _scrollItems = std::move(kept);
    SetActive(true);
    // Comes after the page list is final and the kept pages hold their new packs.
    AssignElements();
    // The base must be named here, because this class's own SetView(LobbyEvent) hides the base's
    // function of that name.
    SimpleScrollRect::SetView(0);
}

}  // namespace orvale
