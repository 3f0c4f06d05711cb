#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Stream.h"

namespace orvale {

/// Hands an address to the desktop's browser or mail program, and says whether one took it. Without a window
/// nothing is opened.
bool OpenUrl(const std::string& url);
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
