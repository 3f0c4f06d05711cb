/*
 * Serves the event table itself and a level-filtered list of pointers into its rows.
 */
#include "game/local_event/LocalEventData.h"

#include "engine/base/Design.h"
#include "game/data/UserData.h"

namespace orvale {

const std::vector<LocalEventDesign>& LocalEventData::LocalEventDatas() { return Design::All<LocalEventDesign>(); }

std::vector<const LocalEventDesign*> LocalEventData::GetAllOpenedList() {
    std::vector<const LocalEventDesign*> rows;
    // Without user data the level counts as 0, so only rows with an OpenedLevel of 0 or less pass.
    const int level = UserData::Instance ? UserData::Instance->Level.Value() : 0;
    for (const LocalEventDesign& row : LocalEventDatas())
        if (row.OpenedLevel <= level) rows.push_back(&row);
    return rows;
}

}  // namespace orvale
