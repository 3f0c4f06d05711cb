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
};

/// The header of each request that the listener hands to the backend that names the address it came from (empty
/// in-process). The listener sets it itself and passes on no header of that name from a caller.
inline constexpr const char* PeerHeader = "Peer";

/// Serves the backend over HTTP until the process is ended, telling `onListening` its address first.
/// Throws when it cannot listen.
void Listen(Backend& backend, const ListenOptions& options, const std::function<void(const std::string&)>& onListening);

}  // namespace orvale::backend
