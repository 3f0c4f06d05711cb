#include "game/ads/HarboController.h"

#include "engine/net/System.h"
#include "game/ads/HarboDataLocal.h"
#include "game/analytics/AnalyticsController.h"
#include "game/data/UserData.h"
#include "game/foundation/Disposables.h"

namespace orvale {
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
    return config && std::ranges::find(shown, config->url) == shown.end();
}

std::string HarboController::GetIcon(const std::string& url) const {
    return _manager ? _manager->CacheIcons().GetOr(url) : std::string();
}

Task<bool> HarboController::Goto(std::string url, std::string appName) {
    // A page that nothing on the computer opened was not visited: nothing is paid, and the reward stays offered for
    // when something opens it; the panel tells the player so. The desktop's opener may take a moment to give up.
    const TaskSource<bool> opened;
    OpenUrl(url, [opened](bool taken) { opened.SetResult(taken); });
    _lastOpened = co_await opened.GetTask();
    _unopened = _unopened || !_lastOpened;
    if (!_lastOpened) co_return false;
    auto& shown = _userData.HarboData->ShownUrls;
    const bool first = std::ranges::find(shown, url) == shown.end();
    shown.push_back(url);
    AnalyticsController::LogAppEvent_Ta_Harbo(url, appName, first);
    co_return first;
}

}  // namespace orvale
