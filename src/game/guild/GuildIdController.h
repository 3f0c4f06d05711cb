#pragma once

#include "engine/core/Reactive.h"

#include <string>

namespace orvale {

/// The guild the player is in, for the whole run: it outlives the game scene, and is found again from the server at
/// every start.
class GuildIdController {
public:
    /// The preference that says the player has been in a guild on this device.
    static constexpr const char* Key = "IsGuildJoin";

    static GuildIdController& Instance();
    /// Forgets the holder; the next Instance starts afresh.
    static void ReloadDomain();

    void Init();
    /// A non-empty id also marks the device as having been in a guild, for good.
    void SetId(const std::string& id);
    void SetLogo(int logo);

    bool IsGuildJoined = false;
    std::string Id;
    int Logo = 0;
    ReactiveProperty<std::string> ReactiveId;
    ReactiveProperty<int> ReactiveLogo;

    bool EmptyId() const { return Id.empty(); }
};

}  // namespace orvale
