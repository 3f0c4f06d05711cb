#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Stream.h"

namespace orvale {

/// Hands an address to the desktop's browser or mail program. `answered`, when given, hears whether one took it:
/// at once when no opener could be started, or once the desktop's opener has finished, since on a desktop with no
/// browser it starts, looks and gives up. Without a window nothing is opened.
void OpenUrl(const std::string& url, std::function<void(bool taken)> answered = {});
/// As OpenUrl, with this program as the desktop's opener: it took the address when it ends well, or is still running
/// (a browser of its own) after `OpenerPatience` seconds.
void OpenUrlWith(const std::string& program, const std::string& url, std::function<void(bool taken)> answered);
inline constexpr int OpenerPatience = 3;
/// Every address given to OpenUrl.
Stream<std::string> OnUrlOpened();
/// Answers OpenUrl in place of the desktop until it is given an empty one, as a browser that takes the address or not.
void ReplaceUrlOpener(std::function<bool(const std::string&)> opener);

struct NetworkInterface {
    std::string name;
    std::string hardwareAddress;
    bool up = false;
    bool loopback = false;
    bool tunnel = false;
};

std::vector<NetworkInterface> NetworkInterfaces();

}  // namespace orvale
