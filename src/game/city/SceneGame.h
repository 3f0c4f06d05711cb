#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "game/city/CityMessages.h"

namespace orvale {

class CameraController;
class ChangeablePressInteractionObj;
class CharacterManager;
class DialogueController;
class MapController;
class QuestArrowController;
class UIPoolsManager;
struct QuestDesign;

/// What a quest does to the city when it opens or completes.
struct CityChange {
    static CityChange OnOpen(const QuestDesign& quest);
    static CityChange OnComplete(const QuestDesign& quest);

    /// Empty for a change that is only a dialogue.
    std::string AreaKey;
    /// Placeable numbers; -1 is skipped.
    std::vector<int> ObjIndexes;
    /// A shorter list repeats its first value.
    std::vector<bool> ObjOnOff;
    /// Where the main character stands; -1 leaves her where she is.
    int PosIndex = -1;
    int Dialogue = 0;

    /// The placeables to switch, in order, each with its new state.
    std::vector<std::pair<int, bool>> Switches() const;
};

/// The root of the city. It holds the city's managers and presents what quests restore.
/// Work that must stop with the city takes `SceneGame::Instance` as its owner.
class SceneGame final : public Component {
public:
    static constexpr float MinDialogueQuestDuration = 1;
    static inline Ref<SceneGame> Instance;

    static bool Exist() { return static_cast<bool>(Instance); }
    static Task<> DestroySelf();
    static Task<> LoadTitleScene();

    /// The city is shown again after the board.
    void Reset();
    /// Runs once, at the next return to the city.
    void AddResetEvent(std::function<void()> action) { _resetEvent.push_back(std::move(action)); }

    bool DoingQuest() const { return _runningChanges > 0; }
    bool ShowingQuest() const { return _showingQuest; }
    void SetShowingQuest(bool onOff);
    Task<> WaitDoingQuestFinishedAsync();
    Task<> WaitShowingQuestFinishedAsync();

    /// Plays a change: camera, main character, objects, then the dialogue. Gives the first changed object; nothing
    /// when there is none or its area is not loaded. `fromInit` is a replay at start-up; `questIndex` a completed
    /// quest.
    Task<Ref<Node>> DoQuestEventAsync(CityChange change, bool fromInit = false, int questIndex = 0);
    /// Once the scenes of a completed quest and of those it opened are over, the camera shows where the story goes on:
    /// the marker of a quest that it opened, or else of the task that leads, brought whole into the room that the HUD
    /// leaves, as little as it must. A quest that gives a decoration shows its slot instead.
    Task<> ShowLeadingTaskAfterwards(int questIndex);
    /// The change of a quest that opens. True when it changed an object.
    Task<bool> TryQuestEventAsync(CityChange change, bool fromInit = false);

    /// Clears the screen for the dialogue to come. A dialogue undoes this when it ends; the guard does when none began.
    Finally FrameDialogue();

    bool IsVisibleMapObject(const std::string& key, int index) const;
    /// Aims the camera at a placeable and zooms to the default size. Empty when the map has no such object.
    Ref<Node> CheckAndLoadSceneGame(const std::string& key, int index);
    /// Stands at once where CheckAndLoadSceneGame would glide to: a placeable, or a decoration slot. Gives whether the
    /// map has it.
    bool StandAt(const std::string& key, int index, bool changeable);
    Ref<Node> CheckAndLoadSceneGameWithCallback(const std::string& key, int index, float delay,
                                                std::function<void()> onComplete);
    /// The same for a decoration slot.
    Ref<Node> CheckAndLoadChangebleSceneGame(const std::string& key, int index);
    Ref<Node> CheckAndLoadChangebleSceneGameWithCallback(const std::string& key, int index, float delay,
                                                         std::function<void()> onComplete);

    /// Only the objects of a change: to their new state, or back to how the town began.
    Task<> SetPlaceableObj(CityChange change);
    Task<> SetPlaceableRollback(CityChange change);

    Ref<MapController> mapManager;
    Ref<CharacterManager> characterManager;
    Ref<CameraController> cameraManager;
    Ref<DialogueController> dialogueManager;
    Ref<QuestArrowController> questMarkManager;
    Ref<UIPoolsManager> gamePools;
    /// The parent of bubbles, bars and floating texts in the world.
    Ref<Node> SceneGameCanvas;

    /// Developer switches: no programmed camera moves; no story dialogue.
    bool Test_CameraOff = false;
    bool Test_DialogueOff = false;

private:
    void Bind(Refs& refs) override;
    void Start() override;

    Finally BeginChange();
    Task<> PlaceMainCharacter(CityChange change, Ref<Node> facing);
    void AimAtSpecialObjects(const CityChange& change);
    /// Brings the slot of the first decoration that the quest gives into that room of the view (see CameraController::
    /// BringIntoSight), once the quest has opened it.
    void BringRewardedSlotIntoSight(int questIndex, const Rect& room);
    /// The same, into the room that the HUD leaves, once the quest's scene is over.
    Task<> BringRewardedSlotIntoSightAfterwards(int questIndex);
    /// The slot of the first decoration that the quest gives, once the quest has opened it; empty without one.
    Ref<ChangeablePressInteractionObj> RewardedSlot(int questIndex) const;
    Ref<Node> Visit(Ref<Node> object, Vec2 offset);
    /// After the window's shape has changed from `before`: the marker of the leading task that was in the view then is
    /// brought whole into the room that the HUD leaves, should the new shape cut it. A scene or a quest's change that
    /// has the camera keeps it.
    void KeepTaskMarkerInSight(Vec2 before);

    int _runningChanges = 0;
    /// The canvas's size before its last change.
    Vec2 _canvasSize;
    bool _showingQuest = false;
    std::vector<std::function<void()>> _resetEvent;
};

}  // namespace orvale
