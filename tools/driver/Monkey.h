#pragma once

#include "driver/Driver.h"
#include "engine/base/Random.h"

namespace orvale {

/// Plays without sense, to find what breaks: taps, drags, holds, back keys, absences and restarts, mostly
/// aimed at controls that a finger could reach. The same seed on the same save repeats exactly.
class Monkey {
public:
    Monkey(Driver& game, uint64_t seed) : _game(game), _dice(seed) {}

    /// Throws, naming the action, when an error is logged or a balance goes below zero.
    void Play(int actions);

private:
    void Act();
    void CheckBalances() const;
    Vec2 Anywhere();
    /// A live control, item or thing in the town; now and then any place at all.
    Vec2 Somewhere();
    /// Another item of the kind that lies at `from`, so that some drags merge.
    Vec2 PartnerOf(Vec2 from);

    Driver& _game;
    Random _dice;
    std::string _doing;
};

}  // namespace orvale
