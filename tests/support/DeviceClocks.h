#pragma once

#include "engine/base/TimeSpan.h"

#include <array>

namespace orvale {

/// How far a device's clock may stand from the server's: what the game offers must be what the server takes at each.
struct DeviceClock {
    const char* what;
    /// The device's clock less the server's.
    TimeSpan lead;
};

inline constexpr std::array<DeviceClock, 4> DeviceClocksOffTheServers = {{
    {"an hour ahead", TimeSpan::FromHours(1)},
    {"a day ahead", TimeSpan::FromDays(1)},
    {"an hour behind", TimeSpan::FromHours(-1)},
    {"a day behind", TimeSpan::FromDays(-1)},
}};

}  // namespace orvale
