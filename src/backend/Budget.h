#pragma once

#include <chrono>
#include <string>
#include <unordered_map>

namespace orvale::backend {

/// How much one player may ask of a shared server: a bucket of `burst` units that refills at `perSecond`. A burst of
/// 0 is no limit, as for the game's own server in-process, which serves one player.
struct CallLimit {
    double burst = 0;
    double perSecond = 0;
};

/// One bucket for each player, from which every call and every frame takes its cost before any work is done for it,
/// whether the work is refused afterwards or not. A request that finds too little is refused with the pace error.
class Budgets {
public:
    explicit Budgets(CallLimit limit) : _limit(limit) {}

    /// Takes the cost from the player's bucket, or throws ApiError (ResourceExhausted) and takes nothing.
    void Spend(const std::string& userId, double cost);
    /// Whether the player's bucket holds the cost now.
    bool Has(const std::string& userId, double cost);
    /// Takes the cost from the player's bucket, which Has said holds it; or, for work that was done before it could be
    /// weighed (the pongs to a player's pings), even below empty, so that the player waits the longer.
    void Take(const std::string& userId, double cost);
    /// What the player's bucket holds now, as a share of its burst.
    double Left(const std::string& userId);
    /// How long the player's bucket takes to fill to that share of its burst, in milliseconds.
    int MsUntil(const std::string& userId, double share);

private:
    struct Bucket {
        double units;
        std::chrono::steady_clock::time_point filled;
    };
    Bucket& Refilled(const std::string& userId);

    CallLimit _limit;
    std::unordered_map<std::string, Bucket> _buckets;
    /// The buckets beyond which the full ones are forgotten at the next call: twice as many as were left the last
    /// time, so that a crowd of players who all called lately is not walked over at every call.
    size_t _pruneAbove = 4096;
};

/// What each caller (a player, an address) has lately taken of the server's time, fading by half each `halfLifeMs`:
/// when calls wait for their turn, the caller who has taken least goes first.
class Shares {
public:
    explicit Shares(double halfLifeMs) : _halfLifeMs(halfLifeMs) {}

    void Add(const std::string& key, double cost);
    /// What the caller has taken, as it stands now (0 for one never seen or long quiet).
    double Of(const std::string& key);

private:
    struct Share {
        double taken;
        std::chrono::steady_clock::time_point at;
    };
    double Faded(Share& share, std::chrono::steady_clock::time_point now) const;

    double _halfLifeMs;
    std::unordered_map<std::string, Share> _shares;
    /// The callers beyond which those whose share has faded are forgotten at the next charge, as for the buckets.
    size_t _pruneAbove = 4096;
};

}  // namespace orvale::backend
