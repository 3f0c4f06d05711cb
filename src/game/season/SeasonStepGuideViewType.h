#pragma once

#include "engine/base/Enum.h"

namespace orvale {

/// Why a pass popup opens: on its own, to settle a past pass, or after a ticket was bought.
ORVALE_ENUM(SeasonStepGuideViewType, None = 0, AfterEvent = 1, AfterPurchase = 2, AlreadyPurchased = 3);

}  // namespace orvale
