#pragma once

#include "engine/base/Enum.h"

namespace orvale {

/// The buttons of the town screen whose clicks are counted.
ORVALE_ENUM(LobbyHUDButtonCategory, Level = 1, Energy, Coin, Jewel, Option, Missiongame, Quest, Effect_On, Effect_Off,
            BGM_On, BGM_Off, Push, Question, Find, Zoom_Out, Zoom_In, ETC = 99);

/// The buttons of the board screen whose clicks are counted.
ORVALE_ENUM(MissiongameButtonCategory, Inventory = 1, Shop, Coin, Jewel, Level, Energy, Quest, Exit, Information,
            JewelCollection, CoinCollection, PopupInformation, Sell, AlertPopupYes, AlertPopupNo, FlowerInventory, Dump,
            FlowerQuest, Bingo, FarmQuest, FarmInventory, ETC = 99);

}  // namespace orvale
