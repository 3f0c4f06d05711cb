#include "game/app/GameInstaller.h"

#include "engine/core/Container.h"
#include "game/foundation/Disposables.h"

namespace orvale {

void GameInstaller::InstallBindings(Container& container, Node&) {
    container.Bind<SceneDisposable>();
    // TODO(data): bind the loaded UserData and the two save controllers

    // TODO(app): bind GameFocusChecker
    ControllerInstaller::Install(container);
    // TODO(board): MissionGameInstaller::Install(container)

    // TODO(app): publish ManagerInitialized "All"

    // TODO(city): create and initialise the city root

    // TODO(analytics): the hourly state event, the launch event and the title's session time
}

}  // namespace orvale
