#pragma once

#include "game/ui/Indicator.h"

namespace orvale {

/// A busy indicator that shows nothing, for controllers made without a screen.
struct NoIndicator final : IIndicator {
    void Inc() override {}
    void Dec() override {}
    void Clear() override {}
    ScopeLockIndicator ScopeLock() override { return ScopeLockIndicator(); }
};

}  // namespace orvale
