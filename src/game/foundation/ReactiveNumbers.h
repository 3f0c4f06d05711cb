#pragma once

#include "engine/core/Reactive.h"

namespace orvale {

/// The observable counters of the save. They are stored as plain numbers.
using ReactiveInt = ReactiveProperty<int>;
using ReactiveFloat = ReactiveProperty<float>;

}  // namespace orvale
