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
    /// The opening effects shown: 0 none, 1 the dialogue, 2 also the calendar's. Only ever raised.
    int OpenType = 0;
    ORVALE_FIELDS(GroupKey, OpenTime, EndTime, OpenType)

    LobbyEventShopGroup() = default;
    LobbyEventShopGroup(std::string groupKey, DateTime openTime, DateTime endTime)
        : GroupKey(std::move(groupKey)), OpenTime(openTime), EndTime(endTime) {}

    /// OpenTime <= now < EndTime.
    bool IsProgress() const;
    bool AfterOpen() const;
};

/// The player's progress in one lobby event. Readers keep references to it and to its members: it is created once
/// and lives as long as the save.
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
    /// The player's own end of an event with a personal duration; not set until it is fixed.
    DateTime EventEndTime;
    ORVALE_FIELDS(EventKey, EventStartTime, EventPoint, LobbyEventShopDatas, OmitEmpty(GetReward),
                  OmitEmpty(GetRewardGroup), PassDialogue, FlowerCount, BoosterOnOff, BoosterCount, BoosterStartTime,
                  MultipleEndTime, OmitEmpty(ShopGroups), IsVip, GetRewardStep, GetRewardStepVip, EventEndTime)

    LobbyEventData() = default;
    explicit LobbyEventData(std::string eventKey) : EventKey(std::move(eventKey)) { OnLoaded(); }
    void OnLoaded();

    bool IsSeasonPassType() const;
    /// The pass step that the event's points reach.
    int GetRewardPassStep() const;
    /// Follows the balance.
    Stream<int> GetCurrentRewardStep() const;
    bool IsPassVip() const { return IsVip && IsVip->Value(); }
    /// Creates the pass's members of an event whose row was missing when it was loaded.
    void EnsurePass();

    void AddPurchaseCount(const std::string& shopKey);
    /// With the daily reset of rows that have one.
    int GetPurchaseCount(const std::string& shopKey);
    DateTime GetLatestResetTime(const std::string& shopKey);
    bool IsPurchased(const std::string& shopKey) const;
    /// The bought rows that sell a decoration, each once.
    std::vector<std::string> GetLobbyObjectShopDatas() const;
    std::vector<std::string> GetLobbyObjectShopDatas(const std::string& eventKey, const std::string& groupKey) const;

    /// Reward levels granted outside a group.
    bool IsGetReward(int level) const;
    void AddGetReward(int level);
    bool IsGetReward(const std::string& groupKey, int level) const;
    void AddGetReward(const std::string& groupKey, int level);

    void SetPassVip();
    /// False when the step was claimed already.
    bool AddGetRewardStep(int step, bool isVip);
    bool CanGetRewardStep(int step, bool isVip) const;

    void SetEndTime(DateTime endTime) { EventEndTime = endTime; }
    /// The personal end is fixed and past.
    bool IsEventEnd() const;

private:
    LobbyEventShopData& ShopData(const std::string& shopKey);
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

    // Those that take a mutable record create it when the event has none.

    ReactiveInt& GetEventPoint(const std::string& eventKey) { return GetOrAddData(eventKey).EventPoint; }
    bool HasEventPoint(const std::string& eventKey, int point) { return GetEventPoint(eventKey).Value() >= point; }
    void AddEventPoint(const std::string& eventKey, int point);
    /// Unchecked: the shop checks the balance first.
    void UseEventPoint(const std::string& eventKey, int point) { AddEventPoint(eventKey, -point); }
    /// Counts the purchase, and grants the decoration that the row sells.
    void PurchaseItem(const std::string& eventKey, const std::string& shopKey);
    int GetPurchaseCount(const std::string& eventKey, const std::string& shopKey) const;

    bool GetBooster(const std::string& eventKey) const;
    /// The first event whose flower booster is on; empty when there is none.
    std::string GetOnBoosterEvent() const;
    void SetBoosterOnOff(const std::string& eventKey, bool onOff) { GetOrAddData(eventKey).BoosterOnOff = onOff; }
    int GetBoosterCount(const std::string& eventKey) const;
    /// Counts one more start of the booster, and turns it on.
    void AddBoosterCount(const std::string& eventKey);
    void SetBoosterStartTime(const std::string& eventKey);
    /// Now for an event without a record.
    DateTime GetBoosterStartTime(const std::string& eventKey) const;
    int GetFlowerCount(const std::string& eventKey) const;
    void SetFlowerCount(const std::string& eventKey, int count) { GetOrAddData(eventKey).FlowerCount = count; }

    void SetMultipleEndTime(const std::string& eventKey, DateTime endTime) {
        GetOrAddData(eventKey).MultipleEndTime = endTime;
    }
    DateTime GetMultipleEndTime(const std::string& eventKey) const;

    /// Replaces the group of the same key in its place, or appends it.
    void SetShopProgresses(const std::string& eventKey, const LobbyEventShopGroup& shopGroup);
    /// Null without a record or groups.
    const OrderedMap<std::string, std::shared_ptr<LobbyEventShopGroup>>* GetShopGroups(
        const std::string& eventKey) const;
    std::shared_ptr<LobbyEventShopGroup> GetShopGroupData(const std::string& eventKey,
                                                          const std::string& groupKey) const;
    bool IsShopGroupOpened(const std::string& eventKey, const std::string& groupKey) const;
    /// In layout order.
    std::vector<std::string> GetShopGroupKeys(const std::string& eventKey) const;
    /// Empty after the last group; the first group for a key that is not among them.
    std::string GetNextShopGroupKey(const std::string& eventKey, const std::string& groupKey) const;
    /// Only raises the group's OpenType.
    void SetShopGroupOpened(const std::string& eventKey, const std::string& groupKey, int value);

    void SetPassDialogue(const std::string& eventKey, int passDialogue) {
        GetOrAddData(eventKey).PassDialogue = passDialogue;
    }
    bool IsPassVip(const std::string& eventKey) { return GetOrAddData(eventKey).IsPassVip(); }
    void SetPassVip(const std::string& eventKey) { GetOrAddData(eventKey).SetPassVip(); }
    /// A VIP step needs the VIP pass; false too for a step claimed already.
    bool AcceptPassReward(const std::string& eventKey, int step, bool isVip);
    bool CanGetPassReward(const std::string& eventKey, int step, bool isVip);
    /// At most once a frame, after any claim of the event's pass.
    Stream<> GetObservablePassReceived(const std::string& eventKey);
};

}  // namespace orvale
