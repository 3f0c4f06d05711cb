/*
 * Turns season experience and items delivered from the season's board into unlocked steps and paid
 * rewards. Two numbers drive it: _rewardStep follows the experience, while _season.UnlockStep
 * moves one step at a time by delivery, or through the Force methods. The two claim sets in
 * _season record what was taken, free and VIP apart; a claim enters its set before the payout, and
 * the reward flag and the unreceived queries are worked out from these sets. Unlocks and board
 * messages feed _checkQuest, which tells listeners when to ask for the state again.
 */
#include "game/season/season_pass/SeasonPassStepController.h"

#include "game/lobby_event/LobbyEventController.h"

#include "engine/base/Design.h"
#include "engine/core/MessageBus.h"
#include "game/analytics/AnalyticsController.h"
#include "game/app/GameSoundController.h"
#include "game/board/BoardMessages.h"
#include "game/board/MergeBoardController.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/data/UserData.h"
#include "game/decorations/LobbyObjectController.h"
#include "game/decorations/LobbyObjectDesign.h"
#include "game/economy/RewardController.h"
#include "game/economy/RewardsInfoData.h"
#include "game/economy/views/GetRewardPopup.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/TimeUtil.h"
#include "game/quests/QuestLocal.h"
#include "game/season/SeasonPassLocal.h"
#include "game/season/season_pass/SeasonPassStepData.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

