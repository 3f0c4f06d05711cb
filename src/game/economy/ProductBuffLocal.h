#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"
#include "engine/core/Reactive.h"

namespace orvale {

/// The window in which producers give more.
struct ProductBuffLocal {
    ReactiveProperty<DateTime> ProductBuffStart;
    ReactiveProperty<DateTime> ProductBuffEnd;
    /// The fraction added: 0.2 is 20 %.
    ReactiveProperty<float> BuffPer;
    ORVALE_FIELDS(ProductBuffStart, ProductBuffEnd, BuffPer)
};

}  // namespace orvale
