#include "game/profile_mail/UnsentNameController.h"

#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/data/UserProfileSaveServerController.h"
#include "game/foundation/AppUtils.h"
#include "game/friends/NakamaFriendService.h"
#include "game/net/NetWorkController.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/ui/BubbleupNoticeView.h"

namespace orvale {

UnsentNameController::UnsentNameController(UserData& userData) : _userData(userData) {
    Instance = this;
    // One kept in an earlier run, which ended before the server answered.
    if (Waiting()) SendWhenAnswered();
}

bool UnsentNameController::Waiting() const { return !_userData.ProfileData->UnsentNickName.Value().empty(); }

void UnsentNameController::Keep(const std::string& name, int picture, bool counts) {
    ProfileDataLocal& profile = *_userData.ProfileData;
    if (!Waiting()) {
        profile.UnsentFormerNickName.SetValue(profile.NickName.Value());
        profile.UnsentFormerChangeCount.SetValue(profile.nickNameChangeCount.Value());
    }
    profile.UnsentNickName.SetValue(name);
    profile.SetNickName(name, counts);
    profile.SetProfileImage(picture);
    UserProfileSaveController::Save(_userData, true);
    SendWhenAnswered();
}

void UnsentNameController::SendWhenAnswered() {
    if (!_sending) Send().CancelWith(this);
}

Task<> UnsentNameController::Send() {
    _sending = true;
    const Finally done([this] { _sending = false; });
    // Tried at once, then as soon as the server answers any call, or at the network's next try.
    co_await NetWorkController::RetryUntilDone(this, [this] { return TrySend(); });
}

Task<bool> UnsentNameController::TrySend() {
    ProfileDataLocal& profile = *_userData.ProfileData;
    const std::string name = profile.UnsentNickName.Value();
    if (name.empty()) co_return true;
    const auto [ok, cleaned, refused] = co_await NakamaFriendService::Instance().CheckUserName(name);
    // Renamed again meanwhile: the newer name goes at the next try.
    if (profile.UnsentNickName.Value() != name) co_return false;
    // A name that the server would change is not the one the player chose: they choose again.
    if (refused || (ok && cleaned != name)) {
        TakeBack(name);
        co_return true;
    }
    if (!ok) co_return false;
    if (!co_await NakamaFriendService::Instance().SetProfile(name, profile.Profile.Value(), "")) co_return false;
    if (profile.UnsentNickName.Value() != name) co_return false;
    profile.UnsentNickName.SetValue("");
    profile.UnsentFormerNickName.SetValue("");
    UserProfileSaveController::Save(_userData, true);
    if (UserProfileSaveServerController::Instance) UserProfileSaveServerController::Instance->RequestAsync();
    co_return true;
}

void UnsentNameController::TakeBack(const std::string& refused) {
    ProfileDataLocal& profile = *_userData.ProfileData;
    profile.SetNickName(profile.UnsentFormerNickName.Value(), false);
    profile.nickNameChangeCount.SetValue(profile.UnsentFormerChangeCount.Value());
    profile.UnsentNickName.SetValue("");
    profile.UnsentFormerNickName.SetValue("");
    UserProfileSaveController::Save(_userData, true);
    BubbleupNoticeView::Toast(AppUtils::LocFormat("UIProfile_NameRefusedLater", refused));
}

}  // namespace orvale
