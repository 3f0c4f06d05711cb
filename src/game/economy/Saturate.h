#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace orvale {

/// A balance plus an amount. It stops at the limits of its 32 bits instead of wrapping into debt.
constexpr int SaturatingAdd(int balance, int amount) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{balance} + amount, INT_MIN, INT_MAX));
}

}  // namespace orvale
