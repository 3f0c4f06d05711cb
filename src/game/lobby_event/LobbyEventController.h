#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Stream.h"
#include "engine/core/Task.h"
#include "game/analytics/AnalyticsTypes.h"
#include "game/economy/RewardData.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"
#include "game/season/PassTypes.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvale {

class UserData;
struct LobbyEventDesign;
struct LobbyEventLocal;
struct LobbyEventShopDesign;
struct LobbyEventShopRewardDesign;
struct BaseShopData;
struct PurchaseLobbyObjectMsg;
struct QuestLocal;

/// How far an event's point multiplier can still be stretched.
ORVALE_ENUM(MultipleType, Cant = 0, Free = 1, FreePlus = 2, Full = 3);

/// The seasonal lobby events: which of them run for this player, their points and multiplier, and their shops.
/// Every gate is worked out afresh from the design dates, the clock, the quests and the save each time it is asked.
class LobbyEventController final : public Object {
public:
    static inline Ref<LobbyEventController> Instance;

    /// The state of one group of an event's shop.
    enum class ProgressType { None = 0, Progress = 1, UpdatePreview = 2, OpenScheduled = 3, Locked = 4 };

    explicit LobbyEventController(UserData& userData);
    void Dispose();

    // The schedule.

    const std::vector<const LobbyEventDesign*>& GetAllEventDatas() const { return _lobbyEventDatas; }
    bool AfterFirstStartDate(const LobbyEventDesign& data) const;
    bool AfterMinVersion(const LobbyEventDesign& data) const;
    /// Fixes the player's own end of an event with a personal duration, the first time it is due.
    bool IsShopDuration(const LobbyEventDesign& data);
    bool IsEventPointDate(const LobbyEventDesign& data);
    bool IsShopEventDate(const LobbyEventDesign& data);
    bool IsOpenedEvent(const std::string& key) const;
    /// The event's start quests are done, or it was opened otherwise.
    bool HasStarted(const LobbyEventDesign& data) const;

    bool CanEarnEventPoint(const LobbyEventDesign& data);
    bool CanEarnEventPoint(const std::string& eventKey);
    bool CanEarnEventPoint(LobbyEvent lobbyEvent);
    bool CanEarnEventPoint();
    bool CanEarnEventPoint(LobbyEventType eventType, std::string& eventKey);
    bool CanEarnEventPoint(LobbyEventType eventType, const std::string& eventKey);
    bool CanEarnEventPoint(const std::string& eventKey, LobbyEventEarnType earnType);
    bool CanUseEventPoint(const std::string& key);
    bool CanUseEventPoint();
    bool AfterEvent(const std::string& key);

    /// Each gives the gate at once, and again whenever quests open or complete and at each change of day.
    Stream<bool> ObservableCanEarnEventPoint();
    Stream<bool> ObservableCanEarnEventPoint(LobbyEvent lobbyEvent);
    Stream<bool> ObservableCanEarnEventPoint(LobbyEvent lobbyEvent, LobbyEventEarnType earnType);
    Stream<bool> ObservableCanUseEventPoint();
    Stream<bool> ObservableCanUseEventPoint(const std::string& key);

    /// Running events, in table order.
    std::vector<std::string> GetCurrentEvents();
    std::vector<std::string> GetCurrentEvents(LobbyEventType lobbyEventType);
    std::vector<std::string> GetCurrentEvents(EventPointEarnedCategory earnType);
    std::vector<const LobbyEventDesign*> GetCurrentFlowerEvents();
    /// The same choice without a controller, from the save alone.
    static std::vector<const LobbyEventDesign*> GetCurrentFlowerEventsForce();

    /// Not set when the event has no end yet for this player.
    DateTime GetEventEndTime(const std::string& eventKey);
    DateTime GetEventEndTime();
    DateTime TryGetEventEndTime(const std::string& eventKey) const;
    TimeSpan GetRemainTime();
    TimeSpan GetRemainTime(const std::string& eventKey);

    // Points and the multiplier.

