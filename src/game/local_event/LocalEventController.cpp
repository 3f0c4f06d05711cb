/*
 * Drives the held event from its stored state to its end. Experience is the input: a change to it
 * sets the level, and that refreshes the progress figures shown to the player. The open and end
 * times feed the time left, which can send the player off an event board. CheckEventFinished
 * closes a due run, opens follow-up quests and removes the board; GetReward wraps it to pay the
 * levels reached. Initialize must follow construction, since it starts the regular tick and the
 * forced exit.
 */
#include "game/local_event/LocalEventController.h"

#include "engine/base/Design.h"
#include "engine/core/Clock.h"
#include "game/analytics/AnalyticsController.h"
#include "game/board/MergeBoardController.h"
#include "game/board/design/DataItem.h"
#include "game/city/SceneGame.h"
#include "game/city/map/MapController.h"
#include "game/city_objects/QuestArrowController.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileAssistant.h"
#include "game/economy/FundController.h"
#include "game/economy/RewardController.h"
#include "game/economy/RewardData.h"
#include "game/economy/RewardsInfoData.h"
#include "game/economy/views/GetRewardPopup.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/TimeUtil.h"
#include "game/local_event/EventDataLocal.h"
#include "game/local_event/EventLevelData.h"
#include "game/local_event/LocalEventDesign.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestData.h"
#include "game/quests/QuestDesign.h"
#include "game/quests/QuestLocal.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

#include <algorithm>

