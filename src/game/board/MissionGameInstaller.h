#pragma once

namespace orvale {

class Container;

/// Binds the controllers of the merge boards into the game scene's container.
namespace MissionGameInstaller {
void Install(Container& container);
}

}  // namespace orvale
