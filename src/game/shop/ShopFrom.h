/*
 * Names the places from which the shop can be opened and derives that place from a board's
 * identity, where having no board means the lobby.
 */
#pragma once

#include "game/foundation/Enums.h"

namespace orvale {

/// Where the shop was opened from: the city, or one of the boards.
ORVALE_ENUM(ShopFrom, Lobby = 1, MissionGame, MissionGameEvent, MissionGameFlower, MissionGameCityMan,
            MissionGameSeason, MissionGameFortress, MissionGameFarm);

constexpr ShopFrom ShopFromBoard(MergeBoardIdent board) {
    switch (board) {
        case MergeBoardIdent::None: return ShopFrom::Lobby;
        case MergeBoardIdent::Main: return ShopFrom::MissionGame;
        case MergeBoardIdent::FlowerGarden: return ShopFrom::MissionGameFlower;
        case MergeBoardIdent::CityMan: return ShopFrom::MissionGameCityMan;
        case MergeBoardIdent::Fortress: return ShopFrom::MissionGameFortress;
        case MergeBoardIdent::Season: return ShopFrom::MissionGameSeason;
        case MergeBoardIdent::Farm: return ShopFrom::MissionGameFarm;
        // Every board without a case of its own counts as an event board, including one added to
        // MergeBoardIdent later, until it gets a case here.
        default: return ShopFrom::MissionGameEvent;
    }
}

}  // namespace orvale
