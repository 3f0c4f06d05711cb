#pragma once

#include "engine/core/Stream.h"
#include "game/foundation/Enums.h"

#include <string>

namespace orvale {

/// The city root is awake.
struct SceneGameInitialized {};

/// The last of the running quest changes has ended.
struct SceneGameQuestFinished {};

/// A quest's place is no longer being shown.
struct SceneGameShowingQuestFinished {};

/// The city or the board has just been switched on, under the cover.
struct EnterScreen {
    ScreenState Screen;
};

/// A map object has been used up or has expired.
struct MapObjInteraction {
    enum class MapObjType { RewardAds, BoosterPack };

    MapObjType targetStatus;
    /// For an ad spot, the key of its area.
    std::string data;

    static void Publish(MapObjType type, std::string data);
    static Stream<MapObjInteraction> Receive(MapObjType type);
};

}  // namespace orvale
