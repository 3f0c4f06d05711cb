#include "engine/core/Clock.h"
#include "engine/scene/Component.h"
#include "game/city/SceneGame.h"
#include "game/foundation/UIPoolsManager.h"

namespace orvale {

/// An effect on a slot that goes back to the city's pools after `spawnedTime` seconds.
class ChangeObjectEffect final : public Component {
    void Bind(Refs& refs) override { refs("spawnedTime", _spawnedTime); }

    void OnEnable() override {
        Clock::After(WhileEnabled(), _spawnedTime, [this] { SceneGame::Instance->gamePools->Despawn(this); });
    }

    float _spawnedTime = 1;
};

ORVALE_COMPONENT(ChangeObjectEffect)

}  // namespace orvale
