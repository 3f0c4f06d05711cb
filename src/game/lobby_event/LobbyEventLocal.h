#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Reactive.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ReactiveNumbers.h"

#include <memory>
#include <string>
#include <vector>

namespace orvale {

/// The purchases of one row of an event's shop.
struct LobbyEventShopData {
    int PurchaseCount = 0;
    DateTime LatestPurchaseTime;
    DateTime LatestResetTime;
    ORVALE_FIELDS(PurchaseCount, LatestPurchaseTime, LatestResetTime)
};

/// The period of one group of an event's shop.
struct LobbyEventShopGroup {
    std::string GroupKey;
    DateTime OpenTime;
    DateTime EndTime;
    /// The opening effects shown: 0 none, 1 the dialogue, 2 also the calendar's.
    int OpenType = 0;
    ORVALE_FIELDS(GroupKey, OpenTime, EndTime, OpenType)
};

/// The player's progress in one lobby event.
struct LobbyEventData {
    std::string EventKey;
    DateTime EventStartTime = AppUtils::GetGameTime();
    ReactiveInt EventPoint;
    ReactiveMap<std::string, std::shared_ptr<LobbyEventShopData>> LobbyEventShopDatas;
    std::vector<int> GetReward;
    /// Reward levels granted, by shop group.
    OrderedMap<std::string, std::vector<int>> GetRewardGroup;
    int PassDialogue = 0;
    int FlowerCount = 0;
    bool BoosterOnOff = false;
    int BoosterCount = 0;
    DateTime BoosterStartTime;
    DateTime MultipleEndTime;
    /// In layout order.
    OrderedMap<std::string, std::shared_ptr<LobbyEventShopGroup>> ShopGroups;
    /// This and the two lists exist only for an event with a pass.
    std::shared_ptr<ReactiveProperty<bool>> IsVip;
    std::shared_ptr<ReactiveList<int>> GetRewardStep;
    std::shared_ptr<ReactiveList<int>> GetRewardStepVip;
    DateTime EventEndTime;
    ORVALE_FIELDS(EventKey, EventStartTime, EventPoint, LobbyEventShopDatas, OmitEmpty(GetReward),
                  OmitEmpty(GetRewardGroup), PassDialogue, FlowerCount, BoosterOnOff, BoosterCount, BoosterStartTime,
                  MultipleEndTime, OmitEmpty(ShopGroups), IsVip, GetRewardStep, GetRewardStepVip, EventEndTime)

    LobbyEventData() = default;
    explicit LobbyEventData(std::string eventKey) : EventKey(std::move(eventKey)) { OnLoaded(); }
    void OnLoaded();

    /// The pass step that the event's points reach.
    int GetRewardPassStep() const;
    bool IsPassVip() const { return IsVip && IsVip->Value(); }
    /// Creates the pass's members of an event whose row was missing when it was loaded.
    void EnsurePass();
};

/// The seasonal lobby events that the player has met.
struct LobbyEventLocal {
    bool HasSeenHalloweenNotice = false;
    ReactiveMap<std::string, std::shared_ptr<LobbyEventData>> LobbyEventDatas;
    /// The end, in ticks, of the season last reported as started.
    int64_t SeasonalActivityStarTime = 0;
    std::vector<std::string> SeasonalActivityKeyList;
    bool IsEventEnd = true;
    ORVALE_FIELDS(HasSeenHalloweenNotice, LobbyEventDatas, SeasonalActivityStarTime, OmitEmpty(SeasonalActivityKeyList),
                  IsEventEnd)

    /// Creates the event's record on first use.
    LobbyEventData& GetOrAddData(const std::string& eventKey);
    /// Null when the event has no record.
    std::shared_ptr<LobbyEventData> GetLobbyEventData(const std::string& eventKey) const {
        return LobbyEventDatas.GetOr(eventKey);
    }
    LobbyEventData& TryAddLobbyEventData(const std::string& eventKey) { return GetOrAddData(eventKey); }

    // These three create the event's record when it has none.
    ReactiveInt& GetEventPoint(const std::string& eventKey) { return GetOrAddData(eventKey).EventPoint; }
    bool IsPassVip(const std::string& eventKey) { return GetOrAddData(eventKey).IsPassVip(); }
    /// At most once a frame, after any claim of the event's pass.
    Stream<> GetObservablePassReceived(const std::string& eventKey);

    bool GetBooster(const std::string& eventKey) const;
    /// The first event whose flower booster is on; empty when there is none.
    std::string GetOnBoosterEvent() const;
    void SetBoosterOnOff(const std::string& eventKey, bool onOff) { GetOrAddData(eventKey).BoosterOnOff = onOff; }
    /// Counts one more start of the booster, and turns it on.
    void AddBoosterCount(const std::string& eventKey);
};

}  // namespace orvale
