/*
 * Runs one ad gift from its showing to its payout. StartShow opens a period in which the picture
 * follows whether an ad is loaded, and End closes it, on a claim or when time runs out, and tells
 * DailyAdSpots by message. `_isOn` says that the period is open, `_shown` that the picture is
 * meant to be visible, so a spot can be on yet hidden.
 */
#include "game/city/ads/RewardAdsInteractionObj.h"

#include "engine/anim/Tweens.h"
#include "engine/world/Collider.h"
#include "game/ads/AdsController.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/AppEventDataLocal.h"
#include "game/city/SceneGame.h"
#include "game/city/ads/DailyAdSpots.h"
#include "game/city_objects/TextView.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/economy/views/GetRewardPopup.h"
#include "game/foundation/UIPoolsManager.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopLocal.h"

namespace orvale {
namespace {

constexpr float PopScale = 1.2f;
constexpr float PopStep = 0.25f;
constexpr float CountLabelTime = 2;

}  // namespace

ORVALE_COMPONENT(RewardAdsInteractionObj)

void RewardAdsInteractionObj::Bind(Refs& refs) {
    refs("mapKey", _mapKey);
    // The same entry whose purchase count DailyAdSpots reads for its daily limit.
    targetKey = DailyAdSpots::InteractionShopKey;
    ViewCollider = GetComponent<Collider>();
    interactableFuncAsync = [this] { return WatchAd(); };
    onClicked = [this] { Claim(); };
}

void RewardAdsInteractionObj::OnDestroy() { AdsController::Instance().RemoveSpot(this); }

void RewardAdsInteractionObj::StartShow() {
    // Drops the subscription and timer of an earlier showing, which could otherwise end this one
    // too soon.
    _showing.Clear();
    _isOn = true;
    AdsController::Instance().IsLoadedReward().Subscribe(_showing, [this](bool loaded) { SetOnOff(loaded); });
    Clock::After(_showing, DailyAdSpots::ChangeTimeSeconds(), [this] { End(); });
}

void RewardAdsInteractionObj::End() {
    // Only the first call in a showing gets through, so a claim after the time is up publishes no
    // second message.
    if (!std::exchange(_isOn, false)) return;
    // Cleared before hiding, so that a newly loaded ad cannot bring the spot back.
    _showing.Clear();
    _sendAppEvent = false;
    IsView = false;
    SetOnOff(false);
    MapObjInteraction::Publish(MapObjInteraction::MapObjType::RewardAds, _mapKey);
}

void RewardAdsInteractionObj::SetOnOff(bool value) {
    if (std::exchange(_shown, value) == value) return;
    value ? AdsController::Instance().AddSpot(this) : AdsController::Instance().RemoveSpot(this);
    // Stops an unfinished hide from switching off a spot that is shown again.
    _popping.Kill();
    if (!ActiveSelf()) GetNode()->SetScale(0);
    // Hiding needs the node active too, until its tween from 1 over 1.2 to 0 is done.
    SetActive(true);
    _popping = Tween::Sequence(this)
                   .Append(Tweens::Scale(this, PopScale, PopStep))
                   .Append(Tweens::Scale(this, value ? 1 : 0, PopStep))
                   .OnComplete([this, value] { SetActive(value); });
}

void RewardAdsInteractionObj::FixedUpdate() {
    // The flag comes last in the test, so it is set only once UpdateView has given true.
    if (!IsOn() || !UpdateView() || std::exchange(_sendAppEvent, true)) return;
    UserData::Instance->AppEventData->LobbyRewardAds_AddExposeCount();
    AnalyticsController::LogEvent_LOBBY_AD_ICON_EXPOSED();
}

Task<bool> RewardAdsInteractionObj::WatchAd() {
    // A spot that is already over starts no ad, but one that expires during the ad still gives the
    // ad's result.
    co_return _isOn&& co_await AdsController::Instance().AsyncShowRewardAd(RewardAdsType::Lobby_Ads);
}

void RewardAdsInteractionObj::Claim() {
    const Finally saving = UserProfileSaveController::Transaction();
    const auto [itemKey, count] = ShopController::Instance->JustProvideItems(*DataShop::Require(targetKey));
    // Counted before End announces that the spot is gone, so the daily limit already includes this
    // claim.
    UserData::Instance->Shop->AddPurchaseCount(targetKey);
    End();

    UserData::Instance->AppEventData->LobbyRewardAds_AddClickCount();
    AnalyticsController::LogEvent_LOBBY_AD_ICON_EXPOSED();
    AnalyticsController::LogEvent_REWARD_AD_WATCHING_COMPLETED(RewardAdsType::Lobby_Ads, itemKey, count);
    ShowGift(itemKey, count);
}

void RewardAdsInteractionObj::ShowGift(const std::string& itemKey, int count) {
    GetRewardPopup::Get()->SetView(RewardDataAssistant::ToRewardsInfoData(RewardData::Parse({itemKey}, {count})));
    SceneGame& city = *SceneGame::Instance;
    // The label hangs on the city's canvas, not on this node, which is shrinking away by now.
    const auto label = city.gamePools->Spawn<TextView>("TextView", true, city.SceneGameCanvas);
    label->GetNode()->SetPosition(GetNode()->Position());
    label->SetText(Format("x{0}", count), CountLabelTime);
}

}  // namespace orvale
