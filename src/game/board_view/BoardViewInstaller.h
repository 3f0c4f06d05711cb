#pragma once

namespace orvale {

class Container;

/// Gives the board's rules their screen.
namespace BoardViewInstaller {
void Install(Container& container);
}

}  // namespace orvale
