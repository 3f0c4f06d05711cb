#pragma once

#include "game/economy/RewardData.h"

#include <memory>
#include <optional>
#include <string>

namespace orvale {

/// One pass as its step views see it. The season pass, the weekly passes and the lobby events' passes share those
/// views and differ only by this: their table, their records, their VIP pass and where a tap leads.
class PassSteps {
public:
    virtual ~PassSteps() = default;

    virtual std::optional<RewardData> Reward(int step, bool isVip) const = 0;
    virtual bool IsClaimed(int step, bool isVip) const = 0;
    /// The step is reached, so its rewards can be taken (the VIP one with the pass).
    virtual bool IsOpen(int step) const = 0;
    /// The highlight of a reward that waits to be taken.
    virtual bool CanReceive(int step, bool isVip) const { return IsOpen(step) && !IsClaimed(step, isVip); }
    virtual bool IsVip() const = 0;
    /// The step that the player stands on.
    virtual int CurrentStep() const = 0;
    /// The step is behind the player, or is where the player stands.
    virtual bool IsReached(int step) const { return step <= CurrentStep(); }
    virtual int MaxStep() const = 0;
    /// What a step number past the last reads.
    virtual std::string MaxText() const { return "MAX"; }
    /// Claims one reward; false when it cannot be claimed now.
    virtual bool Claim(int step, bool isVip) = 0;
    /// A locked VIP reward was tapped.
    virtual void OfferVip() const = 0;
    /// A reward that cannot be taken yet was tapped: say how the pass works. Nothing by default.
    virtual void Explain() const {}
    /// The term that answers a tap on a reward of a step that is not open yet, saying what opens it; none by default.
    virtual std::string ClosedStepTerm() const { return {}; }
    /// A reward that flies to the HUD lands on the board's counter when it is an item (the ladders), or in the
    /// bag (the compact passes).
    virtual bool FliesToBoard() const { return true; }

    /// While a payout plays, taps on the rewards do nothing.
    virtual bool TakesTaps() const { return true; }

    bool CanTake(int step, bool isVip) const { return IsOpen(step) && (!isVip || IsVip()); }
};

using PassStepsRef = std::shared_ptr<PassSteps>;

/// What a reward asks of the list that holds its row.
class PassStepList {
public:
    virtual ~PassStepList() = default;
    /// Binds the rows in view again.
    virtual void Refresh() = 0;
    /// A reward of a row was claimed.
    virtual void OnClaimed() { Refresh(); }
};

}  // namespace orvale
