#pragma once

#include <string>
#include <string_view>

#include "game/foundation/ItemType.h"

namespace orvale {

/// The short notices of the board and its inventory.
namespace BoardToast {

/// `rise` lifts it above its usual place, in canvas units.
void Show(std::string_view term, float rise = 0);
inline void NoRoom() { Show("SpaceNotEnough_Tips_01"); }
/// Why nothing came of a tap on a board with no free cell, and the ways to make room that the player has now:
/// merging two alike, selling or tossing what the panel offers to, named by the item to select. An item that an
/// order, a task or the guild's bingo wants, or one on the way to it, is not named, nor one whose sale the panel would
/// question; when only wanted ones are left, the notice says so.
std::string FullBoardText();
void FullBoard();
/// Takes back the full board's notice on show once it no longer holds, as when a cell has come free since.
void WithdrawUntrueFullBoard();
/// Whether a notice on show is a full board's that sends the player to the item panel.
bool NamesThePanel(std::string_view text);
/// A tap on the toolbox while the lesson waits for the order that its products are for.
inline void DeliverFirst() { Show("Board_DeliverFirst_Tips"); }
/// The same, while a task is ready to be done first.
inline void TaskFirst() { Show("Board_TaskFirst_Tips"); }
/// Whether a notice on show is one of those two, which the lesson's player meets.
bool SpeaksOfTheLesson(std::string_view text);
/// An hourglass, `tapped`, tapped while nothing on the board waits for time; it stays. Named as its panel names it;
/// where a chest shows the clock of one that could start opening, the notice says that it has not begun.
void NothingWaits(ItemType tapped, bool chestNotBegun);
/// A clock, `tapped`, tapped while nothing around it waits for time; it stays, not yet running. The same of a chest
/// beside it that has not begun to open.
void NothingBesideWaits(ItemType tapped, bool chestNotBegun);
/// A clock tapped again while it runs.
inline void BoosterRunning() { Show("Board_BoosterRunning_Tips"); }
/// What an hourglass did.
void TimeSkipped(int minutes);

}  // namespace BoardToast

}  // namespace orvale
