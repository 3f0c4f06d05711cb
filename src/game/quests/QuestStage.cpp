/*
 * Turns quest data into calls on the city scene, its managers and the popups over it. Main quests
 * travel as a `CityChange` built from either the opening or the completion half of a
 * `QuestDesign`, while custom quests are addressed by the area, index and id of their slot. The
 * scene is reached through `City()`, which dereferences the instance unchecked, so a caller must
 * know that the city exists unless the function tests `Exists()` itself. Nothing is stored here
 * between calls: the waits poll a condition, and what they count lives inside that condition.
 */
#include "game/quests/QuestStage.h"

#include "game/app/downloads/DownloadPopups.h"
#include "game/board/MergeBoardController.h"
#include "game/city/MapDataLocal.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city/map/MapController.h"
#include "game/city/touch/InteractableController.h"
#include "game/city_objects/DialogueController.h"
#include "game/city_objects/QuestArrowController.h"
#include "game/data/UserData.h"
#include "game/decorations/ChangeObjectController.h"
#include "game/economy/views/GetRewardPopup.h"
#include "game/foundation/CollectionUtils.h"
#include "game/local_event/LocalEventController.h"
#include "game/quests/CustomQuestController.h"
#include "game/quests/QuestData.h"
#include "game/quests/QuestDesign.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"
#include "game/ui/lobby/LobbyUIController.h"

