#include "game/city/pingmu_guodu.h"

#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/MessageBus.h"
#include "game/app/GameSoundController.h"
#include "game/board/BoardMessages.h"
#include "game/city/SceneGame.h"

namespace orvale {
namespace {

constexpr const char* CoverClip = "animation";
/// The cover is closed by then.
constexpr float SwitchTime = 1;

}  // namespace

ORVALE_COMPONENT(pingmu_guodu)

void pingmu_guodu::Bind(Refs& refs) {
    Instance = this;
    refs("goLobby", _goLobby);
    refs("goMissionGame", _goMissionGame);
    refs("cover", _cover);
}

void pingmu_guodu::TransitionComponent(orvale::ScreenState screen, Action action) {
    switch (screen) {
        case ScreenState::Lobby: return TransitionLobby(std::move(action));
        case ScreenState::MissionGame: return TransitionMissionGame(std::move(action));
    }
    throw std::invalid_argument("screen");
}

void pingmu_guodu::TransitionLobby(Action action) {
    Transition([this] { ScreenLobby(); }, std::move(action));
}

void pingmu_guodu::TransitionMissionGame(Action action) {
    Transition([this] { ScreenMissionGame(); }, std::move(action));
}

Task<> pingmu_guodu::Transition(Action whenCovered, Action frameAfter) {
    ++_runningCovers;
    // While they close, the whole screen that leaves takes no tap.
    _cover->GetNode()->SetRaycastTarget(true);
    _cover->SetActive(true);
    _cover->Play(CoverClip);
    GameSoundController::PlaySfx(SFX::xu_guodu);
    SwitchUnderCover(std::move(whenCovered), std::move(frameAfter));
    co_await Delay(_cover->Duration(CoverClip));
    if (--_runningCovers > 0) co_return;
    _cover->SetActive(false);
    _uncoveredAt = Clock::RealTime();
}

Task<> pingmu_guodu::SwitchUnderCover(Action whenCovered, Action frameAfter) {
    co_await Delay(SwitchTime);
    if (whenCovered) whenCovered();
    co_await NextFrame();
    if (frameAfter) frameAfter();
    // The clouds part over the screen come in: a tap on what shows between them is the player's, as the next button
    // that they aim at, and one on a cloud is the cloud's, whatever lies under it. Not while another change is still
    // closing them.
    if (_runningCovers == 1) _cover->GetNode()->SetRaycastTarget(false);
}

void pingmu_guodu::ScreenLobby() {
    _screenState = ScreenState::Lobby;
    MessageBus::Publish(ClearMissionGame{});
    MessageBus::Publish(EnterScreen{_screenState});
    ShowLayers();
    if (const Ref<SceneGame> city = SceneGame::Instance) {
        city->SetActive(true);
        city->Reset();
    }
}

void pingmu_guodu::ScreenMissionGame() {
    _screenState = ScreenState::MissionGame;
    MessageBus::Publish(ClearLobby{});
    MessageBus::Publish(EnterScreen{_screenState});
    if (SceneGame::Exist()) SceneGame::Instance->SetActive(false);
    ShowLayers();
}

void pingmu_guodu::ShowLayers() {
    for (const Ref<Node>& layer : _goLobby) layer->SetActive(_screenState == ScreenState::Lobby);
    for (const Ref<Node>& layer : _goMissionGame) layer->SetActive(_screenState == ScreenState::MissionGame);
}

}  // namespace orvale
