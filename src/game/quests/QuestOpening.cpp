// How QuestController opens a quest.

#include "engine/core/MessageBus.h"
#include "game/city/touch/InteractableController.h"
#include "game/city_objects/DialogueDataLocal.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/local_event/LocalEventController.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestData.h"
#include "game/quests/QuestLocal.h"
#include "game/quests/QuestPassRateController.h"
#include "game/quests/QuestStage.h"

namespace orvale {
namespace {

/// Lets what has just ended sink in before the download is offered.
constexpr double DownloadOfferDelay = 1.5;

}  // namespace

// A quest without a row or without conditions passes.
bool QuestController::IsGatePassed(int id) const {
    const QuestDesign* data = QuestData::GetData(id);
    return !data || _quest.AreComplete(data->NeedCompleteQuestToOpen);
}

// A quest that is open does not open again. A repeatable one may reopen after completion; any
// other must be neither clear nor already shown as complete.
bool QuestController::WillOpen(const QuestDesign& data) const {
    if (_quest.Opened.Contains(data.Id)) return false;
    return data.IsRepeatable() || !(IsQuestClear(data.Id) || QuestStage::ShowsCompletion(data));
}

// An id without a row is logged and counts as standing.
bool QuestController::IsAlreadyStanding(int id) const {
    if (const QuestDesign* data = QuestData::GetData(id)) return QuestStage::ShowsCompletion(*data);
    AppUtils::Error(Format("Deleted Quest: {0}", id));
    return true;
}

Task<> QuestController::OpenQuests(std::vector<int> ids, bool fromInit) {
    std::vector<Task<>> openings;
    for (const int id : ids) openings.push_back(OpenQuest(id, fromInit));
    return WhenAll(std::move(openings));
}

// Records the opening first, then shows it in steps that may take time. The row pointer is used
// across those waits, so design rows must stay in place meanwhile.
Task<> QuestController::OpenQuest(int id, bool fromInit) {
    const QuestDesign* data = QuestData::GetData(id);
    if (!data) {
        // An id that the saved progress still lists is passed over silently; only an unknown one
        // is logged.
        if (!_quest.IsOpenOrComplete(id)) AppUtils::Error(Format("Quest ID:{0} No data!", id));
        co_return;
    }
    if (!WillOpen(*data)) {
        if (_quest.IsOpenOrComplete(id)) co_return;
        // The quest is in neither list, yet it is clear or shown as complete, so it is recorded
        // and its follow-ups open in its place. Recording comes first, so that a chain leading
        // back here stops at the check above.
        _quest.Completed.Add(id);
        co_await OpenQuests(data->CompleteOpenQuest, fromInit);
        co_return;
    }

    // Has to come before the first wait: a second call for the same id then fails WillOpen and
    // returns.
    _quest.Opened.Add(id);
    _passRate.SetStatus(MergeBoardIdent::Main, id, QuestPassRateController::Status::Start);
    QuestNeeds(*data).MarkAsWanted();
    if (!QuestStage::Exists()) co_return;

    co_await QuestStage::WaitForEventReward();
    // Taken only after the wait for the event reward, and held while the opening plays.
    const auto lock = _interactable.LockUI();
    if (!QuestStage::TryLoadArea(data->CompleteAreaKey)) {
        // The map places the marker when the area has come.
        TryOpenDownloadViewAsync(data, [data, fromInit] { QuestStage::PlayOpening(*data, fromInit); });
        co_return;
    }
    co_await QuestStage::PlayOpening(*data, fromInit);
    // The tutorial can complete a quest while its opening still plays.
    if (_quest.Opened.Contains(id)) PlaceMarker(*data, true);
}

void QuestController::PlaceMarker(const QuestDesign& data, bool isOpened) {
    if (!QuestStage::Exists()) return;
    // Captures the row by reference and may run much later, so callers must pass a design row that
    // stays alive, not a local copy.
    const auto place = [this, &data, isOpened] {
        QuestStage::SpawnMarker(
            data, ObservableQuestComplete(data.Id), [this, &data] { ShowQuestInfoView(data); }, isOpened);
        if (isOpened) MessageBus::Publish(QuestOpenEventEnd{data.Id});
    };
    if (LocalEventController::IsOpenedEventOpenQuest(data)) return place();

    const int gate = LocalEventController::GetGateQuest(data.LocalEvent.Key);
    // First limits this to one placement; later signals would otherwise add another marker.
    ObservableQuestClear(gate).BatchFrame().WhereTrue().First().Subscribe(this, place);
}

Task<> QuestController::TryOpenDownloadViewAsync(const QuestDesign* data, std::function<void()> onCompleted) {
    co_await QuestStage::WaitUntilQuiet(DownloadOfferDelay);
    // An OpenDialogue of 0 stands for no dialogue, so nothing is kept.
    const auto keepDialogueForLater = [this, data] {
        if (data->OpenDialogue != 0)
            _user.DialogueData->AddSkippedOpenQuestDialogue(data->CompleteAreaKey, data->OpenDialogue);
    };
    QuestStage::OfferDownload(data->CompleteAreaKey, std::move(onCompleted), keepDialogueForLater);
}

// Items go before a level. A quest with neither, such as one without items and with a NeedLevel of
// 1, shows nothing.
void QuestController::ShowQuestInfoView(const QuestDesign& data) {
    if (!data.NeedItem.empty()) QuestStage::ShowInfo(GetQuestProgressItem(data));
    else if (IsLevelQuest(data)) QuestStage::ShowInfo(GetQuestProgressLevel(data));
}

}  // namespace orvale
