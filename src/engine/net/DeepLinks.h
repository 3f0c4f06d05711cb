#pragma once

#include <string>

#include "engine/core/Stream.h"

namespace orvale {

/// Links that open the game: the one it was started with, and those opened while it runs. A second start with a
/// link hands it to the copy that is running, over a local channel, instead of starting a second game.
namespace DeepLinks {

/// The link of the command line; empty without one. It stays for the whole run, as a phone keeps reporting it.
std::string StartUrl();
void SetStartUrl(std::string url);

/// Links opened while the game runs, on the main thread.
Stream<std::string> OnActivated();
/// Delivers a link as the system would.
void Activate(const std::string& url);

/// Takes the links that later starts hand over on this channel, for as long as the application runs.
void Listen(const std::string& channel);
/// Gives a link to the copy that listens on the channel. False when none answers within a second.
bool HandOver(const std::string& channel, const std::string& url);
/// A channel name of the characters that every system allows, the same for the same folder.
std::string ChannelFor(const std::string& folder);

}  // namespace DeepLinks
}  // namespace orvale
