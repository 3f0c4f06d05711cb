#pragma once

#include "engine/base/DateTime.h"
#include "engine/core/Math.h"
#include "game/lobby_event/DataLobbyEventShop.h"

#include <optional>
#include <string>
#include <vector>

namespace orvale {

struct LobbyEventShopDesign;
class LobbyEventController;

/// A summer-style shop's rows for one group (or, with an empty group, the rows of no group) that are on sale at
/// `now`, in table order.
std::vector<const LobbyEventShopDesign*> SummerShopRows(const LobbyEventController& events, const std::string& eventKey,
                                                        const std::string& groupKey, DateTime now);
/// The grid of a group's shop: goods only (a header row is never sold), by index, three a line, the last line filled
/// up with empty cells.
std::vector<std::vector<std::optional<DataLobbyEventShop>>> SummerShopLines(
    std::vector<const LobbyEventShopDesign*> rows, int perLine);
/// The flash shop: rows of no group that carry items, on sale at `now`, by index.
std::vector<const LobbyEventShopDesign*> SummerFlashShopRows(const LobbyEventController& events,
                                                             const std::string& eventKey, DateTime now);

/// Buys a row of Summer's or Spring's calendar shop, when that shop is open. False when there is none.
bool TrySummerCalendarPurchase(const std::string& key, const std::string& spriteName, Vec2 from);

}  // namespace orvale
