/*
 * Loads the save and binds it beside the controllers that keep it, then passes the same container
 * on to the feature, board and view installers. The launch is logged last, once everything has
 * been bound.
 */
#include "game/app/GameInstaller.h"

#include "engine/base/Calendar.h"
#include "engine/core/Container.h"
#include "engine/scene/Scenes.h"
#include "game/analytics/AnalyticsController.h"
#include "game/app/GameFocusChecker.h"
#include "game/board/MissionGameInstaller.h"
#include "game/board_view/BoardViewInstaller.h"
#include "game/data/PrefabConfig.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/data/UserProfileSaveServerController.h"
#include "game/foundation/Disposables.h"
#include "game/ui/Indicator.h"

namespace orvale {

void GameInstaller::InstallBindings(Container& container, Node&) {
    container.Bind<SceneDisposable>();
    // The scene must already hold its "Indicator", because the result is dereferenced at once.
    container.BindReference<Indicator, IIndicator>(*FindInjected<Indicator>("Indicator"));
    // Comes before the binding of the save, as the clock's floor is taken from its DateTimeSave.
    const auto save = UserProfileSaveController::Load(true);
    // On a device whose clock is now behind the save, the game goes on from where it was left.
    Calendar::HoldAtLeast(save->DateTimeSave);
    // Binds the very object loaded above, not a type for the container to build.
    container.BindInstance(save);
    container.Bind<UserProfileSaveController>().Eager();
    container.Bind<UserProfileSaveServerController>();
    container.Bind<PrefabConfig>();

    container.Bind<GameFocusChecker>();
    ControllerInstaller::Install(container);
    MissionGameInstaller::Install(container);
    BoardViewInstaller::Install(container);

    AnalyticsController::LogEvent_AppLaunched();
    AnalyticsController::LogEvent_SessionTime("Title", static_cast<int>(Clock::Time()));
}

}  // namespace orvale
