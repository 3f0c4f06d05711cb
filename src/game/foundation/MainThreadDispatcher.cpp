/*
 * Posts actions to the main thread and logs a std::exception that one throws; an empty action is
 * dropped.
 */
#include "game/foundation/MainThreadDispatcher.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace orvale::MainThreadDispatcher {
namespace {

void InvokeAction(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Log::Error(std::string("Exception occurred on InvokeAction: ") + error.what());
    }
}

}  // namespace

void Dispatch(std::function<void()> action) {
    if (action) {
        Clock::Post([action = std::move(action)] { InvokeAction(action); });
    }
}

void DispatchAfter(float seconds, std::function<void()> action) {
    if (action) {
        // Posting first means that the timer is started on the main thread, so the delay counts
        // from there, not from the call.
        Dispatch([=] { Clock::After(AppScope(), seconds, [=] { InvokeAction(action); }); });
    }
}

}  // namespace orvale::MainThreadDispatcher
