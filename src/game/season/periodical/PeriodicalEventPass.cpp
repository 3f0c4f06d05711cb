// The current weekly pass: experience, steps, rewards and the ticket; and the rollover from pass to
// pass, with the settlement of what a past pass left unclaimed.

#include "engine/base/Design.h"
#include "engine/base/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/EventParameters.h"
#include "game/app/GameSoundController.h"
#include "game/app/Invalidate.h"
#include "game/city/SceneGame.h"
#include "game/city_objects/DialogueController.h"
#include "game/data/GameBaseData.h"
#include "game/data/UserData.h"
#include "game/decorations/LobbyObjectController.h"
#include "game/decorations/LobbyObjectDesign.h"
#include "game/economy/RewardController.h"
#include "game/economy/RewardData.h"
#include "game/economy/RewardsInfoData.h"
#include "game/economy/views/GetRewardPopup.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/Disposables.h"
#include "game/foundation/ItemType.h"
#include "game/foundation/TimeUtil.h"
#include "game/inventory/ItemCollectionController.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/season/LobbyEventPassStepData.h"
#include "game/season/PassClaimRule.h"
#include "game/season/periodical/PeriodicalEventController.h"
#include "game/season/periodical/PeriodicalEventMessages.h"
#include "game/shop/BaseShopData.h"
#include "game/shop/DataShop.h"
#include "game/shop/ShopItemLocal.h"
#include "game/shop/ShopLocal.h"
#include "game/tutorial/TutorialMessages.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIMessages.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

#include <algorithm>
#include <utility>

