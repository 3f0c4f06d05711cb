#pragma once

#include <optional>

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
    /// The installs of one player whose latest save number is kept; the one that saved longest ago is forgotten first.
    static constexpr int NumberedInstallsPerPlayer = 16;

    CloudSaves(const Config& config, Database& database, Accounts& accounts, Routes& routes);

    /// An object with those of the keys that the player has stored.
    Json Read(std::string_view userId, const Json& keys) const;

private:
    /// Where a save comes from and its place among that install's saves. A game that does not number its saves sends
    /// neither, and its saves are taken in the order in which they are read.
    struct SaveOrder {
        std::string installId;
        int64_t number = 0;
    };
    static std::optional<SaveOrder> OrderOf(const Call& call);
    /// The number of the save kept from that install when it is the same save or a later one than `order`'s.
    std::optional<int64_t> LaterSave(std::string_view userId, const SaveOrder& order) const;
    void RecordOrder(std::string_view userId, const SaveOrder& order);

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
