/*
 * Applies changes to the player's name and pictures, counting them and keeping the owned and
 * recently gained lists.
 */
#include "game/profile_mail/ProfileDataLocal.h"

#include "game/guild/ChatController.h"

#include <algorithm>

namespace orvale {
namespace {

void CountUp(ReactiveInt& counter) {
    // The count stops at the maximum: 998 becomes 999, and 999 stays 999.
    counter.SetValue(std::min(counter.Value() + 1, ProfileDataLocal::MaxChangeCount));
}

}  // namespace

void ProfileDataLocal::SetNickName(const std::string& nickName, bool addNicknameChangeCount) {
    NickName.SetValue(nickName);
    if (addNicknameChangeCount) AddNickNameChangeCount();
    // Chat may not exist yet; then only the saved name changes.
    if (ChatController::Instance) ChatController::Instance->ChangeNickName(nickName);
}

void ProfileDataLocal::AddNickNameChangeCount() { CountUp(nickNameChangeCount); }

void ProfileDataLocal::SetProfileImage(int index) {
    Profile.SetValue(index);
    CountUp(profileChangeCount);
}

bool ProfileDataLocal::ContainsProfileImage(int index) const {
    return std::ranges::find(AlwaysOwned, index) != std::end(AlwaysOwned) || ProfileImageList.Contains(index);
}

void ProfileDataLocal::AddProfileImage(int index, bool addRecent) {
    if (ContainsProfileImage(index)) return;
    ProfileImageList.Add(index);
    if (addRecent) RecentProfileImageList.Add(index);
}

void ProfileDataLocal::AddProfileImage(const std::vector<int>& list) {
    if (list.size() == 1) {
        AddProfileImage(list.front(), true);
        return;
    }
    for (int index : list) {
        // Checking before each add keeps the owned list free of repeats. For a new picture 5, the
        // list {5, 5} adds it once here but twice to the recent list.
        if (!ContainsProfileImage(index)) ProfileImageList.Add(index);
    }
    SetRecentProfileList(list);
}

void ProfileDataLocal::SetRecentProfileList(const std::vector<int>& list) {
    for (int index : list) RecentProfileImageList.Add(index);
}

void ProfileDataLocal::RemoveProfileImage(int index) {
    // Only ProfileImageList shrinks; a picture still in RecentProfileImageList is left there.
    if (ContainsProfileImage(index)) ProfileImageList.Remove(index);
}

}  // namespace orvale
