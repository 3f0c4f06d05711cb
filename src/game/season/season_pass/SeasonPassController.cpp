/*
 * Starts a personal season from the season table, keeps track of whether it is running, and
 * answers pass queries for lobby events by key. The season lives in the user's season record: Tick
 * compares it with the clock each second and writes _seasonPassDateValid, which drives the lobby
 * icon and the first-season dialogue. SetSeason resets that record before quests and board are
 * prepared, while SetVip and EndSeason change the season already stored there. The key-based
 * queries do not touch this record; most go through PassData to the lobby event's own record.
 */
#include "game/season/season_pass/SeasonPassController.h"

#include "engine/base/Design.h"
#include "game/analytics/AnalyticsController.h"
#include "game/app/GameSoundController.h"
#include "game/app/Invalidate.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/city/SceneGame.h"
#include "game/city_objects/DialogueController.h"
#include "game/city_objects/DialogueDataLocal.h"
#include "game/data/UserData.h"
#include "game/decorations/LobbyObjectController.h"
#include "game/decorations/LobbyObjectDesign.h"
#include "game/economy/EnergyController.h"
#include "game/economy/ProductBuffController.h"
#include "game/economy/RewardController.h"
#include "game/economy/RewardsInfoData.h"
#include "game/economy/views/GetRewardPopup.h"
#include "game/foundation/TimeUtil.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/quests/QuestLocal.h"
#include "game/season/LobbyEventPassStepData.h"
#include "game/season/PeriodicalEventDesign.h"
#include "game/season/SeasonPassLocal.h"
#include "game/season/periodical/PeriodicalEventController.h"
#include "game/season/season_pass/SeasonPassQuestController.h"
#include "game/season/season_pass/SeasonPassStepController.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

