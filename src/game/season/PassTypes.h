#pragma once

#include "engine/base/Enum.h"

namespace orvale {

/// How far a pass step is from the player: the season pass, the weekly passes and the lobby events' passes.
enum class SeasonPassStepState { Lock = 0, Unlock = 1, CurrentPossibleUnlock = 2, CurrentLock = 3 };

/// Why a pass popup opens with its guide: after its event ended, after the pass was bought, or when it had been.
ORVALE_ENUM(SeasonStepGuideViewType, None = 0, AfterEvent = 1, AfterPurchase = 2, AlreadyPurchased = 3);

}  // namespace orvale
