#pragma once

#include "backend/Accounts.h"

namespace orvale::backend {

/// Each player's stored texts: the save, and the metadata that is kept beside it.
class CloudSaves {
public:
    static constexpr int Success = 1;
    static constexpr int Failure = 0;
    /// What one player may keep, keys and values together: a save of the largest size and the rest beside it. A write
    /// beyond it is refused (code 8) and keeps nothing.
    static constexpr size_t StoredBytesPerPlayer = 2 * SaveBodyLimit;

    CloudSaves(const Config& config, Database& database, Accounts& accounts, Routes& routes);

    /// An object with those of the keys that the player has stored.
    Json Read(std::string_view userId, const Json& keys) const;

private:
    Json SetUserData(const Call& call);
    Json Upload(const Call& call);
    Json FilterUsers(const Call& call) const;
    Json SetServiceId(const Call& call);

    void Write(std::string_view userId, const Json& entries);

    const Config& _config;
    Database& _database;
    Accounts& _accounts;
};

}  // namespace orvale::backend
