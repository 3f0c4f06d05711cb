#include "game/app/Game.h"

#include "engine/audio/Audio.h"
#include "engine/base/Paths.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "game/ads/AdsController.h"
#include "game/analytics/AnalyticsController.h"
#include "game/app/GameInstaller.h"
#include "game/foundation/GlobalVars.h"

namespace orvale {
namespace {

/// How long after the town is shown its popups begin to compile: past the town's way in, whose templates and art come
/// first, and before a player's first taps are likely.
constexpr double PopupsAheadAfterSeconds = 1;

/// Once the town is up, the popups' templates are compiled in the background, so that the first tap on one finds it
/// ready instead of waiting for Qt to compile it.
void CompilePopupsAhead(const std::string& scene) {
    if (scene != SceneName::GameScene) return;
    Clock::After(
        AppScope(), PopupsAheadAfterSeconds,
        [] {
            std::vector<std::string> views = TemplateNames();
            std::erase_if(views, [](const std::string& name) { return !name.starts_with("View"); });
            CompileAhead(std::move(views));
        },
        TimeKind::Real);
}

}  // namespace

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
    Scenes::OnLoaded().Subscribe(AppScope(), &CompilePopupsAhead);
    Scenes::LoadNow(options.firstScene.empty() ? std::string(SceneName::StartScene) : options.firstScene);
}

}  // namespace orvale