namespace orvale {

namespace {

/// The easy table serves the first days of a player's first pass of an event.
constexpr double EasyTableDays = 3;
/// Two passes in a row at or below this step reserve a rebalancing.
constexpr int RebalancingStep = 7;
/// The start dialogues of the garden's event with the summer's lobby event.
constexpr int DialogueWithoutSeason = 202205120;
constexpr int DialogueSummerNotMet = 2022081003;
constexpr int DialogueSummerRunning = 2022072701;
constexpr int DialogueSummerDone = 2022072700;
constexpr const char* SummerEvent = "Summer_0";
// Pause in seconds that ShowPassEndPopupAsync waits before it looks at running quests and
// dialogues.
constexpr double SettlementDelaySeconds = 1;

DateTime Now() { return AppUtils::GetGameTime(); }

// An index outside the list, including a negative one, yields DateTime::MinValue, so callers can
// format or compare the result without a bounds check of their own.
DateTime At(const std::vector<DateTime>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : DateTime::MinValue();
}

// Read-only choice between the free and the VIP claim list. Code that adds a claim selects the
// list itself, because it needs a mutable reference.
const ReactiveList<int>& ClaimedOf(const PeriodicalEventPassLocal& record, bool isVip) {
    return isVip ? record.GetRewardStepVip : record.GetRewardStep;
}

// Looks at the claim list and the ticket but not at experience. Callers must therefore limit
// `step` to the reached step, as the loops from 1 to `reached` do.
bool IsPending(const PeriodicalEventPassLocal& record, int step, bool isVip) {
    return PassClaimRule::IsPending(step, ClaimedOf(record, isVip), isVip, record.IsVip.Value());
}

}  // namespace

// Turns experience into a step of the given table. The row of step 0 is looked up first, so
// GetDataByExp runs only on a key that has steps.
int PeriodicalEventController::ReachedStep(const std::string& passKey, int exp) const {
    // A key without steps was reported when the controller was made; the pass then stays at its start.
    if (!LobbyEventPassStepData::GetData(passKey, 0)) return 0;
    return LobbyEventPassStepData::GetDataByExp(passKey, exp).Step;
}

// Logs and changes nothing: a faulty row stays in use. Both the regular and the easy pass key of a
// row are checked, since either can become the pass table.
void PeriodicalEventController::CheckDesign() {
    for (const PeriodicalEventDesign& row : Design::All<PeriodicalEventDesign>()) {
        for (const std::string& passKey : {row.Key, row.EasyPassKey}) {
            const auto* first = LobbyEventPassStepData::GetData(passKey, 0);
            // Step 0 has to cost 0 experience, so that a player who has earned nothing already
            // stands on a step.
            if (!first || first->NeedXP != 0)
                Log::Error("PeriodicalEventDesign " + row.Key + ": the pass key " + passKey +
                           " has no step 0 at 0 experience in LobbyEventSeasonPassDesign");
        }
        // MinValue is taken as the mark of a date that could not be parsed.
        if (TimeUtil::ParseIntToDateTime(row.StartDate) == DateTime::MinValue() ||
            TimeUtil::ParseIntToDateTime(row.EndDate) == DateTime::MinValue())
            Log::Error("PeriodicalEventDesign " + row.Key + ": StartDate or EndDate is no date");
    }
}

// Experience and steps.

void PeriodicalEventController::AddPassEXP(int exp) {
    // Experience that arrives while no pass is enabled is dropped, not kept for the next pass.
    if (!_isPassEnabled.Value()) return;
    // The step has to be read before Exp is written. The second read relies on the Exp
    // subscription having updated the property by then. A gain that jumps from step 2 to step 4
    // still logs a single event.
    const int before = GetObservableCurrentPassStep().Value();
    _localPassData.Exp = _localPassData.Exp.Value() + exp;
    const int after = GetObservableCurrentPassStep().Value();
    if (after > before) AnalyticsController::LogAppEvent_PeriodicalEventPassStep(_eventKey.Value());
}

void PeriodicalEventController::AddPassEXP(int exp, Vec2 fromPos) {
    // Tested here as well as in the overload it calls: otherwise a refused gain would still
    // publish a flight of the slider.
    if (!_isPassEnabled.Value()) return;
    // The old value is kept for the slider: with 40 experience and a gain of 15, the message
    // carries From 40 and To 55.
    const int from = _localPassData.Exp.Value();
    AddPassEXP(exp);
    MessageBus::Publish(PeriodicalPassExpFlown{_eventKey.Value(), from, _localPassData.Exp.Value(), fromPos});
}

const ReactiveProperty<int>& PeriodicalEventController::GetObservableCurrentPassStep() {
    // Built on first use and kept, so later callers get the same property. It is created before
    // subscribing because the callback writes through the optional. Without a valid event the step
    // is 0.
    if (!_observableCurrentPassStep) {
        _observableCurrentPassStep.emplace(0);
        _localPassData.Exp.Subscribe(_observableCurrentPassStepScope, [this](int exp) {
            *_observableCurrentPassStep = IsEventValid() ? ReachedStep(GetSeasonPassDataKeyFromUserData(), exp) : 0;
        });
    }
    return *_observableCurrentPassStep;
}

// The table comes from the caller, but the experience is that of the pass the mirror holds.
// Without a valid event the answer is 0, which can't be told apart from a pass at its start.
int PeriodicalEventController::GetPassStep(const std::string& dataKey) const {
    return IsEventValid() ? ReachedStep(dataKey, _localPassData.Exp.Value()) : 0;
}

// Complete means that experience has reached the cost of the table's last row; whether rewards
// were claimed plays no part.
bool PeriodicalEventController::IsPassCompleted() const {
    return IsEventValid() &&
           _localPassData.Exp.Value() >= LobbyEventPassStepData::GetMaxData(GetSeasonPassDataKeyFromUserData()).NeedXP;
}

Stream<> PeriodicalEventController::GetObservablePassReceived() {
    // Both claim lists are merged once and the stream is cached, so a claim on either side reaches
    // the same subscribers.
    if (!_observablePassReceived)
        _observablePassReceived =
            Merge(_localPassData.GetRewardStep.ObserveChange(), _localPassData.GetRewardStepVip.ObserveChange());
    return *_observablePassReceived;
}

bool PeriodicalEventController::HasUnreceivedReward() const {
    if (!IsEventValid()) return false;
    const int reached = GetPassStep(GetSeasonPassDataKeyFromUserData());
    // Starts at 1 because step 0 holds no reward to collect: its VIP entry only records the
    // ticket.
    for (int step = 1; step <= reached; ++step) {
        if (IsPending(_localPassData, step, true) || IsPending(_localPassData, step, false)) return true;
    }
    return false;
}

// Puts the same question to PassClaimRule as AcceptReward does, without changing anything. The
// reached step is worked out from the caller's table and the mirror's experience.
bool PeriodicalEventController::CanGetReward(const std::string& dataKey, int step, bool isVip) const {
    return PassClaimRule::CanClaim(ReachedStep(dataKey, _localPassData.Exp.Value()), step,
                                   ClaimedOf(_localPassData, isVip), isVip, _localPassData.IsVip.Value());
}

bool PeriodicalEventController::IsAlreadyAcceptReward(const std::string& dataKey, int step, bool isVip) const {
    const auto& claimed = isVip ? _localPassData.GetRewardStepVip : _localPassData.GetRewardStep;
    // A claim counts here only while the event is valid and the step is reached in the table of
    // `dataKey`; an entry in the list is not enough alone.
    return IsEventValid() && GetPassStep(dataKey) >= step && claimed.Contains(step);
}

SeasonPassStepState PeriodicalEventController::GetStepState(int step) const {
    const std::string passKey = GetSeasonPassDataKeyFromUserData();
    // An invalid event is passed on as a step that does not exist, so the table is not searched
    // for it.
    const bool stepExists = IsEventValid() && LobbyEventPassStepData::GetData(passKey, step);
    return PassClaimRule::StateOf(GetPassStep(passKey), step, stepExists);
}

// Claims one step of the current pass: checks the rule, records the claim, then pays out. The
// result says whether the claim was accepted, so a step with no reward in the table also returns
// true.
bool PeriodicalEventController::AcceptReward(int step, bool isVip) {
    if (!IsEventValid()) return false;
    const std::string passKey = GetSeasonPassDataKeyFromUserData();
    auto& claimed = isVip ? _localPassData.GetRewardStepVip : _localPassData.GetRewardStep;
    if (!PassClaimRule::CanClaim(GetPassStep(passKey), step, claimed, isVip, _localPassData.IsVip.Value()))
        return false;
    // Recorded before the payout, so that anything the payout triggers already sees the step as
    // claimed.
    claimed.Add(step);
    // Step 0's VIP entry only records the ticket.
    if (step == 0 && isVip) return true;

    GameSoundController::PlaySfx(SFX::xu_shiming_wanquande);
    const std::optional<RewardData> reward = LobbyEventPassStepData::GetReward(passKey, step, isVip);
    // The table may leave a step without a reward on this side; the claim stays recorded and
    // nothing is paid.
    if (!reward) return true;
    // The popup is only display. When the UI or the view is absent, the reward below is granted
    // all the same.
    if (UIViewController::Instance) {
        if (const auto popup = UIViewController::GetView<GetRewardPopup>(ViewDB::GetReward))
            popup->SetView(RewardDataAssistant::ToRewardsInfoData(*reward));
    }
    _rewardManager.GetReward(*reward, EarnedBy::SeasonPassStepReward);
    // Started without waiting: placing a decoration goes on after this method has returned.
    ShowLobbyObjectView(*reward, [] {});
    AnalyticsController::LogEvent_SEASON_PASS_GET_ITEM(_eventKey.Value(), reward->GetRewardStr(), step, isVip,
                                                       _passIndex.Value());
    AnalyticsController::LogAppEvent_PeriodicalEventPassGetReward(_eventKey.Value(), step, isVip, *reward);
    return true;
}

// Both parameters are taken by value because the task outlives the call: AcceptReward passes a
// local reward and does not wait. `onComplete` is handed to the placement, so the early exits
// leave it uncalled.
Task<> PeriodicalEventController::ShowLobbyObjectView(RewardData reward, std::function<void()> onComplete) {
    if (reward.RewardType != RewardType::LobbyItem || !UIViewController::Instance) co_return;
    // Waits for the reward popup first, since HideAll and the change of screen below would
    // otherwise cut it off.
    co_await UIViewController::Instance->WaitUntilHide(std::string(ViewDB::GetReward));
    const auto* row = Design::Find<LobbyObjectDesign>(reward.GetRewardStr());
    if (!row || !LobbyObjectController::Instance) co_return;
    UIViewController::Instance->HideAll();
    if (ScreenController::Instance) {
        ScreenController::Instance->Transition(ScreenState::Lobby);
        // The placement starts after the lobby is on screen, not merely after the transition was
        // requested.
        co_await ScreenController::Instance->WaitUntilScreen(ScreenState::Lobby);
    }
    PlacementOptions options;
    options.afterFinished = std::move(onComplete);
    options.NeedQuestJudge = true;
    LobbyObjectController::Instance->TrySetLobbyObject(*row, std::move(options));
}

// Tickets.

std::string PeriodicalEventController::GetPassShopKey() const {
    // Picks the one ticket on offer. The inventory ticket comes first while the player's count is
    // below the cap; with a cap of 3, a count of 2 gives the inventory key, and a count of 3 gives
    // the complete or the normal key. No season gives an empty key.
    if (!_seasonData) return {};
    if (IsInventoryAddable()) return _seasonData->PassShopKeyInventory;
    return IsEventComplete() ? _seasonData->PassShopKeyComplete : _seasonData->PassShopKeyNormal;
}

bool PeriodicalEventController::IsInventoryPassShopKey(const std::string& key) const {
    const auto* row = Design::Find<PeriodicalEventDesign>(_eventKey.Value());
    return row && row->PassShopKeyInventory == key;
}

// Accepts a single key at a time, by the same order as GetPassShopKey. A key that was right when a
// screen opened is refused once the inventory cap or the completion state has changed.
bool PeriodicalEventController::IsVipPurchasable(const std::string& shopKey) const {
    if (!_isPassEnabled.Value() || IsPassVip()) return false;
    const auto* row = Design::Find<PeriodicalEventDesign>(_eventKey.Value());
    if (!row) return false;
    const bool addable = IsInventoryAddable();
    const bool complete = IsEventComplete();
    if (addable) return shopKey == row->PassShopKeyInventory;
    return shopKey == (complete ? row->PassShopKeyComplete : row->PassShopKeyNormal);
}

bool PeriodicalEventController::BeginVipPurchase(const std::string& shopKey) {
    if (!IsVipPurchasable(shopKey)) return false;
    // Notes the event and pass the ticket is meant for, so CheckVipPurchase can find them after a
    // rollover. A new purchase replaces the earlier note.
    _begunTicket = BegunTicket{shopKey, _eventKey.Value(), _passIndex.Value()};
    return true;
}

void PeriodicalEventController::CheckVipPurchase(const std::string& shopKey) {
    // The note is taken out whatever follows, so it serves one purchase at most. It counts only if
    // the shop key matches.
    const std::optional<BegunTicket> begun = std::exchange(_begunTicket, std::nullopt);
    const bool begunInAPass = begun && begun->shopKey == shopKey;
    // A purchase with no matching note needs a running pass; one that began in a pass goes on even
    // if that pass has closed.
    if (!_isPassEnabled.Value() && !begunInAPass) return;
    // The row comes from the event in which the purchase began, because the current event may
    // already be another one.
    const auto* row = Design::Find<PeriodicalEventDesign>(begunInAPass ? begun->eventKey : _eventKey.Value());
    if (!row) return;
    const bool inventory = shopKey == row->PassShopKeyInventory;
    // Shop keys that are not a ticket of this event end here, without a grant or a log entry.
    if (!inventory && shopKey != row->PassShopKeyNormal && shopKey != row->PassShopKeyComplete) return;

    // Decides where the ticket goes. If the purchase began in pass 2 and the mirror still holds
    // pass 2 of that event, the mirror takes it. If the mirror has moved to pass 3, the saved
    // record of pass 2 is looked up instead. Both key and index are compared, as pass numbers
    // repeat between events.
    const bool stillBound =
        !begunInAPass || (_boundEventKey == begun->eventKey && _localPassData.Index.Value() == begun->passIndex);
    if (stillBound) {
        SetVip(inventory);
    } else if (auto* record = _localEventData->PassData.Find(begun->passIndex);
               record && *record && _localEventData->EventKey.Value() == begun->eventKey) {
        // The pass rolled over while the player paid: the ticket still belongs to the pass it was bought in.
        (*record)->IsVip = true;
        // Does by hand what AcceptReward(0, true) does for the mirror, which now belongs to
        // another pass. The check keeps step 0 from being listed twice.
        if (!(*record)->GetRewardStepVip.Contains(0)) (*record)->GetRewardStepVip.Add(0);
        if (inventory) AddInventoryAmount();
        Invalidate::Publish(Invalidate::TargetType::All);
    }
    AnalyticsController::LogEvent_SEASON_PASS_PURCHASED(shopKey, row->Key);
    if (inventory) AnalyticsController::LogAppEvent_PeriodicalEventPassBuyVIP(row->Key);
}

void PeriodicalEventController::SetVip(bool addInventory) {
    // The flag is set before AcceptReward, which hands it to the claim rule along with step 0.
    // Invalidate comes last, so screens redraw with ticket, inventory and claim in place.
    _localPassData.IsVip = true;
    if (addInventory) AddInventoryAmount();
    AcceptReward(0, true);
    Invalidate::Publish(Invalidate::TargetType::All);
}

bool PeriodicalEventController::IsInventoryAddable() const {
    // Without a row for the cap the limit is 0, so a count of 0 or more cannot grow.
    const auto* cap = GameBaseData::GetData(InventoryCapKey);
    return _userData.InventoryAmountPeriodicalEvent.Value() < (cap ? cap->Var_1 : 0);
}

// Raises the count without looking at the cap; that test belongs to IsInventoryAddable, which
// decides whether the inventory ticket is offered. The count sits in the user data, not in a pass,
// so Clear of the event data is not aimed at it.
void PeriodicalEventController::AddInventoryAmount() {
    _userData.InventoryAmountPeriodicalEvent = _userData.InventoryAmountPeriodicalEvent.Value() + 1;
}

// Counts saved passes with some experience; a pass that merely has a record does not count as
// taken part in.
int PeriodicalEventController::GetEventPassParticipatedCount() const {
    if (!_userData.PeriodicalEventLocal) return 0;
    return static_cast<int>(std::ranges::count_if(
        _localEventData->PassData, [](const auto& entry) { return entry.second && entry.second->Exp.Value() > 0; }));
}

// Rollover.

void PeriodicalEventController::TryResetLocalData(bool force) {
    // The rollover waits while the last played pass still has something to claim: clearing the
    // saved event now would drop the records that the settlement reads.
    if (HasUnreceivedRewardInPastPasses() || !_seasonData) return;
    // Has to run before the key is replaced below, because it detects a new event by comparing the
    // saved key with the current one.
    TryResetShopData();
    // A new season discards the saved passes of the previous one before taking its key.
    if (_localEventData->EventKey.Value() != _seasonData->Key) {
        _localEventData->Clear();
        _localEventData->EventKey = _seasonData->Key;
    }
    // A change of key always rebinds: the cleared record of pass 0 must not keep last event's mirror.
    const bool keyChanged = _localPassData.Index.Value() != _localEventData->LatestPlayingPassIndex ||
                            _boundEventKey != _localEventData->EventKey.Value();
    // The first call binds the mirror whatever the indexes say. Later calls bind again on a change
    // of pass or event, or when forced.
    if (!_isInitialized) {
        _isInitialized = true;
        BindMirror();
    } else if (_localEventData->LatestPlayingPassIndex != _passIndex.Value() || force || keyChanged) {
        BindMirror();
        // The flag is part of the pass data, so binding the same pass again does not log its start
        // twice.
        if (!_localPassData.CheckPassStart.Value()) {
            _localPassData.CheckPassStart = true;
            AnalyticsController::LogAppEvent_PeriodicalEventPassStep(_eventKey.Value());
        }
    }
    // Runs after the binding, because it compares the mirror's index with the saved one and writes
    // its result into the mirror.
    CheckRebalancing();
    const std::string& savedKey = _localEventData->EventKey.Value();
    // Opens the easy table's window once per event key: the entry holds the end time, three days
    // from the first enabled pass. An existing entry is left alone, so later passes do not extend
    // it.
    if (!_localEventData->EverEventKey.Contains(savedKey) && _statesBuilt && _isPassEnabled.Value() &&
        !_isPassComingSoon.Value()) {
        _localEventData->EverEventKey.Add(savedKey, TimeUtil::Now().AddDays(EasyTableDays));
    }
}

void PeriodicalEventController::BindMirror() {
    // The old mirror is disposed before the new record is copied in, so that what was tied to the
    // previous pass is released first.
    _localPassData.Dispose();
    _localPassData.DeepCopyFrom(_localEventData->GetPass(_passIndex.Value(), _passEndTime));
    // Remembered because the index alone is ambiguous: pass 0 of one season and pass 0 of the next
    // look alike.
    _boundEventKey = _localEventData->EventKey.Value();
}

void PeriodicalEventController::TryResetShopData() {
    const bool newKey = _localEventData->EventKey.Value() != _eventKey.Value();
    // Acts when the pass or the event differs from what was saved. With pass 1 saved and pass 2
    // current, the tab is reset; with equal index and key nothing happens.
    if ((_localEventData->LatestPlayingPassIndex == _passIndex.Value() && !newKey) || _eventKey.Value().empty()) return;
    auto* tab = _shopLocal.ShopItems.Find(ShopTab);
    if (!tab || !*tab) return;
    for (const auto& [shopKey, item] : (*tab)->Items) {
        const ShopData entry = DataShop::GetData(shopKey);
        if (!entry || !item || !entry->Has(SaleType::PeriodicalEventPass)) continue;
        // Resets the purchase count of pass tickets that list the current event; other goods in
        // the tab keep theirs. The tab's end then moves to the end of this pass.
        if (std::ranges::count(entry->PeriodicalEventKeyList, _eventKey.Value()) > 0) item->ResetPurchaseCount();
    }
    (*tab)->End = _passEndTime;
}

void PeriodicalEventController::CheckRebalancing() {
    if (!IsEventValid() || _localEventData->EventKey.Value() != _eventKey.Value()) return;
    const int latest = _localEventData->LatestPlayingPassIndex;
    // The saved, mirrored and current indexes must agree. In the middle of a rollover they do not,
    // and the reservation is left as it is.
    if (latest != _localPassData.Index.Value() || latest != _passIndex.Value()) return;

    bool reserved = false;
    const auto last = EnumFromName<ItemType>(_seasonData->LastItemType);
    // Owning the collection of the season's last item is enough by itself; past steps are then not
    // examined.
    if (last && _itemCollectionManager.HasCollection(*last)) {
        reserved = true;
    } else {
        const std::string passKey = GetSeasonPassDataKeyFromUserData();
        int seen = 0;
        bool allLow = true;
        // Walks back from the current pass, which counts as the first. Indexes without a record
        // are skipped, so with records for passes 3 and 1 only, those two are compared. Steps 5
        // and 7 reserve, steps 5 and 8 do not, and a single record never does because `seen` stays
        // at 1.
        for (int index = _passIndex.Value(); index >= 0 && seen < 2; --index) {
            const auto* record = _localEventData->PassData.Find(index);
            if (!record || !*record) continue;
            ++seen;
            allLow = allLow && ReachedStep(passKey, (*record)->Exp.Value()) <= RebalancingStep;
        }
        reserved = seen == 2 && allLow;
    }
    // Written on every full run, so a reservation is withdrawn once the player climbs above the
    // limit.
    _localPassData.IsRebalancingReserved = reserved;
}

void PeriodicalEventController::CheckStart(bool fromInit) {
    if (!_statesBuilt || !_userData.PeriodicalEventLocal) return;
    if (_isPassEnabled.Value() && !_localEventData->CheckStart.Value() && ScreenController::Instance) {
        // The subscription can deliver many screen changes, and this method can add more than one.
        // TryShowDialogue checks the saved CheckStart flag, which keeps the dialogue from
        // repeating.
        ScreenController::Instance->ScreenState().Subscribe(_disposable, [this, fromInit](ScreenState) {
            if (!UIViewController::Instance) return;
            if (fromInit) {
                // During startup the dialogue waits for the message that the game is ready for
                // dialogues, rather than for the screen change alone.
                MessageBus::Receive<GameInitializedDialogue>().Subscribe(_disposable, [this] { TryShowDialogue(); });
            } else {
                TryShowDialogue();
            }
        });
    }
    if (_isPassEnabled.Value()) {
        // The two flags are separate, so each of the two start events is logged once per pass even
        // if TryResetLocalData has already set the second.
        if (!_localPassData.CheckStart.Value()) {
            _localPassData.CheckStart = true;
            AnalyticsController::LogEvent_SEASON_PASS_STARTED(_eventKey.Value());
        }
        if (!_localPassData.CheckPassStart.Value()) {
            _localPassData.CheckPassStart = true;
            AnalyticsController::LogAppEvent_PeriodicalEventPassStep(_eventKey.Value());
        }
    } else if (_localPassData.CheckStart.Value() && !_localPassData.CheckEnd.Value()) {
        // The end is logged once, and only for a pass whose start was logged.
        _localPassData.CheckEnd = true;
        AnalyticsController::LogEvent_SEASON_PASS_END(_eventKey.Value());
    }
}

int PeriodicalEventController::GetStartDialogueGroup() const {
    if (!_seasonData) return DialogueWithoutSeason;
    // Only this season's dialogue depends on the summer event; other seasons use the group in
    // their row.
    if (_seasonData->Key != "Botanical_1") return _seasonData->StartDialogue;
    const auto* summer =
        _userData.LobbyEventLocal ? _userData.LobbyEventLocal->LobbyEventDatas.Find(SummerEvent) : nullptr;
    // A missing record and a PassDialogue of 0 are treated alike, as the summer event not met.
    if (!summer || !*summer || (*summer)->PassDialogue == 0) return DialogueSummerNotMet;
    if (LobbyEventController* events = LobbyEventController::Instance.Get()) {
        // Running is tested before sold out, so a player who has bought everything during the
        // event still gets the running group. If neither holds, or there is no lobby event
        // controller, the season's own group is used.
        if (std::ranges::count(events->GetCurrentEvents(), SummerEvent) > 0) return DialogueSummerRunning;
        if (events->GetPurchasableLobbyObjectCount(SummerEvent, "Terrarium") == 0) return DialogueSummerDone;
    }
    return _seasonData->StartDialogue;
}

Task<> PeriodicalEventController::TryShowDialogue() {
    if (_localEventData->CheckStart.Value()) co_return;
    const auto reward = GetRewardPopup::Instance;
    if (!UIViewController::Instance->IsEmpty() || (reward && reward->IsShown()))
        co_await UIViewController::Instance->WaitUntilHideAll(0);
    // The flag is read again because another call may have started the dialogue during the wait.
    // It is set just before the start, so an absent scene or dialogue manager leaves it clear for
    // a later attempt.
    if (_localEventData->CheckStart.Value() || !SceneGame::Exist() || !SceneGame::Instance->dialogueManager) co_return;
    _localEventData->CheckStart = true;
    SceneGame::Instance->dialogueManager->StartDiaglogue(GetStartDialogueGroup(), false);
}

// Settlement.

bool PeriodicalEventController::IsPastPassPending(const PeriodicalEventPassLocal** record, int* reachedStep) const {
    // Finds the last played pass once its time is over. Only that pass is considered, and true
    // does not mean that rewards are left. The two outputs are written only when the result is
    // true.
    const PeriodicalEventLocal* saved = _userData.PeriodicalEventLocal.get();
    // A saved event with no design row has nothing to settle, and so does not hold up the rollover
    // either.
    if (!saved || !Design::Find<PeriodicalEventDesign>(saved->EventKey.Value())) return false;
    const auto* found = saved->PassData.Find(saved->LatestPlayingPassIndex);
    // The comparison is strict: at the exact end time the pass is not yet past.
    if (!found || !*found || !(Now() > saved->LatestPayingPassEndTime)) return false;
    *record = found->get();
    *reachedStep = ReachedStep(GetSeasonPassDataKeyFromUserData(), (*record)->Exp.Value());
    return true;
}

// Holds back TryResetLocalData and triggers the popup through CheckShowPassEndPopup. It goes by
// the claim lists alone, so a reached step counts even if the table gives it no reward.
bool PeriodicalEventController::HasUnreceivedRewardInPastPasses() const {
    const PeriodicalEventPassLocal* record = nullptr;
    int reached = 0;
    if (!IsPastPassPending(&record, &reached)) return false;
    for (int step = 1; step <= reached; ++step) {
        if (IsPending(*record, step, true) || IsPending(*record, step, false)) return true;
    }
    return false;
}

void PeriodicalEventController::ReceivePastReward(PeriodicalEventPassLocal& record, const std::string& passKey,
                                                  int step, bool isVip) {
    // Skips steps already claimed or closed to this player, so a repeated settlement pays nothing
    // twice.
    if (!IsPending(record, step, isVip)) return;
    (isVip ? record.GetRewardStepVip : record.GetRewardStep).Add(step);
    const std::optional<RewardData> reward = LobbyEventPassStepData::GetReward(passKey, step, isVip);
    // The claim was recorded before this test on purpose of order: a step without a reward is
    // marked too, and stops counting as pending in HasUnreceivedRewardInPastPasses.
    if (!reward || reward->GetRewardStr().empty()) return;
    _rewardManager.GetReward(*reward, EarnedBy::SeasonPassStepReward);
    AnalyticsController::LogEvent_SEASON_PASS_GET_ITEM(_localEventData->EventKey.Value(), reward->GetRewardStr(), step,
                                                       isVip, _localEventData->LatestPlayingPassIndex);
}

void PeriodicalEventController::TryStartPastPassRewards() {
    const PeriodicalEventPassLocal* found = nullptr;
    int reached = 0;
    if (!IsPastPassPending(&found, &reached)) return;
    // Written to the saved record directly: the mirror writes it back too, so keep them in step.
    auto& record = const_cast<PeriodicalEventPassLocal&>(*found);
    const std::string passKey = GetSeasonPassDataKeyFromUserData();
    // Pays both sides of every reached step. Afterwards no claim is pending, and the next
    // TryResetLocalData can roll over.
    for (int step = 1; step <= reached; ++step) {
        ReceivePastReward(record, passKey, step, false);
        ReceivePastReward(record, passKey, step, true);
    }
    // Copied only if the mirror holds the settled pass; a mirror of another pass must not receive
    // these claims.
    if (_localPassData.Index.Value() == _localEventData->LatestPlayingPassIndex) {
        _localPassData.GetRewardStep.Assign(record.GetRewardStep.Items());
        _localPassData.GetRewardStepVip.Assign(record.GetRewardStepVip.Items());
    }
}

// Lists what the settlement will pay, without claiming it, in step order with the free reward
// before the VIP one. A non-empty list also logs the settlement, so the call is more than a query.
std::vector<PeriodicalEventController::StepReward> PeriodicalEventController::GetAllUnreceivedPassRewards(
    std::optional<std::string>& lobbyObject) {
    lobbyObject.reset();
    std::vector<StepReward> list;
    const PeriodicalEventPassLocal* record = nullptr;
    int reached = 0;
    if (!IsPastPassPending(&record, &reached)) return list;
    const std::string passKey = GetSeasonPassDataKeyFromUserData();
    for (int step = 1; step <= reached; ++step) {
        for (const bool isVip : {false, true}) {
            if (!IsPending(*record, step, isVip)) continue;
            const std::optional<RewardData> reward = LobbyEventPassStepData::GetReward(passKey, step, isVip);
            if (!reward || reward->GetRewardStr().empty()) continue;
            list.emplace_back(step, isVip);
            if (reward->RewardType == RewardType::LobbyItem) {
                // With several decorations the last one found is returned, while StartChange is
                // called for each of them.
                lobbyObject = reward->GetRewardStr();
                if (LobbyObjectController::Instance) LobbyObjectController::Instance->StartChange(*lobbyObject);
            }
        }
    }
    if (!list.empty()) {
        const int index = _localEventData->LatestPlayingPassIndex;
        // Joins event key and pass dates: Botanical_1 with a pass from 12 to 19 March gives
        // Botanical_1_V0312_0319.
        const std::string id = _localEventData->EventKey.Value() + "_V" + At(_passStartDates, index).ToString("MMdd") +
                               "_" + At(_passEndDates, index).ToString("MMdd");
        AnalyticsController::LogAppEvent_PeriodicalEventPassSettlement(id, reached, record->IsVip.Value());
    }
    return list;
}

bool PeriodicalEventController::CheckShowPassEndPopup() {
    if (!HasUnreceivedRewardInPastPasses()) return false;
    // Started without waiting, so true means that the popup is on its way, not that it is open.
    ShowPassEndPopupAsync();
    return true;
}

Task<> PeriodicalEventController::ShowPassEndPopupAsync() {
    co_await Delay(SettlementDelaySeconds);
    // A quest in progress is allowed to finish before the popup covers the scene.
    if (SceneGame::Exist() && SceneGame::Instance->DoingQuest())
        co_await SceneGame::Instance->WaitDoingQuestFinishedAsync();
    // Kept as a lambda because it may run later, from the message subscription. The view gets the
    // saved event key, since the settled pass can belong to an event that is no longer current.
    const auto open = [this] {
        UIViewController::ShowView(GetViewDBName(), {_localEventData->EventKey.Value(),
                                                     static_cast<int>(SeasonStepGuideViewType::AfterEvent)});
    };
    if (DialogueController::IsProgress()) {
        // First limits this to one opening, when the dialogue's view is popped; the pop of another
        // view is ignored.
        MessageBus::Receive<UIViewPop>()
            .First([](const UIViewPop& pop) { return pop.View && pop.View->ViewName() == ViewDB::FullDialogue; })
            .Subscribe(_disposable, [open](const UIViewPop&) { open(); });
    } else {
        open();
    }
}

bool PeriodicalEventController::IsEventEndPopupEnable() const {
    const PeriodicalEventLocal* saved = _userData.PeriodicalEventLocal.get();
    if (!saved) return false;
    // Asks for at least 1 experience in some saved pass, so a player who never took part is not
    // shown the end popup.
    const bool earned = std::ranges::any_of(
        saved->PassData, [](const auto& entry) { return entry.second && entry.second->Exp.Value() >= 1; });
    return earned && _isEventEnd.Value() && !saved->IsEndPopupShown;
}

}  // namespace orvale
