/*
 * Fetches a cross-promotion offer and publishes it in _data. Init posts the request, and OnSuccess
 * parses the reply, checks its address, downloads both pictures and builds the click address. The
 * value is set in the last step only, so observers never see an offer that lacks a picture. A
 * failure on the way ends the attempt and leaves _data as it was.
 */
#include "game/ads/GameAdsTeleport.h"

#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/JsonMapping.h"
#include "engine/base/RunInstance.h"
#include "engine/base/Strings.h"
#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"
#include "game/ads/PromotionLinks.h"
#include "platform/Network.h"

namespace orvale {
namespace {

/// A promotion's picture, however large its artist made it.
constexpr int64_t LargestPicture = 4 << 20;

}  // namespace

GameAdsTeleport& GameAdsTeleport::Instance() { return RunInstance<GameAdsTeleport>(); }

std::string GameAdsTeleport::ApiUrl() { return Network::ServiceUrl("promotionApiUrl", "/promotion/common/api.php"); }

void GameAdsTeleport::Init(std::string appKey, std::string cmd, std::string platform,
                           CROSS_PROMOTION_DISPLAY_PLACE creative) {
    if (_started) return;
    // Set before the request goes out and not taken back when it fails, so a failed request is not
    // repeated by calling Init again.
    _started = true;
    // The key and the creative must be stored before Request runs: it sends the key, and OnSuccess
    // needs both for the click address.
    _appkey = std::move(appKey);
    _creative = creative;
    Request(std::move(cmd), std::move(platform));
}

Task<> GameAdsTeleport::Request(std::string cmd, std::string platform) {
    // The values are encoded so that an & or = inside one cannot end its field or begin another.
    const std::string form = "device=" + Strings::UrlEncode(platform) + "&app_key=" + Strings::UrlEncode(_appkey) +
                             "&cmd=" + Strings::UrlEncode(cmd);
    const HttpResponse response = co_await Network::Send(
        {.method = "POST",
         .url = ApiUrl(),
         .headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"Cache-Control", "no-cache"}},
         .body = form});
    if (!response.Ok()) {
        Log::Info("The promotion service did not answer: " + response.ErrorText());
        co_return;
    }
    OnSuccess(response.body);
}

std::string GameAdsTeleport::ClickUrl(const std::string& url, const std::string& appKey,
                                      CROSS_PROMOTION_DISPLAY_PLACE creative) {
    // The address must already carry a query, because the addition begins with &. For the key
    // "abc" and lobby_icon it starts with &adgroup=ABC&creative=lobby_icon, and the remaining
    // fields repeat these two values.
    return Format("{0}&adgroup={1}&creative={2}&c={1}&psid={1}&psn={1}&pssid={2}&pssn={2}&kw={2}", url,
                  Strings::ToUpper(appKey), EnumName(creative));
}

Task<std::string> GameAdsTeleport::DownloadImage(std::string url) {
    const HttpResponse response =
        co_await Network::Send({.method = "GET", .url = url, .timeout = 60, .largestReply = LargestPicture});
    const std::string sprite = "download:" + url;
    // The image is registered only after a good response; an empty name tells OnSuccess that
    // either step failed.
    co_return response.Ok() && Sprite::AddImage(sprite, response.body) ? sprite : std::string();
}

Task<> GameAdsTeleport::OnSuccess(std::string json) {
    GameAdsTeleportResponse reply;
    try {
        reply = FromJson<GameAdsTeleportResponse>(Json::Parse(json));
    } catch (const std::exception& error) {
        Log::Info(Format("The promotion service's reply is unreadable: {0}", error));
        co_return;
    }
    if (!reply.success) co_return;
    if (!PromotionLinks::IsOpenable(reply.data.url)) {
        Log::Warning("The promotion service sent an address that is not for the web or a store: " + reply.data.url);
        co_return;
    }
    // Both downloads are started before the first is awaited, so they overlap instead of running
    // one after the other.
    Task<std::string> icon = DownloadImage(reply.data.icon_image);
    Task<std::string> banner = DownloadImage(reply.data.banner_image);
    const std::string iconSprite = co_await icon;
    const std::string bannerSprite = co_await banner;
    if (iconSprite.empty() || bannerSprite.empty()) co_return;
    _data = std::make_shared<const GameAdsTeleportData>(
        GameAdsTeleportData{reply.data, iconSprite, bannerSprite, ClickUrl(reply.data.url, _appkey, _creative)});
}

}  // namespace orvale
