/*
 * Keeps running counts of merges, moves and products in maps whose keys join the names with an
 * underscore, so repeats of one kind share an entry.
 */
#include "game/board/records/MissionGameDailyDataLocal.h"

namespace orvale {
namespace {

void CountObject(OrderedMap<std::string, MissionGameObjectData>& counts, const std::string& objectName,
                 const std::string& boardType) {
    auto& entry = counts[objectName + "_" + boardType];
    // The old count is read before the entry is overwritten: a second merge finds 1 and stores 2.
    entry = {entry.Count + 1, objectName, boardType};
}

}  // namespace

void MissionGameDailyDataLocal::AddMergedData(const std::string& objectName, const std::string& boardType) {
    CountObject(MergedDatas, objectName, boardType);
}

void MissionGameDailyDataLocal::AddMovedData(const std::string& boardType, bool toEmpty) {
    auto& entry = MovedDatas[boardType + "_" + (toEmpty ? "Empty" : "Change")];
    entry = {boardType, toEmpty, entry.Count + 1};
}

void MissionGameDailyDataLocal::AddGeneratedData(const std::string& objectName, const std::string& boardType) {
    CountObject(GeneratedDatas, objectName, boardType);
}

// Empties the three maps but leaves the inherited daily fields alone.
void MissionGameDailyDataLocal::Clear() {
    MergedDatas.Clear();
    MovedDatas.Clear();
    GeneratedDatas.Clear();
}

}  // namespace orvale
