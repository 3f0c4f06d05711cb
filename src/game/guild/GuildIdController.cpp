/*
 * Holds the single record of the player's guild, built and initialised on the first Instance call
 * and dropped on an engine reset. The setters write the plain field before its reactive twin, so a
 * watcher that reads the field sees the new value.
 */
#include "game/guild/GuildIdController.h"

#include "engine/base/KeyValueStore.h"
#include "engine/core/Clock.h"

#include <memory>

namespace orvale {
namespace {

std::unique_ptr<GuildIdController>& Holder() {
    static std::unique_ptr<GuildIdController> holder;
    return holder;
}

[[maybe_unused]] const bool ResetsWithEngine = OnEngineReset([] { GuildIdController::ReloadDomain(); });

}  // namespace

GuildIdController& GuildIdController::Instance() {
    auto& holder = Holder();
    if (!holder) {
        holder = std::make_unique<GuildIdController>();
        holder->Init();
    }
    return *holder;
}

// Destroys the object, so a reference taken from Instance earlier must not be used after this.
void GuildIdController::ReloadDomain() { Holder().reset(); }

void GuildIdController::Init() {
    Id.clear();
    ReactiveId.SetValue("");
    Logo = 0;
    ReactiveLogo.SetValue(0);
    IsGuildJoined = Preferences().HasKey(Key) && Preferences().GetString(Key) == "1";
}

void GuildIdController::SetId(const std::string& id) {
    Id = id;
    ReactiveId.SetValue(id);
    // An empty id clears Id but leaves the stored "1" and IsGuildJoined as they were.
    if (id.empty()) return;
    Preferences().SetString(Key, "1");
    Preferences().Save();
    IsGuildJoined = true;
}

void GuildIdController::SetLogo(int logo) {
    Logo = logo;
    ReactiveLogo.SetValue(logo);
}

}  // namespace orvale
