#pragma once

#include "engine/core/Reactive.h"

namespace orvale {

class Collider;

/// Mixed into map objects that react to coming into the camera's view.
class IVisibleObj {
public:
    ReactiveProperty<bool> IsView;
    Ref<Collider> ViewCollider;

protected:
    /// Brings IsView up to date. True when the collider has just come into view.
    bool UpdateView();
};

}  // namespace orvale
