#include "game/profile_mail/ProfileServer.h"

#include "game/data/GameBaseData.h"
#include "game/friends/NakamaFriendApi.h"

namespace orvale::ProfileServer {

// TODO(friends): go through NakamaFriendService::CheckUserName and SetProfile, which sign in first and keep the
// player's own record, once the friend service is in.
Task<std::pair<bool, std::string>> CheckUserName(Ref<Object>, std::string userName) {
    co_return co_await NakamaFriendApi::Instance().CheckUserName(userName);
}

Task<bool> SetProfile(Ref<Object>, std::string nickName, int profileImage, bool created) {
    NakamaFriendApi& api = NakamaFriendApi::Instance();
    if (created) co_return co_await api.UpdateInfo(nickName, profileImage, "");
    const auto [done, tag] = co_await api.CreateProfile(nickName, profileImage, "");
    co_return done;
}

int NicknameChangeCost() {
    // TODO(friends): FriendsController::NicknameChangeCost, which reads the same row.
    const int cost = GameBaseData::GetRegularID("SetNickname_ChangeCost");
    return cost > 0 ? cost : 50;
}

}  // namespace orvale::ProfileServer
