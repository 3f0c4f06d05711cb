#pragma once

#include "engine/base/DateTime.h"
#include "engine/core/Task.h"
#include "game/ads/DailyAdsGiftDesign.h"

namespace orvale {

class RewardController;
class UserData;
struct ShopLocal;

/// The offers of the ads storage. MissionAds is the free gift for long-standing players.
ORVALE_ENUM(AdsType, MapAds = 0, DailyAds, MissionAds, EnergyAds, ChargingAds);

/// The gifts that ads pay for: how many are left today, and claiming them. Their counts are purchases
/// of shop entries, so a gift that is claimed in one place is gone in all.
///
/// Claims run here, one at a time, so that closing a popup loses none and tapping twice gains none.
class AdGiftController final : public Object {
public:
    static inline Ref<AdGiftController> Instance;
    static constexpr const char* DailyKey = "DailyDeals_2";
    static constexpr const char* FreeGiftKey = "AdsStorage_AD";
    static constexpr const char* EnergyKey = "AdsEnergy_0";

    /// Energy comes in rounds of two watches, with a pause after each round.
    struct EnergyOffer {
        /// In this round.
        int watchesLeft = 0;
        /// Without watches: when the pause or the day ends.
        DateTime returnsAt;
        bool usedUpToday = false;
    };

    AdGiftController(UserData& userData, RewardController& rewards);

    /// Today's limit of the daily or the free gift; 0 for any other offer.
    static int GetDailyAdsShowMax(AdsType gift = AdsType::DailyAds);
    static std::vector<DailyAdsGiftDesign> ListGiftData(int pool);
    /// A pick by weight.
    static DailyAdsGiftDesign GetGiftData(int pool);

    /// Starts a new day's count when the last has run out.
    int UsesLeft(AdsType gift);
    /// The day's first daily gift needs no ad.
    bool IsFree(AdsType gift);
    /// The free gift is picked in advance, so that it can be shown.
    ItemType NextFreeGift();
    EnergyOffer Energy();

    /// Plays the ad if one is needed and grants the gift, which is shown `suspense` seconds later.
    Task<> ClaimAsync(AdsType gift, double suspense = 0);
    Task<> ClaimEnergyAsync();
    /// By its place among the ad spots on the map.
    Task<> ClaimMapSpotAsync(size_t index);

    /// A gift has been granted and is about to be shown.
    Stream<> OnGranted() const { return _granted; }
    /// A claim is complete: whatever shows the offers should count them again.
    Stream<> OnClaimed() const { return _claimed; }

private:
    DailyAdsGiftDesign TakeGift(AdsType gift);

    ShopLocal& _shopLocal;
    RewardController& _rewards;
    Subject<> _granted, _claimed;
    bool _isClaiming = false;
};

}  // namespace orvale
