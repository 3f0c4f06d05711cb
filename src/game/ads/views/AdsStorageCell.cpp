/*
 * Draws one offer of the ads storage and sends a tap to whatever serves that offer. Awake sets
 * what stays fixed for the type; SetInfo can be called repeatedly and settles first whether the
 * row shows, then its texts and mode. Counts and times are read afresh from the controllers at
 * each call, so the row keeps none that could grow stale.
 */
#include "game/ads/views/AdsStorageCell.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/ads/AdsController.h"
#include "game/ads/views/AdGiftCell.h"
#include "game/data/AtlasConfig.h"
#include "game/economy/BuffChargingController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/ui/UIViewController.h"

namespace orvale {
namespace {

constexpr int BuffPercent = 100;

// The fixed picture and text keys of one type. Awake uses the type's number as the index without a
// check, so a new AdsType needs its entry at the same position.
struct Look {
    const char* banner;
    const char* title;
    const char* description;
};

/// By AdsType.
constexpr Look Looks[] = {
    {"Ui_Above_ground_advertising_banner", "Ads_AdPoint_Title", "Ads_AdPoint_Desc"},
    {"Ui_Tagliche_Geschenke_banner", "Ads_DailyGift_Title", "Ads_DailyGift_Desc"},
    {"Ui_Diamond_ Board_banner", "Ads_FreeGift_Title", "Ads_FreeGift_Desc"},
    {"Ui_Physical_ Board_banner", "Ads_FreeEnergy_Title", "Ads_FreeEnergy_Desc"},
    {"Ui_Charging _acceleration_banner", "Ads_Charging_Title", "Desckey_Ads_FreeEnergy"},
};

}  // namespace

void AdsStorageCell::Construct(AdGiftController& gifts, BuffChargingController& buffs) {
    _gifts = &gifts;
    _buffs = &buffs;
}

void AdsStorageCell::Bind(Refs& refs) {
    refs("adsType", _adsType);
    refs("spot", _spot);
    refs("banner", _banner);
    refs("missionIcon", _missionIcon);
    refs("title", _title);
    refs("description", _description);
    refs("status", _status);
    refs("timerText", _timerText);
    refs("countdown", _countdown);
    refs("content", _content);
    refs("claim", _claim);
    refs("giftCell", _giftCell);
}

void AdsStorageCell::Awake() {
    const Look& look = Looks[static_cast<int>(_adsType)];
    _banner->SetSprite(look.banner);
    AppUtils::LocFormat(_title, look.title, BuffPercent);
    _description->SetTerm(look.description);
    // A map row has no status line. SetInfo returns early for it, so nothing would fill the label
    // later.
    _status->SetActive(_adsType != AdsType::MapAds);
    _missionIcon->SetActive(_adsType == AdsType::MissionAds);
    _content->SetActive(_adsType == AdsType::DailyAds);
    // The pool's cells are made once here; SetInfo does not rebuild them.
    if (_adsType == AdsType::DailyAds) AdGiftCell::FillWithDailyPool(_content, _giftCell);
    ReactiveAssistant::OnClickSoundAsObservable(_claim).Subscribe(this, [this] { OnclickButton(); });
}

void AdsStorageCell::SetInfo() {
    SetActive(IsOffered());
    // A hidden row keeps its old texts, which are written anew when it is next offered.
    if (!ActiveSelf()) return;
    switch (_adsType) {
        case AdsType::MapAds: return;
        case AdsType::DailyAds:
        case AdsType::MissionAds: return ShowGift();
        case AdsType::EnergyAds: return ShowEnergy();
        case AdsType::ChargingAds: return ShowCharging();
    }
}

bool AdsStorageCell::IsOffered() const {
    const AdsController& ads = AdsController::Instance();
    // Charging only opens a view, and a free gift needs no ad, so both are settled before asking
    // whether an ad is loaded.
    if (_adsType == AdsType::ChargingAds || _gifts->IsFree(_adsType)) return true;
    if (!ads.IsLoadedReward().Value()) return false;
    // With 2 spots in the data, the rows for spots 0 and 1 show and the row for spot 2 is hidden.
    if (_adsType == AdsType::MapAds) return _spot < ads.AdsDataCount().size();
    // Daily and energy rows stay visible with no uses left, and then take the mode "none". A
    // mission row also needs a daily limit above zero.
    return _adsType != AdsType::MissionAds || AdGiftController::GetDailyAdsShowMax(_adsType) > 0;
}

void AdsStorageCell::ShowGift() {
    const int left = _gifts->UsesLeft(_adsType);
    // Being free comes before the count: a gift that is not free shows "watch" with 2 left and
    // "none" with 0.
    SetMode(_gifts->IsFree(_adsType) ? "free" : left > 0 ? "watch" : "none");
    AppUtils::LocFormat(_status, "UIShop_ItemLeft", left);
    if (_adsType == AdsType::MissionAds) _missionIcon->SetSprite(AtlasConfig::GetItemIcon(_gifts->NextFreeGift()));
}

void AdsStorageCell::ShowEnergy() {
    // Read once, so that the count and the return time belong to the same state. The status shows
    // while watches are left, the countdown once they have run out.
    const AdGiftController::EnergyOffer offer = _gifts->Energy();
    const bool ready = offer.watchesLeft > 0;
    SetMode(ready ? "watch" : "none");
    _status->SetActive(ready);
    _countdown->SetActive(!ready);
    if (ready) AppUtils::LocFormat(_status, "UIShop_ItemLeft", offer.watchesLeft);
    else _timerText->SetText(TimeUtil::ToTimeString(offer.returnsAt - AppUtils::GetGameTime()));
}

void AdsStorageCell::ShowCharging() {
    // Goes over all values of BuffAds, and the number running is shown even when it is zero.
    const auto running =
        std::ranges::count_if(EnumValues<BuffAds>(), [&](BuffAds buff) { return _buffs->IsRunning(buff); });
    SetMode("open");
    AppUtils::LocFormat(_status, "ChargeAcceleration_Tips", running);
}

void AdsStorageCell::OnclickButton() {
    // Daily and mission gifts reach the last branch and are claimed by type alone; a map claim
    // needs its spot as well.
    if (_adsType == AdsType::ChargingAds) UIViewController::ShowView(ViewDB::BuffChar);
    else if (_adsType == AdsType::EnergyAds) _gifts->ClaimEnergyAsync();
    else if (_adsType == AdsType::MapAds) _gifts->ClaimMapSpotAsync(_spot);
    else _gifts->ClaimAsync(_adsType);
}

ORVALE_COMPONENT(AdsStorageCell)

}  // namespace orvale
