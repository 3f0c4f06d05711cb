#pragma once

#include "engine/base/Calendar.h"
#include "engine/base/Settings.h"
#include "game/data/UserData.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/quests/QuestLocal.h"
#include "support/BoardJourney.h"

namespace orvale {

/// Christmas has begun with the manor's first quest, for a player below the level that starts it at the manor: the
/// front gate's corner is open, with points enough for all its decorations.
inline void AtChristmasGate(UserData& save) {
    save.FirstAccessDate = DateTime::Now().AddDays(-30);
    save.Quest->Completed.Add(17000);
    save.Level = 10;
    save.LobbyEventLocal->GetEventPoint("Christmas_0") = 500;
}

/// A player at the Christmas gate whose store purchases go through.
struct ChristmasGateJourney : BoardJourney {
    ChristmasGateJourney() {
        Settings::Override("storeOutcome", "approve");
        AtChristmasGate(*save);
    }
    void Tap(std::string_view target) {
        game.Tap(target);
        game.Wait(1);
    }
    void OpenCalendar() {
        Tap("christmasCalendarButton");
        game.Until("ViewChristmasCalendar");
        game.Wait(0.6f);
    }
    /// From the calendar's gate corner to its shop, the decoration's look in town and Buy.
    void BuyAtTheGate(const std::string& row) {
        OpenCalendar();
        Tap("ViewChristmasCalendar/tile0/btnTouch");
        game.Until("ViewChristmasShop");
        Tap("ViewChristmasShop/" + row);
        game.Until("ViewLobbyEventChangeObject");
        game.Wait(0.6f);
        Tap("ViewLobbyEventChangeObject/buy");
    }
};

}  // namespace orvale
