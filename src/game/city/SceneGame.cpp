/*
 * Holds the city scene together: it hands out its managers, starts them, moves the camera to map
 * objects and tells waiters when quest work ends. Other code reaches it through Instance. The
 * visiting methods share Visit, which glides and zooms, while StandAt jumps. Quest waits pair a
 * state check with a message from the bus.
 */
#include "game/city/SceneGame.h"

#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scenes.h"
#include "game/city/camera/CameraController.h"
#include "game/city/developer/CityDeveloper.h"
#include "game/city/map/MapController.h"
#include "game/city_objects/DialogueController.h"
#include "game/city_objects/QuestArrowController.h"
#include "game/city_objects/characters/CharacterManager.h"
#include "game/foundation/GlobalVars.h"
#include "game/foundation/UIPoolsManager.h"

namespace orvale {
namespace {

/// The quest's info popup opens over the lower part of the screen, so its object is shown above the middle.
constexpr Vec2 QuestObjectOffset{-0.5f, -1};
/// The part of a camera move after which the zoom joins in.
constexpr float ZoomDelayShare = 0.25f;

// The scene name is taken by value because the coroutine still needs it after the wait.
// LoadTitleScene passes AppScope() as owner, not the city, which is destroyed on the way.
Task<> DestroyCityThenLoad(Owner, std::string scene) {
    co_await SceneGame::DestroySelf();
    Scenes::Load(scene);
}

}  // namespace

ORVALE_COMPONENT(SceneGame)

void SceneGame::Bind(Refs& refs) {
    // A city made while the title waits out of sight becomes the city only when its scene comes in.
    if (GetNode()->ActiveInHierarchy()) Instance = this;
    else Scenes::OnArrived().Take(1).Subscribe(this, [this] { Instance = this; });
    refs("mapManager", mapManager);
    refs("cameraManager", cameraManager);
    refs("gamePools", gamePools);
    refs("sceneGameCanvas", SceneGameCanvas);
    refs("characterManager", characterManager);
    refs("dialogueManager", dialogueManager);
    refs("questMarkManager", questMarkManager);
}

void SceneGame::Start() {
#ifdef ORVALE_DEVELOPER
    GetNode()->AddComponent<CityDeveloper>();
#endif
    // Published before the map and character managers run Init, so a subscriber must not count on
    // either being set up.
    MessageBus::Publish(SceneGameInitialized{});
    mapManager->Init();
    characterManager->Init();
    _canvasSize = Canvas::Size();
    // The exchange stores the new size and passes on the one before it, so each resize is compared
    // with the last and not with the size at the start.
    Canvas::OnResized().Subscribe(this, [this](Vec2 size) { KeepTaskMarkerInSight(std::exchange(_canvasSize, size)); });
}

Task<> SceneGame::DestroySelf() {
    if (!Instance) return {};
    // The task ends a frame later, so a caller that awaits it does not go on in the frame of the
    // destroy call.
    Instance->GetNode()->Destroy();
    return NextFrame();
}

Task<> SceneGame::LoadTitleScene() { return DestroyCityThenLoad(AppScope(), SceneName::StartScene); }

void SceneGame::Reset() {
    characterManager->Init();
    // The list is emptied before the actions run, so each runs for one Reset, and one added
    // meanwhile waits for the next.
    for (const auto& action : std::exchange(_resetEvent, {})) Guarded(action);
}

void SceneGame::SetShowingQuest(bool onOff) {
    // Only a change from true to false is announced; setting false twice publishes once.
    if (std::exchange(_showingQuest, onOff) && !onOff) MessageBus::Publish(SceneGameShowingQuestFinished{});
}

Task<> SceneGame::WaitDoingQuestFinishedAsync() {
    // The message marks an end, so waiting for it with no quest running would last until some
    // later quest had finished.
    if (DoingQuest()) co_await MessageBus::Receive<SceneGameQuestFinished>();
}

Task<> SceneGame::WaitShowingQuestFinishedAsync() {
    if (ShowingQuest()) co_await MessageBus::Receive<SceneGameShowingQuestFinished>();
}

bool SceneGame::IsVisibleMapObject(const std::string& key, int index) const {
    return cameraManager->IsVisible(mapManager->GetPlaceable(key, index));
}

Ref<Node> SceneGame::Visit(Ref<Node> object, Vec2 offset) {
    cameraManager->MoveTo(object, offset);
    // The zoom starts at a quarter of the move: with a MoveDuration of 2 seconds, after 0.5.
    Clock::After(this, cameraManager->MoveDuration * ZoomDelayShare,
                 [this] { cameraManager->UpdateScreenToDefault(); });
    return object;
}

Ref<Node> SceneGame::CheckAndLoadSceneGame(const std::string& key, int index) {
    return Visit(mapManager->GetPlaceable(key, index), QuestObjectOffset);
}

// Places the camera at once, without the glide of Visit. Returns false and leaves the camera alone
// if the area or the object is not there, so the caller can choose another spot.
bool SceneGame::StandAt(const std::string& key, int index, bool changeable) {
    if (!mapManager->ContainsArea(key)) return false;
    const Ref<Node> place =
        changeable ? mapManager->GetChangeableTransform(key, index) : mapManager->GetPlaceable(key, index);
    if (!place) return false;
    cameraManager->JumpTo(place, changeable ? Vec2{} : QuestObjectOffset);
    return true;
}

Ref<Node> SceneGame::CheckAndLoadSceneGameWithCallback(const std::string& key, int index, float delay,
                                                       std::function<void()> onComplete) {
    // The delay counts from this call, not from the camera's arrival, so a callback meant for the
    // end of the move needs a delay at least that long.
    if (onComplete) Clock::After(this, delay, std::move(onComplete));
    return CheckAndLoadSceneGame(key, index);
}

Ref<Node> SceneGame::CheckAndLoadChangebleSceneGame(const std::string& key, int index) {
    return Visit(mapManager->GetChangeableTransform(key, index), {});
}

Ref<Node> SceneGame::CheckAndLoadChangebleSceneGameWithCallback(const std::string& key, int index, float delay,
                                                                std::function<void()> onComplete) {
    if (onComplete) Clock::After(this, delay, std::move(onComplete));
    return CheckAndLoadChangebleSceneGame(key, index);
}

}  // namespace orvale
