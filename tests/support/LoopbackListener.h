#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cstdint>

namespace orvale {

/// A socket listening on a free port of the loopback for a peer of the tests' own; `port` is set to that port.
inline int LoopbackListener(int& port) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener, 8);
    socklen_t length = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return listener;
}

/// A socket listening on `port` of the loopback, the port taken again even while an earlier one's connections linger;
/// `ownOnly` keeps it from processes started after. -1 when the port cannot be had.
inline int ListenOnLoopback(int port, int backlog, bool ownOnly = false) {
    const int listener = socket(AF_INET, SOCK_STREAM | (ownOnly ? SOCK_CLOEXEC : 0), 0);
    const int yes = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener, backlog) != 0) {
        close(listener);
        return -1;
    }
    return listener;
}

}  // namespace orvale
