/*
 * Looks up event levels in the design table, by a combined key for one level and by a scan for
 * questions about a whole event. The results point into the table and are not copies.
 */
#include "game/local_event/EventLevelData.h"

#include "engine/base/Design.h"
#include "engine/base/Format.h"

namespace orvale {

// Row keys join event and level, so "Lemon" at level 3 is looked up as "Lemon_3".
const LocalEventLevelDesign* EventLevelData::GetData(const std::string& key, int level) {
    return Design::Find<LocalEventLevelDesign>(Format("{0}_{1}", key, level));
}

std::vector<const LocalEventLevelDesign*> EventLevelData::GetAllItems(const std::string& key) {
    std::vector<const LocalEventLevelDesign*> rows;
    if (key.empty()) return rows;
    for (const auto& row : Design::All<LocalEventLevelDesign>())
        if (row.EventKey == key) rows.push_back(&row);
    return rows;
}

const LocalEventLevelDesign* EventLevelData::GetDataNextLevel(const std::string& key, int level) {
    if (const auto* next = GetData(key, level + 1)) return next;
    const auto rows = GetAllItems(key);
    if (!rows.empty()) return rows.back();
    const auto& all = Design::All<LocalEventLevelDesign>();
    return all.empty() ? nullptr : &all.back();
}

const LocalEventLevelDesign* EventLevelData::GetDataByExp(const std::string& key, int exp) {
    const auto rows = GetAllItems(key);
    const LocalEventLevelDesign* reached = nullptr;
    // The scan doesn't stop at the first match, so the last row within reach wins, which needs
    // ascending rows. With rows at 0, 50 and 120, an experience of 70 gives the row at 50.
    for (const auto* row : rows)
        if (row->Exp <= exp) reached = row;
    if (reached) return reached;
    return rows.empty() ? nullptr : rows.back();
}

int EventLevelData::GetMaxLevel(const std::string& key) {
    int last = 0;
    // Takes the highest level found, so the result doesn't depend on the order of the rows.
    for (const auto* row : GetAllItems(key)) last = std::max(last, row->Level);
    return last == 0 ? 1 : last;
}

}  // namespace orvale
