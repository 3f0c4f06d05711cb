#pragma once

#include "game/economy/RewardData.h"

#include <optional>
#include <string>

namespace orvale {

/// What the quest board's pass section shows of the weekly pass: the step reached, the next one, the bar and the
/// count inside the step, and the reward ahead. The step table is the pass's own (`LobbyEventSeasonPassDesign`).
/// Each look-up throws a DesignError that names the key when the table has no step reached with the experience.
namespace BoardQuestPass {

/// The section at rest, for an experience.
struct Still {
    int Step = 0;
    int NextStep = 0;
    /// The bar, 0 to 1; full at the last step.
    float Fraction = 0;
    /// "inside / span"; at the last step the last span twice, or empty when the table has only that step.
    std::string Count;
    /// The free reward of the next step, whatever the ticket.
    std::optional<RewardData> Reward;
};
Still GetStill(const std::string& key, int exp);

/// A gain of experience, from one value to another, as the section animates it.
struct Move {
    int FromInside = 0, FromSpan = 0;
    int ToInside = 0, ToSpan = 0;
    /// The steps shown before the movement.
    int Step = 0, NextStep = 0;
    /// The steps shown after it.
    int TargetStep = 0, TargetNextStep = 0;
    /// The bar's new fraction.
    float Fraction = 0;
    /// The gain reaches a later step: the bar fills, the texts move on, the divisor becomes `ToSpan`.
    bool StepUp = false;
};
Move GetMove(const std::string& key, int fromExp, int toExp);

/// The reward ahead of `step`: the next step's, or the step's own at the last step.
std::optional<RewardData> GetRewardAhead(const std::string& key, int step, bool isVip);

}  // namespace BoardQuestPass
}  // namespace orvale