    void AddEventPoint(const std::string& eventKey, int value, int questID, Vec2 fromPos,
                       EventPointEarnedCategory earnedCategory);
    void AddCurrentEventPoint(int value, int questID, Vec2 fromPos, EventPointEarnedCategory earnedCategory);
    void AddCurrentEventPoint(int value, const std::string& targetEvent, Vec2 fromPos,
                              EventPointEarnedCategory earnedCategory);
    void AddCurrentFlowerEventPoint(int value, int count, ItemType itemType, int questID, Vec2 fromPos,
                                    EventPointEarnedCategory earnedCategory);
    void AddCurrentFriendEventPoint(int presents, Vec2 fromPos);
    /// A purchase's points, without effect or log: ShowEventPointAddFX shows the same.
    void JustAddCurrentEventPoint(const std::string& productID, int value);
    void ShowEventPointAddFX(int value, const std::string& productID, Vec2 fromPos,
                             EventPointEarnedCategory earnedCategory);
    static bool IsApplyMultiple(const std::string& lobbyEvent, const std::string& productID);
    /// The event named by a lobby product's shop key; empty for none.
    static std::string GetLobbyProductEvent(const std::string& productID);
    int GetEventPoint(const std::string& eventKey);
    bool CanMultiplePoint(const std::string& eventKey);
    bool CanMultiplePoint();
    MultipleType GetCurrentMultipleType(const std::string& eventKey, DateTime& endTime) const;

    // The pass.

    /// The reached step is the pass's last or beyond; false without a record.
    bool IsMaxStep(const std::string& key) const;
    /// The days that a pass decoration's countdown runs.
    int GetPassTime() const { return _passTime; }
    /// The bought VIP pass: records its step 0; Spring's also raises the energy cap and buffs production to the end.
    void SetPassVip(const std::string& key);
    /// One claim, with its sound, reward popup and the decoration brought to town. A step without a reward of that
    /// kind is only recorded.
    bool AcceptReward(const std::string& key, int step, bool isVip);
    /// False above the reached step; creates the event's record.
    bool IsAlreadyAcceptReward(const std::string& key, int step, bool isVip);
    /// The highest reached step with a free or VIP claim not recorded, VIP status and empty rewards aside.
    bool HaveUnreceivedRewards(const std::string& key, int& step);
    /// The same, counting only real rewards, and VIP ones only with the pass bought; false without a record.
    bool HaveUnreceivedRewardsWithoutVip(const std::string& key, int& step) const;
    /// Pays all that is reached once the event can earn no more points.
    void TryStartPastPassRewards(const std::string& key);
    /// Claims quietly every claimable reward up to the reached step.
    void AcceptAllRewards(const std::string& key);
    /// Claims every unclaimed reward up to the last step, whatever the points; what it granted, in claim order.
    std::vector<RewardData> AcceptEveryRewards(const std::string& key);
    /// The claimable rewards up to the reached step, claiming nothing; only rewards that a claim would grant.
    std::vector<std::pair<int, bool>> GetAllUnreceivedPassRewards(const std::string& key);
    int GetMaxStep(const std::string& key) const;
    SeasonPassStepState GetStepState(const std::string& key, int step) const;
    bool IsVip(const std::string& key) const;

    // Shop packages.

    /// After a decoration bought in an event's shop: opens the packages that its group's purchases reach.
    void TryOpenShopPackage(const PurchaseLobbyObjectMsg& data, bool isImmediate);
    /// Opens one package once its group has enough decorations bought: saves its deadline, then offers it.
    void TryOpenShopPackage(const BaseShopData& shopData, bool isImmediate);

    // Shop groups.

    void SetEventShopGroups();
    /// Plays, in saved order, the opening dialogue of each group that has opened and has not had it.
    Task<> TryShowShopGroupOpenFX(LobbyEvent lobbyEvent, bool openPopup);
    /// Open groups whose dialogue has played and whose calendar tile has not yet shown its unlock.
    std::vector<std::string> GetNeedToOpenFXShopGroups(LobbyEvent lobbyEvent) const;
    const std::vector<LobbyEventShopDesign>& GetShopList() const;
    std::vector<const LobbyEventShopDesign*> GetShopList(const std::string& eventKey,
                                                         const std::string& groupKey) const;
    std::vector<const LobbyEventShopDesign*> GetShopGroupList(const std::string& eventKey) const;
    const LobbyEventShopDesign* GetShopGroupData(const std::string& eventKey, const std::string& groupKey) const;
    std::string GetFirstGroupKey(const std::string& eventKey) const;
    int GetShopPurchaseCount(const std::string& eventKey, const std::string& groupKey) const;
    std::vector<const LobbyEventShopRewardDesign*> GetShopRewardLevelDatas(const std::string& eventKey,
                                                                           const std::string& groupKey) const;
    /// (decorations bought, the purchases of the top level).
    std::pair<int, int> GetShopRewardLevelCurrent(const std::string& eventKey, const std::string& groupKey) const;
    /// How far the season has come, for its reports: each shop group's decorations bought, counted once for each of
    /// the group's reward levels.
    int GetShopProgress(const std::string& eventKey) const;
    ProgressType GetProgressType(const std::string& eventKey, const std::string& groupKey) const;

