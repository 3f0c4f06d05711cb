#pragma once

#include "engine/base/DateTime.h"
#include "engine/core/Reactive.h"
#include "platform/AdNetwork.h"

namespace orvale {

/// Keeps a few ads of one format loaded, so that a request can start one at once. It replaces those
/// that were shown, that failed or that grew stale.
class AdPool final : public Object {
public:
    static constexpr size_t ADS_COUNT = 3;
    static constexpr int CHECK_INTERVAL_MINS = 5;
    static constexpr int TimeoutMinutes = 50;
    static constexpr int RetrySeconds = 30;

    explicit AdPool(AdFormat format) : _format(format) {}

    /// Once the network has started.
    void Open();
    const ReactiveProperty<bool>& IsLoaded() const { return _isLoaded; }
    /// Shows the oldest ready ad; false when there is none. `onEnd` learns whether it counts as watched.
    bool Show(std::function<void(bool)> onEnd);

private:
    struct Entry {
        std::unique_ptr<NetworkAd> ad;
        DateTime timeoutTime;
    };

    void Check();
    void LoadOne();
    void Listen(NetworkAd& ad, std::function<void(bool)> onEnd);
    void Remove(const NetworkAd& ad);
    void UpdateIsLoaded();
    std::vector<Entry>::iterator Find(const NetworkAd& ad);

    AdFormat _format;
    /// Oldest first.
    std::vector<Entry> _entries;
    ReactiveProperty<bool> _isLoaded;
    Subscription _retry;
};

}  // namespace orvale
