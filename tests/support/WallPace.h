#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "driver/Driver.h"

namespace orvale {

/// Plays on for this long with the game's clock at the wall's pace, as on a device: what is asked of a server that
/// sleeps waits for it as long as the game's own waits last, where the test's clock would race past. Ends early once
/// `done` holds.
inline void DozeAtTheWallsPace(Driver& game, double seconds, const std::function<bool()>& done = {}) {
    using WallClock = std::chrono::steady_clock;
    constexpr double Step = 0.1;
    const auto start = WallClock::now();
    for (double played = Step; played <= seconds + Step / 2; played += Step) {
        game.Wait(static_cast<float>(Step));
        if (done && done()) return;
        std::this_thread::sleep_until(
            start + std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(played)));
    }
}

}  // namespace orvale
