#pragma once

#include "driver/Driver.h"
#include "engine/base/Random.h"

namespace orvale {

/// Where to play more, and what never to press. Unbiased, the same seed plays as it always did.
struct MonkeyBias {
    /// Buttons that open the screens to be played on, pressed now and then when they are shown.
    std::vector<std::string> favoured;
    /// Controls that are never pressed, nor anything inside them.
    std::vector<std::string> avoided;
    /// Whether the player may put the game away for hours. Not against a shared server, whose clock is the
    /// wall's: hours that pass only on the game's clock would outlast its sign-in.
    bool absences = true;
};

/// Plays without sense, to find what breaks: taps, drags, holds, back keys, absences and restarts, mostly
/// aimed at controls that a finger could reach. The same seed on the same save repeats exactly.
class Monkey {
public:
    using Bias = MonkeyBias;

    Monkey(Driver& game, uint64_t seed, Bias bias = {}) : _game(game), _dice(seed), _bias(std::move(bias)) {}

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
    bool IsAvoided(const Node* node) const;

    Driver& _game;
    Random _dice;
    Bias _bias;
    std::string _doing;
};

}  // namespace orvale
