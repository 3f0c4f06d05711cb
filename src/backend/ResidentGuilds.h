#pragma once

#include "backend/Bingo.h"
#include "backend/Residents.h"

namespace orvale::backend {

/// The guilds that the townsfolk keep: an open one, a closed one and a full one. While a player is a member, its
/// residents chat, ask for energy and help with the player's requests, and fill the bingo card, at a pace set by
/// the server's clock; the closed one's leader answers a player's request after a minute.
///
/// A few townsfolk have no guild yet. Each day one of them looks for a guild that a player founded: an open one
/// takes them in, a closed one gets their request for its leaders to answer. Once in, they take part like the others.
class ResidentGuilds {
public:
    /// One round of the residents' doings in a guild; missed rounds are made up, a few at a time.
    static constexpr int64_t RoundSeconds = 600;
    static constexpr int MaxRoundsAtOnce = 6;
    static constexpr int64_t NewcomerDaySeconds = 86400;
    /// A long absence brings no crowd at once.
    static constexpr int MaxNewcomersAtOnce = 2;

    ResidentGuilds(Database& database, Guilds& guilds, Realtime& realtime, Bingo& bingo);

    void ActFor(std::string_view playerId);

private:
    void Seed();
    void Round(std::string_view groupId, int64_t round);
    /// Lets the day's newcomers ask to join a player's guild. Gives whether townsfolk are among its members.
    bool WelcomeNewcomers(std::string_view groupId);
    void SendNewcomer(std::string_view groupId);

    Database& _database;
    Guilds& _guilds;
    Realtime& _realtime;
    Bingo& _bingo;
};

}  // namespace orvale::backend
