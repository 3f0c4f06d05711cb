#pragma once

#include "engine/scene/Component.h"

namespace orvale {

class AICharacterFacade;

/// The cat's cut-scene has ended.
struct FortressCutSceneCompleted {};

/// The cat's cut-scene after the fortress event: with the camera on him he walks up, points, and runs off.
class CustomBrown final : public Component {
public:
    /// The key of the cut-scene's holds on the HUDs, the camera and the quest marks.
    static constexpr const char* LockKey = "FortressCutscene";

    void TriggerStart();

private:
    enum class Scene { None, Pointing, Running };

    void Awake() override;
    void OnDisable() override { OnArrived(); }
    void OnPointEnd();
    void OnArrived();
    Ref<AICharacterFacade> Cat() const;

    Scene _scene = Scene::None;
};

}  // namespace orvale
