#pragma once

#include "engine/base/DateTime.h"

#include <cstdint>
#include <string_view>

namespace orvale {

/// The server's clock, as the game has last seen it. The server stamps the guild's lines, judges energy requests and
/// ends the friends' days of presents and invites by its own clock, which may be days away from the device's, and
/// the game's own clock may have run on since: every age or period that the guild or the friends show or act on is
/// measured against the server's now, read from the last stamp it gave of "now", from the chat or the friends.
class ServerClock {
public:
    /// The server said that it is `serverNow` (a line it has just written, the answer to a send or a join).
    static void Observe(DateTime serverNow);
    /// The same, from an ISO 8601 stamp; a stamp that cannot be read is passed over.
    static void Observe(std::string_view serverNow);
    /// The same, from milliseconds since 1970 (the friends' replies); 0, from a server that does not say, is passed
    /// over.
    static void ObserveUnixMilliseconds(int64_t serverNow);
    /// A time that the server gave in milliseconds since 1970, on the clock that `Now` reads.
    static DateTime FromUnixMilliseconds(int64_t serverTime);
    /// The server's time now: the game's clock, moved by what the last stamp told.
    static DateTime Now();
    /// How old a time that the server stamped is, by the server's clock.
    static TimeSpan Age(DateTime serverTime) { return Now() - serverTime; }
    /// Back to "the server keeps the game's time", until it says otherwise.
    static void Reset();
};

}  // namespace orvale
