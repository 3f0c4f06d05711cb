#pragma once

#include "engine/core/Object.h"

namespace orvale {

class ScreenController;

/// Hands unused memory back to the system every few minutes, by choice just after a change of screen; the script
/// engine's garbage at the next quiet moment after that, since its collection takes a frame or two.
class MemoryGCController final : public Object {
public:
    explicit MemoryGCController(ScreenController& screens) : _screens(screens) {}
    void Initialize();

private:
    ScreenController& _screens;
};

}  // namespace orvale
