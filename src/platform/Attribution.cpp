/*
 * Writes tokens, named events and purchases to one shared log, where the member "token" or "event"
 * tells the entries apart.
 */
#include "platform/Attribution.h"

#include "platform/JsonLinesLog.h"

namespace orvale::Attribution {
namespace {

JsonLinesLog Events() { return JsonLinesLog("attribution"); }

}  // namespace

void TrackToken(std::string_view token) { Events().Append(Json::Object({{"token", token}})); }

void TrackEvent(std::string_view name, Json values) {
    Json entry = Json::Object({{"event", name}});
    // An event without values gets no "values" member at all, rather than a null one.
    if (!values.IsNull()) entry.Set("values", std::move(values));
    Events().Append(std::move(entry));
}

void TrackPurchase(std::string_view name, double priceInDollars) {
    Events().Append(Json::Object({{"event", name}, {"price", priceInDollars}}));
}

std::vector<std::string> Tracked() {
    std::vector<std::string> names;
    // A token entry has no "event", so its token stands in for the name.
    for (const Json& entry : Events().Read()) names.push_back(entry["event"].StringOr(entry["token"].StringOr()));
    return names;
}

}  // namespace orvale::Attribution
