#pragma once

#include <memory>

#include "engine/core/Clock.h"

namespace orvale {

/// The one T of this run of the application: made on first use, kept across scenes, destroyed with the engine.
template <class T>
T& RunInstance() {
    static std::unique_ptr<T> instance;
    [[maybe_unused]] static const bool registered = OnEngineReset([] { instance.reset(); });
    if (!instance) instance = std::make_unique<T>();
    return *instance;
}

}  // namespace orvale
