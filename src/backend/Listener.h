#pragma once

#include <functional>

#include "backend/Backend.h"

namespace orvale::backend {

struct ListenOptions {
    std::string address = "127.0.0.1";
    /// 0 takes any free port.
    int port = 8470;
    /// PEM files. With both, the server speaks HTTPS.
    std::string certificate;
    std::string privateKey;
    /// Writes, each minute, how many calls of each kind (a path, or a chat frame's kind) and of how many players came
    /// in it, and their peak in one second: the pace of the game's players, to set the budgets from.
    bool countCalls = false;
    /// The address of the proxy in front of the server, whose connections each begin with the line of the PROXY
    /// protocol (its first version) that names the client: they count by that client's address. Empty: no proxy, and
    /// every connection counts by its own.
    std::string trustedProxy;
    /// The threads beside the main one that answer the calls that only read, each over a connection of its own; 0 or
    /// 1 answers every call on the main thread. Below 0: from the machine's cores (Readers::CountFor).
    int readers = -1;
    /// How long a kept connection may stay silent between its requests.
    int idleTimeoutMs = 60'000;
    /// A port of the loopback on which the proxy's agent check hears how many of the players' calls it may hand the
    /// server at once: its places, and as many more as the server holds calls that wait for their syncs. 0: none.
    int proxyAgentPort = 0;
};

/// Serves the backend over HTTP until the process is ended, telling `onListening` its address first.
/// Throws when it cannot listen.
void Listen(Backend& backend, const ListenOptions& options, const std::function<void(const std::string&)>& onListening);

}  // namespace orvale::backend
