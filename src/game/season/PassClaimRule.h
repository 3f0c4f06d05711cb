#pragma once

#include "engine/core/Reactive.h"
#include "game/season/season_pass/SeasonPassController.h"

namespace orvale::PassClaimRule {

// The one claim rule of the passes: a step's reward is claimed at most once per kind, free or VIP, once the
// step is reached, and the VIP one only with the bought pass. Buying it records VIP step 0, which pays nothing.

inline bool CanClaim(int reached, int step, const ReactiveList<int>& claimed, bool isVip, bool passIsVip) {
    return reached >= step && !claimed.Contains(step) && (!isVip || passIsVip);
}

/// A reward of a reached step that is still to be claimed; step 0 never is.
inline bool IsPending(int step, const ReactiveList<int>& claimed, bool isVip, bool passIsVip) {
    return step > 0 && !claimed.Contains(step) && (!isVip || passIsVip);
}

/// Unlock up to the reached step, CurrentLock for the next one, Lock beyond it and for a step without a row.
inline SeasonPassStepState StateOf(int reached, int step, bool stepExists) {
    if (!stepExists) return SeasonPassStepState::Lock;
    if (reached >= step) return SeasonPassStepState::Unlock;
    return step == reached + 1 ? SeasonPassStepState::CurrentLock : SeasonPassStepState::Lock;
}

}  // namespace orvale::PassClaimRule
