/*
 * Opens shop offers when their condition rows come true, and gives each open offer a lobby button
 * and a popup. At start Watch tries each offer once and then waits on the signals of its unmet
 * conditions; TryOpen finds a row, writes the opening into the ShopLocal record, and OnOpen puts
 * it on screen. That record (times, appearance count, rows used) is the shared state from which
 * GetAdvancedOpenType derives whether an offer is open, waiting or spent, so it must be written
 * before the offer is shown.
 */
#include "game/shop/targeted/TargetedOffers.h"

#include "engine/core/Log.h"
#include "game/city/SceneGame.h"
#include "game/city_objects/DialogueController.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/UIPoolsManager.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/offers/PiggyBankDataLocal.h"
#include "game/offers/packs/views/ShopItemAdvancedButton.h"
#include "game/offers/piggy_bank/PiggyBankController.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopDataUtils.h"
#include "game/shop/ShopLocal.h"
#include "game/shop/Shop_BaseDesign.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"
#include "game/ui/lobby/LobbyIconStorage.h"
#include "game/ui/lobby/LobbyUIController.h"

namespace orvale {
namespace {

using Offer = TargetedOffers::Offer;
using enum ShopAdvancedAppearType;

constexpr int Unlimited = -1;

ShopAdvancedPopup PopupOf(const Offer& offer) { return static_cast<ShopAdvancedPopup>(offer.PopupType); }
// A PopupShowType of 1 keeps an offer from popping up by itself. Once is exempt because
// ButtonTemplateOf gives it no lobby button, so the popup is its way to the player.
bool ShowsItself(const Offer& offer) { return offer.PopupShowType != 1 || PopupOf(offer) == ShopAdvancedPopup::Once; }

// A fixed EndDate wins. Otherwise a lobby event's end caps the offer's hours: with 24 hours
// allowed and an event ending in 5, the offer ends in 5. With AppearedHours at 0 the event's end
// is used as it is, and without an event or its controller the hours count alone.
DateTime EndOfAppearance(const Offer& offer) {
    if (offer.EndDate != 0) return offer.GetEndDate();
    const DateTime now = AppUtils::GetGameTime();
    if (!offer.LobbyEventEnd.empty() && LobbyEventController::Instance) {
        const DateTime end = LobbyEventController::Instance->GetEventEndTime(offer.LobbyEventEnd);
        return offer.AppearedHours > 0 ? std::min(end, now.AddHours(offer.AppearedHours)) : end;
    }
    return now.AddHours(offer.AppearedHours);
}

// The season tabs are tested before the contents, so a season pack that sells a decoration still
// gets SummerPack.
std::string_view SingleOfferView(const BaseShopData& entry) {
    if (entry.InTab(ShopTabID::LobbySummerPack) || entry.InTab(ShopTabID::LobbySpringPack)) return ViewDB::SummerPack;
    const bool hasDecoration = std::ranges::any_of(entry.ItemKey, [](const std::string& key) {
        return ShopDataUtils::KindOf(key) == ShopDataUtils::Kind::Decoration;
    });
    if (!hasDecoration || entry.Key == "SpringLobbyFlowerDress_599") return ViewDB::ShopPackTimeLimit;
    const bool isAnniversary = entry.Key == "1st_Anniv_Statue" || entry.Key == "1st_Anniv_PartyGarden";
    return isAnniversary ? ViewDB::ShopPackTimeLimit3 : ViewDB::ShopPackTimeLimit2;
}

}  // namespace

std::string_view TargetedOffers::ViewOf(const Offer& offer, const BaseShopData& entry) {
    switch (PopupOf(offer)) {
        case ShopAdvancedPopup::Multiple:
            return entry.Key == "1st_Anniv_StatueGardenSet" ? ViewDB::ShopPackMultiple1stAniv
                                                            : ViewDB::ShopPackMultiple;
        case ShopAdvancedPopup::Simple: return ViewDB::ShopItemSimple;
        case ShopAdvancedPopup::PiggyBank:
            return entry.InTab(ShopTabID::LobbySummerPiggyBank) ? ViewDB::SummerPiggyBank : ViewDB::PiggyBank;
        default: return SingleOfferView(entry);
    }
}

TargetedOffers::TargetedOffers(UserData& userData, ShopController& shop, ScreenController& screens,
                               UIViewController& views)
    : _userData(userData), _shopLocal(*userData.Shop), _shop(shop), _screens(screens), _views(views) {
    Instance = this;
}

Task<> TargetedOffers::InitOpen() {
    co_await DelayFrames(2);
    // Bound by reference, not copied, because Watch keeps the offer's address in its
    // subscriptions; a loop copy would be gone when a signal arrives.
    for (const Offer& offer : Design::All<Offer>()) Guarded([&] { Watch(offer); });
}

void TargetedOffers::Watch(const Offer& offer) {
    const ShopData entry = DataShop::GetData(offer.ShopKey);
    const auto rows = GetConditionDatas(offer);
    if (!entry || rows.empty()) return;
    // An open piggy bank whose jar was never started could be neither filled nor bought: it is dropped, and may
    // open afresh.
    if (PopupOf(offer) == ShopAdvancedPopup::PiggyBank && GetAdvancedOpenType(offer) == Appeared &&
        !_userData.PiggyBankData->GetData(offer.ShopKey))
        _shopLocal.RemoveAdvanced(offer.ShopKey);
    // An offer still open from an earlier session just gets its button and popup back. No second
    // opening is counted and no opening signals are subscribed to.
    if (GetAdvancedOpenType(offer) == Appeared) return OnOpen(offer);
    if (!entry->IsAvailableDate() || !_shop.IsPurchasableOutOfStock(*entry)) return;

    // Tried before the signals are gathered, as conditions that already hold add no trigger and
    // would not cause an opening later.
    TryOpen(offer, true);
    std::vector<Stream<>> triggers;
    for (const auto* row : rows) std::ranges::copy(OfferConditions::Triggers(*row), std::back_inserter(triggers));
    // Read after the first try, so an opening made just now is already in the count: a
    // MaxAppearCount of 3 with one appearance leaves 2.
    const int openingsLeft =
        offer.MaxAppearCount >= 2 ? offer.MaxAppearCount - _shopLocal.GetAdvanced(offer.ShopKey).AppearedCount : 1;
    // The opening happens inside the filter, which is why the subscriber is empty. Signals for
    // which TryOpen returns false are dropped before Take and do not use up an opening. TryOpen
    // picks the rows anew each time, while the set of signals stays as gathered here.
    Merge(triggers)
        .BatchFrame()
        .Where([this, &offer] { return TryOpen(offer, false); })
        .Take(openingsLeft)
        .Subscribe(this, [] {});
}

// The order of the tests matters. A running offer is judged first, so the limit on open offers
// cannot turn it into CantAppear. That limit comes next and holds back first and repeated
// appearances alike. An offer with no ExpiredTime has never opened and may do so. One that has run
// out needs a MaxAppearCount of -1, or of at least 2 with appearances left, and then
// ReappearedHours must pass.
ShopAdvancedAppearType TargetedOffers::GetAdvancedOpenType(const Offer& offer) const {
    const ShopAdvancedOpen record = _shopLocal.GetAdvanced(offer.ShopKey);
    const DateTime now = AppUtils::GetGameTime();
    if (now < record.ExpiredTime) return _shop.IsPurchasable(*DataShop::Require(offer.ShopKey)) ? Appeared : CantAppear;
    const auto* mostAtOnce = Design::Find<Shop_BaseDesign>("Advanced_MaxAppearCount");
    if (mostAtOnce && std::ssize(_shopLocal.GetAdvancedAppearedKeys()) >= mostAtOnce->Var_3) return CantAppear;
    if (!record.ExpiredTime.IsSet()) return CanAppear;
    if (offer.MaxAppearCount != Unlimited && (offer.MaxAppearCount < 2 || record.AppearedCount >= offer.MaxAppearCount))
        return CantAppear;
    return now < record.ExpiredTime.AddHours(offer.ReappearedHours) ? WaitingForNextAppear : CanAppear;
}

// Puts the row for the current appearance ahead of the default ones, and CheckCanOpen takes the
// first that fits. With CountConditionList 3, -1 and DefaultConditionList 1, the first appearance
// tries rows 3 and 1. The second turns -1 into 0 and tries 0 and 1, as do later ones past the
// list's end.
std::vector<const OfferConditions::Row*> TargetedOffers::GetConditionDatas(const Offer& offer) const {
    const size_t appeared = _shopLocal.GetAdvanced(offer.ShopKey).AppearedCount;
    std::vector<int> numbers = offer.DefaultConditionList;
    numbers.insert(numbers.begin(),
                   appeared < offer.CountConditionList.size() ? std::max(offer.CountConditionList[appeared], 0) : 0);
    std::vector<const OfferConditions::Row*> rows;
    for (const int number : numbers) {
        const auto* row = OfferConditions::GetConditionData(offer.ShopKey, number);
        // Numbers without a design row are skipped, and a number in both lists is tried once.
        if (row && std::ranges::count(rows, row) == 0) rows.push_back(row);
    }
    return rows;
}

// Gives the Index of the row that justifies opening, or nothing.
std::optional<int> TargetedOffers::CheckCanOpen(const Offer& offer) {
    if (!_shop.IsPurchasable(*DataShop::Require(offer.ShopKey))) return {};
    for (const auto* row : GetConditionDatas(offer)) {
        // Fetched again for each row, because AddAppearance below may have changed the record
        // during the previous turn.
        const ShopAdvancedOpen record = _shopLocal.GetAdvanced(offer.ShopKey);
        const bool applied = std::ranges::count(record.AppearIndexes, row->Index) > 0;
        if ((applied && row->CanAppliedAgain == 0) || !OfferConditions::IsMet(*row)) continue;
        const ShopAdvancedAppearType state = GetAdvancedOpenType(offer);
        // A row without conditions skips the state test, so neither the limit on open offers nor
        // the waiting time holds it back; once applied, a CanAppliedAgain of 0 does.
        if (state == CanAppear || !OfferConditions::HasConditions(*row)) return row->Index;
        // A row that comes true while the offer is open anyway is used up as one appearance.
        if (state == Appeared && row->IgnoredIfAlreadyApplied == 1 && !applied &&
            record.AppearedCount < offer.MaxAppearCount) {
            _shopLocal.EditAdvanced(offer.ShopKey).AddAppearance(row->Index);
        }
    }
    return {};
}

bool TargetedOffers::TryOpen(const Offer& offer, bool fromInit) {
    // The date is tested first, so outside the offer's dates no condition is checked and no step
    // is advanced by the check.
    const auto index = DataShop::Require(offer.ShopKey)->IsAvailableDate() ? CheckCanOpen(offer) : std::nullopt;
    if (!index) return false;
    OpenAdvancedShopItem(offer, *index);
    OnOpen(offer);
    // At start-up, showing it is the business of the start-up popups.
    if (!fromInit && ShowsItself(offer)) ShowShopAdvancedPopup(&offer);
    return true;
}

void TargetedOffers::OpenAdvancedShopItem(const Offer& offer, int index) {
    const bool once = PopupOf(offer) == ShopAdvancedPopup::Once;
    // The jar is set before the record is opened, since Watch drops an open piggy bank that has no
    // jar data.
    if (PopupOf(offer) == ShopAdvancedPopup::PiggyBank) PiggyBankController::Instance->SetPiggyBank(offer.ShopKey);
    ShopAdvancedOpen& record = _shopLocal.EditAdvanced(offer.ShopKey);
    record.AppearedTime = AppUtils::GetGameTime();
    // Once expires at the moment it appears, so GetAdvancedOpenType does not report it as Appeared
    // and it takes no part in the repeated popups of TryObserveShowPopup.
    record.ExpiredTime = once ? record.AppearedTime : EndOfAppearance(offer);
    record.AddAppearance(index);
    if (!once && DataShop::Require(offer.ShopKey)->Has(SaleType::StepProgress)) {
        // The step gets the same end as the offer. StepRule later compares this time with the
        // clock to decide that the step has run out.
        _shopLocal.SetStepProgressExpiredTime(offer.ShopKey, record.ExpiredTime);
    }
}

void TargetedOffers::OnOpen(const Offer& offer) {
    SpawnAdvancedLobbyIcon(&offer);
    if (ShowsItself(offer)) TryObserveShowPopup(offer);
}

// An empty name means that the offer gets no lobby button; SpawnAdvancedLobbyIcon then stops
// before it waits for the lobby.
std::string TargetedOffers::ButtonTemplateOf(const Offer& offer, const BaseShopData& entry) {
    const bool isAnniversary = entry.InTab(ShopTabID::Anniv1stPack);
    switch (PopupOf(offer)) {
        case ShopAdvancedPopup::TimeLimit: {
            if (isAnniversary) return "Button1stYearPack";
            // The seasons' pearl packs only: a season's other packs (its fountain's, its manor's...) have buttons
            // by what they sell.
            if (entry.InTab(ShopTabID::LobbySummerPack) || entry.InTab(ShopTabID::LobbySpringPack))
                return "ButtonPearlPack";
            const bool hasDecoration = std::ranges::any_of(entry.ItemKey, [](const std::string& key) {
                return ShopDataUtils::KindOf(key) == ShopDataUtils::Kind::Decoration;
            });
            return hasDecoration ? "ButtonBuyLobbyObjectTime" : "ButtonBuyItemTime";
        }
        case ShopAdvancedPopup::Multiple: return isAnniversary ? "Button1stYearPack" : "ButtonBuyItemSelect";
        case ShopAdvancedPopup::PiggyBank: return "PiggyBankButton";
        default: return {};
    }
}

Task<> TargetedOffers::SpawnAdvancedLobbyIcon(const Offer* offer) {
    const ShopData entry = DataShop::GetData(offer->ShopKey);
    if (!entry) co_return;
    const std::string buttonName = ButtonTemplateOf(*offer, *entry);
    if (buttonName.empty()) co_return;
    co_await WaitUntil(
        [] { return LobbyIconStorage::Instance && UIPoolsManager::Instance && LobbyUIController::Instance; });
    // Offers on the same tab share one button. The test has to follow the wait, as another offer
    // may have added the button meanwhile; from here to AddButton nothing suspends, so two cannot
    // slip through together.
    if (_shop.GetButton(entry->TabID)) co_return;
    const auto button =
        UIPoolsManager::Instance->Spawn<ShopItemAdvancedButton>(buttonName, true, LobbyIconStorage::Instance->Icons());
    if (!button) co_return;
    button->GetNode()->SetScale(1.f);
    if (const auto hud = button->GetComponent<LobbyHUDButton>()) LobbyUIController::Instance->AddLobbyHUDButton(hud);
    _shop.AddButton(entry->TabID, button->GetNode());
    button->OpenShopItem(offer->ShopKey);
    LobbyIconStorage::Instance->Add(button);
}

// Repeats the popup of an open offer when its ShowPopupCondition row comes true; a value of 0 or a
// missing row means no repeats. The signals are those of conditions unmet at this call, and the
// whole row is tested again when one arrives.
void TargetedOffers::TryObserveShowPopup(const Offer& offer) {
    const auto* row = offer.ShowPopupCondition != 0
                          ? OfferConditions::GetConditionData(offer.ShopKey, offer.ShowPopupCondition)
                          : nullptr;
    if (!row) return;
    Merge(OfferConditions::Triggers(*row)).BatchFrame().Subscribe(this, [this, &offer, row] {
        // With a popup last requested at 10:00 and a ShowPopupCooltime of 4, the next may come
        // from 14:00 on.
        const DateTime due = _shopLocal.GetAdvanced(offer.ShopKey).PopupViewTime.AddHours(offer.ShowPopupCooltime);
        if (OfferConditions::IsMet(*row) && GetAdvancedOpenType(offer) == Appeared && AppUtils::GetGameTime() >= due) {
            ShowShopAdvancedPopup(&offer);
        }
    });
}

bool TargetedOffers::IsScreenFree() const {
    // The lobby test comes first, so on other screens SceneGame::Instance is not touched.
    return _screens.ScreenState().Value() == ScreenState::Lobby && !SceneGame::Instance->ShowingQuest() &&
           !SceneGame::Instance->DoingQuest() && !DialogueController::IsProgress() && _views.IsEmpty() &&
           UIView::VisibleViews().empty() && LobbyUIController::GetCount() == 0;
}

Task<> TargetedOffers::ShowShopAdvancedPopup(const Offer* offer, bool asked) {
    // Stamped when the popup is asked for, not when it appears. The wait for a free screen can be
    // long, and a ShowPopupCooltime then already holds back further requests.
    _shopLocal.EditAdvanced(offer->ShopKey).PopupViewTime = AppUtils::GetGameTime();
    const auto show = [offer] {
        // The entry is looked up when the popup is due, and nothing is shown if it is gone by
        // then.
        if (const ShopData entry = DataShop::GetData(offer->ShopKey))
            UIViewController::ShowView(ViewOf(*offer, *entry), {offer->ShopKey});
    };
    co_await NextFrame();
    if (asked) {
        // A popup that was asked for waits for a free screen but skips ShowAtRest.
        co_await WaitUntil([this] { return IsScreenFree(); });
        show();
        co_return;
    }
    // One that opens by itself waits for the player to rest in the town.
    co_await UIViewController::ShowAtRest(this, show, UIViewController::Sale([this] { return IsScreenFree(); }));
}

std::vector<std::string> TargetedOffers::GetCurrentSeasonalPackageKeys(LobbyEvent lobbyEvent) const {
    std::vector<std::string> keys = _shopLocal.GetAdvancedAppearedKeys();
    std::erase_if(keys, [&](const std::string& key) {
        // The appeared keys are shop keys and serve here as keys of the offer rows too. One
        // without an offer row is dropped.
        const Offer* offer = Design::Find<Offer>(key);
        return !offer || offer->LobbyEventEnd != EnumName(lobbyEvent);
    });
    return keys;
}

std::vector<std::string> TargetedOffers::GetCurrentSeasonalBannerKeys(LobbyEvent lobbyEvent) const {
    std::vector<std::string> keys = GetCurrentSeasonalPackageKeys(lobbyEvent);
    std::erase_if(keys, [&](const std::string& key) {
        const ShopData entry = DataShop::GetData(key);
        if (!entry) return true;
        // Summer_0 keeps just the pack tabs, so a tab named LobbySummerPiggyBank is left out,
        // while Spring_0 accepts each tab that begins with LobbySpring. Other events end up with
        // an empty list.
        if (lobbyEvent == LobbyEvent::Summer_0) return !entry->TabID.starts_with("LobbySummerPack");
        return lobbyEvent != LobbyEvent::Spring_0 || !entry->TabID.starts_with("LobbySpring");
    });
    return keys;
}

}  // namespace orvale
