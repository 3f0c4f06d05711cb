/*
 * Loads a table of promoted games, picks the entry for this application and downloads its icon.
 * BaseHarboManager holds the shared steps; HarboManager feeds them from the server, at the start
 * and on an hourly timer, and FakeHarboManager from a table it builds itself. The chosen entry is
 * in _config, while _cacheIcons maps an icon's address to its sprite name. The icon arrives later
 * than the entry, so an entry can be present without one.
 */
#include "game/ads/HarboManager.h"

#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/JsonMapping.h"
#include "engine/base/Settings.h"
#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"
#include "game/ads/PromotionLinks.h"
#include "game/foundation/TimeUtil.h"
#include "platform/Network.h"

namespace orvale {
namespace {

/// Downloaded icons share the sprites' names, so theirs say where they came from.
std::string SpriteNameOf(const std::string& url) { return "download:" + url; }

/// An icon, however large its artist made it.
constexpr int64_t LargestIcon = 4 << 20;

}  // namespace

std::string BaseHarboManager::AppId() { return Settings::GetString("packageId"); }

std::map<std::string, HarboConfigData> BaseHarboManager::ParseConfig(std::string_view text) {
    const Json document = Json::Parse(text);
    // The exception leaves before CheckConfig is reached, so in LoadConfig a reply of the wrong
    // shape is logged and the previous entry stays.
    if (!document.IsObject()) throw JsonError("The config is not an object");
    std::map<std::string, HarboConfigData> map;
    for (const Json::Member& member : document.Members()) map[member.name] = FromJson<HarboConfigData>(member.value);
    return map;
}

void BaseHarboManager::CheckConfig(const std::map<std::string, HarboConfigData>& map) {
    auto found = map.find(AppId());
    if (found == map.end()) found = map.find(DEFAULT_ID);
    // Cleared before the checks, so a table with no matching entry, or with an address that cannot
    // be opened, withdraws the previous offer.
    _config.reset();
    if (found == map.end()) return;
    if (!PromotionLinks::IsOpenable(found->second.url)) {
        Log::Warning("[Harbo] An address that is not for the web or a store is left out: " + found->second.url);
        return;
    }
    _config = found->second;
    PreloadImage(_config->icon);
}

// The address is taken by value, because a later load may replace _config while the download is
// still running.
Task<> BaseHarboManager::PreloadImage(std::string url) {
    // Only successful downloads are listed here, so an icon that failed is tried again at the next
    // load of the config.
    if (_cacheIcons.Contains(url)) co_return;
    const HttpResponse response =
        co_await Network::Send({.method = "GET", .url = url, .timeout = 600, .largestReply = LargestIcon});
    const std::string sprite = SpriteNameOf(url);
    if (!response.Ok() || !Sprite::AddImage(sprite, response.body)) {
        // Out of the server's reach the network has said so once already.
        if (response.status != 0)
            Log::Warning("[Harbo] PreloadImage Faild: " + (response.Ok() ? "not a picture" : response.ErrorText()));
        co_return;
    }
    // Set after AddImage has succeeded, so whoever observes the map can use the sprite at once.
    _cacheIcons.Set(url, sprite);
}

std::string HarboManager::HARBO_URL() { return Network::ServiceUrl("harboUrl", "/promotion/Harbo.json"); }

void HarboManager::Init() {
    LoadConfig();
    TimeUtil::IntervalHour().Subscribe(this, [this] { LoadConfig(); });
}

Task<> HarboManager::LoadConfig() {
    // Init does not await this task, so errors from the request and the parsing are caught here.
    try {
        const HttpResponse response =
            co_await Network::Send({.method = "GET", .url = HARBO_URL(), .timeout = NET_TIMEOUT});
        if (!response.Ok()) {
            if (response.status != 0) Log::Warning("[Harbo] Recv Error: " + response.ErrorText());
            co_return;
        }
        CheckConfig(ParseConfig(response.body));
    } catch (const std::exception& error) {
        Log::Warning(std::string("[Harbo] Async Config Error : \n ") + error.what());
    }
}

std::string FakeHarboManager::CONFIG_MOCK() {
    const auto entry = [](const char* name) {
        return Json::Object({{"icon", Network::ServiceUrl("harboMockIcon", "/promotion/promo_panel_default.png")},
                             {"url", Settings::GetString("harboMockUrl")},
                             {"name", name}});
    };
    return Json::Object({{AppId(), entry("Rodadar")}, {DEFAULT_ID, entry("Default")}}).Dump();
}

void FakeHarboManager::Init() {
    Load();
    TimeUtil::IntervalRemainTime().Subscribe(this, [this] {
        if (DateTime::UtcNow() - _intervalTime >= TimeSpan::FromMinutes(ReloadMinutes)) Load();
    });
}

void FakeHarboManager::Load() {
    // Taken before the load, since it both starts the next ReloadMinutes wait and marks this
    // load's address.
    _intervalTime = DateTime::UtcNow();
    CheckConfig(ParseConfig(CONFIG_MOCK()));
    // The ticks make the address differ from load to load, so one visited earlier does not match
    // it and the reward is offered again. CheckConfig has just set a fresh entry, so the suffixes
    // do not pile up.
    if (_config) _config->url = Format("{0}/?v{1}", _config->url, _intervalTime.Ticks());
}

}  // namespace orvale
