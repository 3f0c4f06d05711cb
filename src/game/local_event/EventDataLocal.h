#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Enum.h"
#include "engine/base/Fields.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Reactive.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ReactiveNumbers.h"
#include "game/quests/QuestLocal.h"

#include <memory>
#include <string>
#include <string_view>

namespace orvale {

struct LocalEventDesign;

/// The analytics counters of the running local event.
struct EventAppEventData {
    int EventCoinAcquired = 0;
    int MergeCount = 0;
    int ProductionCount = 0;
    int SellObjCount = 0;
    int SellSourceObjCount = 0;
    int EventExpMaxProduced = 0;
    int MainExpMaxProduced = 0;
    int EventExpAcquired = 0;
    int MainExpAcquired = 0;
    int MergeLevel4 = 0;
    int MergeLevel5 = 0;
    int MergeLevel6 = 0;
    int MergeLevel7 = 0;
    int MergeLevel8 = 0;
    int MergeLevel9More = 0;
    ORVALE_FIELDS(EventCoinAcquired, MergeCount, ProductionCount, SellObjCount, SellSourceObjCount, EventExpMaxProduced,
                  MainExpMaxProduced, EventExpAcquired, MainExpAcquired, MergeLevel4, MergeLevel5, MergeLevel6,
                  MergeLevel7, MergeLevel8, MergeLevel9More)
};

/// What is remembered of an event across its runs.
struct EventDataDetailLocal {
    int MaxLevel = 1;
    /// The best level at the end of a finished run.
    int ReachMaxLevel = 1;
    int PastCompleteCount = 0;
    DateTime StartTime;
    DateTime EndTime;
    DateTime FinishedTime;
    ORVALE_FIELDS(MaxLevel, ReachMaxLevel, PastCompleteCount, StartTime, EndTime, FinishedTime)
};

/// The window of one triggered offer.
struct ActivityEventData {
    std::string key;
    DateTime startTime;
    DateTime endTime;
    ORVALE_FIELDS(key, startTime, endTime)
};

struct EventActivityEventData {
    OrderedMap<std::string, ActivityEventData> EventActivityEventDic;
    ORVALE_FIELDS(EventActivityEventDic)
};

/// The local board event that is being held, and the history of earlier ones.
struct EventDataLocal {
    /// Empty while none is held.
    ReactiveProperty<std::string> EventKey;
    ReactiveInt Exp;
    ReactiveInt Level{1};
    ReactiveProperty<DateTime> OpenTime;
    ReactiveProperty<DateTime> EndTime;
    /// The quest whose completion opened the run.
    ReactiveInt ProgressQuestID;
    std::shared_ptr<QuestLocal> Quest = std::make_shared<QuestLocal>();
    /// From older saves; loading copies it into DetailLocals.
    int PastCompleteCount = 0;
    EventAppEventData AppEventData;
    ReactiveInt DialogueQuestID;
    ReactiveInt NextDialogueQuestID;
    OrderedMap<std::string, std::shared_ptr<EventDataDetailLocal>> DetailLocals;
    ReactiveList<int> DialogueSelectionPassed;
    ReactiveMap<std::string, int> CustomKeyList;
    int LemonActivityNum = 0;
    int CurrentLemonActivityId = 0;
    EventActivityEventData ActivityEventData;
    ORVALE_FIELDS(EventKey, Exp, Level, OpenTime, EndTime, ProgressQuestID, Quest, PastCompleteCount, AppEventData,
                  DialogueQuestID, NextDialogueQuestID, DetailLocals, DialogueSelectionPassed, CustomKeyList,
                  LemonActivityNum, CurrentLemonActivityId, ActivityEventData)

    bool CheckEventKey(LocalEvent event) const { return CheckEventKey(EnumName(event)); }
    bool CheckEventKey(std::string_view key) const { return !EventKey.Value().empty() && EventKey.Value() == key; }
    /// Held, and between its open and end times, both included.
    bool IsProgressDate() const;
    /// Within its dates, and for an event that ends at its last level, not yet there.
    bool IsProgress() const;
    /// Whether the run is over and its end popup is due.
    bool CheckGetReward() const;
    bool IsCurrentReachMaxLevel() const;
    /// The design row of the held event; null for none.
    const LocalEventDesign* GetData() const;
    /// Starts a run.
    void SetEvent(const LocalEventDesign& event, int questId);
    /// Ends the run into the history. The id of the quest that opened it, or 0 when none was held.
    int TryFinishEvent();
    void SetMaxLevel(const std::string& key, int level);
    void SetReachMaxLevel(const std::string& key, int level);
    void AddPastCompleteCount(const std::string& key);
    /// These two are 1 for an event that was never played.
    int GetMaxLevel(const std::string& key) const;
    int GetReachMaxLevel(const std::string& key) const;
    /// An empty key asks for the held event.
    int GetPastCompleteCount(const std::string& key) const;
    DateTime GetLatestFinishedTime(const std::string& key) const;
    /// Moves the end, from now when it has already passed.
    void ExpandEndTime(int minutes);
    void SetDialogueID(int id) { DialogueQuestID = id; }
    void AddDialogueSelection(int id) {
        if (!DialogueSelectionPassed.Contains(id)) DialogueSelectionPassed.Add(id);
    }
    bool ContainsDialogueSelection(int id) const { return DialogueSelectionPassed.Contains(id); }
    /// Notes for how long an offer is on show, and reports it once for each such window.
    void TryAddActivityData(const std::string& key, DateTime start, DateTime end, const std::string& price);
    bool ContainsCustomKey(const std::string& key) const { return CustomKeyList.Contains(key); }
    void TryAddCustomKey(const std::string& key, int value) { CustomKeyList.Set(key, value); }
    bool CheckCustomKeyValue(const std::string& key, int value) const {
        return CustomKeyList.Contains(key) && CustomKeyList.GetOr(key) == value;
    }

private:
    EventDataDetailLocal& Detail(const std::string& key);
};

}  // namespace orvale
