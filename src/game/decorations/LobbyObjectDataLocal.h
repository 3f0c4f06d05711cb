#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"
#include "engine/core/Reactive.h"
#include "game/foundation/AppUtils.h"

#include <memory>
#include <string>

namespace orvale {

/// One owned decoration.
struct LobbyObjectDetailData {
    bool IsNew = false;
    bool IsEverChosen = false;
    DateTime GetTime;
    ORVALE_FIELDS(IsNew, IsEverChosen, GetTime)
};

/// A decoration whose copies are used up.
struct LobbyObjectInfoData {
    int Number = 0;
    /// When the copy in use was placed; the latest date while none is.
    DateTime GetTime = DateTime::MaxValue();
    ORVALE_FIELDS(Number, GetTime)
};

/// Where a tap-to-talk object stands in its cycle of dialogues.
struct InteractiveDialogueData {
    int index = 0;
    DateTime latestInteractTime;
    ORVALE_FIELDS(index, latestInteractTime)
};

/// The player's decorations, by key.
struct LobbyObjectDataLocal {
    ReactiveMap<std::string, std::shared_ptr<LobbyObjectDetailData>> LobbyObjects;
    ReactiveMap<std::string, std::shared_ptr<InteractiveDialogueData>> InteractiveDialogueIndex;
    ReactiveMap<std::string, std::shared_ptr<LobbyObjectInfoData>> LobbyObjectInfos;
    ORVALE_FIELDS(LobbyObjects, InteractiveDialogueIndex, LobbyObjectInfos)

    bool HaveObject(const std::string& key) const { return LobbyObjects.Contains(key); }

    /// Asking for an object's record creates it.
    std::shared_ptr<InteractiveDialogueData> GetInteractiveDialogueData(const std::string& key) {
        if (!InteractiveDialogueIndex.GetOr(key))
            InteractiveDialogueIndex.Set(key, std::make_shared<InteractiveDialogueData>());
        return InteractiveDialogueIndex.GetOr(key);
    }
    void SetInteractiveDialogueIndex(const std::string& key, int index) {
        *GetInteractiveDialogueData(key) = {index, AppUtils::GetGameTime()};
    }
};

}  // namespace orvale
