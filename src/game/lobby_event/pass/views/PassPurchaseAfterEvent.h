#pragma once

#include <string>

namespace orvale::PassPurchaseAfterEvent {

// Which events' passes were offered by the guide after their event: their purchase then reopens the pass with the
// after-purchase guide. Kept per event, so that cancelling one offer leaves the next event's purchase plain, and
// forgotten with the game scene.

void Set(const std::string& eventKey);
bool Get(const std::string& eventKey);
void Clear(const std::string& eventKey);

}  // namespace orvale::PassPurchaseAfterEvent
