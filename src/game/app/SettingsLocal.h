#pragma once

#include "engine/base/Fields.h"
#include "engine/core/Reactive.h"
#include "game/foundation/ItemType.h"

#include <string>

namespace orvale {

/// The player's options.
struct SettingsLocal {
    ReactiveProperty<bool> OptionSoundEffect{true};
    ReactiveProperty<bool> OptionBGM{true};
    ReactiveProperty<bool> OptionHaptic{true};
    /// Empty until the player chooses one.
    std::string SelectedLanguage;
    ReactiveProperty<bool> OptionNotification{true};
    ReactiveProperty<bool> OptionNotification_Chest{true};
    ReactiveProperty<bool> OptionNotification_DailyDeals{true};
    ReactiveProperty<bool> OptionNotification_Energy{true};
    /// Per generator chain: whether to tell the player that it is ready again.
    ReactiveMap<ItemCategory, bool> OptionNotification_SpawnerList;
    ORVALE_FIELDS(OptionSoundEffect, OptionBGM, OptionHaptic, SelectedLanguage, OptionNotification,
                  OptionNotification_Chest, OptionNotification_DailyDeals, OptionNotification_Energy,
                  OptionNotification_SpawnerList)

    SettingsLocal() { OnLoaded(); }
    void OnLoaded();
};

}  // namespace orvale
