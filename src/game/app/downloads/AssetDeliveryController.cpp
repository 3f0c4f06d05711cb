/*
 * Resolves keys to files through AssetSystem and judges success by what is still missing
 * afterwards, not by how a download ended. A request runs in a fixed order: refresh the catalogue
 * when online, download from the server, fill the gaps from the game's own copy, then check the
 * keys. The catalogue comes first because keys are turned into file locations with it. The methods
 * keep no result between calls, so the same question can get a new answer after an update or a
 * download.
 */
#include "game/app/downloads/AssetDeliveryController.h"

#include "engine/base/Format.h"
#include "engine/base/RunInstance.h"
#include "engine/core/Log.h"
#include "game/app/downloads/ContentsDownloadController.h"
#include "game/foundation/AppUtils.h"
#include "game/net/NetWorkController.h"
#include "platform/AssetSystem.h"
#include "platform/Device.h"
#include "platform/Network.h"

namespace orvale {
namespace {

const std::string LogTag = "#AssetDelivery# ";

}  // namespace

AssetDeliveryController& AssetDeliveryController::Instance() { return RunInstance<AssetDeliveryController>(); }

bool AssetDeliveryController::IsInternetNotReachable() { return !Network::IsReachable(); }

std::string AssetDeliveryController::DownloadSizeToString(float size) {
    constexpr float KB = 1024, MB = KB * KB, GB = MB * KB;
    // The limits are strict, so exactly 1024 already shows as KB; 1536 is divided to 1.5 and
    // formatted with F2.
    if (size < KB) return AppUtils::LocNumber(size) + " bytes";
    if (size < MB) return AppUtils::LocNumber(size / KB, "F2") + " KB";
    return AppUtils::LocNumber(size < GB ? size / MB : size / GB, "F2") + (size < GB ? " MB" : " GB");
}

Task<bool> AssetDeliveryController::DownloadResourcesOnStartScene(std::shared_ptr<UserData> userData,
                                                                  DownloadListener listener) {
    const auto essentialAssets = [&userData] {
        return userData ? ContentsDownloadController::GetEssentialAssets(*userData) : Keys();
    };
    // Out of the server's reach, the title never waits for what the game carries.
    if (!NetWorkController::IsNetworkAvailable() && TakeFromGame(essentialAssets())) co_return true;
    const bool online = co_await PrepareDownload();
    // Asked again because the catalogue update can change which keys count as missing.
    const Keys essential = essentialAssets();
    // One missing essential key triggers the full download, yet the result depends on the
    // essential keys alone.
    if (online && !essential.empty()) co_await DownloadTargets(AllKeys(), listener);
    TakeFromGame(essential);
    co_return IsAssetsDownloadCompleted(essential);
}

bool AssetDeliveryController::TakeFromGame(const Keys& keys) const {
    // No keys means nothing to wait for, which lets a start without essentials finish at once when
    // the server is out of reach.
    if (keys.empty()) return true;
    AssetSystem::Instance().TakeFromGame(AssetSystem::Instance().Locations(keys));
    return std::ranges::none_of(keys, [this](const std::string& key) { return NeedResourceDownload(key); });
}

Task<bool> AssetDeliveryController::DownloadResources(Keys targets, DownloadListener listener) {
    if (co_await PrepareDownload()) co_await DownloadTargets(targets, listener);
    // What the server could not give, offline or down, the game's own copy serves.
    TakeFromGame(targets);
    co_return IsAssetsDownloadCompleted(targets);
}

Task<bool> AssetDeliveryController::PrepareDownload() {
    if (IsInternetNotReachable()) co_return false;
    // The outcome of the update is not passed on: true says that the device was online, no more.
    co_await AssetSystem::Instance().UpdateCatalog();
    co_return true;
}

// A size of zero skips the transfer, but the listener still hears onStart(0) and a final progress
// of 1. That 1 marks the end of the attempt, not success; the callers check the keys themselves.
Task<> AssetDeliveryController::DownloadTargets(Keys targets, DownloadListener listener) {
    AssetSystem& assets = AssetSystem::Instance();
    const int64_t size = GetDownloadSize(targets);
    if (listener.onStart) listener.onStart(size);
    if (size > 0) {
        const auto download = assets.StartDownload(assets.Locations(targets));
        while (!download->done) {
            co_await NextFrame();
            if (listener.onProgress) listener.onProgress(download->fraction);
        }
    }
    if (listener.onProgress) listener.onProgress(1);
}

bool AssetDeliveryController::IsAssetsDownloadCompleted(const Keys& targets) const {
    Keys missing = targets;
    std::erase_if(missing, [this](const std::string& key) { return !NeedResourceDownload(key); });
    if (missing.empty()) return true;
    Log::Warning(LogTag + "IsAssetsDownloadCompleted / Target Asset Download Incomplete");
    for (const std::string& key : missing) Log::Warning(LogTag + "IsAssetsDownloadCompleted /  - " + key);
    return false;
}

bool AssetDeliveryController::NeedResourceDownload(const std::string& key) const {
    // An unknown key has no files and so no size to fetch; without the first test it could pass as
    // present.
    return AssetSystem::Instance().Locations({key}).empty() || GetDownloadSize({key}) > 0;
}

bool AssetDeliveryController::HasDownloadable() const {
    return NeedResourceDownload(GetDownloadKey()) || NeedResourceDownload("All");
}

int64_t AssetDeliveryController::GetDownloadSize(const Keys& keys) const {
    const AssetSystem& assets = AssetSystem::Instance();
    return assets.DownloadSize(assets.Locations(keys));
}

std::string AssetDeliveryController::GetDownloadKey() const {
    constexpr int MegabytesForHd = 2048;
    // Without ASTC the answer is "sd" whatever the memory. With it, 2047 MB gives "md" and 2048 MB
    // gives "hd".
    if (!Device::SupportsAstcTextures()) return "sd";
    return Device::SystemMemoryMegabytes() < MegabytesForHd ? "md" : "hd";
}

std::string AssetDeliveryController::GetAtlasDownloadKey(const std::string& areaKey) const {
    return "AtlasLobby_" + areaKey + "_" + GetDownloadKey();
}

std::optional<AssetDeliveryController::Asset> AssetDeliveryController::LoadAsset(const std::string& key,
                                                                                 bool logError) const {
    const Keys locations = AssetSystem::Instance().Locations({key});
    if (locations.empty()) {
        if (logError) Log::Error(LogTag + "InvalidKey : " + key);
        return {};
    }
    auto asset = AssetSystem::Instance().Load(locations.front());
    // logError silences unknown keys alone; a known key that fails to load is logged either way.
    if (!asset) Log::Error(LogTag + "Cannot download from host : " + key);
    return asset;
}

}  // namespace orvale
