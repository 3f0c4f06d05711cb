#pragma once

#include <memory>

#include "engine/core/Stream.h"
#include "game/ads/HarboManager.h"

namespace orvale {

class SceneDisposable;
class UserData;

/// The other game of the maker that the quest popup advertises, its icon, and which addresses the player has
/// visited: the first visit to an address pays the reward once.
class HarboController final : public Object {
public:
    static inline Ref<HarboController> Instance;

    HarboController(UserData& userData, SceneDisposable& sceneDisposable);
    void Initialize();
    void Dispose() {}

    /// Once a frame in which icons arrived.
    Stream<> ObsIconChanged() const { return _obsIconChanged; }
    std::optional<HarboConfigData> GetData() const;
    /// Whether the panel promises the reward: the entry's address is not visited yet.
    bool RewardAvailable() const;
    /// The sprite of a downloaded icon; empty while there is none.
    std::string GetIcon(const std::string& url) const;
    /// Opens the address and records the visit. True for the first visit; false, with nothing recorded, when nothing
    /// on the computer opened the address, whose reward then stays offered.
    Task<bool> Goto(std::string url, std::string appName);
    /// Whether something on the computer opened the address of the last visit.
    bool LastOpened() const { return _lastOpened; }
    /// Whether a tap on the panel has found, since the game started, that nothing here opens the page: the player has
    /// been told, so its mark no longer calls them to it until the next start. The reward itself stays offered.
    bool UnopenedSinceStart() const { return _unopened; }

private:
    std::unique_ptr<IHarboManager> _manager;
    bool _isInited = false;
    bool _lastOpened = false;
    bool _unopened = false;
    UserData& _userData;
    Stream<> _obsIconChanged;
};

}  // namespace orvale
