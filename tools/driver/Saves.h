#pragma once

#include <memory>
#include <string>

#include "engine/base/TimeSpan.h"

namespace orvale {

class UserData;
struct EventDataLocal;

/// Made-up saves, for starting a test or a look somewhere in the middle of the game.
namespace Saves {

/// The first sitting's quests: every gate of the tutorial is open after them.
constexpr int TutorialQuests = 12;

/// A level-3 player with the tutorial, this many main quests and a like share of the orders behind
/// them. The board and the balances are still a new player's.
std::shared_ptr<UserData> After(int quests = TutorialQuests);

/// As After, with the story played up to, but without, that quest, and no gift for an earlier quest still due.
std::shared_ptr<UserData> Before(int quest);

/// The save holds the local event named `key`, opened by the quest `opener` a time `since` ago and over in a time
/// `left` (past already when it is negative).
EventDataLocal& HoldEvent(UserData& save, std::string key, int opener, TimeSpan since, TimeSpan left);

/// The quest is done: no longer open, and among the completed ones.
void Complete(UserData& save, int quest);

}  // namespace Saves
}  // namespace orvale
