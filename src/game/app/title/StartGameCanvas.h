#pragma once

#include "engine/scene/Component.h"

namespace orvale {

/// The title's picture. It stays over the game scene until the city is ready to be seen.
class StartGameCanvas final : public Component {
public:
    /// Set while it covers the game scene.
    static inline Ref<StartGameCanvas> Instance;

    /// Fades it away, if it is there.
    static void TryDestroy();

    void Darken() { GetNode()->Set("dark", true); }
    void OutliveScene();
};

}  // namespace orvale
