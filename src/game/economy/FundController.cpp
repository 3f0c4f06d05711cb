/*
 * Changes the balances held in UserData and reports each change to the side systems that follow
 * it. Earning goes through the Add methods, which cap the sum instead of overflowing; AddCurrency
 * only routes to them or to another controller. Spending goes through the Use methods, which test
 * the balance before touching it. When coins or diamonds fall short, the path leads on to
 * DialogNotEnoughResource, which brings up the shop, publishes NotifyLack and logs the shortage.
 */
#include "game/economy/FundController.h"

#include "game/analytics/AnalyticsController.h"
#include "game/analytics/EventParameters.h"
#include "game/app/Invalidate.h"
#include "game/data/UserData.h"
#include "game/economy/EnergyController.h"
#include "game/economy/NotifyLack.h"
#include "game/economy/RewardHistoryLocal.h"
#include "game/economy/Saturate.h"
#include "game/economy/ShownBoard.h"
#include "game/local_event/EventDataLocal.h"
#include "game/season/season_pass/SeasonPassController.h"
#include "game/shop/ShopFrom.h"
#include "game/shop/ShopLocal.h"
#include "game/shop/views/ShopPopup.h"
#include "game/ui/UIViewController.h"

namespace orvale {
namespace {

/// The purpose, then at most two of the caller's details.
FormatArgs LackReport(FormatArg purpose, const FormatArgs& details) {
    // The std::min keeps the end of the copied range inside a shorter list. Three details leave a
    // report of three entries, the purpose and the first two; no details leave the purpose alone.
    FormatArgs report{std::move(purpose)};
    report.insert(report.end(), details.begin(), details.begin() + std::min<size_t>(details.size(), 2));
    return report;
}

}  // namespace

FundController::FundController(UserData& user) : _user(user) { Instance = this; }

const ReactiveProperty<int>& FundController::Gold() const { return _user.Gold; }
const ReactiveProperty<int>& FundController::Jewel() const { return _user.Jewel; }
const ReactiveProperty<int>& FundController::EventCoin() const { return _user.EventCoin; }
const ReactiveProperty<int>& FundController::VipPoint() const { return _user.VipPoint; }

void FundController::AddGold(int value, CoinEarnedBy reason) {
    _user.Gold = SaturatingAdd(_user.Gold.Value(), value);
    AnalyticsController::LogEvent_Currency_CoinEarned(value, reason);
    // The history takes the balance after the change, not the amount, so this has to follow the
    // assignment. The analytics call gets the requested amount even if the sum was capped.
    _user.RewardHistory->AddCoinHistory(_user.Gold.Value());
}

void FundController::AddJewel(int value, JewelEarnedBy reason, const FormatArgs& args) {
    _user.Jewel = SaturatingAdd(_user.Jewel.Value(), value);
    AnalyticsController::LogEvent_Currency_JewelEarned(value, reason, args);
    _user.RewardHistory->AddJewelHistory(_user.Jewel.Value());
}

void FundController::AddEventCoin(int value) {
    _user.EventCoin = SaturatingAdd(_user.EventCoin.Value(), value);
    // A running total of what was earned, which UseEventCoin leaves alone: after earning 50 and
    // spending 30 the balance is up by 20 and this by 50.
    int& acquired = _user.EventDataLocal->AppEventData.EventCoinAcquired;
    acquired = SaturatingAdd(acquired, value);
}

void FundController::AddVipPoint(int value, VipPointEarnedBy reason) {
    _user.VipPoint = SaturatingAdd(_user.VipPoint.Value(), value);
    AnalyticsController::LogEvent_Currency_VIPPointEarned(value, reason);
    _user.RewardHistory->AddVipPointHistory(_user.VipPoint.Value());
}

// The bare number in `reason` is cast to the reason enum of whichever currency is chosen, so it
// must come from that currency's enum or be left at the default. The detail text reaches only the
// diamond report.
void FundController::AddCurrency(Currencies currency, int value, const EarnReason& reason) {
    switch (currency) {
        case Currencies::Coin: return AddGold(value, CoinEarnedBy{reason.number});
        case Currencies::Diamond:
            return AddJewel(value, JewelEarnedBy{reason.number},
                            reason.detail.empty() ? FormatArgs{} : FormatArgs{reason.detail});
        case Currencies::Energy: return EnergyController::Instance->AddEnergy(value);
        case Currencies::EventCoin: return AddEventCoin(value);
        case Currencies::SeasonXP:
            // Without a season pass controller the experience is dropped, not kept for later.
            if (SeasonPassController::Instance) SeasonPassController::Instance->AddExp(value);
            return;
        case Currencies::VipPoint: return AddVipPoint(value, VipPointEarnedBy{reason.number});
        case Currencies::None:
        case Currencies::XP:
        case Currencies::LobbyEventPoint: return;
    }
}

bool FundController::UseGold(int value, CoinSpent spent) {
    // A price equal to the balance passes. On a shortage the method returns before any balance,
    // history or spending report changes, so the caller must hand out the goods only on true.
    if (!EnoughGold(value)) {
        DialogNotEnoughResource("Coins", value, LackReport(spent, {}));
        return false;
    }
    _user.Gold = _user.Gold.Value() - value;
    Invalidate::Publish(Invalidate::TargetType::Gold);
    AnalyticsController::LogEvent_Currency_CoinSpent(value, spent);
    AnalyticsController::LogEvent_CURRENCY_USED_AFTER_PURCHASE(spent, value);
    _user.RewardHistory->AddCoinHistory(_user.Gold.Value());
    return true;
}

bool FundController::UseJewel(int value, JewelSpent spent, const FormatArgs& args) {
    if (!EnoughJewel(value)) {
        DialogNotEnoughResource("Diamonds", value, LackReport(spent, args));
        return false;
    }
    _user.Jewel = _user.Jewel.Value() - value;
    Invalidate::Publish(Invalidate::TargetType::Jewel);

    AnalyticsController::LogEvent_Currency_JewelSpent(value, spent, args);
    // Buying energy sends two reports of its own besides the ones that go out for other diamond
    // spending.
    if (spent == JewelSpent::Energy) {
        AnalyticsController::LogEvent("buy_energy", {});
        AnalyticsController::LogAppEvent_Attribution("buy_energy");
    }
    AnalyticsController::LogEvent_CURRENCY_USED_AFTER_PURCHASE(spent, value);
    AnalyticsController::LogAttributionEvent(AttributionEvent::jewel_spent);

    _user.Shop->AddJewelSpentData(value);
    _user.RewardHistory->AddJewelHistory(_user.Jewel.Value());
    return true;
}

bool FundController::UseEventCoin(int value) {
    // A shortage of event coins is silent: no shop, no NotifyLack, just false for the caller to
    // handle.
    if (!EnoughEventCoin(value)) return false;
    _user.EventCoin = _user.EventCoin.Value() - value;
    return true;
}

void FundController::DialogNotEnoughResourceShop(const std::string& resource, int amount, const FormatArgs& args) {
    DialogNotEnoughResource(resource, amount, LackReport("Shop", args));
}

void FundController::DialogNotEnoughResource(const std::string& resource, int amount, const FormatArgs& report) {
    const ShopFrom from = ShopFromBoard(ShownBoard());
    UIViewController& views = *UIViewController::Instance;
    // A shop that is already among the views is reused: whatever lies above it is hidden, then it
    // scrolls to the resource. Opening it afresh is for when it is absent or there is no resource
    // to scroll to.
    if (resource.empty() || !views.ContainsName(ViewDB::Shop)) {
        UIViewController::ShowView(ViewDB::Shop, {resource, from});
    } else {
        if (!UIViewController::CheckLastView(ViewDB::Shop)) views.HideUntil(ViewDB::Shop);
        ShopPopup::ScrollIfOpen(resource);
    }
    NotifyLack::Publish(resource);
    // The resource "Shop" is logged with the place the shop was opened from appended, in the form
    // "Shop_<from>"; names such as "Coins" go out unchanged.
    AnalyticsController::LogEvent_CURRENCY_LACK(resource == "Shop" ? Format("{0}_{1}", resource, from) : resource,
                                                amount, report);
}

}  // namespace orvale
