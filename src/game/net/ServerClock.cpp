/*
 * Keeps one offset between the game's clock and the server's. A new stamp overwrites it, and Now
 * subtracts it, so the server's time runs on between stamps: a stamp of 12:00 seen at 12:05 gives
 * five minutes, and at 12:20 Now gives 12:15.
 */
#include "game/net/ServerClock.h"

#include "engine/core/Clock.h"
#include "game/foundation/AppUtils.h"

namespace orvale {
namespace {

/// The game's clock less the server's, at the last stamp.
TimeSpan Lead;

[[maybe_unused]] const bool ResetsWithEngine = OnEngineReset([] { ServerClock::Reset(); });

}  // namespace

void ServerClock::Observe(DateTime serverNow) {
    // An unset time leaves the last offset in place.
    if (serverNow.IsSet()) Lead = AppUtils::GetGameTime() - serverNow;
}

void ServerClock::Observe(std::string_view serverNow) {
    if (const auto time = DateTimeOffset::TryParse(serverNow)) Observe(time->LocalDateTime());
}

void ServerClock::ObserveUnixMilliseconds(int64_t serverNow) {
    if (serverNow != 0) Observe(FromUnixMilliseconds(serverNow));
}

DateTime ServerClock::FromUnixMilliseconds(int64_t serverTime) {
    return DateTimeOffset::FromUnixTimeMilliseconds(serverTime).LocalDateTime();
}

DateTime ServerClock::Now() { return AppUtils::GetGameTime() - Lead; }

void ServerClock::Reset() { Lead = {}; }

}  // namespace orvale
