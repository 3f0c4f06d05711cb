#pragma once

namespace orvale {

class Container;
class Node;

/// Builds the game scene's container: the save, then every controller, then the city.
namespace GameInstaller {
void InstallBindings(Container& container, Node& scene);
}

/// The map of all feature controllers. Their order is that of their initialise hooks.
namespace ControllerInstaller {
void Install(Container& container);
}

}  // namespace orvale