namespace orvale {
namespace {

/// One popup often closes a frame or two before the next one opens.
constexpr int QuietFrames = 3;

// Requires a living scene. Functions that may run without one test `Exists()` first and rely on
// `&&` or an early return to keep from getting here.
SceneGame& City() { return *SceneGame::Instance; }

CityChange OpeningOf(const QuestDesign& quest) {
    return {quest.OpenAreaKey, quest.OpenObjIndexes, quest.OpenObjOnOff, quest.OpenPosIndex, quest.OpenDialogue};
}

CityChange CompletionOf(const QuestDesign& quest) {
    return {quest.CompleteAreaKey, quest.CompleteObjIndexes, quest.CompleteObjOnOff, quest.CompletePosIndex,
            quest.CompleteDialogue};
}

bool IsDialogueOnScreen() {
    return DialogueController::IsProgress() || UIViewController::CheckView(ViewDB::FullDialogue);
}

// Handed to the marker manager as a function, not as a value, so that the answer can be taken when
// it is needed and not fixed when the marker is spawned.
bool MayPressMarkers() { return InteractableController::Instance->IsInteractableUI(); }

// Identifies a slot's marker. Spawning and despawning both build it here, so the slot must still
// carry the same area, index and id when its marker is to be removed.
QuestArrowController::SlotQuest MarkerOf(const CustomChangeableQuestData& quest) {
    return {quest.MapArea, quest.Index, quest.Id};
}

bool IsQuiet() {
    // The reward popup may not have been created, which counts as quiet: it is tested for null
    // before it is asked whether it is shown.
    const auto rewards = GetRewardPopup::Instance;
    return ScreenController::Instance->ScreenState().Value() == ScreenState::Lobby && !City().DoingQuest() &&
           !City().ShowingQuest() && !IsDialogueOnScreen() && UIViewController::Instance->IsEmpty() &&
           !(rewards && rewards->IsShown()) && LobbyUIController::GetCount() == 0;
}

// The condition is taken by value because the wait outlives the call: a reference to the caller's
// lambda would dangle after the first suspension. The scene is a parameter for the same reason, as
// the coroutine's frame keeps its own copy.
Task<> WaitInCity(Ref<SceneGame>, std::function<bool()> condition) { co_await WaitUntil(std::move(condition)); }

}  // namespace

bool QuestStage::Exists() { return SceneGame::Exist(); }

bool QuestStage::DialogueOnScreen() { return Exists() && IsDialogueOnScreen(); }

Task<> QuestStage::WaitForMap() { return Exists() ? NextOf(MapController::IsInitialized.WhereTrue()) : Task<>(); }

bool QuestStage::HasArea(const std::string& areaKey) { return Exists() && City().mapManager->ContainsArea(areaKey); }

bool QuestStage::ShowsCompletion(const QuestDesign& quest) {
    // An index of -1 anywhere in the list rules the answer out before the map is asked about any
    // object.
    if (!HasArea(quest.CompleteAreaKey) || AppCommonUtils::Contains(quest.CompleteObjIndexes, -1)) return false;
    // One object that the completion would still change is enough for false. With no switches to
    // check, the loop does not run and the answer is true.
    for (const auto& [index, onOff] : CompletionOf(quest).Switches())
        if (UserData::Instance->MapData->CheckMapChanged(quest.CompleteAreaKey, index, onOff)) return false;
    return true;
}

bool QuestStage::TryLoadArea(const std::string& areaKey) { return City().mapManager->ContainsArea_Download(areaKey); }

Task<> QuestStage::PlayOpening(const QuestDesign& quest, bool fromInit) {
    return City().TryQuestEventAsync(OpeningOf(quest), fromInit);
}

Task<> QuestStage::PlayCompletion(const QuestDesign& quest) {
    return City().DoQuestEventAsync(CompletionOf(quest), false, quest.Id);
}

// Plays the same change as `PlayCompletion`, but with the flag set and without passing the quest's
// id.
Task<> QuestStage::ReplayCompletion(const QuestDesign& quest) {
    return City().DoQuestEventAsync(CompletionOf(quest), true);
}

Task<> QuestStage::UndoCompletion(const QuestDesign& quest) {
    CityChange change = CompletionOf(quest);
    // Inverts each switch while the indexes stay as they are: objects that the completion sets on,
    // off, on are set off, on, off.
    change.ObjOnOff.flip();
    return City().SetPlaceableObj(std::move(change));
}

void QuestStage::SpawnMarker(const QuestDesign& quest, Stream<bool> isReady, std::function<void()> onClicked,
                             bool isOpened) {
    // The design is captured by reference, so it must outlive the marker; the callback is copied.
    // A click deals with the quest's area first and only then tells the controller.
    const auto visit = [&quest, onClicked] {
        City().CheckAndLoadSceneGame(quest.CompleteAreaKey, quest.AnchorIndex());
        onClicked();
    };
    City().questMarkManager->SpawnQuestArrow(quest, isReady, MayPressMarkers, quest.Id, visit, isOpened);
}

void QuestStage::DespawnMarker(const QuestDesign& quest) {
    City().questMarkManager->DespawnQuestArrow(quest.CompleteAreaKey, quest.AnchorIndex());
}

void QuestStage::EnterLocalEvent(const std::string& eventKey) {
    const MergeBoardIdent board = LocalEventController::GetBoardIdent(eventKey);
    // The board is captured by value, since the transition may run this after the function has
    // returned. The board is initialised before its dialogue view opens, and boards other than
    // these two open none.
    ScreenController::Instance->Transition(ScreenState::MissionGame, [board] {
        MergeBoardController::Instance->Init(board);
        if (board == MergeBoardIdent::CityMan) UIViewController::ShowView(ViewDB::CityManDialogue);
        if (board == MergeBoardIdent::Fortress) UIViewController::ShowView(ViewDB::FortressDialogue);
    });
}

bool QuestStage::StandAtTask(const IQuestProgress& task) {
    if (!Exists()) return false;
    // Custom quests carry their own place. A main quest's place is looked up in its design, and a
    // missing design or a negative anchor index means that there is nowhere to stand.
    if (const auto* slot = task.As<ICustomQuestProgress>()) return City().StandAt(slot->AreaKey, slot->ObjIndex, true);
    if (!task.As<QuestLobbyDatas>()) return false;
    const QuestDesign* quest = QuestData::GetData(task.Id);
    return quest && quest->AnchorIndex() >= 0 && City().StandAt(quest->CompleteAreaKey, quest->AnchorIndex(), false);
}

Task<> QuestStage::ShowLeadingTask(const QuestDesign& done) { return City().ShowLeadingTaskAfterwards(done.Id); }

void QuestStage::LookAtSlot(const CustomChangeableQuestData& slot) {
    City().cameraManager->MoveTo(City().mapManager->GetChangeableTransform(slot.MapArea, slot.Index));
}

void QuestStage::SpawnMarker(const CustomQuestDesign& quest, const CustomChangeableQuestData& slot,
                             Stream<bool> isReady, std::function<void()> onClicked) {
    City().questMarkManager->SpawnCustomQuestArrow(MarkerOf(slot), IsLevelQuest(quest), isReady, MayPressMarkers,
                                                   onClicked, true);
}

void QuestStage::EmptySlot(const CustomChangeableQuestData& slot) {
    City().questMarkManager->DespawnCustomQuestArrow(MarkerOf(slot));
    City().mapManager->SetChangeableOff(slot.MapArea, slot.Index);
}

void QuestStage::OpenChangeFlow(const CustomChangeableQuestData& slot) {
    ChangeObjectController::Instance->TryChange(City().mapManager->GetChangeable(slot.MapArea, slot.Index));
}

Task<> QuestStage::PlayDialogue(int group) { return City().dialogueManager->StartDiaglogue(group, false); }

void QuestStage::PromiseDialogue(int group) { City().dialogueManager->Promise(group); }

Task<> QuestStage::WaitForDialogueEnd() {
    return WaitInCity(SceneGame::Instance, [] { return !IsDialogueOnScreen(); });
}

Finally QuestStage::FrameDialogue() { return City().FrameDialogue(); }

Task<> QuestStage::WaitUntilQuiet(double seconds) {
    // The lambda is mutable so that its counters last from one check to the next. A busy check
    // resets both, so the quiet must be unbroken: with `seconds` at 0, the first three quiet
    // checks give false and the fourth gives true. With a longer time, both the fourth check and
    // the elapsed seconds are needed.
    return WaitInCity(SceneGame::Instance, [seconds, frames = 0, since = Clock::Time()]() mutable {
        if (IsQuiet()) return ++frames > QuietFrames && Clock::Time() - since >= seconds;
        frames = 0;
        since = Clock::Time();
        return false;
    });
}

Task<> QuestStage::WaitForEventReward() {
    return UIViewController::Instance->WaitUntilHide(ViewDB::EventCityManReward);
}

void QuestStage::ShowInfo(const QuestProgressPtr& quest) {
    const auto* level = quest->As<QuestProgressLevel>();
    // Quests that are not level quests get the item view; level quests are told apart by whether
    // they name a target event. The pointer is dereferenced above, so it must not be null.
    const char* view = !level                       ? ViewDB::QuestInfoItem
                       : level->TargetEvent.empty() ? ViewDB::QuestInfoLevel
                                                    : ViewDB::EventQuestInfoLevel;
    UIViewController::ShowView(view, {quest});
}

void QuestStage::ShowAreaComplete(const std::string& areaKey) {
    UIViewController::ShowView(ViewDB::CompleteArea, {areaKey});
}

void QuestStage::ShowExtraReward(int id) { UIViewController::ShowView(ViewDB::AdditionalItemReward, {id}); }

void QuestStage::OfferDownload(const std::string& areaKey, std::function<void()> onLoaded,
                               std::function<void()> onDeclined) {
    // Put off for now: the sign on the area's clouds is where the story goes on, so it is brought into view.
    auto showSign = [areaKey, onDeclined = std::move(onDeclined)] {
        // The city is tested again here because it may have gone while the popup was open. Without
        // a city or a sign the camera stays put, but the decline is still reported.
        if (Exists()) {
            if (const Ref<Node> sign = City().GetNode()->FindDeep("Download_" + areaKey))
                City().cameraManager->MoveTo(sign);
        }
        // Callers may pass no callback, and calling an empty `std::function` throws.
        if (onDeclined) onDeclined();
    };
    DownloadAssetsPopup::Open(
        {.onHide = std::move(showSign), .targetMapArea = areaKey, .onCompleteHide = std::move(onLoaded)});
}

void QuestStage::AskForRating() {
    // Once the player has rested after the quest, as every view that the game opens by itself.
    UIViewController::ShowAtRest(SceneGame::Instance, std::string(ViewDB::InduceRating));
}

}  // namespace orvale
