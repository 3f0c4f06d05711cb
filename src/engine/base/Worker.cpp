/*
 * A std::async future carries the job's result, and a coroutine owned by AppScope waits until it
 * stops reporting a timeout, then returns the value or rethrows what the job threw.
 */
#include "engine/base/Worker.h"

#include <future>

#include "engine/base/Calendar.h"

namespace orvale {
namespace {

Task<std::string> Collect(Owner, std::future<std::string> result) {
    co_await NextFrame();
    co_await WaitWhile([&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::timeout; });
    co_return result.get();
}

}  // namespace

Task<std::string> RunOnWorker(std::function<std::string()> job) {
    // A deferred future never reports a timeout, so the job runs inside get() on the main thread.
    const auto policy = Calendar::IsVirtual() ? std::launch::deferred : std::launch::async;
    return Collect(AppScope(), std::async(policy, std::move(job)));
}

}  // namespace orvale
