#include "game/app/Game.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/base/Json.h"
#include "engine/base/Paths.h"
#include "engine/base/Settings.h"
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

namespace WindowSize {

Pixels Opening(const GameOptions& options) {
    const Pixels asked{options.width, options.height};
    if (options.offscreen) return asked;
    const Json kept = Settings::Get(Setting);
    const int width = kept["width"].IntOr(), height = kept["height"].IntOr();
    if (width <= 0 || height <= 0) return asked;
    const bool placed = kept["x"].IsNumber() && kept["y"].IsNumber();
    return {width,
            height,
            kept["maximized"].BoolOr(),
            kept["fullScreen"].BoolOr(),
            placed,
            kept["x"].IntOr(),
            kept["y"].IntOr()};
}

void Keep(const WindowShape& shape) {
    const int width = static_cast<int>(std::lround(shape.normalSize.x));
    const int height = static_cast<int>(std::lround(shape.normalSize.y));
    if (width <= 0 || height <= 0) return;
    const int x = static_cast<int>(std::lround(shape.framePosition.x));
    const int y = static_cast<int>(std::lround(shape.framePosition.y));
    const Json kept = Settings::Get(Setting);
    if (kept["width"].IntOr() == width && kept["height"].IntOr() == height &&
        kept["maximized"].BoolOr() == shape.maximized && kept["fullScreen"].BoolOr() == shape.fullScreen &&
        (!shape.placed || (kept["x"].IsNumber() && kept["x"].IntOr() == x && kept["y"].IntOr() == y)))
        return;
    Json keep = Json::Object(
        {{"width", width}, {"height", height}, {"maximized", shape.maximized}, {"fullScreen", shape.fullScreen}});
    // A window not yet framed keeps the place that it was left at before.
    if (shape.placed) {
        keep.Set("x", x);
        keep.Set("y", y);
    } else if (kept["x"].IsNumber() && kept["y"].IsNumber()) {
        keep.Set("x", kept["x"]);
        keep.Set("y", kept["y"]);
    }
    Settings::Keep(Setting, keep);
}

void KeepWhenLeft() {
    const auto keep = [] {
        if (Application::Exists()) Keep(Application::Current().Shape());
    };
    Application::OnShapeChanged().Subscribe(AppScope(), keep);
    Application::OnQuit().Subscribe(AppScope(), keep);
    Application::OnFocus().Where([](bool focused) { return !focused; }).Subscribe(AppScope(), keep);
}

}  // namespace WindowSize

namespace {

/// The kept shape is looked up once, before the title's first frame.
ApplicationOptions WindowOf(const GameOptions& options) {
    const WindowSize::Pixels opening = WindowSize::Opening(options);
    return {.offscreen = options.offscreen,
            .width = opening.width,
            .height = opening.height,
            .maximized = opening.maximized,
            .fullScreen = opening.fullScreen,
            .placed = opening.placed,
            .x = opening.x,
            .y = opening.y,
            .screenWidth = options.screenWidth,
            .screenHeight = options.screenHeight,
            .title = "Orvale",
            .icon = "app_icon"};
}

}  // namespace

Game::Game(const GameOptions& options) : _dataFolder(Paths::Data()), _application(WindowOf(options)) {
    if (!options.offscreen) {
        Audio::OpenDevice();
        WindowSize::KeepWhenLeft();
    }
    Application::OnPause().Subscribe(AppScope(), &Audio::SetMuted);
    AnalyticsController::RuntimeInit();
    AdsController::RuntimeInit();

    Scenes::SetInstaller(SceneName::GameScene, &GameInstaller::InstallBindings);
    Scenes::OnLoaded().Subscribe(AppScope(), &CompilePopupsAhead);
    Scenes::LoadNow(options.firstScene.empty() ? std::string(SceneName::StartScene) : options.firstScene);
}

}  // namespace orvale
