#include "game/ads/HarboController.h"

#include "engine/base/KeyValueStore.h"
#include "game/ads/HarboDataLocal.h"
#include "game/analytics/AnalyticsController.h"
#include "game/data/UserData.h"
#include "game/foundation/Disposables.h"
#include "game/foundation/GlobalVars.h"

namespace orvale {
namespace {

/// The promoted page that nothing on this device opened when the player last tried: its reward is not promised here,
/// where the player cannot get it, but is paid once something opens the page.
constexpr char UnopenedKey[] = "harbo_unopened_url";

}  // namespace

HarboController::HarboController(UserData& userData, SceneDisposable&) : _userData(userData) { Instance = this; }

void HarboController::Initialize() {
    if (_isInited) return;
    _isInited = true;
    auto manager = std::make_unique<HarboManager>();
    manager->Init();
    const auto& icons = manager->CacheIcons();
    _obsIconChanged = Merge(icons.ObserveAdd().AsUnit(), icons.ObserveReplace().AsUnit()).BatchFrame();
    _manager = std::move(manager);
}

std::optional<HarboConfigData> HarboController::GetData() const { return _manager ? _manager->Config() : std::nullopt; }

bool HarboController::RewardAvailable() const {
    const auto config = GetData();
    const auto& shown = _userData.HarboData->ShownUrls;
    return config && std::ranges::find(shown, config->url) == shown.end() &&
           Preferences().GetString(UnopenedKey) != config->url;
}

std::string HarboController::GetIcon(const std::string& url) const {
    return _manager ? _manager->CacheIcons().GetOr(url) : std::string();
}

Task<bool> HarboController::Goto(std::string url, std::string appName) {
    // A page that nothing on the computer opened was not visited: the player is told so, and nothing is paid. The
    // desktop's opener may take a moment to give up.
    const TaskSource<bool> opened;
    PlatformURLUtils::OpenPage(url, [opened](bool taken) { opened.SetResult(taken); });
    if (!co_await opened.GetTask()) {
        Preferences().SetString(UnopenedKey, url);
        co_return false;
    }
    if (Preferences().GetString(UnopenedKey) == url) Preferences().DeleteKey(UnopenedKey);
    auto& shown = _userData.HarboData->ShownUrls;
    const bool first = std::ranges::find(shown, url) == shown.end();
    shown.push_back(url);
    AnalyticsController::LogAppEvent_Ta_Harbo(url, appName, first);
    co_return first;
}

}  // namespace orvale
