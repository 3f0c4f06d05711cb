#pragma once

#include "engine/base/Json.h"

/// The two services that tell which campaign brought a player: one takes tokens, the other named
/// events. On the desktop both write to the log "attribution".
namespace orvale::Attribution {

void TrackToken(std::string_view token);
/// `values` is null or an object of texts.
void TrackEvent(std::string_view name, Json values = {});
void TrackPurchase(std::string_view name, double priceInDollars);

/// The tokens and names that the desktop has recorded, oldest first.
std::vector<std::string> Tracked();

}  // namespace orvale::Attribution
