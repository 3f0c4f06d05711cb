#pragma once

#include <string>
#include <utility>
#include <vector>

#include "driver/Autoplayer.h"

namespace orvale {

/// What the errands that play a board of their own share: they make what their customers, workshops or stories ask
/// for with the same sense that the story's player has on the main board.
namespace BoardHand {

/// Whether the open screen is that board.
bool IsOn(Autoplayer& player, MergeBoardIdent board);

/// Needs as a quest lists them, counted on the board that each item belongs to.
QuestNeeds Needs(int id, const std::vector<std::pair<ItemType, int>>& items);

/// One sensible move on the open board towards the tasks, the most pressing first. False when only waiting helps.
/// Exploring, a board with nothing better to do taps a generator for whatever it gives.
bool Move(Autoplayer& player, const std::vector<QuestNeeds>& tasks, bool mayProduce, bool explore = false);

/// Energy that a side errand leaves for the story.
constexpr int StoryEnergy = 20;

}  // namespace BoardHand
}  // namespace orvale
