#pragma once

#include "engine/core/Task.h"
#include "support/Testing.h"

namespace orvale {

/// Runs frames on the bare clock until the task is done, and gives its result.
template <class T>
T Await(const Task<T>& task) {
    constexpr int FrameLimit = 200 * 60;
    for (int frame = 0; !task.IsDone(); ++frame) {
        if (frame == FrameLimit) throw std::runtime_error("The task never ended");
        RunFrames();
    }
    return task.Result();
}

}  // namespace orvale
