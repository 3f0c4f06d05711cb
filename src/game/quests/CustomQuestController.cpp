/*
 * Keeps the quests of decoration slots in one in-memory map, keyed by quest id, area and slot
 * index. Changes to that map, to the board's items or to the level feed one shared stream, which
 * recounts the quests that are ready and drives their markers. Opening adds the entry before any
 * dialogue plays. Completing removes it, spends the needs, grants the rewards and clears the slot
 * within one transaction, and only then starts the closing scene. Readiness depends on the quest
 * id alone, not on the slot.
 */
#include "game/quests/CustomQuestController.h"

#include "engine/core/MessageBus.h"
#include "game/analytics/AnalyticsController.h"
#include "game/board/BoardMessages.h"
#include "game/city/MapDataLocal.h"
#include "game/city/touch/InteractableController.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/economy/RewardController.h"
#include "game/quests/QuestDesign.h"
#include "game/quests/QuestMessages.h"
#include "game/quests/QuestStage.h"

namespace orvale {
namespace {

QuestNeeds NeedsOf(int id) {
    const auto* data = Design::Find<CustomQuestDesign>(id);
    return data ? QuestNeeds(*data, QuestNeeds::Source::OwnBoard) : QuestNeeds();
}

// Fills the fields that level rows and item rows share; GetQuestProgress adds those that differ.
template <class Row>
std::shared_ptr<Row> NewRow(int id, const std::string& mapArea, int index) {
    const auto row = std::make_shared<Row>();
    row->Id = id;
    row->Type = "Custom";
    row->AreaKey = mapArea;
    row->ObjIndex = index;
    return row;
}

}  // namespace

CustomQuestController::CustomQuestController(UserData& userData, InteractableController& interactable,
                                             RewardController& rewards)
    : _user(userData), _interactable(interactable), _rewards(rewards) {
    Instance = this;
    // Batching turns several triggers within a frame into one tick. The map itself is among the
    // sources, because opening or closing a quest changes the count even when the board and the
    // level stay the same.
    _check = AnyOf(MessageBus::Receive<ItemSpawn>(), MessageBus::Receive<ItemRemove>(),
                   MessageBus::Receive<QuestArrowSpawned>(), _currentQuestProgresses.ObserveAny(), _user.Level)
                 .BatchFrame()
                 .Share();
    _check.Subscribe(this, [this] {
        // Summed locally and assigned once, so observers never see a partial count. With three
        // open quests of which two are ready, the property goes straight to 2.
        int ready = 0;
        for (const auto& [key, quest] : _currentQuestProgresses) ready += IsQuestComplete(quest.Id);
        _completeCount = ready;
    });
}

std::string CustomQuestController::GetKey(int id, const std::string& mapArea, int index) {
    // Quest 7 on slot 2 of area "Plaza" gives "ChangeablePlaza2_7". The same quest can therefore
    // be open on several slots at once.
    return Format("Changeable{0}{1}_{2}", mapArea, index, id);
}

Task<> CustomQuestController::OpenQuest(int id, std::string mapArea, int index) {
    const auto* data = Design::Find<CustomQuestDesign>(id);
    const CustomChangeableQuestData quest{id, mapArea, index};
    // The order matters: an unknown id must not be added, and a failed Add means that the quest is
    // already open. Without a stage the quest still counts as open, but gets no dialogue, marker
    // or message.
    if (!data || !_currentQuestProgresses.Add(GetKey(id, mapArea, index), quest) || !QuestStage::Exists()) co_return;

    // Held until the coroutine ends, so the UI stays locked through the opening dialogue and until
    // the marker stands.
    const auto lock = _interactable.LockUI();
    if (data->OpenDialogue != 0) {
        QuestStage::LookAtSlot(quest);
        co_await QuestStage::PlayDialogue(data->OpenDialogue);
    }
    // The callback takes its own copy of the quest, since the marker can be tapped long after this
    // coroutine and its locals are gone.
    QuestStage::SpawnMarker(*data, quest, ObservableQuestComplete(id),
                            [this, data, quest] { ShowQuestInfoView(*data, quest.MapArea, quest.Index); });
    MessageBus::Publish(QuestOpenEventEnd{id});
}

bool CustomQuestController::IsOpenedQuest(int id, const std::string& mapArea, int index) const {
    return _currentQuestProgresses.Contains(GetKey(id, mapArea, index));
}

bool CustomQuestController::HasOpenQuest(const std::string& mapArea, int index) const {
    return std::any_of(_currentQuestProgresses.begin(), _currentQuestProgresses.end(), [&](const auto& entry) {
        return entry.second.MapArea == mapArea && entry.second.Index == index;
    });
}

void CustomQuestController::ShowQuestInfoView(const CustomQuestDesign& data, const std::string& mapArea,
                                              int index) const {
    if (const QuestProgressPtr row = GetQuestProgress(data, mapArea, index)) QuestStage::ShowInfo(row);
}

bool CustomQuestController::IsQuestComplete(int id) const {
    const auto* data = Design::Find<CustomQuestDesign>(id);
    if (!data) {
        AppUtils::Error(Format("Quest ID error {0}", id));
        return false;
    }
    // A level quest is met at the exact level too: NeedLevel 10 is ready at level 10. Other quests
    // are judged by their item needs.
    return IsLevelQuest(*data) ? _user.Level.Value() >= data->NeedLevel : NeedsOf(id).AreMet();
}

Stream<bool> CustomQuestController::ObservableQuestComplete(int id) const {
    return _check.Select([this, id] { return IsQuestComplete(id); });
}

bool CustomQuestController::IsQuestItem(ItemType type) const {
    return std::any_of(_currentQuestProgresses.begin(), _currentQuestProgresses.end(),
                       [type](const auto& entry) { return NeedsOf(entry.second.Id).Contains(type); });
}

int CustomQuestController::GetQuestEventPoints(int id) { return NeedsOf(id).EventPoints(); }

std::vector<RewardData> CustomQuestController::GetReward(int id) {
    const auto* data = Design::Find<CustomQuestDesign>(id);
    return data ? RewardData::Parse(data->Reward, data->RewardItemCount) : std::vector<RewardData>();
}

QuestProgressPtr CustomQuestController::GetQuestProgress(const CustomQuestDesign& data, const std::string& mapArea,
                                                         int index) const {
    if (IsLevelQuest(data)) {
        const auto row = NewRow<CustomQuestProgressLevel>(data.Id, mapArea, index);
        row->LevelGoal = data.NeedLevel;
        row->LevelCur = _user.Level.Value();
        return row;
    }
    const auto row = NewRow<CustomQuestProgressItem>(data.Id, mapArea, index);
    row->Items = NeedsOf(data.Id).Progress();
    return row->Items.empty() ? nullptr : row;
}

std::vector<QuestProgressPtr> CustomQuestController::GetCurrentQuestProgresses() const {
    std::vector<QuestProgressPtr> rows;
    // Get needs no null check here, because OpenQuest has already looked up the row of each id
    // that it added.
    for (const auto& [key, quest] : _currentQuestProgresses)
        if (auto row = GetQuestProgress(Design::Get<CustomQuestDesign>(quest.Id), quest.MapArea, quest.Index))
            rows.push_back(std::move(row));
    return rows;
}

bool CustomQuestController::CompleteQuest(int id, const std::string& mapArea, int index) {
    if (!IsOpenedQuest(id, mapArea, index) || !IsQuestComplete(id)) return false;

    Finally transaction = UserProfileSaveController::Transaction();
    // With the key gone, a second call for the same slot fails the check above, so needs and
    // rewards are not settled twice.
    _currentQuestProgresses.Remove(GetKey(id, mapArea, index));
    NeedsOf(id).Take(SpentBy::ETC);
    for (const RewardData& reward : GetReward(id)) _rewards.GetReward(reward, EarnedBy::ETC);
    _user.MapData->RemoveChangeable(mapArea, index);
    // Ends the transaction before the scene starts, so an interrupted scene cannot take the
    // completion with it.
    transaction.Run();

    AnalyticsController::LogDBEvent(AppEventType::quest_clear);
    // Started without being awaited: the caller gets its answer while the scene may still be
    // running.
    if (QuestStage::Exists()) CompleteEvent(&Design::Get<CustomQuestDesign>(id), {id, mapArea, index});
    return true;
}

Task<> CustomQuestController::CompleteEvent(const CustomQuestDesign* data, CustomChangeableQuestData quest) {
    const auto lock = _interactable.LockUI();
    // Brings the city in line with the record, where RemoveChangeable has already cleared the
    // slot.
    QuestStage::EmptySlot(quest);
    if (data->CompleteDialogue != 0) {
        co_await QuestStage::PlayDialogue(data->CompleteDialogue);
        co_await QuestStage::WaitForDialogueEnd();
    }
    // Comes last so that the choice of a new look does not open over the dialogue. Without a
    // dialogue it follows the emptied slot directly.
    QuestStage::OpenChangeFlow(quest);
}

}  // namespace orvale
