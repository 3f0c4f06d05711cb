#pragma once

#include <functional>
#include <string>

namespace orvale {

class LobbyEventController;
struct LobbyEventLocal;
class UserData;

/// One purchase of a row of an event's shop with the event's points, as every shop of the seasons makes it.
struct LobbyEventShopPurchase {
    std::string EventKey, RowKey;
    /// The toast when the points fall short.
    std::string LackText;
    /// A decoration is not bought here: the shop steps aside for the town, where the player places and buys it.
    std::function<void()> StepAside;
    /// The bought row's picture flies to the HUD.
    std::function<void()> Fly;
    /// Spends the points of a bought row: the shop's own `UseCurrencies`.
    std::function<void(const std::string& rowKey, int cost)> Spend;

    /// Checks the row (sold out, the shop's own end, the points), grants its items, records it, spends the points
    /// and saves. True when it was bought.
    bool Make(LobbyEventController& events, LobbyEventLocal& local, UserData& userData) const;
};

}  // namespace orvale