    /// After a purchase in `currentGroup`: plays the opening of the group after it, once, if that has just opened.
    void TryShowNextShopGroupOpenFX(LobbyEvent lobbyEvent, const std::string& currentGroup);
    /// The group's opening dialogue in the town; Christmas then shows its calendar.
    Task<> StartShowShopGroupOpenFXAsync(LobbyEvent lobbyEvent, std::string groupKey, bool showPopup);

    // The catalogue.

    bool IsShopItemPurchasable(const std::string& eventKey, const std::string& key) const;
    int GetPurchasableCount(const std::string& eventKey, const std::string& key) const;
    bool IsShopItemLocked(const std::string& eventKey, const std::string& key) const;
    std::vector<const LobbyEventShopDesign*> GetPurchasableShopList(const std::string& eventKey,
                                                                    const std::string& groupKey);
    bool HasPurchasableShop(const std::string& eventKey);
    /// False, changing nothing, when the balance is short.
    bool UseEventPoint(const std::string& eventKey, int value, const std::string& shopItem,
                       EventPointSpentCategory category);
    bool IsFreeTutorialShopItem(const std::string& shopKey) const;
    int GetShopRewardMaxLevel(const std::string& eventKey, const std::string& groupKey) const;
    float GetShopRewardLevelRatio(const std::string& eventKey, const std::string& groupKey) const;
    int GetCurrentShopRewardLevel(const std::string& eventKey, const std::string& groupKey) const;
    int GetCurrentShopRewardMaxLevel(const std::string& eventKey, const std::string& groupKey) const;
    std::pair<int, int> GetCurrentShopRewardCurrentLevel(const std::string& eventKey,
                                                         const std::string& groupKey) const;
    /// The level row that exactly this many different decorations reach; null for none.
    const LobbyEventShopRewardDesign* IsShopRewardLevel(const std::string& eventKey, const std::string& groupKey) const;
    int GetPurchasableLobbyObjectCount(const std::string& eventKey, const std::string& groupKey) const;
    bool IsBoosterFlower(ItemType itemType, std::string& stickerName);
    bool IsBoosterFlower(ItemType itemType, int& point);
    static std::string GetCurrencyName(LobbyEvent lobbyEvent);
    bool HasItems(const std::vector<std::pair<ItemType, int>>& items) const;

private:
    const LobbyEventDesign* FindEvent(const std::string& key) const;
    std::vector<const LobbyEventDesign*> GetCurrentEventDatas(LobbyEventType lobbyEventType);
    std::vector<const LobbyEventDesign*> GetCurrentEventDatas(EventPointEarnedCategory earnType);
    /// The design row of a key, from the table: also the rows the controller left out.
    static const LobbyEventDesign* DesignRow(const std::string& key);
    Stream<bool> ObserveGate(std::function<bool()> gate);
    void FixPersonalEnds();
    /// Targeted offers that show until the event's end follow it to a later one.
    void ExtendOffersToEnd(const std::string& eventKey, DateTime newEnd);
    void LayOutGroups(const LobbyEventDesign& event, const std::vector<std::string>& order);
    /// Shows the gain: the text of a point event, the bar of a pass event.
    void ShowGain(const LobbyEventDesign& row, int from, int value, Vec2 fromPos);
    /// The store's packages that event shops open, and their checks at start-up and after each purchase.
    void SetShopPackages();
    Task<> PresentOpenedPackage(std::string key, bool multiplePack, bool isImmediate);

    UserData& _userData;
    QuestLocal& _questLocal;
    LobbyEventLocal& _lobbyEventLocal;
    /// What may open or close a gate: a quest opened or completed, once a frame, or a new day. One connection for all
    /// that watch a gate, such as the forty-five badges of a quest board.
    Stream<> _gateChanges;
    std::vector<const LobbyEventDesign*> _lobbyEventDatas;
    int _passTime = 30;
    std::vector<std::shared_ptr<BaseShopData>> _shopBaseDatas;
};

}  // namespace orvale
