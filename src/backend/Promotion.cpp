/*
 * Answers the cross-promotion requests of games: a config file that names the game to show for
 * each app, an offer for a posted form, and the pictures that both of these link to. One handler,
 * put under a single path prefix, picks among the three by what follows the prefix. The config and
 * the offer build their picture addresses from the address that the request came to, so the
 * pictures come back through this same handler. The pictures are read from the content folder's
 * sprites at each request.
 */
#include "backend/Promotion.h"

#include <algorithm>

#include "engine/base/Files.h"
#include "engine/base/Strings.h"

namespace orvale::backend {
namespace {

// Ends in a slash: BaseOf's result takes a file name directly, and cutting the prefix off a path
// leaves the bare name.
const std::string Prefix = "/promotion/";

/// The maker's other games. Their pictures are built with the game's content, under these sprite names.
struct Game {
    const char* name;
    // Sprite names without an extension; ".png" is added where an address is built.
    const char* icon;
    const char* banner;
    const char* url;
};

constexpr Game HeronwickPost{"Heronwick Post", "promo_heronwick_icon", "promo_heronwick_banner",
                             "https://games.willowmere.example/heronwick-post"};
constexpr Game MossbrightKiln{"Mossbright Kiln", "promo_mossbright_icon", "promo_mossbright_banner",
                              "https://games.willowmere.example/mossbright-kiln"};

/// The app that may ask the promotion service, and its id there.
constexpr char OrvaleAppKey[] = "orvale-lakeside";
constexpr int OrvaleAppId = 31, MossbrightAppId = 32;
constexpr char OrvaleStoreId[] = "org.orvale.game";

/// The scheme, host and port that the request came to, so that the pictures are fetched where the list was.
std::string BaseOf(const Url& url) {
    const bool defaultPort = url.port == 0 || url.port == (url.secure ? 443 : 80);
    return std::string(url.secure ? "https://" : "http://") + url.host +
           (defaultPort ? "" : ":" + std::to_string(url.port)) + Prefix;
}

Json Entry(const Game& game, const std::string& base) {
    return Json::Object({{"icon", base + game.icon + ".png"}, {"url", game.url}, {"name", game.name}});
}

// Keyed by store id: this game is shown Heronwick Post, and "default" holds Mossbright Kiln for
// other ids.
HttpResponse ConfigFile(const Url& url) {
    const std::string base = BaseOf(url);
    return JsonResponse(
        Json::Object({{OrvaleStoreId, Entry(HeronwickPost, base)}, {"default", Entry(MossbrightKiln, base)}}));
}

/// The fields of an application/x-www-form-urlencoded body.
std::string FormField(std::string_view body, std::string_view name) {
    // Split before decoding, so an encoded "&" or "=" stays part of its value. The first field of
    // the name wins.
    for (const std::string_view pair : Strings::SplitViews(body, '&')) {
        const size_t equals = pair.find('=');
        // Plus signs become spaces before the percent codes are decoded, so "a+b%2Bc" gives "a
        // b+c"; the other order would lose the real plus.
        if (equals != std::string_view::npos && Strings::UrlDecode(pair.substr(0, equals)) == name)
            return Strings::UrlDecode(Strings::Replace(pair.substr(equals + 1), "+", " "));
    }
    // A missing field reads the same as an empty one.
    return {};
}

HttpResponse Offer(const HttpRequest& request, const Url& url) {
    if (request.method != "POST") throw ApiError(Code::InvalidArgument, "POST the form");
    // A wrong app or a missing command is answered in JSON with success false, not thrown as the
    // wrong method is.
    if (FormField(request.body, "app_key") != OrvaleAppKey || FormField(request.body, "cmd").empty())
        return JsonResponse(Json::Object({{"success", false}}));
    const std::string base = BaseOf(url);
    const Game& game = MossbrightKiln;
    return JsonResponse(Json::Object({{"success", true},
                                      {"data", Json::Object({{"app_id", OrvaleAppId},
                                                             {"app_nick", "orvale"},
                                                             {"target_app_id", MossbrightAppId},
                                                             {"show_lobby_icon_on", 1},
                                                             {"show_life_zero_on", 1},
                                                             {"show_fail_lobby_on", 0},
                                                             {"url", std::string(game.url) + "?from=orvale"},
                                                             {"banner_image", base + game.banner + ".png"},
                                                             {"icon_image", base + game.icon + ".png"}})}}));
}

HttpResponse Picture(const Config& config, std::string_view name) {
    // Only the promotion's own pictures, and no path: a request cannot reach any other file.
    const bool plain =
        name.starts_with("promo_") && name.ends_with(".png") &&
        std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; });
    if (plain) {
        // A picture that cannot be read ends in the same NotFound as a name that is refused.
        if (auto file = Files::Read(config.contentFolder + "/sprites/" + std::string(name))) {
            HttpResponse response{200, std::move(*file)};
            return response;
        }
    }
    throw ApiError(Code::NotFound, "No such picture");
}

}  // namespace

void AddPromotionRoutes(const Config& config, Routes& routes) {
    // The handler keeps a reference to the config, which must therefore outlive the routes.
    routes.open[Prefix] = [&config](const HttpRequest& request, const Url& url) {
        // Relies on the path beginning with the prefix, since substr cuts by length alone.
        const std::string name = url.Path().substr(Prefix.size());
        if (name == "Harbo.json") return ConfigFile(url);
        if (name == "common/api.php") return Offer(request, url);
        return Picture(config, name);
    };
}

}  // namespace orvale::backend
