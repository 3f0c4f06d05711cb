#pragma once

#include <optional>

#include "driver/BoardPlanner.h"
#include "engine/base/Random.h"

namespace orvale {

class MergeBoardContent;

/// Plays the board as a newcomer who reads no hint: merges whatever matches, taps every generator, chest and gift
/// whenever it can, and sells only when nothing else moves. Which of its moves comes next is the dice's.
class CarelessPlanner {
public:
    CarelessPlanner(MergeBoardContent& board, bool hasEnergy, Random& dice);

    /// None when only waiting helps.
    std::optional<BoardPlanner::Move> Choose();

private:
    using Item = const IItemContent*;

    std::vector<BoardPlanner::Move> Merges() const;
    std::vector<BoardPlanner::Move> Taps() const;
    std::optional<BoardPlanner::Move> Sell();
    template <class T>
    const T& Pick(const std::vector<T>& among) {
        return among[_dice.Range(0, static_cast<int>(among.size()))];
    }

    MergeBoardContent& _board;
    bool _hasEnergy;
    Random& _dice;
    int _freeCells = 0;
    std::vector<Item> _items;
};

}  // namespace orvale
