#pragma once

#include "driver/Driver.h"
#include "game/data/UserData.h"
#include "game/local_event/EventDataLocal.h"
#include "game/ui/ScreenController.h"
#include "support/Testing.h"

namespace orvale {

/// A player who opens the lemon grove at the restored stand and goes back to town, looking at the stand.
struct LemonGroveJourney : testing::Test {
    LemonGroveJourney() { save->Gold = 500; }

    void OpenGroveAndLeave() {
        game.StartOn(*save);
        game.LookAt("OrchardFrontGate");
        game.Tap("EventQuestArrow");
        game.Tap("buttonComplete");
        game.Until("lemonCustomers");
        game.Wait(1);
        game.Tap("exitButton");
        game.Until("lemonBoardButton");
        game.LookAt("OrchardFrontGate");
        game.Wait(1);
    }
    ScreenState Screen() { return game.Get<ScreenController>().ScreenState().Value(); }
    EventDataLocal& Event() { return *game.Get<UserData>().EventDataLocal; }

    Driver game;
    std::shared_ptr<UserData> save = Saves::After(75);
};

}  // namespace orvale
