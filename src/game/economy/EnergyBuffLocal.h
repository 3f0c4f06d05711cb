#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"
#include "engine/core/Reactive.h"

namespace orvale {

/// The windows of unlimited energy (huoli_wuqiong) and of the raised energy cap.
struct EnergyBuffLocal {
    ReactiveProperty<DateTime> huoli_wuqiongStart;
    ReactiveProperty<DateTime> huoli_wuqiongEnd;
    ReactiveProperty<DateTime> EnergyIncMaxCountStart;
    ReactiveProperty<DateTime> EnergyIncMaxCountEnd;
    ORVALE_FIELDS(huoli_wuqiongStart, huoli_wuqiongEnd, EnergyIncMaxCountStart, EnergyIncMaxCountEnd)
};

}  // namespace orvale
