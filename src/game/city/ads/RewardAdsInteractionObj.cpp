#include "game/city/ads/RewardAdsInteractionObj.h"

#include "engine/anim/Tweens.h"
#include "engine/world/Collider.h"
#include "game/ads/AdsController.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/AppEventDataLocal.h"
#include "game/city/SceneGame.h"
#include "game/city/ads/DailyAdSpots.h"
#include "game/data/UserData.h"
#include "game/shop/ShopLocal.h"

namespace orvale {
namespace {

constexpr float PopScale = 1.2f;
constexpr float PopStep = 0.25f;

}  // namespace

ORVALE_COMPONENT(RewardAdsInteractionObj)

void RewardAdsInteractionObj::Bind(Refs& refs) {
    refs("mapKey", _mapKey);
    targetKey = DailyAdSpots::InteractionShopKey;
    ViewCollider = GetComponent<Collider>();
    interactableFuncAsync = [this] { return WatchAd(); };
    onClicked = [this] { Claim(); };
}

void RewardAdsInteractionObj::OnDestroy() { AdsController::Instance().RemoveSpot(this); }

void RewardAdsInteractionObj::StartShow() {
    _showing.Clear();
    _isOn = true;
    AdsController::Instance().IsLoadedReward().Subscribe(_showing, [this](bool loaded) { SetOnOff(loaded); });
    Clock::After(_showing, DailyAdSpots::ChangeTimeSeconds(), [this] { End(); });
}

void RewardAdsInteractionObj::End() {
    if (!std::exchange(_isOn, false)) return;
    _showing.Clear();
    _sendAppEvent = false;
    IsView = false;
    SetOnOff(false);
    MapObjInteraction::Publish(MapObjInteraction::MapObjType::RewardAds, _mapKey);
}

void RewardAdsInteractionObj::SetOnOff(bool value) {
    if (std::exchange(_shown, value) == value) return;
    value ? AdsController::Instance().AddSpot(this) : AdsController::Instance().RemoveSpot(this);
    _popping.Kill();
    if (!ActiveSelf()) GetNode()->SetScale(0);
    SetActive(true);
    _popping = Tween::Sequence(this)
                   .Append(Tweens::Scale(this, PopScale, PopStep))
                   .Append(Tweens::Scale(this, value ? 1 : 0, PopStep))
                   .OnComplete([this, value] { SetActive(value); });
}

void RewardAdsInteractionObj::FixedUpdate() {
    if (!IsOn() || !UpdateView() || std::exchange(_sendAppEvent, true)) return;
    UserData::Instance->AppEventData->LobbyRewardAds_AddExposeCount();
    AnalyticsController::LogEvent_LOBBY_AD_ICON_EXPOSED();
}

Task<bool> RewardAdsInteractionObj::WatchAd() {
    co_return _isOn&& co_await AdsController::Instance().AsyncShowRewardAd(RewardAdsType::Lobby_Ads);
}

void RewardAdsInteractionObj::Claim() {
    // TODO(city): pay out, show the reward and log it
    UserData::Instance->Shop->AddPurchaseCount(targetKey);
    End();
}

}  // namespace orvale
