#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "driver/Driver.h"
#include "driver/Saves.h"
#include "engine/base/Format.h"
#include "game/data/UserData.h"
#include "game/profile_mail/ProfileDataLocal.h"

namespace orvale {

/// The first of the rows `list` names with its number, 0 to `rows` less one, whose `part` is shown, and whose text is
/// `text` where one is given. Empty when there is none.
inline std::string FirstRow(Driver& game, std::string_view list, int rows, const std::string& part,
                            std::string_view text = {}) {
    for (int row = 0; row < rows; ++row) {
        const std::string cell = Format(list, row);
        if (game.Shown(cell + part) && (text.empty() || game.Text(cell + part) == text)) return cell;
    }
    return "";
}

/// A save past the guild's gates, at `level`, with the 50 diamonds that founding takes and some to spare. An empty
/// name leaves the player to name themselves on the guild popup's first opening.
inline std::shared_ptr<UserData> PastTheGuildGate(const std::string& nickName, int level = 10, int diamonds = 100) {
    auto save = Saves::After(80);
    save->Level = level;
    save->ProfileData->NickName = nickName;
    save->Jewel = diamonds;
    return save;
}

/// Opens the guild popup on its second tab, the guilds to join, and gives its list `settle` seconds to come.
inline void OpenGuildsToJoin(Driver& game, float settle = 1) {
    game.Tap("guildButton");
    game.Until("secondTab");
    game.Tap("secondTab");
    game.Wait(settle);
}

/// Looks for the guilds named `name` from the guilds' second tab, and gives what the search finds `settle` seconds to
/// come.
inline void SearchGuilds(Driver& game, const std::string& name, float settle = 1.5f) {
    game.Tap("btn_SearchGuild");
    game.Wait(1);
    game.Tap("inputFieldGuildName");
    game.Type(name);
    game.Wait(0.3f);
    game.Tap("ViewGuildSearch/btn_Search");
    game.Wait(settle);
}

/// A player past the guild gate, in the town, who looks for the guilds named `name` on the guilds' second tab: the
/// list of what the search found is on screen.
inline void SearchGuildsAsANewcomer(Driver& game, const std::string& name) {
    game.StartPastTutorial();
    game.StartOn(*PastTheGuildGate("Ada", 8));
    OpenGuildsToJoin(game);
    SearchGuilds(game, name);
}

/// Founds a guild of this name by touch on the guild popup's Create tab, opening the popup first unless it stands
/// open. `byRequest` founds one that players must ask to join.
inline void FoundByTouch(Driver& game, std::string_view guildName, bool byRequest = false) {
    if (!game.Shown("uiGuildCreate")) {
        game.Tap("guildButton");
        game.Wait(1);
    }
    if (byRequest) {
        game.Tap("uiGuildCreate/guildType/toRight");
        game.Wait(1);
    }
    game.Tap("inputField_GuildName");
    game.Type(guildName);
    game.Type("\n");
    game.Tap("btn_GuildCreate");
    game.Wait(2);
}

/// A named player past the guild's gates: starts the game on that save and founds a guild of this name by touch.
inline void FoundGuild(Driver& game, const std::string& nickName, const std::string& guildName) {
    game.StartOn(*PastTheGuildGate(nickName));
    FoundByTouch(game, guildName);
}

}  // namespace orvale
