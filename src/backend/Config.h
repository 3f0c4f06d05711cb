#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "backend/Budget.h"
#include "engine/base/Json.h"

namespace orvale::backend {

/// What one server is set up with.
struct Config {
    /// Holds the database.
    std::string dataFolder;
    /// The built content. Only its tables and its remote/ folder are served.
    std::string contentFolder;

    // Shared with the game.
    std::string serverKey;
    std::string networkKey;
    std::string geoKey;
    /// Signs the sandbox store's receipts; the server's alone. Empty for the key that the server makes and keeps in
    /// its data folder.
    std::string receiptKey;

    /// Versions below the first must update; those below the second are offered to.
    int minimumVersion = 0;
    int latestVersion = 0;
    /// What the country lookup answers.
    std::string country;
    /// The chat lines that one player may write at once, and how many a second come back.
    int chatBurst = 5;
    double chatLinesPerSecond = 2;
    /// What each player may ask of the server, in calls and frames. None for the game's own server in-process;
    /// tools/serve reads it from the settings.
    CallLimit calls;
    /// Seeds the server's own dice (the players it suggests, the tags it gives); 0 for a seed of its own. The game's
    /// in-process server takes one from the game's generator, so that a seeded game meets the same players.
    uint64_t seed = 0;
    /// The new accounts that one address may make: a burst, and how many more a second. None in-process.
    CallLimit signUps;
    /// What one address may ask of the server without a session (the commands, the content, sign-ins and renewals):
    /// a burst, and how many more a second. None in-process.
    CallLimit addressCalls;
    /// A fault for proving the load tool's checks: at each start the server forgets the last chat lines and presents
    /// that it acknowledged, as a disk that lost its last writes would. Never on a real server.
    bool loseAcknowledged = false;

    static Config FromSettings();
};

/// The built content's design tables (its gde_data.json), or null when they cannot be read. Those who ask while another
/// still holds them share one parse, as the parts of a server do while it starts.
std::shared_ptr<const Json> ContentTables(const std::string& contentFolder);

}  // namespace orvale::backend
