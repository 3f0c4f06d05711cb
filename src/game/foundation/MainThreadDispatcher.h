#pragma once

#include <functional>

/// Hands work from any thread to the main one. It runs at the start of the next frame, in order.
namespace orvale::MainThreadDispatcher {

void Dispatch(std::function<void()> action);
/// Waits that much scaled time first.
void DispatchAfter(float seconds, std::function<void()> action);

}  // namespace orvale::MainThreadDispatcher