namespace orvale {
namespace {

/// Introduces the season, the first time one runs.
constexpr int FirstSeasonDialogue = 20211220;
/// The production buff of a bought pass: 20 %.
constexpr float VipProductBuff = 0.2f;

}  // namespace

// Null when the table is empty, which Tick checks for. Otherwise the pointer refers to the table's
// own row, so it is valid only as long as the table's rows stay in place.
const SeasonPassDesign* SeasonPassData::GetData() {
    const auto& rows = Design::All<SeasonPassDesign>();
    return rows.empty() ? nullptr : &rows.back();
}

SeasonPassController::SeasonPassController(UserData& userData, Lazy<SeasonPassStepController> steps,
                                           Lazy<SeasonPassQuestController> quests, Lazy<ProductBuffController> buff,
                                           Lazy<EnergyController> energy, Lazy<RewardController> rewards,
                                           Lazy<ScreenController> screens, Lazy<UIViewController> views)
    : _user(userData),
      _season(*userData.SeasonPass),
      _steps(steps),
      _quests(quests),
      _buff(buff),
      _energy(energy),
      _rewards(rewards),
      _screens(screens),
      _views(views),
      _design(SeasonPassData::GetData()) {
    // Instance is set here and not in Initialize, so the controller can be reached through it as
    // soon as it is built.
    Instance = this;
    // These are the five values UpdateShowLobbyIcon reads. A new input there has to be added here
    // as well, or the icon will not follow it.
    AnyOf(_season.IsVip, _seasonPassDateValid, _season.UnlockStep, _season.GetRewardStep.ObserveCountChanged(true),
          _season.GetRewardStepVip.ObserveCountChanged(true))
        .Subscribe(this, [this] { UpdateShowLobbyIcon(); });
    ArmFirstSeasonDialogue();
}

void SeasonPassController::Initialize() {
    // The first check runs at once, so the season's state is settled without waiting a second for
    // the interval.
    Tick();
    Clock::Interval(1, TimeKind::Real).Subscribe(this, [this] { Tick(); });
}

void SeasonPassController::Dispose() {
    // Clears the pointer only if it still refers to this object, so disposing an old controller
    // cannot wipe out a newer one that has taken its place.
    if (Instance.Get() == this) Instance = nullptr;
}

const ReactiveProperty<bool>& SeasonPassController::IsVip() const { return _season.IsVip; }

const ReactiveInt& SeasonPassController::CurrentExp() const { return _season.Exp; }

bool SeasonPassController::IsNowInSeason(DateTime now) const {
    return TimeUtil::IsInside(now, _season.StartTime.Value(), _season.EndTime.Value());
}

void SeasonPassController::Tick() {
    // The season keeps the device's time: moving the game's clock for a test does not move it.
    const DateTime now = TimeUtil::Now();
    // A season starts once per table row: SetSeason stores the row's name, so the same row fails
    // the first test from then on, even after the season has ended. The window and the condition
    // quest matter only for starting; a running season is measured by its own stored start and
    // end.
    if (_design && _design->Name != _season.Name &&
        TimeUtil::IsInside(now, _design->GetStartDate(), _design->GetEndDate()) &&
        _user.Quest->Completed.Contains(_design->ConditionQuest)) {
        SetSeason(*_design);
    }
    // Read again: a season that has just started begins after `now`.
    _seasonPassDateValid = IsNowInSeason(TimeUtil::Now());
}

TimeSpan SeasonPassController::GetRemainTime() const {
    // The clock is read once, so the time tested and the time subtracted are the same. Without
    // this, the end could pass between two readings and give a negative remainder.
    const DateTime now = TimeUtil::Now();
    return IsNowInSeason(now) ? _season.EndTime.Value() - now : TimeSpan::Zero();
}

DateTime SeasonPassController::GetEndTime() const { return _season.EndTime.Value(); }

// The end is counted from now and not from the row's window. With ProgressDay at 10, a player who
// qualifies one day before the window closes still gets an end ten days ahead.
void SeasonPassController::SetSeason(const SeasonPassDesign& row) {
    // The full ProgressDay days even for a player who qualifies on the window's last day.
    const DateTime start = TimeUtil::Now();
    SetSeason(row.Name, start, start.AddDays(row.ProgressDay));
}

void SeasonPassController::SetSeason(const std::string& name, DateTime start, DateTime end) {
    // Clear comes first, so that it cannot wipe the name and times written below, and so that
    // CheckDefault finds no quests of the previous season; OpenQuest skips ids that are already
    // opened or completed.
    _season.Clear();
    _season.Name = name;
    _season.StartTime = start;
    _season.EndTime = end;
    // A default DateTime as the end means no season: the record is then only reset, and neither
    // quests nor a board are made. Otherwise the season board is replaced by a new one.
    if (end > DateTime()) {
        _quests->CheckDefault();
        _user.DictBoardLocals.Set(MergeBoardIdent::Season, MergeBoardLocal::CreateBoard(MergeBoardIdent::Season));
    }
}

void SeasonPassController::AddExp(int exp) { _season.Exp = _season.Exp.Value() + exp; }

// IsVip is set before the step 0 VIP claim, so code run by the claim already sees a VIP pass. The
// energy cap is likewise raised before the full charge. The cap and the buff get the season's
// stored start and end, so the season must be set before this is called.
void SeasonPassController::SetVip() {
    _season.IsVip = true;
    _steps->AcceptReward(0, true);
    const DateTime start = _season.StartTime.Value(), end = _season.EndTime.Value();
    _energy->SetEnergyIncMax(start, end);
    _energy->FullCharge();
    _buff->SetBuff(start, end, VipProductBuff);
    Invalidate::Publish(Invalidate::TargetType::All);
}

void SeasonPassController::EndSeason() {
    // A default end marks a record without a season. It is left alone, since writing the current
    // time would make it look like a season that has ended.
    if (_season.EndTime.Value() != DateTime()) _season.EndTime = TimeUtil::Now();
}

// The icon stays after the season while rewards are left to take. With 5 steps unlocked and VIP,
// 10 rewards are owed; after 5 free and 3 VIP claims, 10 > 8 keeps it shown. Without VIP, 5 owed
// against 5 claimed hides it once the dates are no longer valid.
void SeasonPassController::UpdateShowLobbyIcon() {
    const int unlock = _season.UnlockStep.Value();
    const int owed = _season.IsVip.Value() ? unlock * 2 : unlock;
    const int claimed = _season.GetRewardStep.Count() + _season.GetRewardStepVip.Count();
    _isShowLobbyIcon = _seasonPassDateValid.Value() || owed > claimed;
}

void SeasonPassController::ArmFirstSeasonDialogue() {
    if (_user.DialogueData->IsCompletedOneTime(FirstSeasonDialogue)) return;
    // First ends the subscription after one match, so a later season in the same session does not
    // start the dialogue again.
    _seasonPassDateValid.WhereTrue().First().Subscribe(_dialogueArm, [this] { PlayFirstSeasonDialogue(); });
}

// Waits in turn for the lobby screen, for open views to close and for the city scene to exist,
// since the dialogue plays there. Each wait is skipped if its condition already holds. The task
// completes only when no dialogue is in progress any more.
Task<> SeasonPassController::PlayFirstSeasonDialogue() {
    if (_screens->ScreenState().Value() != ScreenState::Lobby) co_await _screens->WaitUntilScreen(ScreenState::Lobby);
    const Ref<GetRewardPopup> reward = UIViewController::CheckView<GetRewardPopup>(ViewDB::GetReward);
    if (!_views->IsEmpty() || (reward && reward->IsShown())) co_await _views->WaitUntilHideAll();
    if (!SceneGame::Exist()) co_await WaitUntil([] { return SceneGame::Exist(); });
    co_await DialogueController::Instance->StartDiaglogue(FirstSeasonDialogue);
    co_await WaitUntil([] { return !DialogueController::IsProgress(); });
}

// The lobby events' passes.

SeasonPassController::PassEventType SeasonPassController::GetPassType(const std::string& key) const {
    // The lobby event table is searched first, so a key found in both tables counts as a lobby
    // event.
    if (Design::Find<LobbyEventDesign>(key)) return PassEventType::LobbyEvent;
    if (Design::Find<PeriodicalEventDesign>(key)) return PassEventType::PeriodicalEvent;
    return PassEventType::None;
}

// Returns a default DateTime when the key is unknown, the lobby event has no record yet or the
// periodical controller does not exist. Unlike the queries built on PassData, this one looks the
// record up without adding it.
DateTime SeasonPassController::GetPassStartTime(const std::string& key) const {
    switch (GetPassType(key)) {
        case PassEventType::LobbyEvent:
            if (const auto data = _user.LobbyEventLocal->GetLobbyEventData(key)) return data->EventStartTime;
            return {};
        case PassEventType::PeriodicalEvent:
            if (PeriodicalEventController::Instance) return PeriodicalEventController::Instance->GetPassStartTime();
            return {};
        case PassEventType::None: return {};
    }
    return {};
}

LobbyEventData* SeasonPassController::PassData(const std::string& key) const {
    if (!Design::Find<LobbyEventDesign>(key)) return nullptr;
    LobbyEventData& data = _user.LobbyEventLocal->TryAddLobbyEventData(key);
    // Callers dereference the claim lists without a null check, so the pass part has to exist
    // before the record is handed out.
    data.EnsurePass();
    return &data;
}

// The pointer leads into the event's own record, so a write through it changes the stored
// experience.
ReactiveInt* SeasonPassController::GetPassEXP(const std::string& key) const {
    LobbyEventData* data = PassData(key);
    return data ? &data->EventPoint : nullptr;
}

bool SeasonPassController::IsPassVip(const std::string& key) const {
    const LobbyEventData* data = PassData(key);
    return data && data->IsPassVip();
}

std::optional<Stream<>> SeasonPassController::GetObservablePassReceived(const std::string& key) const {
    if (key.empty() || !PassData(key)) return std::nullopt;
    return _user.LobbyEventLocal->GetObservablePassReceived(key);
}

// True when the step is reached and not yet claimed on the chosen track. With 4 steps reached,
// step 5 is refused. An unclaimed VIP reward of step 4 on a pass without VIP gives false with
// checkIsVip set and true without it, which tells a reward lacking only the VIP pass from one that
// is out of reach.
bool SeasonPassController::CanGetReward(const std::string& key, int step, bool isVip, bool checkIsVip) const {
    const LobbyEventData* data = PassData(key);
    if (!data) return false;
    const ReactiveList<int>& claimed = isVip ? *data->GetRewardStepVip : *data->GetRewardStep;
    if (data->GetRewardPassStep() < step || claimed.Contains(step)) return false;
    return !(isVip && checkIsVip && !data->IsPassVip());
}

// With 3 steps reached, steps 1 to 3 are Unlock, step 4 is CurrentLock and step 5 is Lock. A step
// without a table row is Lock, even directly after the last one reached. CurrentPossibleUnlock is
// not returned here.
SeasonPassStepState SeasonPassController::GetStepState(const std::string& key, int step) const {
    const LobbyEventData* data = PassData(key);
    if (!data || !LobbyEventPassStepData::GetData(key, step)) return SeasonPassStepState::Lock;
    const int reached = data->GetRewardPassStep();
    if (reached >= step) return SeasonPassStepState::Unlock;
    return step == reached + 1 ? SeasonPassStepState::CurrentLock : SeasonPassStepState::Lock;
}

bool SeasonPassController::AcceptReward(const std::string& key, int step, bool isVip) {
    // The lobby event's controller owns its pass's claims.
    if (!PassData(key) || !LobbyEventController::Instance) return false;
    return LobbyEventController::Instance->AcceptReward(key, step, isVip);
}

Task<> SeasonPassController::ShowLobbyObjectView(RewardData reward, std::function<void()> onCompleted) {
    // Only a decoration has anything to wait for.
    if (reward.RewardType != RewardType::LobbyItem) co_return;
    co_await _views->WaitUntilHide(ViewDB::GetReward);
    _views->HideAll();
    // The callback may run after this coroutine has finished, so it holds its own copies of the
    // key and onCompleted. onCompleted is called only through afterFinished: other reward types,
    // or a key without a decoration row, do not trigger it.
    _screens->Transition(ScreenState::Lobby, [key = reward.LobbyObjectKey(), onCompleted] {
        const auto* row = Design::Find<LobbyObjectDesign>(key);
        if (!row || !LobbyObjectController::Instance) return;
        PlacementOptions options;
        options.afterFinished = onCompleted;
        options.NeedQuestJudge = true;
        LobbyObjectController::Instance->TrySetLobbyObject(*row, std::move(options));
    });
}

}  // namespace orvale
