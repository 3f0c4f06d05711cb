#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Task.h"

namespace orvale {

class UserData;

/// Hears of one download. The download outlives its screen, so these must hold that screen by Ref.
struct DownloadListener {
    std::function<void(int64_t bytes)> onStart = {};
    std::function<void(float fraction)> onProgress = {};
};

/// The gateway to content that is fetched from the content server. It lasts for the run.
/// Each download tells whether its keys are on the device afterwards; none retries. The game carries a copy of its
/// content: what the server cannot give, offline or down, comes from that copy.
class AssetDeliveryController final : public Object {
public:
    using Keys = std::vector<std::string>;
    /// An asset's files, by path.
    using Asset = OrderedMap<std::string, std::string>;

    static AssetDeliveryController& Instance();
    static bool IsInternetNotReachable();
    static std::string DownloadSizeToString(float size);

    /// Fetches everything, but only when the save, which may be null, lacks something that it cannot do without.
    Task<bool> DownloadResourcesOnStartScene(std::shared_ptr<UserData> userData, DownloadListener listener = {});
    Task<bool> DownloadResourcesAll(DownloadListener listener = {}) {
        return DownloadResources(AllKeys(), std::move(listener));
    }
    Task<bool> DownloadResources(Keys targets, DownloadListener listener = {});
    /// Serves the keys from the copies that the game carries, without the server. True when they are all on the device.
    bool TakeFromGame(const Keys& keys) const;

    bool IsAssetsDownloadCompleted(const Keys& targets) const;
    /// Also true for a key that the catalogue lacks.
    bool NeedResourceDownload(const std::string& key) const;
    bool HasDownloadable() const;
    int64_t GetDownloadSize(const Keys& keys) const;
    /// The device's quality of art: "hd", "md" or "sd".
    std::string GetDownloadKey() const;
    std::string GetAtlasDownloadKey(const std::string& areaKey) const;

    /// Nothing for an unknown key, or one that is not on the device.
    std::optional<Asset> LoadAsset(const std::string& key, bool logError = true) const;

private:
    Keys AllKeys() const { return {GetDownloadKey(), "All"}; }
    Task<bool> PrepareDownload();
    Task<> DownloadTargets(Keys targets, DownloadListener listener);
};

}  // namespace orvale
