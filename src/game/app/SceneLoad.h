#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Scenes.h"

namespace orvale::SceneLoad {

/// Gets the scene ready, and holds it until Scenes::AllowActivation.
inline Task<> LoadSceneAsync(std::string_view sceneName) {
    Scenes::LoadHeld(sceneName);
    return NextFrame();
}

/// Replaces the current scene at the end of this frame.
inline void LoadScene(std::string_view sceneName) { Scenes::Load(sceneName); }

}  // namespace orvale::SceneLoad
