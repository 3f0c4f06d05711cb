#pragma once

#include "engine/core/Lifetime.h"

namespace orvale {

/// The scope of the game scene, bound once in its container.
class SceneDisposable final : public Lifetime {};

/// The scope of one board item, item view or factory content, bound in its sub-container.
class ObjectDisposable final : public Lifetime {};

}  // namespace orvale
