#pragma once

#include "engine/core/Task.h"
#include "game/quests/QuestProgress.h"

namespace orvale {

struct CustomChangeableQuestData;
struct CustomQuestDesign;
struct QuestDesign;

/// Everything that the quest controllers show: in the city, and in popups over it. The controllers keep the rules and
/// the record, and so work without a screen. Apart from the first four, these calls need the city, and their tasks
/// end with it.
namespace QuestStage {

bool Exists();
/// Ends once the map shows the saved town; at once without a city.
Task<> WaitForMap();
bool HasArea(const std::string& areaKey);
/// Whether the quest's objects already stand as its completion would leave them.
bool ShowsCompletion(const QuestDesign& quest);

// Main quests.

/// Builds the area if it is on the device. False when it must be downloaded first.
bool TryLoadArea(const std::string& areaKey);
Task<> PlayOpening(const QuestDesign& quest, bool fromInit);
Task<> PlayCompletion(const QuestDesign& quest);
Task<> ReplayCompletion(const QuestDesign& quest);
Task<> UndoCompletion(const QuestDesign& quest);
void SpawnMarker(const QuestDesign& quest, Stream<bool> isReady, std::function<void()> onClicked, bool isOpened);
void DespawnMarker(const QuestDesign& quest);
void EnterLocalEvent(const std::string& eventKey);

/// The camera stands at once where the task's marker is. False when the task has no place on the map.
bool StandAtTask(const IQuestProgress& task);
/// Once the scenes that a completed quest and its follow-ups play are over, the camera shows the marker of a follow-up,
/// or else of the task that leads, or the slot of a decoration that the quest gave.
Task<> ShowLeadingTask(const QuestDesign& done);
/// Whether a scene of the story is on screen, which has the town for itself.
bool DialogueOnScreen();

// Custom quests.

void LookAtSlot(const CustomChangeableQuestData& slot);
void SpawnMarker(const CustomQuestDesign& quest, const CustomChangeableQuestData& slot, Stream<bool> isReady,
                 std::function<void()> onClicked);
/// Removes the marker and the slot's pictures.
void EmptySlot(const CustomChangeableQuestData& slot);
void OpenChangeFlow(const CustomChangeableQuestData& slot);

// Dialogue.

Task<> PlayDialogue(int group);
/// Saves the group as due, so that a game ended before it plays plays it at the next start.
void PromiseDialogue(int group);
Task<> WaitForDialogueEnd();
/// Clears the screen for a dialogue to come. The guard undoes that if none has begun.
Finally FrameDialogue();

// Popups.

/// Ends when the city has been on screen for `seconds` with nothing playing in it and nothing over it.
Task<> WaitUntilQuiet(double seconds = 0);
/// Ends when no local event's reward is on screen.
Task<> WaitForEventReward();
void ShowInfo(const QuestProgressPtr& quest);
void ShowAreaComplete(const std::string& areaKey);
void ShowExtraReward(int id);
void OfferDownload(const std::string& areaKey, std::function<void()> onLoaded, std::function<void()> onDeclined);
void AskForRating();

}  // namespace QuestStage
}  // namespace orvale
