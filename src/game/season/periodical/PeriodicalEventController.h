#pragma once

#include "engine/base/DateTime.h"
#include "engine/core/Object.h"
#include "engine/core/Reactive.h"
#include "engine/core/Task.h"
#include "game/season/PassTypes.h"
#include "game/season/PeriodicalEventDesign.h"
#include "game/season/PeriodicalEventLocal.h"
#include "game/season/season_pass/SeasonPassController.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvale {

class GetEffectController;
class ItemCollectionController;
class QuestController;
class RewardController;
class SceneDisposable;
class UserData;
struct RewardData;
struct ShopLocal;
struct Vec2;

/// What the plant book shows for one season's plant.
struct PlantBookStates {
    enum class PlantType { None = 0, HavePlant = 1, DuringEvent = 2, CantGetPlant = 3 };
    enum class HavePlantType { None = 0, CanGetReward = 1, CanPlant = 2, IsPlanted = 3 };
};

/// The botanical garden's event: it returns in dated seasons, and each season runs weekly passes whose
/// experience the farm and the flower garden earn. Holds the schedule, the states that every screen of
/// the event reads, the current pass's progress, rewards and ticket, and the rollover from week to week.
class PeriodicalEventController final : public Object {
public:
    static inline Ref<PeriodicalEventController> Instance;

    /// A pending reward of a pass: the step, and whether it is the VIP one.
    using StepReward = std::pair<int, bool>;

    /// The pass table while a season has none of its own.
    static constexpr const char* FallbackPassKey = "Botanical_Music_0";
    static constexpr const char* ShopTab = "PeriodicalPass";
    static constexpr const char* InventoryCapKey = "PeriodicalEventInventoryAmountAddableCount";

    PeriodicalEventController(UserData& userData, QuestController& questManager, GetEffectController& getEffectManager,
                              ItemCollectionController& itemCollectionManager, RewardController& rewardManager,
                              SceneDisposable& disposable);
    ~PeriodicalEventController() override;
    void Initialize() {}

    // States.

    const ReactiveProperty<bool>& IsEventEnabled() const { return _isEventEnabled; }
    const ReactiveProperty<bool>& IsPassEnabled() const { return _isPassEnabled; }
    const ReactiveProperty<bool>& IsPassComingSoon() const { return _isPassComingSoon; }
    const ReactiveProperty<bool>& IsPassEnd() const { return _isPassEnd; }
    const ReactiveProperty<bool>& IsEventEnd() const { return _isEventEnd; }

    // Schedule and plain queries.

    const std::string& GetEventKey() const { return _eventKey.Value(); }
    const ReactiveProperty<std::string>& ObservableEventKey() const { return _eventKey; }
    const PeriodicalEventDesign* GetEventData() const { return _seasonData; }
    PeriodicalEventLocal& GetEventLocalData() const { return *_localEventData; }
    PeriodicalEventPassLocal& GetEventPassLocalData() { return _localPassData; }
    bool IsEventValid() const;
    static int GetEventIndex(const std::string& key);
    int GetPassIndex() const { return _passIndex.Value(); }
    const ReactiveProperty<int>& ObservablePassIndex() const { return _passIndex; }
    int GetMaximumPassIndex() const;
    DateTime GetPassStartTime() const { return _passStartTime; }
    DateTime GetPassEndTime() const { return _passEndTime; }
    DateTime GetPassExpireTime() const { return _passExpireTime; }
    DateTime GetPassComingSoonTime() const { return _passComingSoonTime; }
    DateTime GetEventEndTime() const { return _eventEndTime; }
    DateTime GetNextPassStartTime() const;
    bool IsPassExpireTime() const;
    TimeSpan GetEventRemainTime() const;
    TimeSpan GetPassRemainTime() const;
    bool IsPassEnabledTime(DateTime time) const;
    std::string GetEventCenterObjectArea() const;
    int GetEventCenterObjectIndex() const;
    std::string GetSeasonPassDataKeyFromUserData() const;
    std::string GetSeasonPassDataKeyFromUserData(int) const { return GetSeasonPassDataKeyFromUserData(); }
    std::string GetEventPassDayOfWeekStr(bool isShortType) const;
    std::string GetViewDBName() const;
    std::string GetPurchaseViewDBName() const;
    void CheckEventComplete();
    bool IsEventComplete() const { return _localEventData->EventCompletedPassIndex != -1; }
    PlantBookStates::PlantType GetType(const std::string& key) const;
    PlantBookStates::HavePlantType GetHaveType(PlantBookStates::PlantType plantType, const std::string& key) const;

    // The current pass: experience, steps, rewards and the ticket.

