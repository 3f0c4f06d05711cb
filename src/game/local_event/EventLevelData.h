#pragma once

#include "game/local_event/LocalEventDesign.h"

#include <string>
#include <vector>

namespace orvale {

/// Queries over the levels of the local events. Each event's rows stand in ascending order of level and experience,
/// its level 1 at experience 0.
namespace EventLevelData {

const LocalEventLevelDesign* GetData(const std::string& key, int level);
/// The row of the next level; at the last level that level's own row. For a key without rows, the table's last row.
const LocalEventLevelDesign* GetDataNextLevel(const std::string& key, int level);
/// The level that the experience reaches; the last row when none is reached. Null for a key without rows.
const LocalEventLevelDesign* GetDataByExp(const std::string& key, int exp);
std::vector<const LocalEventLevelDesign*> GetAllItems(const std::string& key);
/// 1 for a key without rows.
int GetMaxLevel(const std::string& key);

}  // namespace EventLevelData

}  // namespace orvale
