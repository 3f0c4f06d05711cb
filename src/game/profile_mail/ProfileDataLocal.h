#pragma once

#include "engine/base/Fields.h"
#include "engine/core/Reactive.h"
#include "game/foundation/ReactiveNumbers.h"

#include <string>

namespace orvale {

/// The player's nickname and pictures.
struct ProfileDataLocal {
    ReactiveProperty<std::string> NickName;
    /// The index of the current picture.
    ReactiveInt Profile;
    ReactiveInt nickNameChangeCount;
    ReactiveList<int> ProfileImageList;
    /// Gained since the last new-picture popup.
    ReactiveList<int> RecentProfileImageList;
    ReactiveInt profileChangeCount;
    ORVALE_FIELDS(NickName, Profile, nickNameChangeCount, ProfileImageList, RecentProfileImageList, profileChangeCount)

    bool ContainsProfileImage(int index) const { return ProfileImageList.Contains(index); }
    /// With `isRecent`, the new-picture popup will announce it.
    void AddProfileImage(int index, bool isRecent) {
        if (ContainsProfileImage(index)) return;
        ProfileImageList.Add(index);
        if (isRecent) RecentProfileImageList.Add(index);
    }
};

}  // namespace orvale
