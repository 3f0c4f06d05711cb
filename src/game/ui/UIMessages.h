#pragma once

#include "engine/ui/UIView.h"

namespace orvale {

/// A view has entered the stack.
struct UIViewPush {
    Ref<UIView> View;
};

/// A view has left the stack, and the one beneath it is shown again.
struct UIViewPop {
    Ref<UIView> View;
};

/// The stack was cleared, wholly or in part.
struct UIViewStackUpdate {};

}  // namespace orvale
