#pragma once

#include <chrono>

#include "engine/core/Task.h"
#include "support/Testing.h"

namespace orvale {

/// Runs frames on the bare clock until the task is done, and gives its result. A task that waits on a real server
/// waits by the wall clock, which the bare clock outruns: it is given up only after 200 s of the game's time and 20 s
/// of the wall clock's.
template <class T>
T Await(const Task<T>& task) {
    constexpr int FrameLimit = 200 * 60;
    const auto started = std::chrono::steady_clock::now();
    for (int frame = 0; !task.IsDone(); ++frame) {
        if (frame >= FrameLimit && std::chrono::steady_clock::now() - started > std::chrono::seconds(20))
            throw std::runtime_error("The task never ended");
        RunFrames();
    }
    return task.Result();
}

}  // namespace orvale
