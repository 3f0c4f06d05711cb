/*
 * Meters callers with refilling buckets and fading charges, both brought up to date from the
 * steady clock when they are touched, not by a timer. Spend asks Has and then calls Take, and
 * buckets are read through Refilled, which also creates them and drops full ones; a burst of 0 or
 * less bypasses them. Shares works likewise through Faded. Even the queries write to the maps and
 * nothing here locks, so calls on one object must not overlap.
 */
#include "backend/Budget.h"

#include <algorithm>
#include <cmath>

#include "backend/Api.h"

namespace orvale::backend {

void Budgets::Spend(const std::string& userId, double cost) {
    if (!Has(userId, cost)) throw TooManyRequests(MsUntil(userId, cost / _limit.burst));
    Take(userId, cost);
}

bool Budgets::Has(const std::string& userId, double cost) {
    return _limit.burst <= 0 || Refilled(userId).units >= cost;
}

void Budgets::Take(const std::string& userId, double cost) {
    if (_limit.burst > 0) Refilled(userId).units -= cost;
}

double Budgets::Left(const std::string& userId) {
    if (_limit.burst <= 0) return 1;
    // Asking adds no bucket: a player who has spent nothing lately has it all.
    const auto found = _buckets.find(userId);
    // Refilled looks the player up again and may prune, so `found` must not be dereferenced after
    // it.
    return found == _buckets.end() ? 1 : Refilled(userId).units / _limit.burst;
}

int Budgets::MsUntil(const std::string& userId, double share) {
    if (_limit.burst <= 0 || _limit.perSecond <= 0) return 0;
    // With a burst of 10, 2 units a second, a share of 0.5 and a bucket at -4, 5 - (-4) = 9 units
    // are missing, which takes 4500 ms.
    const double missing = share * _limit.burst - Refilled(userId).units;
    return missing > 0 ? static_cast<int>(std::ceil(missing / _limit.perSecond * 1000)) : 0;
}

Budgets::Bucket& Budgets::Refilled(const std::string& userId) {
    const auto now = std::chrono::steady_clock::now();
    const auto refill = [&](Bucket& bucket) {
        const std::chrono::duration<double> waited = now - bucket.filled;
        bucket = {std::min(_limit.burst, bucket.units + waited.count() * _limit.perSecond), now};
        return bucket.units >= _limit.burst;
    };
    // A full bucket is the same as none, so that only the players who called lately are kept.
    constexpr size_t PruneAbove = 4096;
    if (_buckets.size() > _pruneAbove) {
        for (auto it = _buckets.begin(); it != _buckets.end();)
            it = refill(it->second) ? _buckets.erase(it) : std::next(it);
        _pruneAbove = std::max(PruneAbove, 2 * _buckets.size());
    }
    // Pruning has to come before this lookup, since the caller gets a reference into the map.
    const auto [found, added] = _buckets.try_emplace(userId, Bucket{_limit.burst, now});
    if (!added) refill(found->second);
    return found->second;
}

double Shares::Faded(Share& share, std::chrono::steady_clock::time_point now) const {
    const std::chrono::duration<double, std::milli> since = now - share.at;
    // With a half-life of 1000 ms, 8 taken 3000 ms ago now counts 8 * 2^-3 = 1. Value and time are
    // stored together, so fading in several steps gives the same as in one.
    share = {share.taken * std::exp2(-since.count() / _halfLifeMs), now};
    return share.taken;
}

void Shares::Add(const std::string& key, double cost) {
    const auto now = std::chrono::steady_clock::now();
    // What has faded to next to nothing is forgotten, so that only the callers of late are kept.
    constexpr size_t PruneAbove = 4096;
    constexpr double Forgotten = 1e-3;
    if (_shares.size() > _pruneAbove) {
        for (auto it = _shares.begin(); it != _shares.end();)
            it = Faded(it->second, now) < Forgotten ? _shares.erase(it) : std::next(it);
        _pruneAbove = std::max(PruneAbove, 2 * _shares.size());
    }
    const auto [found, added] = _shares.try_emplace(key, Share{0, now});
    found->second.taken = Faded(found->second, now) + cost;
}

double Shares::Of(const std::string& key) {
    const auto found = _shares.find(key);
    return found == _shares.end() ? 0 : Faded(found->second, std::chrono::steady_clock::now());
}

}  // namespace orvale::backend
