#pragma once

#include "backend/Accounts.h"

#include <map>

namespace orvale::backend {

/// The store's side of a purchase. The sandbox store has no payment servers of its own, so this server signs a
/// receipt for each purchase that a player approves, naming the player, the product and an id of its own, under a
/// key that never leaves the server: the operator's setting "receiptKey", or one that the server makes at its first
/// start and keeps in its data folder ("receipt-key"). Where a purchase reaches other players, as a guild
/// pack does, the receipt is checked as a real store's would be: its signature, its player, its product, and
/// that it is used once.
class Purchases {
public:
    /// The guild shop's offers, from its table: the store product that pays for each, and how often a player may
    /// buy it in a week (0 for no limit).
    struct GuildOffer {
        std::string product;
        int weeklyLimit = 0;
    };

    Purchases(const Config& config, Database& database, Routes& routes);

    /// Throws ApiError unless the receipt pays for that guild pack: a pack of the table, within its weekly limit
    /// for the player, and a receipt that this server signed for the player and the pack's product, not used
    /// before. The receipt is then used up.
    void TakeGuildPack(std::string_view userId, std::string_view packageKey, std::string_view receipt);

private:
    Json IssueReceipt(const Call& call);
    std::string Signature(std::string_view id, std::string_view product, std::string_view userId) const;

    Database& _database;
    std::string _key;
    /// Every store product of the tables, for which a receipt may be issued.
    std::vector<std::string> _products;
    std::map<std::string, GuildOffer, std::less<>> _guildOffers;
};

}  // namespace orvale::backend
