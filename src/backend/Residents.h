#pragma once

#include "backend/Social.h"

namespace orvale::backend {

/// The townsfolk who live on every server, so that a player alone on one computer has neighbours to befriend. They
/// are players without devices: nobody can sign in as one. They act through the same rules as players, on the
/// server's clock, whenever a player who knows them calls.
class Residents {
public:
    static constexpr std::string_view IdPrefix = "resident-";
    /// How long a resident takes to answer a friend request.
    static constexpr int64_t AnswerDelaySeconds = 60;

    Residents(Database& database, Accounts& accounts, Social& social);

    static bool IsResident(std::string_view userId) { return userId.starts_with(IdPrefix); }
    /// Answers the player's requests, takes their presents and sends the day's presents to them.
    void ActFor(std::string_view playerId);

private:
    void Seed();

    Database& _database;
    Accounts& _accounts;
    Social& _social;
};

}  // namespace orvale::backend
