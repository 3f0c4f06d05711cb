#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Reactive.h"
#include "game/foundation/AppUtils.h"

#include <memory>
#include <string>

namespace orvale {

/// The variant that a decoration slot shows.
struct ChangeableObjData {
    std::string DataKey;
    /// -1 is the slot's default look.
    int ImageIndex = 0;
    /// Timed variants count from here.
    DateTime SaveTime = AppUtils::GetGameTime();
    ORVALE_FIELDS(OmitEmpty(DataKey), ImageIndex, SaveTime)
};

/// What the quests and the player have changed in one area.
struct MapSaveData {
    std::string key;
    /// On or off, by placeable index.
    OrderedMap<int, bool> Get;
    /// By slot index.
    OrderedMap<int, ChangeableObjData> ChangeableObjDatas;
    ORVALE_FIELDS(key, Get, ChangeableObjDatas)
};

/// Small named flags of the map.
struct MapAdditionalDataLocal {
    ReactiveMap<std::string, int> ETCDatas;
    ORVALE_FIELDS(ETCDatas)
};

/// The saved state of the town.
struct MapDataLocal {
    /// By area key.
    ReactiveMap<std::string, std::shared_ptr<MapSaveData>> MapSaveDatas;
    MapAdditionalDataLocal MapAdditionalData;
    ORVALE_FIELDS(MapSaveDatas, MapAdditionalData)
};

}  // namespace orvale
