/*
 * Runs the cut-scene as states held in _scene: TriggerStart takes the holds and sends the cat to
 * the pointing spot, the animator's OnPointEnd event sends him on to the exit, and OnArrived gives
 * everything back. The end of the run, a spot that the map lacks and the disabling of the
 * component all lead to OnArrived. HUD and camera holds are pushed and popped under the same
 * LockKey, so one added at the start needs its release at the end.
 */
#include "game/city_objects/characters/CustomBrown.h"

#include "engine/anim/Animator.h"
#include "engine/core/MessageBus.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city/map/MapCharacterPos.h"
#include "game/city/map/MapController.h"
#include "game/city_objects/characters/AICharacterFacade.h"
#include "game/city_objects/characters/CharacterManager.h"
#include "game/city_objects/map_objects/CameraObjects.h"
#include "game/economy/TopHudController.h"
#include "game/ui/BasePopup.h"
#include "game/ui/UIViewController.h"
#include "game/ui/lobby/LobbyUIController.h"

namespace orvale {
namespace {

constexpr char Area[] = "Fortress";
constexpr int PointingSpot = 51;
constexpr int ExitSpot = 50;
constexpr float LetterBoxDuration = 1;

}  // namespace

ORVALE_COMPONENT(CustomBrown)

void CustomBrown::Awake() {
    GetComponent<Animator>()->OnEvent("OnPointEnd").Subscribe(this, [this] { OnPointEnd(); });
}

Ref<AICharacterFacade> CustomBrown::Cat() const { return GetComponentInParent<AICharacterFacade>(); }

void CustomBrown::TriggerStart() {
    const SceneGame& city = *SceneGame::Instance;
    // Set before the spot is looked up: OnArrived returns at once while the state is None, so the
    // early exit below would otherwise leave the HUDs and the camera held.
    _scene = Scene::Pointing;
    TopHudController::Push(LockKey, TopUIType::Empty);
    LobbyUIController::Push(LockKey, LobbyBtnType::Default);
    city.cameraManager->SetLetterBox(LetterBoxDuration);
    city.cameraManager->AllowPanAndZoom(LockKey, false);
    city.cameraManager->PushQuestArrow(LockKey);

    const Ref<MapCharacterPos> spot = city.mapManager->GetMapCharPos(Area, PointingSpot);
    if (!spot) return OnArrived();
    city.cameraManager->UpdateScreenToMin();
    GetComponent<CameraFollowObj>()->Follow(true);
    city.characterManager->StartCharMove(Cat(), spot, DialogueExpressionType::IDLE2,
                                         [cat = Cat()] { cat->GetAnimationController().TriggerPoint(); });
}

void CustomBrown::OnPointEnd() {
    // An event that comes before the scene, or once the cat is already running, changes nothing.
    if (_scene != Scene::Pointing) return;
    _scene = Scene::Running;
    const Ref<MapCharacterPos> spot = SceneGame::Instance->mapManager->GetMapCharPos(Area, ExitSpot);
    if (!spot) return OnArrived();
    Cat()->GetAnimationController().SetRunBack(true);
    Cat()->MoveToForce(spot->GetPos(), false, true, [self = Ref(this)] {
        if (self) self->OnArrived();
    });
}

void CustomBrown::OnArrived() {
    // The exchange makes the clean-up happen once a scene: if the cat is disabled in mid-run,
    // OnDisable ends it, and a later end of the run finds None and returns. The city must still
    // exist, as its Instance is dereferenced below.
    if (std::exchange(_scene, Scene::None) == Scene::None || !SceneGame::Exist()) return;
    Cat()->GetAnimationController().SetRunBack(false);
    GetComponent<CameraFollowObj>()->Follow(false);

    CameraController& camera = *SceneGame::Instance->cameraManager;
    TopHudController::Pop(LockKey);
    LobbyUIController::Pop(LockKey);
    camera.AllowPanAndZoom(LockKey, true);
    camera.ResetLetterBox(LetterBoxDuration);
    camera.PopQuestArrow(LockKey);
    // Sent after the holds are released, so whoever receives it finds none of this scene's left.
    MessageBus::Publish(FortressCutSceneCompleted{});
    camera.UpdateScreenToDefault();

    const auto reward = UIViewController::CheckView<BasePopup>(ViewDB::EventFortressReward);
    if (reward && reward->IsShown()) reward->HideForce();
}

}  // namespace orvale
