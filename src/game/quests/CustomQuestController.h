#pragma once

#include "engine/core/Reactive.h"
#include "engine/core/Task.h"
#include "game/quests/QuestProgress.h"

namespace orvale {

class InteractableController;
class RewardController;
class UserData;
struct CustomQuestDesign;
struct RewardData;

/// One open custom quest, and its decoration slot.
struct CustomChangeableQuestData {
    int Id = 0;
    std::string MapArea;
    int Index = 0;
};

/// The quests that open on a decoration slot when its timed variant has run out. They are not saved: the slot opens
/// its quest again at every start, until completing it clears the slot's saved choice.
class CustomQuestController final : public Object {
public:
    static inline Ref<CustomQuestController> Instance;

    CustomQuestController(UserData& userData, InteractableController& interactable, RewardController& rewards);

    /// Also the key of the quest's marker.
    static std::string GetKey(int id, const std::string& mapArea, int index);

    /// The quest is open before the task first waits. Opening it twice does nothing.
    Task<> OpenQuest(int id, std::string mapArea, int index);
    bool IsOpenedQuest(int id, const std::string& mapArea, int index) const;
    /// Whether any quest is open on the slot.
    bool HasOpenQuest(const std::string& mapArea, int index) const;
    void ShowQuestInfoView(const CustomQuestDesign& data, const std::string& mapArea, int index) const;

    /// Whether it can be completed now.
    bool IsQuestComplete(int id) const;
    /// That answer, at the end of each frame in which it may have changed.
    Stream<bool> ObservableQuestComplete(int id) const;
    /// The open quests that can be completed now.
    const ReactiveProperty<int>& CompleteCount() const { return _completeCount; }
    bool IsQuestItem(ItemType type) const;
    static int GetQuestEventPoints(int id);
    static std::vector<RewardData> GetReward(int id);

    /// Null for a quest that asks for nothing.
    QuestProgressPtr GetQuestProgress(const CustomQuestDesign& data, const std::string& mapArea, int index) const;
    std::vector<QuestProgressPtr> GetCurrentQuestProgresses() const;

    /// Empties the slot, and then lets the player choose its next look. False when it changed nothing.
    bool CompleteQuest(int id, const std::string& mapArea, int index);

private:
    Task<> CompleteEvent(const CustomQuestDesign* data, CustomChangeableQuestData quest);

    UserData& _user;
    InteractableController& _interactable;
    RewardController& _rewards;
    ReactiveMap<std::string, CustomChangeableQuestData> _currentQuestProgresses;
    Stream<> _check;
    ReactiveProperty<int> _completeCount;
};

}  // namespace orvale
