#pragma once

#include "engine/base/Fields.h"
#include "game/foundation/Enums.h"

namespace orvale {

/// A price that is set on an object in its template.
struct CostData {
    Currencies currency{};
    int cost = 0;
    ORVALE_FIELDS(currency, cost)
};

}  // namespace orvale
