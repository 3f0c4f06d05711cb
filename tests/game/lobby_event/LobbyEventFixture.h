/*
 * Gives the tests that derive from it a fixed clock, a fresh player and small design tables, and
 * builds the controller only when a test first asks for it. A derived fixture installs its event
 * rows in its constructor, so they are in place before the controller exists. The controller,
 * Local() and the global UserData::Instance all work from the same `user`.
 */
#pragma once

#include "engine/base/Calendar.h"
#include "engine/base/Design.h"
#include "game/data/UserData.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/LobbyEventDesign.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/quests/QuestLocal.h"
#include "support/Testing.h"

#include <memory>

namespace orvale {

/// A new player and a controller over small tables of the test's own. Events are written as rows of
/// "Key|EventType|StartQuest|EarnPointType|ShopDuration|MultipleValue|PointStartDate|PointEndDate|ShopStartDate|
/// ShopEndDate"; the minimum first-play date is far ahead.
class LobbyEventFixture : public testing::Test {
public:
    static constexpr const char* EventColumns =
        "Key|EventType|StartQuest|EarnPointType|ShopDuration|MultipleValue|AddedMultipleTime|MaxMultipleTime|"
        "PointStartDate|PointStartDateMin|PointEndDate|ShopStartDate|ShopEndDate";

    LobbyEventFixture() {
        At(DateTime(2021, 10, 5, 10, 0, 0));
        Design::Install("LobbyEventShopDesign", "Key|LobbyEvent|GroupKey|Index");
        Design::Install("LobbyEventShopRewardDesign", "Key|LobbyEvent|ShopGroupKey|Level|PurchaseCount");
        Design::Install("LobbyObjectDesign", "Key|NameKey|IconKey");
        user->Init();
        // Earlier than the 20211231 limit that the tests' rows carry, so the first-play check
        // passes unless a test changes this date.
        user->FirstAccessDate = DateTime(2021, 1, 1);
        UserData::Instance = user.get();
    }

    /// Events, one row each, without the column line.
    void Events(const std::string& rows) {
        Design::Install("LobbyEventDesign", std::string(EventColumns) + "\n" + rows);
    }

    static void At(DateTime now) { Calendar::UseVirtual(now); }

    // Built on the first call, so a test sets up tables, quests and clock before it; later calls
    // return the same controller.
    LobbyEventController& Controller() {
        if (!_controller) _controller = std::make_unique<LobbyEventController>(*user);
        return *_controller;
    }
    LobbyEventLocal& Local() { return *user->LobbyEventLocal; }
    void Complete(int quest) { user->Quest->Completed.Add(quest); }
    int Points(const std::string& key) { return Local().GetEventPoint(key).Value(); }

    std::shared_ptr<UserData> user = UserData::Parse();

private:
    // Declared after `user`, so it is destroyed before the player it was built from.
    std::unique_ptr<LobbyEventController> _controller;
};

}  // namespace orvale
