#pragma once

#include <memory>

namespace orvale {

class UserData;

/// Made-up saves, for starting a test or a look somewhere in the middle of the game.
namespace Saves {

/// The first sitting's quests: every gate of the tutorial is open after them.
constexpr int TutorialQuests = 12;

/// A level-3 player with the tutorial, this many main quests and a like share of the orders behind
/// them. The board and the balances are still a new player's.
std::shared_ptr<UserData> After(int quests = TutorialQuests);

}  // namespace Saves
}  // namespace orvale
