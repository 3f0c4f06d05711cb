#pragma once

#include <deque>
#include <optional>

#include "engine/core/Reactive.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "game/city_objects/DialogueDataLocal.h"
#include "game/city_objects/DialogueDesign.h"
#include "game/city_objects/DialogueMessages.h"

namespace orvale {

class AICharacterFacade;
class MapCharacterPos;

/// Runs the story's dialogues: decides whether a group plays now, later or never, stages each row on the map,
/// hands it to FullDialogueView, and gives the city back to the player at the end.
class DialogueController final : public Component {
public:
    static constexpr int SelectableMax = 10;
    static constexpr int FirstIndex = 1;
    /// The row that waits for the player to take their first level.
    static constexpr int LevelUpTutorialGroup = 300;
    static constexpr int LevelUpTutorialIndex = 2;
    /// The row that waits for a long press on a decoration slot, and that slot.
    static constexpr int ChangeableTutorialGroup = 210050;
    static constexpr int ChangeableTutorialIndex = 1;
    static constexpr const char* ChangeableTutorialMapArea = "CentralGarden";
    static constexpr int ChangeableTutorialObjIndex = 31;
    /// The key under which a dialogue hides the HUDs.
    static constexpr const char* HudKey = "DialogueView";

    static inline Ref<DialogueController> Instance;

    static bool IsProgress() { return Instance && Instance->isProgress.Value(); }
    static DialogueRow GetDiaglogueData(int group, int index);
    static bool IsTutorial(int group, int index);
    /// The answer that leads on to the group, if an answer does: the first in story order where several do.
    static const DialogueDesign* AnswerLeadingTo(int group);

    /// Requests a group; `force` bypasses its gate and the queue. The task ends when the first row has been
    /// staged. To wait for the dialogue's end, watch `isProgress` or DialogueFinish.
    Task<> StartDiaglogue(int group, bool force = false);
    /// Shows a row, or ends the group when there is no such row.
    Task<> StartNextDialogue(int group, int index);
    /// Passes over the rows that allow it, opening their quests, and shows the first that does not.
    void SkipFrom(int group, int index);
    /// Breaks off the running dialogue, if there is one, without announcing it. Its quests open all the same.
    void FinishDialogue();
    /// Takes up the scene that was on screen when the game was last closed or killed, at the row it had reached, and
    /// the groups that waited behind it. False when there is none, or another dialogue plays already.
    bool ResumeCutScene();
    /// Notes in the save that the group is to play as soon as it can: a task's completion, saved at once, plays its
    /// scene only once its change in the town has shown, and a game ended meanwhile plays it at the next start.
    void Promise(int group);

    const DialogueRow& GetDatas() const { return _currentDialogueDatas; }
    /// Narrows a choice to the answer that was picked.
    void SetDialogueData(const DialogueDesign& data) { _currentDialogueDatas = {&data}; }
    /// After the camera has been drawn elsewhere during a row, moves it on as little as it takes for the scene's cast
    /// to stand in sight again.
    void KeepCastInSight();
    /// What the next scene speaks of, in world units: what the task that plays it has just restored. Its answers keep
    /// clear of it, as of those who speak. Forgotten when that scene ends.
    void SetSubject(std::optional<Rect> subject) { _subject = subject; }
    /// Someone is on the way to their place; the dialogue takes no taps meanwhile.
    bool MovingCharacter() const { return _movingCharacter; }

    ReactiveProperty<bool> isProgress;
    /// Characters a second.
    float TextSpeed = 20;

private:
    /// Without a character it is a stop of the camera.
    struct StageMove {
        Ref<AICharacterFacade> character;
        Ref<MapCharacterPos> spot;
    };

    void Bind(Refs& refs) override;
    void Awake() override;

    static bool PassGate(int group);
    /// A scene cut by the last game's end waits to be taken up.
    bool AwaitsResume();
    /// Reads, once and before anything is played, what the last game's end cut.
    void ReadCut();
    /// Plays the cut scene from the row it was cut at, where the camera looked at it.
    void TakeUpCut();
    void Enqueue(int group);
    void StartDialogue();
    Task<> Stage(const DialogueDesign* line);
    Task<std::vector<StageMove>> CollectMoves(const DialogueDesign* line);
    Task<> PlayMove(StageMove move, DialogueExpressionType mood);
    /// Puts everyone back where they stood when the scene was cut, at once; or, when that was not noted, those whom
    /// the rows before this one brought on stage where those rows left them, and the camera where the last of them
    /// looked. Then shows the row.
    Task<> ResumeAt(int group, int index, std::vector<CastPlace> cast);
    /// Those who speak in the group and whom none of its rows walks to a place stand in the town, in sight.
    Task<> GatherCast(int group);
    /// Everyone who speaks in the group, in the order in which they first do.
    static std::vector<std::string> SpeakersOf(int group);
    /// Moves the camera as little as it takes for everyone who speaks in the group and stands in the town, and
    /// those whom the row walks to their spots, to be seen whole above the dialogue. While answers are offered, for
    /// the one who spoke the line they answer, what the scene speaks of and those who answer to stand clear of them.
    void FrameCast(int group);
    void CheckSpeechType();
    void StartSpeechBubble();
    Task<> ShowPopup();

    /// Notes the row on screen and the queue in the save.
    void Remember(int group, int index);
    /// Notes in the save where everyone in the town stands now, while a scene plays.
    void NoteCast();
    static std::vector<CastPlace> CastNow();
    void RememberWaiting();
    void EndGroup(int group);
    void FinishDialogue(int group);
    void RestoreCity();
    void BecomeIdle();

    DialogueRow _currentDialogueDatas;
    std::deque<int> _waitingDialogue;
    std::vector<int> _openQuests;
    bool _movingCharacter = false;
    /// A scene cut by the last game's end, until it is taken up: its row, and where the camera looked.
    struct CutScene {
        int group = 0;
        int index = 0;
        Vec2 looked;
        /// How much of the town the camera took in there; 0 when not known.
        float size = 0;
        /// Where everyone stood; empty when not known.
        std::vector<CastPlace> cast;
    };
    std::optional<CutScene> _cut;
    /// The groups that waited behind it, and those asked for since the start, until the start-up takes them up.
    std::deque<int> _held;
    /// Groups promised and not yet asked for.
    std::vector<int> _promised;
    /// Until the start-up has taken up what the last game cut, if it cut anything.
    std::optional<bool> _awaitsResume;
    /// Where the current row walks its cast.
    std::vector<StageMove> _rowMoves;
    /// Where the scene last had the camera look, and where the camera was moved on to for its cast to be seen.
    std::optional<std::pair<Vec2, Vec2>> _framed;
    /// What the scene speaks of, if a task's change shows it.
    std::optional<Rect> _subject;
    /// The camera's size before the scene widened its view to take in its cast.
    std::optional<float> _sizeBefore;
    /// The staging of the current row, and the wait for its popup.
    Lifetime _row{this};
};

}  // namespace orvale
