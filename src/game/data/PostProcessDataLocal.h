#pragma once

#include "engine/base/Fields.h"

namespace orvale {

/// Marks the one-off repairs that this save has had.
struct PostProcessDataLocal {
    bool WreckShipQuestRollback = false;
    ORVALE_FIELDS(WreckShipQuestRollback)
};

}  // namespace orvale
