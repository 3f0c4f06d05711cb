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

    bool IsDefault() const { return ImageIndex == -1; }
};

/// What the quests and the player have changed in one area.
struct MapSaveData {
    std::string key;
    /// On or off, by placeable index.
    OrderedMap<int, bool> Get;
    /// By slot index.
    OrderedMap<int, ChangeableObjData> ChangeableObjDatas;
    ORVALE_FIELDS(key, Get, ChangeableObjDatas)

    void AddData(int index, bool onOff) { Get[index] = onOff; }
    bool GetData(int index) const { return Get.GetOr(index); }
    /// Choosing a variant again restarts its time.
    void SetChangeable(int index, std::string dataKey, int imageIndex) {
        ChangeableObjDatas[index] = {.DataKey = std::move(dataKey), .ImageIndex = imageIndex};
    }
    void RemoveChangeable(int index) { ChangeableObjDatas.Remove(index); }
    /// Null for a slot without a choice.
    const ChangeableObjData* GetChangeable(int index) const { return ChangeableObjDatas.Find(index); }
};

/// Small named flags of the map.
struct MapAdditionalDataLocal {
    ReactiveMap<std::string, int> ETCDatas;
    ORVALE_FIELDS(ETCDatas)

    /// A flag that was never set is stored as 0.
    bool CheckValue(const std::string& key, int value);
    void SetValue(const std::string& key, int value) { ETCDatas.Set(key, value); }
};

/// The saved state of the town.
struct MapDataLocal {
    /// By area key.
    ReactiveMap<std::string, std::shared_ptr<MapSaveData>> MapSaveDatas;
    MapAdditionalDataLocal MapAdditionalData;
    ORVALE_FIELDS(MapSaveDatas, MapAdditionalData)

    /// Asking for an area's entry creates it.
    std::shared_ptr<MapSaveData> GetMapSaveData(const std::string& key);
    void SetMapSaveData(const std::string& key, int index, bool onOff);
    /// Whether switching the placeable would change anything. Its area must be loaded.
    bool CheckMapChanged(const std::string& key, int index, bool onOff);

    void SetChangeable(const std::string& key, int index, std::string dataKey, int imageIndex);
    void RemoveChangeable(const std::string& key, int index);
    /// Null for a slot without a choice. Valid until the area's next change.
    const ChangeableObjData* GetChangeable(const std::string& key, int index);
};

}  // namespace orvale
