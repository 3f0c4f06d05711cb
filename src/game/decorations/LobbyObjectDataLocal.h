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

    /// How long one copy lasts.
    static constexpr int PassTimeDays = 30;

    bool IsInUse() const { return GetTime != DateTime::MaxValue(); }
    /// Only for a copy in use.
    DateTime EndTime() const { return GetTime.AddDays(PassTimeDays); }
    bool HasRunOut() const { return IsInUse() && EndTime() < AppUtils::GetGameTime(); }
    /// Without one whose time is over.
    int CopiesLeft() const { return Number - (HasRunOut() ? 1 : 0); }
    /// Takes away the copy whose time is over, if there is one.
    void DropSpentCopy() {
        if (HasRunOut()) *this = {.Number = Number - 1};
    }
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
    /// Nothing for one that is owned already. It tells nobody: LobbyObjectController::AddLobbyObject does.
    void AddObject(const std::string& key);
    void RemoveObject(const std::string& key) { LobbyObjects.Remove(key); }

    /// Owned, and never yet selected in the change popup.
    bool IsNewObject(const std::string& key) const;
    /// A rare plant only counts as new once a copy of it has been granted.
    bool IsNewPassObject(const std::string& key) const;
    void SelectObject(const std::string& key);
    bool IsEverChosenObject(const std::string& key) const;
    void ChooseObject(const std::string& key);

    bool HaveObjectInfo(const std::string& key) const { return LobbyObjectInfos.Contains(key); }
    /// Null for a decoration that is not counted.
    LobbyObjectInfoData* FindObjectInfo(const std::string& key) const { return LobbyObjectInfos.GetOr(key).get(); }
    /// One more copy.
    void AddObjectInfo(const std::string& key);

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