namespace orvale {

LocalEventController::LocalEventController(UserData& userData, Lazy<RewardController> rewards,
                                           Lazy<ScreenController> screens, Lazy<IMergeBoardController> boards,
                                           Lazy<UIViewController> views)
    : _userData(userData),
      _eventDataLocal(userData.EventDataLocal),
      _questLocal(userData.Quest),
      _rewardManager(rewards),
      _screens(screens),
      _boards(boards),
      _views(views) {
    Instance = this;
    // The order matters: an opener put back by the first call still goes through the clean-up of
    // the second.
    RestartEventQuests();
    RemoveSameEventQuests();

    EventDataLocal& event = *_eventDataLocal;
    const TimeSpan untilEnd = event.EndTime.Value() - AppUtils::GetGameTime();
    // The timer covers just the end time known at this moment, and a passed end is clamped to 0
    // seconds. A later move of the end is reported as a change, but sets no new timer.
    _observableCheckEvent =
        AnyOf(event.OpenTime.Changes(), event.EndTime.Changes(),
              Clock::Timer(std::max(0.0, untilEnd.TotalSeconds()), TimeKind::Scaled), event.EventKey.Changes())
            .BatchFrame()
            .Share();
    // The entrance marker in town follows the run: shown when it opens, switched by its end, gone when it finishes.
    // Checked once the frame's changes are done, so that a run that has just opened reads as one.
    _observableCheckEvent.Subscribe(this, [this] { CheckEntranceMarker(); });
    // CheckEntranceMarker does nothing until the map is ready, so it is asked again once that
    // happens.
    MapController::IsInitialized.WhereTrue().Subscribe(this, [this] { CheckEntranceMarker(); });

    // At once, not at the next tick: a run that has just opened must not read as over.
    AnyOf(event.EventKey, event.OpenTime, event.EndTime).Subscribe(this, [this] { CheckEvent(); });
    // Exp leads to Level through FollowLevel. RefreshLevelState listens to Level as well, so the
    // figures are worked out again after the level has followed.
    event.Exp.Subscribe(this, [this](int exp) { FollowLevel(exp); });
    AnyOf(event.Exp, event.Level, event.EventKey).Subscribe(this, [this] { RefreshLevelState(); });
}

void LocalEventController::CheckEntranceMarker() {
    if (!SceneGame::Exist() || !MapController::IsInitialized.Value()) return;
    const std::string& key = _eventDataLocal->EventKey.Value();
    // The key is recorded only past the check above, so a run that opens before the town is ready
    // is not announced later as newly opened.
    const std::string previous = std::exchange(_entranceKey, key);
    // A run that opens while the town stands pops its marker up; one held at start-up is simply there.
    const bool isOpened = _entranceShown && !key.empty() && key != previous;
    _entranceShown = true;
    SceneGame::Instance->questMarkManager->CheckEventEntranceArrow(isOpened);
}

// The lazy screens and boards are first used here; the constructor only stores them. The interval
// keeps the time left counting down between changes to the run.
void LocalEventController::Initialize() {
    AnyOf(_leftTime, _screens->ScreenState(), _boards->BoardIdent()).Subscribe(this, [this] { CheckForcedExit(); });
    TimeUtil::IntervalRemainTime().Subscribe(this, [this] { CheckEvent(); });
}

void LocalEventController::Dispose() {
    // Only the current instance clears the pointer, so disposing of an older controller leaves its
    // successor in place.
    if (Instance.Get() == this) Instance = nullptr;
}

const ReactiveProperty<std::string>& LocalEventController::Key() const { return _eventDataLocal->EventKey; }
const ReactiveProperty<int>& LocalEventController::Exp() const { return _eventDataLocal->Exp; }
const ReactiveProperty<int>& LocalEventController::Level() const { return _eventDataLocal->Level; }

// When some lemon opener is completed, none is open and no run is in progress, the second opener,
// 100010, is opened again. If none was ever completed, nothing happens. A repeated call adds
// nothing, as an opener is then open.
void LocalEventController::RestartEventQuests() {
    const QuestLocal& quests = *_questLocal;
    const auto completed = std::ranges::any_of(LemonOpenQuests, [&](int id) { return quests.Completed.Contains(id); });
    const auto opened = std::ranges::any_of(LemonOpenQuests, [&](int id) { return quests.Opened.Contains(id); });
    if (completed && !opened && _eventDataLocal->ProgressQuestID.Value() == 0)
        _questLocal->Opened.Add(LemonOpenQuests[1]);
}

// While a run goes on, opened quests with the event and type of the running quest are removed.
// Otherwise each event keeps one opener: with A and B opening the same event, A, B, A becomes a
// single A.
void LocalEventController::RemoveSameEventQuests() {
    QuestLocal& quests = *_questLocal;
    if (_eventDataLocal->IsProgress()) {
        const QuestDesign* running = QuestData::GetData(_eventDataLocal->ProgressQuestID.Value());
        if (!running) return;
        // Walks a copy, because Remove changes the list. The inner loop repeats until Remove finds
        // no more, so duplicates go too.
        for (const int id : std::vector(quests.Opened.Items())) {
            const QuestDesign* row = QuestData::GetData(id);
            if (row && row->LocalEvent && row->LocalEvent.Key == running->LocalEvent.Key && row->Type == running->Type)
                while (quests.Opened.Remove(id)) {
                }
        }
        return;
    }

    // Each event keeps the first of its openers, once.
    std::vector<std::pair<std::string, std::vector<int>>> groups;
    for (const int id : quests.Opened.Items()) {
        const QuestDesign* row = QuestData::GetData(id);
        if (!row || !row->OpensEvent()) continue;
        auto group = std::ranges::find(groups, row->LocalEvent.Key, &std::pair<std::string, std::vector<int>>::first);
        if (group == groups.end()) group = groups.insert(groups.end(), {row->LocalEvent.Key, {}});
        // Each id enters its group once, so ids.size() counts different openers; repeats of the
        // same id are handled further down.
        if (std::ranges::find(group->second, id) == group->second.end()) group->second.push_back(id);
    }
    int openers = 0;
    for (const auto& [key, ids] : groups) openers += static_cast<int>(ids.size());
    if (openers < 2 &&
        std::ranges::none_of(
            quests.Opened.Items(), [&](int id) { return std::ranges::count(quests.Opened.Items(), id) > 1; }))
        return;
    for (const auto& [key, ids] : groups) {
        for (size_t i = 1; i < ids.size(); ++i)
            while (quests.Opened.Remove(ids[i])) {
            }
        const int kept = ids.front();
        // The first stays where it stands.
        for (auto n = std::ranges::count(quests.Opened.Items(), kept); n > 1; --n) {
            const auto& items = quests.Opened.Items();
            const auto last = std::find(items.rbegin(), items.rend(), kept);
            // Turns the reverse iterator into an index: in A, C, A the last A is 3 steps from
            // rend, which gives index 2.
            quests.Opened.RemoveAt(static_cast<int>(items.rend() - last) - 1);
        }
    }
}

void LocalEventController::CheckEvent() {
    const EventDataLocal& event = *_eventDataLocal;
    // Based on dates alone, so an event that has ended at its last level still has time left until
    // its end time.
    _leftTime = event.IsProgressDate() ? event.EndTime.Value() - AppUtils::GetGameTime() : TimeSpan();
}

// True as soon as a key is held. The data can still be null then, when the table has no row for
// that key, so callers must check it too.
bool LocalEventController::IsEventProgress(const LocalEventDesign*& data) const {
    data = nullptr;
    if (!_eventDataLocal) return false;
    if (!_eventDataLocal->IsProgress() && _eventDataLocal->EventKey.Value().empty()) return false;
    data = _eventDataLocal->GetData();
    return true;
}

// The assignment does the rest: the subscriptions from the constructor update the level and the
// progress figures.
void LocalEventController::AddEventXp(int amount) { _eventDataLocal->Exp = _eventDataLocal->Exp.Value() + amount; }

// Without a key no row is found and the level stays as it is. That is why TryFinishEvent sets Exp
// to 0 before it clears the key: the level falls back to 1 here, while the stored best level is
// kept.
void LocalEventController::FollowLevel(int exp) {
    EventDataLocal& event = *_eventDataLocal;
    const std::string& key = event.EventKey.Value();
    if (const LocalEventLevelDesign* row = EventLevelData::GetDataByExp(key, exp)) {
        event.Level = row->Level;
        if (!key.empty()) event.SetMaxLevel(key, row->Level);
    }
}

void LocalEventController::RefreshLevelState() {
    const EventDataLocal& event = *_eventDataLocal;
    const std::string& key = event.EventKey.Value();
    const int level = event.Level.Value();
    const LocalEventLevelDesign* current = EventLevelData::GetData(key, level);
    const LocalEventLevelDesign* next = EventLevelData::GetDataNextLevel(key, level);
    const int cur = current ? current->Exp : 0;
    const int nextExp = next ? next->Exp : cur;
    const float span = static_cast<float>(nextExp - cur);
    // With the current level at 50, the next at 120 and an experience of 85, this is 35 / 70 =
    // 0.5. At the last level both rows are the same, so the span is 0 and the bar is full without
    // a division by zero.
    _levelUpPercent = span < 1 ? 1.0f : std::clamp(static_cast<float>(event.Exp.Value() - cur) / span, 0.0f, 1.0f);
    _startExp = level < 2 ? 0 : cur;
    _nextExp = nextExp;
    // GetDataNextLevel hands back the last level's own row when there is no higher one, so equal
    // levels mean that the end is reached.
    _isReachMaxLevel = !next || level == next->Level;
}

// Acts only when the time is up and the player is on an event board. Finishing a run early has the
// same effect, since cleared dates bring the time left to zero.
void LocalEventController::CheckForcedExit() {
    if (_leftTime.Value() > TimeSpan()) return;
    if (_screens->ScreenState().Value() != ScreenState::MissionGame) return;
    if (!IsEventBoard(_boards->BoardIdent().Value())) return;
    _screens->Transition(ScreenState::Lobby);
    _views->HideAll();
}

bool LocalEventController::CheckEventFinished() {
    EventDataLocal& event = *_eventDataLocal;
    // Only a run that is due ends: one whose opening lies ahead of a clock set back far is kept for later.
    if (!event.CheckGetReward()) return false;
    // A copy, because TryFinishEvent empties EventKey and the key is needed to the end of this
    // method.
    const std::string key = event.EventKey.Value();
    // The count is raised only when the run is finished, so 1 is added to number the current run:
    // after two finished runs this reports 3.
    if (!key.empty()) AnalyticsController::LogEvent_EVENT_CURRENCY(key, event.GetPastCompleteCount(key) + 1);
    const int before = event.GetReachMaxLevel(key);
    const int questId = event.TryFinishEvent();
    if (questId == 0) return false;

    const int after = event.GetReachMaxLevel(key);
    // True only for the run that first brings the record to the last level. With 10 levels, a
    // record going from 7 to 10 counts; a later run leaves it at 10 and doesn't.
    const bool newlyAtLast = before != after && after == EventLevelData::GetMaxLevel(key);
    if (const QuestDesign* opener = QuestData::GetData(questId); opener && QuestController::Instance) {
        for (const int id : opener->EventEndOpenQuest) QuestController::Instance->OpenQuest(id, false);
        if (newlyAtLast)
            for (const int id : opener->EventEndMaxLevelOpenQuest) QuestController::Instance->OpenQuest(id, false);
    }
    if (_repeatRewardKey == key) {
        // Cleared before the grant, so the waiting reward is paid once.
        _repeatRewardKey.clear();
        GrantLastLevel(key);
    }
    // A key without a board of its own maps to Main, which is not an event board, so the main
    // board is never removed here.
    if (const MergeBoardIdent board = GetBoardIdent(key); IsEventBoard(board))
        UserProfileAssistant::RemoveBoard(_userData, board);
    return true;
}

void LocalEventController::AddRewards(RewardList& list, const std::string& key, int level) const {
    const LocalEventLevelDesign* row = EventLevelData::GetData(key, level);
    if (!row) return;
    for (size_t i = 0; i < row->Reward.size(); ++i) {
        // A reward without a matching count is taken as 0.
        const int count = i < row->RewardCount.size() ? row->RewardCount[i] : 0;
        std::pair<ItemType, Currencies> entry{ItemType::None, Currencies::None};
        // A name is tried as an item first and then as a currency; one that is neither is skipped.
        if (const ItemDesign* item = DataItem::FindByName(row->Reward[i])) entry.first = item->ItemType();
        else if (const auto currency = EnumFromName<Currencies>(row->Reward[i])) entry.second = *currency;
        else continue;
        // Equal rewards add up across levels, so 5 at one level and 10 at another become one entry
        // of 15.
        list[entry] += count;
    }
}

LocalEventController::RewardList LocalEventController::GetRewardList(int level) const {
    RewardList list;
    AddRewards(list, _eventDataLocal->EventKey.Value(), level);
    return list;
}

LocalEventController::RewardList LocalEventController::GetRewardList() const {
    RewardList list;
    for (int level = 1; level <= _eventDataLocal->Level.Value(); ++level)
        AddRewards(list, _eventDataLocal->EventKey.Value(), level);
    return list;
}

// The key is passed in because the run is already finished by now and EventKey is empty. Items are
// handed over one at a time, while a currency goes in one amount.
void LocalEventController::Grant(const RewardList& list, const std::string& key) {
    for (const auto& [entry, amount] : list) {
        const auto [item, currency] = entry;
        if (item != ItemType::None) {
            for (int i = 0; i < amount; ++i) _rewardManager->GetReward(item, false, false, EarnedBy::ETC);
        } else if (currency == Currencies::Diamond) {
            FundController::Instance->AddCurrency(currency, amount, EarnReason(JewelEarnedBy::LocalEvent, key));
        } else {
            // The wallet leaves experience to the reward controller.
            _rewardManager->GetReward(currency, amount, EarnedBy::ETC);
        }
    }
}

void LocalEventController::GrantLastLevel(const std::string& key) {
    RewardList list;
    AddRewards(list, key, EventLevelData::GetMaxLevel(key));
    Grant(list, key);
}

void LocalEventController::GetReward() {
    // Key and list are taken before CheckEventFinished, which resets both key and level; read
    // afterwards, the list would be empty.
    const std::string key = _eventDataLocal->EventKey.Value();
    const RewardList list = GetRewardList();
    // A second tap, or a run that still goes on, pays nothing.
    if (CheckEventFinished()) Grant(list, key);
}

std::vector<const QuestDesign*> LocalEventController::GetQuestsOpenableEvent() const {
    std::vector<const QuestDesign*> rows;
    for (const int id : _questLocal->Opened.Items())
        if (const QuestDesign* row = QuestData::GetData(id); row && row->LocalEvent) rows.push_back(row);
    return rows;
}

void LocalEventController::ShowEventEndPopup() {
    const std::string& key = _eventDataLocal->EventKey.Value();
    if (key.empty()) return;
    ShowEventEndPopup(GetBoardIdent(key));
}

// Boards that aren't named here, Main among them, show no popup.
void LocalEventController::ShowEventEndPopup(MergeBoardIdent board) {
    switch (board) {
        case MergeBoardIdent::Fortress: return TryShowFortressEndPopup();
        case MergeBoardIdent::CityMan: return TryShowCityManEndPopup();
        case MergeBoardIdent::LemonTree: UIViewController::ShowView(ViewDB::EventLevel); return;
        default: return;
    }
}

// Runs before the current run is finished, so GetReachMaxLevel still speaks of earlier runs. With
// 10 levels, a run at 6 shows the failed view; a run at 10 shows the reward view if the earlier
// best was 8, and the shared popup if it was 10.
void LocalEventController::TryShowCityManEndPopup() {
    const std::string key = EnumName(LocalEvent::CityMan);
    const int last = EventLevelData::GetMaxLevel(key);
    if (!_eventDataLocal->IsCurrentReachMaxLevel()) {
        UIViewController::ShowView(ViewDB::EventCityManFailed);
    } else if (_eventDataLocal->GetReachMaxLevel(key) >= last) {
        // Played to its end before: the prize comes as a plain reward, paid when it is collected.
        std::vector<RewardData> rewards;
        if (const LocalEventLevelDesign* row = EventLevelData::GetData(key, last))
            rewards = RewardData::Parse(row->Reward, row->RewardCount);
        // Nothing is paid here: CheckEventFinished finds this key and then grants the last level's
        // rewards.
        _repeatRewardKey = key;
        GetRewardPopup::Get()->SetViewDelayed(RewardDataAssistant::ToRewardsInfoData(rewards), true);
        AnalyticsController::LogEvent_CITYEVENT_ENDLOG(key);
    } else {
        UIViewController::ShowView(ViewDB::EventCityManReward);
    }
}

void LocalEventController::TryShowFortressEndPopup() {
    UIViewController::ShowView(_eventDataLocal->IsCurrentReachMaxLevel() ? ViewDB::EventFortressReward
                                                                         : ViewDB::EventFortressFailed);
}

// Only openers with a repeat type of 1 and a gate quest are held back. With 10 levels, a CityMan
// record of 7 lets the quest through; at 10 it also needs quest 27890 completed. Past the first
// return, UserData::Instance must exist.
bool LocalEventController::IsOpenedEventOpenQuest(const QuestDesign& quest) {
    const std::string& key = quest.LocalEvent.Key;
    const int gate = GetGateQuest(key);
    if (!quest.OpensEvent() || quest.RepeatType != 1 || gate == 0) return true;
    const UserData& user = *UserData::Instance;
    return user.EventDataLocal->GetReachMaxLevel(key) < EventLevelData::GetMaxLevel(key) ||
           user.Quest->Completed.Contains(gate);
}

const LocalEventDesign* LocalEventController::IsEventProgress() {
    const LocalEventDesign* data = nullptr;
    if (Instance) Instance->IsEventProgress(data);
    else if (UserData::Instance) data = UserData::Instance->EventDataLocal->GetData();
    return data;
}

// The match is exact, and Main stands for any other key, an empty one included. A new event board
// has to be added here, in GetEventKey, in IsEventBoard and in the switch of ShowEventEndPopup.
MergeBoardIdent LocalEventController::GetBoardIdent(std::string_view key) {
    if (key == "Lemon") return MergeBoardIdent::LemonTree;
    if (key == "CityMan") return MergeBoardIdent::CityMan;
    return key == "Fortress" ? MergeBoardIdent::Fortress : MergeBoardIdent::Main;
}

std::string LocalEventController::GetEventKey(MergeBoardIdent board) {
    switch (board) {
        case MergeBoardIdent::LemonTree: return "Lemon";
        case MergeBoardIdent::CityMan: return "CityMan";
        case MergeBoardIdent::Fortress: return "Fortress";
        default: return {};
    }
}

bool LocalEventController::IsEventBoard(MergeBoardIdent board) {
    return board == MergeBoardIdent::LemonTree || board == MergeBoardIdent::CityMan ||
           board == MergeBoardIdent::Fortress;
}

int LocalEventController::GetGateQuest(std::string_view key) {
    // "Lemon" has no gate and gives 0, which IsOpenedEventOpenQuest takes as free to repeat.
    return key == "CityMan" ? CityManRepeatOpenID : key == "Fortress" ? FortressRepeatOpenID : 0;
}

}  // namespace orvale
