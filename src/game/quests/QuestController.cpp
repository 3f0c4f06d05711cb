// QuestController's construction, and how a start brings the saved quests in line with the table and the city.

#include "game/quests/QuestController.h"

#include "engine/core/MessageBus.h"
#include "game/board/BoardMessages.h"
#include "game/city/touch/InteractableController.h"
#include "game/data/PostProcessDataLocal.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/GlobalVars.h"
#include "game/local_event/EventDataLocal.h"
#include "game/quests/QuestData.h"
#include "game/quests/QuestPassRateDataLocal.h"
#include "game/quests/QuestStage.h"

namespace orvale {
namespace {

constexpr int FirstWreckShipQuest = 91000;
constexpr int LastWreckShipQuest = 92999;

}  // namespace

QuestController::QuestController(UserData& userData, RewardController& rewards,
                                 AdditionalItemRewardController& extraRewards, InteractableController& interactable,
                                 QuestPassRateController& passRate)
    : _user(userData),
      _quest(*userData.Quest),
      _rewards(rewards),
      _extraRewards(extraRewards),
      _interactable(interactable),
      _passRate(passRate) {
    Instance = this;
    _check = AnyOf(_quest.ObserveCounts(), MessageBus::Receive<ItemSpawn>(), MessageBus::Receive<ItemRemove>(),
                   MessageBus::Receive<ItemMove>(), MessageBus::Receive<ItemEndMove>(),
                   MessageBus::Receive<QuestArrowSpawned>(), _user.Level, _user.EventDataLocal->EventKey,
                   _user.EventDataLocal->Level, _user.EventCoin, _user.Gold)
                 .BatchFrame()
                 .Share();
    _check.Subscribe(this, [this] {
        const auto isReady = [this](int id) { return IsQuestComplete(id) && !IsEventAlreadyProgress(id); };
        _completeCount = static_cast<int>(std::count_if(_quest.Opened.begin(), _quest.Opened.end(), isReady));
    });
    if (!IsQuestClear(SideStrandEnd)) _quest.Opened.Remove(StrandsJoined);
}

void QuestController::Initialize() {
    if (GlobalVars::BoardEditor) return;
    RemoveDeletedQuests();
    RollBackWreckShipQuests();
    StartUp();
}

void QuestController::RemoveDeletedQuests() {
    std::string removed;
    for (ReactiveList<int>* ids : {&_quest.Completed, &_quest.Opened}) {
        for (const int id : std::vector(ids->Items())) {
            if (QuestData::GetData(id)) continue;
            ids->Remove(id);
            removed += Format("{0}\n", id);
        }
    }
    if (!removed.empty()) AppUtils::Error("Deleted Quest\n" + removed);
}

/// Some saves lost their completions of these quests; the pass-rate records still tell of them.
void QuestController::RollBackWreckShipQuests() {
    if (std::exchange(_user.PostProcessDataLocal->WreckShipQuestRollback, true)) return;

    using Status = QuestPassRateDataLocal::Status;
    const auto isTaken = [this](int id) { return _quest.IsOpenOrComplete(id); };
    for (const Status status : {Status::Clear, Status::Start}) {
        for (const auto& record : _user.QuestPassRateDataLocal->Datas) {
            if (record.Status != status || record.Id < FirstWreckShipQuest || record.Id > LastWreckShipQuest) continue;
            const QuestDesign* data = QuestData::GetData(record.Id);
            if (!data || IsQuestClear(record.Id)) continue;
            if (status == Status::Clear ||
                std::all_of(data->CompleteOpenQuest.begin(), data->CompleteOpenQuest.end(), isTaken))
                _quest.MarkComplete(record.Id);
        }
    }
}

Task<> QuestController::StartUp() {
    // Openings read and change the map.
    co_await QuestStage::WaitForMap();
    // The town opens where the player's current task is, with its marker in sight; an opening that plays now takes
    // the camera from there.
    const auto standAtTask = [this] {
        for (const QuestProgressPtr& task : GetSortProgresses(false))
            if (QuestStage::StandAtTask(*task)) return task->Id;
        return -1;
    };
    const int stoodAt = standAtTask();

    // Quests that open from here on place their own markers, once their openings have played.
    const std::vector<int> alreadyOpen = _quest.Opened.Items();
    if (!_quest.IsOpenOrComplete(Define::FirstQuestId)) OpenQuest(Define::FirstQuestId, true);
    co_await CheckOpen();
    // The follow-ups of a task whose build the last game was stopped in open only now, and the task that leads may be
    // one of them: the town stands there, unless a scene has it.
    if (_quest.Opened.Count() != static_cast<int>(alreadyOpen.size()) && !QuestStage::DialogueOnScreen()) {
        for (const QuestProgressPtr& task : GetSortProgresses(false)) {
            if (task->Id == stoodAt || QuestStage::StandAtTask(*task)) break;
        }
    }
    for (const int id : alreadyOpen)
        if (_quest.Opened.Contains(id)) PlaceMarker(*QuestData::GetData(id), false);
    ShowUnclaimedArea();
    _initializeComplete = true;
}

Task<> QuestController::CheckOpen() {
    const std::vector<int> completed = _quest.Completed.Items();
    for (const int id : completed) {
        const QuestDesign* predecessor = QuestData::GetData(id);
        OpenMissedFollowUps(*predecessor);
        if (!predecessor->CompleteSelectableQuest.empty()) co_await OfferMissedChoice(predecessor);
    }
}

void QuestController::OpenMissedFollowUps(const QuestDesign& predecessor) {
    for (const int id : predecessor.CompleteOpenQuest) {
        if (_quest.IsOpenOrComplete(id) || !IsGatePassed(id)) continue;
        if (IsAlreadyStanding(id)) OpenQuest(id, false);
        else if (id != StrandsJoined || IsQuestClear(SideStrandEnd)) OpenQuest(id, true);
    }
}

/// The choice is made in the predecessor's closing dialogue, so that is played again when the player left before it.
Task<> QuestController::OfferMissedChoice(const QuestDesign* predecessor) {
    bool isTaken = false;
    for (const int id : predecessor->CompleteSelectableQuest) {
        if (_quest.IsOpenOrComplete(id)) {
            isTaken = true;
        } else if (IsAlreadyStanding(id)) {
            OpenQuest(id, false);
            isTaken = true;
        }
    }
    if (isTaken) co_return;

    if (!QuestStage::Exists()) {
        OpenQuest(predecessor->CompleteSelectableQuest.front(), true);
    } else if (QuestStage::HasArea(predecessor->CompleteAreaKey)) {
        const auto lock = _interactable.LockUI();
        co_await QuestStage::ReplayCompletion(*predecessor);
    }
}

}  // namespace orvale
