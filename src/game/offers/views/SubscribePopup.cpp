/*
 * Runs the VIP page while it is open: turns between the two tabs, redraws them when points, the
 * subscription term or the day change, and keeps the red dots and notes current. Subscriptions
 * made in OnStartShow live until OnStartHide. Refresh redraws the tabs, each tab reports when it
 * is done, and that report leads to SetRedPoint, so the dots are worked out from what the tabs now
 * show.
 */
#include "game/offers/views/SubscribePopup.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pager.h"
#include "game/analytics/AnalyticsController.h"
#include "game/data/UserData.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/offers/VipGiftController.h"
#include "game/offers/views/SubscribePassTab.h"
#include "game/offers/views/SubscribePrivilegeTab.h"
#include "game/offers/views/VipWidgets.h"
#include "game/shop/PurchaseDataLocal.h"
#include "game/shop/ShopLocal.h"

namespace orvale {

ORVALE_COMPONENT(SubscribePopup)

void SubscribePopup::Construct(UserData& userData, SubscribeVIPController& vip, VipGiftController& gifts) {
    // Lets the welcome popup find this page and turn its tabs.
    Instance = this;
    _userData = &userData;
    _vip = &vip;
    _gifts = &gifts;
}

void SubscribePopup::Bind(Refs& refs) {
    refs("tabScroller", _tabScroller);
    refs("privilegeTab", _privilegeTab);
    refs("passTab", _passTab);
    refs("toPrivileges", _toPrivileges);
    refs("toPasses", _toPasses);
    refs("activate", _activate);
    refs("priRedPoint", _priRedPoint);
    refs("subRedPoint", _subRedPoint);
    refs("timer", _timer);
    refs("timerText", _timerText);
    refs("removeAdv", _removeAdv);
    refs("tips", _tips);
    refs("tipClose", _tipClose);
    refs("describe", _describe);
    refs("descriptionTitle", _descriptionTitle);
    refs("description", _description);
    refs("spendingNote", _spendingNote);
    refs("spendingText", _spendingText);
}

// These clicks last as long as the page, unlike the subscriptions in OnStartShow, so they are made
// once.
void SubscribePopup::Awake() {
    OnClick(_toPrivileges, [this] { _tabScroller->ScrollToPage(PrivilegeTab); });
    OnClick(_toPasses, [this] { _tabScroller->ScrollToPage(PassTab); });
    OnClick(_activate, [this] { _tabScroller->ScrollToPage(PassTab); });
    OnClick(_tips, [this] { ShowPanel("tips"); });
    OnClick(_describe, [this] { DesOnClick(); });
    OnClick(_spendingNote, [this] { ShowPanel("spending"); });
    OnClick(_tipClose, [this] { ShowPanel(""); });
}

void SubscribePopup::OnClick(const Ref<Button>& button, std::function<void()> action) {
    ReactiveAssistant::OnClickSoundAsObservable(button).Subscribe(this, std::move(action));
}

void SubscribePopup::Show(bool instantAction, const ViewArgs& args) {
    BasePopup::Show(instantAction, args);
    // Overrides whatever tab and level were left from the last showing.
    SetPrivilege(_vip->VipLevel().Value());
}

void SubscribePopup::OnStartShow() {
    BasePopup::OnStartShow();
    // Guards against doubled handlers should the page start showing twice without a hide between.
    _whileShown.Clear();
    _tabScroller->OnPageChanged().Subscribe(_whileShown, [this](int tab) { OnSelectionChange(tab); });
    AnyOf(_privilegeTab->OnRefreshed(), _passTab->OnRefreshed(), _userData->HasVipAppear)
        .Subscribe(_whileShown, [this] { SetRedPoint(); });
    AnyOf(_userData->VipPoint, _vip->OnTermChanged(), TimeUtil::IntervalDay()).Subscribe(_whileShown, [this] {
        Refresh();
    });
    // An expired term lights the passes dot by itself, because SetRedPoint looks only at gifts and
    // HasVipAppear. The next SetRedPoint works the dot out again.
    _vip->OnTermChanged().Subscribe(_whileShown, [this] {
        if (_vip->VipStatus().Value() == SubscribeStatus::Expired) _subRedPoint->SetActive(true);
    });
}

void SubscribePopup::OnStartHide() {
    BasePopup::OnStartHide();
    _whileShown.Clear();
    // Closes an open note, so that the page does not come back with it still showing.
    ShowPanel("");
}

void SubscribePopup::SetPrivilege(int level) {
    _tabScroller->JumpToPage(PrivilegeTab);
    _privilegeTab->SetLevel(level);
}

void SubscribePopup::SetSubscribe() { _tabScroller->JumpToPage(PassTab); }

void SubscribePopup::OnSelectionChange(int tab) {
    // Out of sight, the privileges go back to the player's own level.
    if (tab == PassTab) _privilegeTab->SetLevel(_vip->VipLevel().Value());
}

// On the passes tab the hidden privileges return to the player's own level; on the privileges tab
// the level being looked at is kept. Both ways redraw that tab.
void SubscribePopup::Refresh() {
    _timer->SetActive(_vip->IsActive());
    if (_vip->IsActive())
        AppUtils::LocFormat(_timerText, "VIP_TimeOut", _vip->ExpireDate().ToLocalTime().ToString("yyyy-MM-dd"));
    // Shown only to players without VIP who have never paid, and from the eighth connected day on,
    // since the comparison with 7 is strict.
    _removeAdv->SetActive(!_vip->IsActive() && !_userData->Shop->IsPayUser &&
                          AnalyticsController::GetConnectedDays() > CONECT_DAYS);
    ShowSpendingNote();
    if (_tabScroller->CurrentPage() == PassTab) _privilegeTab->SetLevel(_vip->VipLevel().Value());
    else _privilegeTab->Refresh();
    _passTab->Refresh();
}

void SubscribePopup::SetRedPoint() {
    using Daily = VipGiftController::Daily;
    // Follows the level the privileges tab is showing, which may differ from the player's own.
    _priRedPoint->SetActive(_vip->IsActive() && !_gifts->IsLevelGiftClaimed(_privilegeTab->CurrentVipLv()));
    _subRedPoint->SetActive(_gifts->CanClaim(Daily::Free) || _gifts->CanClaim(Daily::Vip) ||
                            !_userData->HasVipAppear.Value());
}

/// Explains a level that has its points and waits only for spending.
void SubscribePopup::ShowSpendingNote() {
    const VipLevelDesign& next = VipLevelData::GetDataNextLevel(_vip->VipLevel().Value());
    const int spent = _userData->PurchaseData->TotalUSD;
    // If the next level asked for 100 points and 50 dollars, a player with 120 points and 30
    // dollars spent would see the note; at 50 dollars it disappears.
    _spendingNote->SetActive(_userData->VipPoint.Value() >= next.VipPoint && spent < next.Cumulatively);
    // Written as the shop writes its prices, in US dollars as the region reads them.
    AppUtils::LocFormat(_spendingText, "VIP_Cumulatively_Tips", AppUtils::LocPrice(next.Cumulatively),
                        AppUtils::LocPrice(spent));
}

void SubscribePopup::DesOnClick() {
    const int level = _vip->VipLevel().Value();
    AppUtils::LocFormat(_descriptionTitle, "Vip_Privilege_Level", level);
    _description->SetLevel(Design::Get<VipLevelDesign>(level));
    ShowPanel("description");
}

}  // namespace orvale
