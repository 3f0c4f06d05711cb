#pragma once

#include "engine/base/Fields.h"
#include "engine/core/Reactive.h"
#include "game/foundation/ReactiveNumbers.h"

#include <string>
#include <vector>

namespace orvale {

/// The player's nickname and pictures.
struct ProfileDataLocal {
    /// The pictures that every player owns; 0 is the one a new player wears.
    static constexpr int AlwaysOwned[] = {0, 28, 29, 30};
    static constexpr int MaxChangeCount = 999;

    ReactiveProperty<std::string> NickName;
    /// The index of the current picture.
    ReactiveInt Profile;
    /// Every naming counts, the first one too.
    ReactiveInt nickNameChangeCount;
    ReactiveList<int> ProfileImageList;
    /// Gained since the last new-picture popup; may repeat.
    ReactiveList<int> RecentProfileImageList;
    ReactiveInt profileChangeCount;
    /// A name saved while the server did not answer, which it has still to take, and the name and count of namings
    /// that were the player's before it, which a refusal gives back.
    ReactiveProperty<std::string> UnsentNickName;
    ReactiveProperty<std::string> UnsentFormerNickName;
    ReactiveInt UnsentFormerChangeCount;
    ORVALE_FIELDS(NickName, Profile, nickNameChangeCount, ProfileImageList, RecentProfileImageList, profileChangeCount,
                  UnsentNickName, UnsentFormerNickName, UnsentFormerChangeCount)

    void SetNickName(const std::string& nickName, bool addNicknameChangeCount);
    void AddNickNameChangeCount();
    void SetProfileImage(int index);

    bool ContainsProfileImage(int index) const;
    /// With `addRecent`, the new-picture popup will announce it.
    void AddProfileImage(int index, bool addRecent);
    /// A single picture is announced only when it is new; several are all announced.
    void AddProfileImage(const std::vector<int>& list);
    void SetRecentProfileList(const std::vector<int>& list);
    void ClearRecentProfileList() { RecentProfileImageList.Clear(); }
    /// The pictures that every player owns stay owned.
    void RemoveProfileImage(int index);
};

}  // namespace orvale
