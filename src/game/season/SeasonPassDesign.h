#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Design.h"
#include "engine/base/Fields.h"
#include "game/data/DesignDate.h"
#include "game/lobby_event/LobbyEventDesign.h"
#include "game/shop/ShopDesign.h"

#include <string>

namespace orvale {

/// A season, which can start between two dates and then lasts ProgressDay days for each player.
struct SeasonPassDesign {
    std::string Key;
    std::string Name;
    int StartDate = 0;
    int EndDate = 0;
    int ProgressDay = 0;
    int ConditionQuest = 0;
    DesignRef<LobbyEventDesign> LobbyEvent;
    DesignRef<Shop_InAppDesign> Inapp;
    ORVALE_FIELDS(Key, Name, StartDate, EndDate, ProgressDay, ConditionQuest, LobbyEvent, Inapp)

    DateTime GetStartDate() const { return DesignDate::Start(StartDate); }
    DateTime GetEndDate() const { return DesignDate::End(EndDate); }
};

}  // namespace orvale
