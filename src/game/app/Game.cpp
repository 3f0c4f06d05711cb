#include "game/app/Game.h"

#include "engine/audio/Audio.h"
#include "engine/base/Paths.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scenes.h"
#include "game/ads/AdsController.h"
#include "game/analytics/AnalyticsController.h"
#include "game/app/GameInstaller.h"
#include "game/foundation/GlobalVars.h"

namespace orvale {

Game::Game(const GameOptions& options)
    : _dataFolder(Paths::Data()),
      _application({.offscreen = options.offscreen,
                    .width = options.width,
                    .height = options.height,
                    .title = "Orvale",
                    .icon = "app_icon"}) {
    if (!options.offscreen) Audio::OpenDevice();
    Application::OnPause().Subscribe(AppScope(), &Audio::SetMuted);
    AnalyticsController::RuntimeInit();
    AdsController::RuntimeInit();

    Scenes::SetInstaller(SceneName::GameScene, &GameInstaller::InstallBindings);
    Scenes::LoadNow(options.firstScene.empty() ? std::string(SceneName::StartScene) : options.firstScene);
}

}  // namespace orvale
