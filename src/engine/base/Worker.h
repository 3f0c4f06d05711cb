#pragma once

#include "engine/core/Task.h"

namespace orvale {

/// Runs a job on a thread of its own; the task ends on the main thread, a frame later at the earliest. The job must
/// touch nothing but what it owns, and must not log. On the virtual calendar it always takes exactly one frame.
Task<std::string> RunOnWorker(std::function<std::string()> job);

}  // namespace orvale
