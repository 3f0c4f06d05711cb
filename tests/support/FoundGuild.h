#pragma once

#include <string>

#include "driver/Driver.h"
#include "game/data/UserData.h"
#include "game/profile_mail/ProfileDataLocal.h"

namespace orvale {

/// A named player past the guild's gates, with the 50 diamonds that founding takes and some to spare: starts the
/// game on that save and founds a guild of this name by touch, on the guild popup's Create tab.
inline void FoundGuild(Driver& game, const std::string& nickName, const std::string& guildName) {
    auto save = Saves::After(80);
    save->Level = 10;
    save->ProfileData->NickName = nickName;
    save->Jewel = 100;
    game.StartOn(*save);
    game.Tap("guildButton");
    game.Wait(1);
    game.Tap("inputField_GuildName");
    game.Type(guildName);
    game.Type("\n");
    game.Tap("btn_GuildCreate");
    game.Wait(2);
}

}  // namespace orvale
