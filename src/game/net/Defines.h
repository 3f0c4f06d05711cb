#pragma once

#include <string>

#include "game/foundation/Define.h"

namespace orvale {

/// Where the game's servers are, from the settings, and who this device is.
struct EnvironmentData {
    /// Both end with "/".
    std::string CommandUrl;
    std::string CdnUrl;
    std::string ServerHost;
    int ServerPort = 443;
    std::string ServerKey;
    std::string UDID;
    bool UseSsl = true;

    static const EnvironmentData& ProductionEnv();

    bool operator==(const EnvironmentData&) const = default;
    /// The game server's base address.
    std::string ToString() const;
};

namespace Defines {

constexpr const char* platform = Define::Platform;
constexpr int NET_TIMEOUT = 15;
constexpr int GUILD_MAKE_PRICE = 50;
constexpr int GUILD_MINIMUM_JOIN_LEVEL = 6;
constexpr int DEFAULT_MAX_GUILD_USER_COUNT = 30;
constexpr int MAX_FREE_LIFE_COUNT = 3;
constexpr int ENERGY_MESSAGE_COOL_TIME = 86400;
constexpr int CHECK_CACHES_INTERVAL_SECONDS = 10;
constexpr int CHECK_CHCHES_TIMEOUT_SECONDS = 60;
constexpr const char* OBSCURED_SAVE_FILE = "player/.data_cache.bin";

inline const EnvironmentData& Environment() { return EnvironmentData::ProductionEnv(); }
std::string GetUniqueIdentifier();

}  // namespace Defines

/// The device id that goes with every request to the HTTP API.
struct DeviceIdController {
    static DeviceIdController& Instance();

    std::string DeviceId = Defines::GetUniqueIdentifier();
};

}  // namespace orvale
