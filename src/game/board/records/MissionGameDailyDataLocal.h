#pragma once

#include "engine/base/Fields.h"
#include "engine/core/OrderedMap.h"
#include "game/data/DailyData.h"

#include <string>

namespace orvale {

/// How often one item was merged, or produced, on one board.
struct MissionGameObjectData {
    int Count = 0;
    std::string ObjectName;
    std::string BoardType;
    ORVALE_FIELDS(Count, ObjectName, BoardType)
};

struct MissionGameObjectMovedData {
    std::string BoardType;
    bool ToEmpty = false;
    int Count = 0;
    ORVALE_FIELDS(BoardType, ToEmpty, Count)
};

/// Today's merges, moves and products, which analytics reports once the day is over.
struct MissionGameDailyDataLocal : DailyData {
    OrderedMap<std::string, MissionGameObjectData> MergedDatas;
    OrderedMap<std::string, MissionGameObjectMovedData> MovedDatas;
    OrderedMap<std::string, MissionGameObjectData> GeneratedDatas;
    ORVALE_FIELDS(Inherited<DailyData>(this), MergedDatas, MovedDatas, GeneratedDatas)

    void AddMergedData(const std::string& objectName, const std::string& boardType);
    void AddMovedData(const std::string& boardType, bool toEmpty);
    void AddGeneratedData(const std::string& objectName, const std::string& boardType);
    void Clear();
};

}  // namespace orvale
