#pragma once

#include <memory>
#include <string>

#include "game/data/UserData.h"
#include "game/net/NakamaSessionApi.h"
#include "game/net/NakamaStorageApi.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "support/Await.h"
#include "support/Devices.h"

namespace orvale {

/// Starts the game anew on `device`, signs it in and stores a save of that level there, under `nickName` where one
/// is given: a player whom the server knows, and whose id is the session's. Gives the save.
inline std::shared_ptr<UserData> SignUp(Devices& devices, const std::string& device, int level,
                                        const std::string& nickName = {}) {
    devices.Start(device);
    EXPECT_TRUE(Await(NakamaSessionApi::Instance().Authenticate()));
    auto save = UserData::Parse(R"({"Gold":1})");
    save->Level = level;
    if (!nickName.empty()) save->ProfileData->NickName.SetValue(nickName);
    EXPECT_TRUE(Await(NakamaStorageApi::Instance().SaveUserData(*save)));
    return save;
}

}  // namespace orvale
