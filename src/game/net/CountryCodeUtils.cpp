/*
 * Looks up the player's country code over HTTP and holds it for the run. Both functions share one
 * Lookup: the asynchronous one fills its code, while GetCode only reads what is held and never
 * sends a request.
 */
#include "game/net/CountryCodeUtils.h"

#include "engine/base/Format.h"
#include "engine/base/RunInstance.h"
#include "engine/base/Settings.h"
#include "platform/Network.h"

namespace orvale::CountryCodeUtils {
namespace {

constexpr double LookupTimeout = 7;
/// A few fields.
constexpr int64_t LargestLookup = 64 << 10;
/// The service's selection of reply members, "countryCode" among them.
constexpr int LookupFields = 49155;

struct Lookup final : Object {
    Task<std::string> Run() {
        if (!Code.empty()) co_return Code;
        const std::string url = Format("{0}json/?fields={1}&key={2}", Network::ServiceUrl("geoUrl", "/geo/"),
                                       LookupFields, Strings::UrlEncode(Settings::GetString("geoKey")));
        const HttpResponse response =
            co_await Network::Send({.url = url, .timeout = LookupTimeout, .largestReply = LargestLookup});
        // An unreadable body becomes an empty Json, so it ends like a failed request: the code
        // stays empty and the next call asks again.
        const Json reply = Json::TryParse(response.body).value_or(Json());
        if (response.Ok() && reply["countryCode"].IsString()) Code = reply["countryCode"].AsString();
        co_return Code;
    }

    std::string Code;
};

}  // namespace

Task<std::string> AsyncCountryCodeUtils() { return RunInstance<Lookup>().Run(); }

std::string GetCode() { return RunInstance<Lookup>().Code; }

}  // namespace orvale::CountryCodeUtils