    void AddPassEXP(int exp);
    /// The same, and the pass slider flies from that point of the screen.
    void AddPassEXP(int exp, Vec2 fromPos);
    void SetLocalPassDataExp(int num) { _localPassData.Exp = _localPassData.Exp.Value() + num; }
    const ReactiveProperty<int>& GetPassEXP() const { return _localPassData.Exp; }
    bool IsPassVip() const { return _localPassData.IsVip.Value(); }
    const ReactiveProperty<int>& GetObservableCurrentPassStep();
    int GetPassStep(const std::string& dataKey) const;
    bool IsPassCompleted() const;
    /// A claim list of the pass changed.
    Stream<> GetObservablePassReceived();
    bool HasUnreceivedReward() const;
    bool CanGetReward(const std::string& dataKey, int step, bool isVip) const;
    bool IsAlreadyAcceptReward(const std::string& dataKey, int step, bool isVip) const;
    SeasonPassStepState GetStepState(int step) const;
    bool AcceptReward(int step, bool isVip);
    /// Puts a won decoration in its slot once the reward popup has gone; the others need nothing.
    Task<> ShowLobbyObjectView(RewardData reward, std::function<void()> onComplete);
    std::string GetPassShopKey() const;
    bool IsInventoryPassShopKey(const std::string& key) const;
    bool IsVipPurchasable(const std::string& shopKey) const;
    /// The shop is about to charge for a ticket: false refuses it. A purchase that began here applies
    /// to this pass, even when the pass ends while the player pays.
    bool BeginVipPurchase(const std::string& shopKey);
    void CheckVipPurchase(const std::string& shopKey);
    void SetVip(bool addInventory);
    bool IsInventoryAddable() const;
    void AddInventoryAmount();
    int GetEventPassParticipatedCount() const;

    // Rollover, settlement and the start dialogue.

    void TryResetLocalData(bool force);
    void TryResetShopData();
    void CheckRebalancing();
    void CheckStart(bool fromInit);
    Task<> TryShowDialogue();
    bool HasUnreceivedRewardInPastPasses() const;
    void TryStartPastPassRewards();
    std::vector<StepReward> GetAllUnreceivedPassRewards(std::optional<std::string>& lobbyObject);
    bool CheckShowPassEndPopup();
    bool IsEventEndPopupEnable() const;

    /// The start dialogue of the current season.
    int GetStartDialogueGroup() const;

private:
    struct BegunTicket {
        std::string shopKey, eventKey;
        int passIndex = 0;
    };

    struct Schedule {
        std::vector<DateTime> comingSoon, start, end, expire;
        std::vector<int> skipped;
        int Count() const;
    };

    static const PeriodicalEventDesign* GetCurrentSeasonData();
    Schedule GetPassDateList() const;
    int GetCurrentPassIndex() const;
    int PassCount() const;
    bool IsEventPlayableQuest() const;
    bool IsEventPlayableTime() const;
    bool IsPassPlayableIndex();
    void SetAllData();
    void BuildStates();
    void EvaluateEventEnabled();
    void EvaluatePassStates();
    void EvaluateEventEnd();
    Stream<> EventTriggers() const;
    bool IsPastPassPending(const PeriodicalEventPassLocal** record, int* reachedStep) const;
    int ReachedStep(const std::string& passKey, int exp) const;
    /// Reports, by key, the season rows whose pass tables or dates cannot be used.
    static void CheckDesign();
    void BindMirror();
    Task<> ShowPassEndPopupAsync();
    void ReceivePastReward(PeriodicalEventPassLocal& record, const std::string& passKey, int step, bool isVip);

    UserData& _userData;
    ShopLocal& _shopLocal;
    QuestController& _questManager;
    RewardController& _rewardManager;
    GetEffectController& _getEffectManager;
    ItemCollectionController& _itemCollectionManager;
    SceneDisposable& _disposable;
    PeriodicalEventLocal* _localEventData = nullptr;
    PeriodicalEventPassLocal _localPassData;

    const PeriodicalEventDesign* _seasonData = nullptr;
    ReactiveProperty<std::string> _eventKey;
    DateTime _eventStartTime, _eventEndTime;
    std::vector<DateTime> _passComingSoonDates, _passStartDates, _passEndDates, _passExpireDates;
    std::vector<int> _skippedPassIndexes;
    ReactiveProperty<int> _passIndex;
    DateTime _passComingSoonTime, _passStartTime, _passEndTime, _passExpireTime;
    Lifetime _eventTimer;
    bool _isInitialized = false;
    /// The event key under which the mirror was last bound.
    std::string _boundEventKey;
    bool _statesBuilt = false;

    ReactiveProperty<bool> _isEventEnabled, _isPassEnabled, _isPassComingSoon, _isPassEnd, _isEventEnd;
    std::optional<BegunTicket> _begunTicket;
    std::optional<ReactiveProperty<int>> _observableCurrentPassStep;
    std::optional<Stream<>> _observablePassReceived;
    Lifetime _observableCurrentPassStepScope;
};

}  // namespace orvale
