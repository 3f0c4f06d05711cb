/*
 * Reads and changes the town's saved state, one shared entry per area. Reads and writes of an area
 * go through GetMapSaveData, so even a query leaves an entry behind for an area not seen before.
 */
#include "game/city/MapDataLocal.h"

#include "game/city/SceneGame.h"
#include "game/city/map/MapController.h"

namespace orvale {

// For a flag never set, CheckValue(key, 0) is true and CheckValue(key, 1) is false.
bool MapAdditionalDataLocal::CheckValue(const std::string& key, int value) {
    ETCDatas.Add(key, 0);
    return ETCDatas.GetOr(key) == value;
}

std::shared_ptr<MapSaveData> MapDataLocal::GetMapSaveData(const std::string& key) {
    if (!MapSaveDatas.GetOr(key)) MapSaveDatas.Set(key, std::make_shared<MapSaveData>(MapSaveData{.key = key}));
    return MapSaveDatas.GetOr(key);
}

// Each change stores the entry again, which is what tells the dictionary's subscribers.

void MapDataLocal::SetMapSaveData(const std::string& key, int index, bool onOff) {
    const auto area = GetMapSaveData(key);
    area->AddData(index, onOff);
    MapSaveDatas.Set(key, area);
}

void MapDataLocal::SetChangeable(const std::string& key, int index, std::string dataKey, int imageIndex) {
    const auto area = GetMapSaveData(key);
    area->SetChangeable(index, std::move(dataKey), imageIndex);
    MapSaveDatas.Set(key, area);
}

void MapDataLocal::RemoveChangeable(const std::string& key, int index) {
    const auto area = GetMapSaveData(key);
    area->RemoveChangeable(index);
    MapSaveDatas.Set(key, area);
}

const ChangeableObjData* MapDataLocal::GetChangeable(const std::string& key, int index) {
    return GetMapSaveData(key)->GetChangeable(index);
}

bool MapDataLocal::CheckMapChanged(const std::string& key, int index, bool onOff) {
    // A pointer tells a recorded false from no record. With false recorded, switching on is a
    // change and switching off is not; with no record the loaded map's own state decides.
    const bool* recorded = GetMapSaveData(key)->Get.Find(index);
    return onOff != (recorded ? *recorded : SceneGame::Instance->mapManager->GetPlaceableOnOff(key, index));
}

}  // namespace orvale