namespace orvale {

// _season is a reference into userData, so the user data and its SeasonPass object must outlive
// this controller.
SeasonPassStepController::SeasonPassStepController(UserData& userData, Lazy<RewardController> rewards,
                                                   Lazy<SeasonPassController> season,
                                                   Lazy<IMergeBoardController> boards, Lazy<ScreenController> screens,
                                                   Lazy<UIViewController> views)
    : _user(userData),
      _season(*userData.SeasonPass),
      _rewards(rewards),
      _seasonPass(season),
      _boards(boards),
      _screens(screens),
      _views(views) {
    Instance = this;
    // Broken rows are reported by name, and the pass goes on with what it can read.
    for (const std::string& fault : SeasonPassStepData::CheckTables()) AppUtils::Error(fault);
    // GetMaxStep throws for an empty table, so _maxStep keeps its 0 then.
    if (!SeasonPassStepData::GetAllData().empty()) _maxStep = SeasonPassStepData::GetMaxStep();
    _season.Exp.Subscribe(this, [this](int exp) {
        const auto& steps = SeasonPassStepData::GetAllData();
        // The search runs from the last row back, so the first hit is the highest step reached.
        // With rows at NeedXP 0, 100 and 250, an experience of 120 gives step 1. No hit gives 0.
        const auto reached =
            std::find_if(steps.rbegin(), steps.rend(), [exp](const auto& row) { return row.NeedXP <= exp; });
        _rewardStep = reached == steps.rend() ? 0 : reached->Step;
    });
    AnyOf(_season.IsVip, _season.UnlockStep, _season.GetRewardStep.ObserveCountChanged(true),
          _season.GetRewardStepVip.ObserveCountChanged(true))
        .Subscribe(this, [this] { UpdateRewardAvailable(); });
    // An unlock changes which items are asked for, and a spawn or removal changes what is there,
    // so all three trigger a check. A delivery of several items ends in one batched signal, shared
    // by the subscribers.
    _checkQuest =
        AnyOf(_season.UnlockStep.Changes(), MessageBus::Receive<ItemSpawn>(), MessageBus::Receive<ItemRemove>())
            .BatchFrame()
            .Share();
}

// Instance is cleared only while it still points here, so disposing an old controller does not
// unregister a newer one.
void SeasonPassStepController::Dispose() {
    if (Instance.Get() == this) Instance = nullptr;
}

const ReactiveInt& SeasonPassStepController::UnlockStep() const { return _season.UnlockStep; }

// Compares totals instead of looking up steps, counting step 0 as well. With UnlockStep 2 there
// are 3 free rewards, or 6 with the pass; 5 recorded claims against 6 leave the flag on.
void SeasonPassStepController::UpdateRewardAvailable() {
    const int steps = _season.UnlockStep.Value() + 1;
    const int owed = _season.IsVip.Value() ? steps * 2 : steps;
    _rewardAvailable = owed > _season.GetRewardStep.Count() + _season.GetRewardStepVip.Count();
}

bool SeasonPassStepController::IsClaimed(int step, bool isVip) const {
    return (isVip ? _season.GetRewardStepVip : _season.GetRewardStep).Contains(step);
}

// The gate is the step reached by experience, not UnlockStep. True means the claim was recorded by
// this call, even if nothing was paid; since it is recorded before the payout, a repeated call
// stops at the first test.
bool SeasonPassStepController::AcceptReward(int step, bool isVip) {
    if (_rewardStep.Value() < step || (isVip && !_season.IsVip.Value()) || IsClaimed(step, isVip)) return false;
    (isVip ? _season.GetRewardStepVip : _season.GetRewardStep).Add(step);
    // The purchase records VIP step 0 this way; it pays nothing.
    if (isVip && step == 0) return true;

    GameSoundController::PlaySfx(SFX::xu_shiming_wanquande);
    const std::optional<RewardData> reward = SeasonPassStepData::GetReward(step, isVip);
    // The claim stays recorded, so a reward missing from the table is reported once and not again
    // on the next click.
    if (!reward) {
        AppUtils::Error(Format("SeasonPassStepDesign {0} has no {1} reward", step, isVip ? "VIP" : "free"));
        return true;
    }
    // The popup needs the view controller, but the payout below does not depend on it.
    if (UIViewController::Instance) GetRewardPopup::Get()->SetView(RewardDataAssistant::ToRewardsInfoData(*reward));
    _rewards->GetReward(*reward, EarnedBy::SeasonPassStepReward);
    ShowLobbyObjectView(*reward);
    LogClaim(*reward, step, isVip);
    return true;
}

void SeasonPassStepController::LogClaim(const RewardData& reward, int step, bool isVip) const {
    AnalyticsController::LogEvent_SEASON_PASS_GET_ITEM(EventKey, reward.GetRewardStr(), step, isVip, 0);
}

// A recorded claim on a step that the experience has not reached reads as not accepted.
bool SeasonPassStepController::IsAlreadyAcceptReward(int step, bool isVip) const {
    return _rewardStep.Value() >= step && IsClaimed(step, isVip);
}

// Only the step right after the unlocked one can be a Current state. With UnlockStep 3, step 3 is
// Unlock and step 5 is Lock; step 4 is CurrentPossibleUnlock if the experience reaches it and its
// items are on the board, else CurrentLock. The row test comes first, so a step past the table's
// end is Lock.
SeasonPassStepState SeasonPassStepController::GetStepState(int step) const {
    if (!SeasonPassStepData::GetData(step)) return SeasonPassStepState::Lock;
    const int unlocked = _season.UnlockStep.Value();
    if (unlocked >= step) return SeasonPassStepState::Unlock;
    if (step != unlocked + 1) return SeasonPassStepState::Lock;
    return _rewardStep.Value() >= step && HasItems(SeasonPassStepData::GetNeedItem(step))
               ? SeasonPassStepState::CurrentPossibleUnlock
               : SeasonPassStepState::CurrentLock;
}

bool SeasonPassStepController::IsUnlocked(int step) const { return _season.UnlockStep.Value() >= step; }

// With an empty table _maxStep is 0, so this holds from step 0 on and GetProgresses offers
// nothing.
bool SeasonPassStepController::IsUnlockMaxStep() const { return _season.UnlockStep.Value() >= _maxStep; }

// Without a season board this fails even for an empty list. With a board, an empty list passes,
// and the experience alone decides.
bool SeasonPassStepController::HasItems(const std::vector<std::pair<ItemType, int>>& needs) const {
    const auto board = _user.FindBoard(MergeBoardIdent::Season);
    if (!board) return false;
    return std::ranges::all_of(needs, [&](const auto& need) {
        return MergeBoardLocalExtensions::GetNormalItemCount(board, need.first) >= need.second;
    });
}

int SeasonPassStepController::HasItemCount(ItemType type) const {
    return MergeBoardLocalExtensions::GetNormalItemCount(_user.FindBoard(MergeBoardIdent::Season), type);
}

// The state test admits only the next step with its needs met, so steps cannot be skipped or
// delivered twice.
bool SeasonPassStepController::TryUnlockStep(int step) {
    if (GetStepState(step) != SeasonPassStepState::CurrentPossibleUnlock) return false;
    // The open board's items follow their records, so taking them from the record also takes them off the screen.
    if (MergeBoardLocalExtensions::RemoveBoardNormalItem(_user.FindBoard(MergeBoardIdent::Season),
                                                         SeasonPassStepData::GetNeedItem(step)))
        MessageBus::Publish(ItemRemove{});
    // Set after the items are taken, so whoever reacts to the new step counts a board without
    // them.
    _season.UnlockStep = step;
    return true;
}

std::vector<QuestItem> SeasonPassStepController::GetNeedItemInfos(int step) const {
    std::vector<QuestItem> needs;
    for (const auto& [type, count] : SeasonPassStepData::GetNeedItem(step))
        needs.push_back({Currencies::None, type, HasItemCount(type), count});
    return needs;
}

bool SeasonPassStepController::IsNeedItem(ItemType type) const {
    return std::ranges::any_of(SeasonPassStepData::GetNeedItem(_season.UnlockStep.Value() + 1),
                               [type](const auto& need) { return need.first == type; });
}

// The answer is worked out anew at each check, so the same value can come several times in a row.
Stream<bool> SeasonPassStepController::ObservableIsNeedItem(ItemType type) const {
    return _checkQuest.Select([this, type] { return IsNeedItem(type); });
}

std::shared_ptr<SeasonQuestProgressUnlockStep> SeasonPassStepController::GetProgresses() const {
    if (IsUnlockMaxStep()) return nullptr;
    auto progress = std::make_shared<SeasonQuestProgressUnlockStep>();
    // CurStep is the step reached by experience, not the unlocked one. The row's IsComplete
    // compares it with NextStep, so it asks for experience and items together, as GetStepState
    // does.
    progress->NextStep = _season.UnlockStep.Value() + 1;
    progress->CurStep = _rewardStep.Value();
    progress->Items = GetNeedItemInfos(progress->NextStep);
    return progress;
}

// Walks down from the unlocked step, so the first hit is the highest. With UnlockStep 2 reached by
// experience, all free rewards claimed and no pass bought, vipNeedsPass false returns 2 for its
// VIP reward, while true returns nothing.
std::optional<int> SeasonPassStepController::FindUnreceived(bool vipNeedsPass) const {
    for (int step = _season.UnlockStep.Value(); step >= 0; --step) {
        const bool vipDone = IsAlreadyAcceptReward(step, true) || (vipNeedsPass && !_season.IsVip.Value());
        if (!IsAlreadyAcceptReward(step, false) || !vipDone) return step;
    }
    return std::nullopt;
}

std::optional<int> SeasonPassStepController::HaveUnreceivedRewards() const { return FindUnreceived(false); }

std::optional<int> SeasonPassStepController::HaveUnreceivedRewardsWithoutVip() const { return FindUnreceived(true); }

// The VIP reward counts here whether or not the pass is bought.
bool SeasonPassStepController::HaveUnreceivedRewards(int step) const {
    if (_rewardStep.Value() < step) return false;
    return !IsClaimed(step, false) || !IsClaimed(step, true);
}

void SeasonPassStepController::TryStartPastRewards() {
    if (_season.Name.empty()) return;
    const SeasonPassDesign* row = nullptr;
    for (const SeasonPassDesign& season : Design::All<SeasonPassDesign>())
        if (season.Name == _season.Name) row = &season;
    if (!row || !row->LobbyEvent) return;
    // A link that finds no event leaves canEarnPoints false, so the rewards are paid out.
    const LobbyEventDesign* event = row->LobbyEvent.Find();
    const Ref<LobbyEventController> events = LobbyEventController::Instance;
    // Without the lobby events running (a rule test), the event's own dates and start quests decide.
    const bool canEarnPoints =
        event &&
        (events ? events->CanEarnEventPoint(event->Key)
                : TimeUtil::IsInside(AppUtils::GetGameTime(), event->GetPointStartDate(), event->GetPointEndDate()) &&
                      std::ranges::all_of(event->StartQuest,
                                          [this](int quest) { return _user.Quest->Completed.Contains(quest); }));
    if (canEarnPoints) return;
    AcceptAllRewards();
}

// Goes by UnlockStep and the claim sets, without asking for the experience. Each claim is recorded
// before it is paid, so a second run pays nothing again; a step with no reward in the table is
// recorded silently.
void SeasonPassStepController::AcceptAllRewards() {
    for (int step = 0; step <= _season.UnlockStep.Value(); ++step) {
        for (const bool isVip : {false, true}) {
            if ((isVip && !_season.IsVip.Value()) || IsClaimed(step, isVip)) continue;
            (isVip ? _season.GetRewardStepVip : _season.GetRewardStep).Add(step);
            if (const std::optional<RewardData> reward = SeasonPassStepData::GetReward(step, isVip)) {
                _rewards->GetReward(*reward, EarnedBy::SeasonPassStepReward);
                LogClaim(*reward, step, isVip);
            }
        }
    }
}

// Claims nothing itself, but it is no pure query: each decoration it meets is passed to
// StartChange. The list runs upward by step, free before VIP, and includes entries for which the
// table has no reward.
std::vector<std::pair<int, bool>> SeasonPassStepController::GetAllUnreceivedRewards(std::string& lobbyObject) const {
    lobbyObject.clear();
    std::vector<std::pair<int, bool>> owed;
    for (int step = 0; step <= _season.UnlockStep.Value(); ++step) {
        for (const bool isVip : {false, true}) {
            if ((isVip && !_season.IsVip.Value()) || IsClaimed(step, isVip)) continue;
            const std::optional<RewardData> reward = SeasonPassStepData::GetReward(step, isVip);
            if (reward && reward->RewardType == RewardType::LobbyItem) {
                // A later decoration overwrites an earlier one: with two owed at steps 3 and 5,
                // the key of step 5 remains.
                lobbyObject = reward->LobbyObjectKey();
                if (LobbyObjectController::Instance) LobbyObjectController::Instance->StartChange(lobbyObject);
            }
            owed.emplace_back(step, isVip);
        }
    }
    if (std::ranges::count(owed, std::pair{1, true}) > 0) lobbyObject = VipStepOneDecoration;
    return owed;
}

// The reward is taken by value because the coroutine can wait longer than the caller's copy lives;
// a reference would dangle after the wait.
Task<> SeasonPassStepController::ShowLobbyObjectView(RewardData reward) {
    // Only a decoration has anything to wait for.
    if (reward.RewardType != RewardType::LobbyItem) co_return;
    co_await _views->WaitUntilHide(ViewDB::GetReward);
    _views->HideAll();
    // The key is copied into the callback, which therefore does not depend on this coroutine's
    // frame still existing.
    _screens->Transition(ScreenState::Lobby, [key = reward.LobbyObjectKey()] {
        const auto* row = Design::Find<LobbyObjectDesign>(key);
        if (!row || !LobbyObjectController::Instance) return;
        PlacementOptions options;
        options.afterFinished = [] { UIViewController::ShowView(ViewDB::SeasonStep); };
        options.NeedQuestJudge = true;
        LobbyObjectController::Instance->TrySetLobbyObject(*row, std::move(options));
    });
}

// Skips experience and items, and stops at the last row: if that is step 30, a call at 30 leaves
// 30.
void SeasonPassStepController::ForceUnlockStep() {
    const auto& rows = SeasonPassStepData::GetAllData();
    if (rows.empty()) return;
    _season.UnlockStep = std::min(_season.UnlockStep.Value() + 1, rows.back().Step);
}

// The experience stays as it is, so AcceptReward still refuses steps above _rewardStep.
void SeasonPassStepController::ForceUnlockAllStep() {
    const auto& rows = SeasonPassStepData::GetAllData();
    if (!rows.empty()) _season.UnlockStep = rows.back().Step;
}

}  // namespace orvale
