#pragma once

#include "engine/base/Fields.h"
#include "engine/core/OrderedMap.h"
#include "game/analytics/ButtonCategories.h"
#include "game/data/DailyData.h"

namespace orvale {

/// Today's clicks on the buttons of the town and the board.
struct LobbyDailyDataLocal : DailyData {
    OrderedMap<LobbyHUDButtonCategory, int> LobbyHUDButtonClicked;
    OrderedMap<MissiongameButtonCategory, int> MissionGameButtonClicked;
    int InventoryClicked = 0;
    ORVALE_FIELDS(Inherited<DailyData>(this), LobbyHUDButtonClicked, MissionGameButtonClicked, InventoryClicked)

    /// Keeps the inventory clicks, which count toward milestones.
    void Clear() {
        LobbyHUDButtonClicked.Clear();
        MissionGameButtonClicked.Clear();
    }
};

}  // namespace orvale
