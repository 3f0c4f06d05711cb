#pragma once

#include "engine/core/Task.h"

namespace orvale {

class InteractableController;
class UIViewController;

/// Decides which one of the map objects under the pointer gets a touch.
class ColliderTouchController final : public Object {
public:
    static inline Ref<ColliderTouchController> Instance;

    ColliderTouchController(InteractableController& interactable, UIViewController& views);

    /// True when an object took the touch.
    Task<bool> CheckTouch();

private:
    bool IsMapBlocked() const;

    InteractableController& _interactable;
    UIViewController& _views;
};

}  // namespace orvale
