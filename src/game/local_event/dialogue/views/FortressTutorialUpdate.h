#pragma once

namespace orvale {

/// Asks the hints of the fortress's puzzle to look again at what the player has.
struct FortressTutorialUpdate {};

}  // namespace orvale
