/*
 * Turns a key into a row of the settings table, and picks the number or the number list out of it
 * for callers.
 */
#include "game/data/GameBaseData.h"

#include "engine/base/Design.h"

#include <string_view>

namespace orvale {

const Game_BaseDesign* GameBaseData::GetData(std::string_view key) { return Design::Find<Game_BaseDesign>(key); }

int GameBaseData::GetRegularID(std::string_view key) {
    const auto* row = GetData(key);
    return row ? row->Var_1 : 0;
}

const std::vector<int>& GameBaseData::GetRegularListID(std::string_view key) {
    return Design::Get<Game_BaseDesign>(key).Var_3;
}

}  // namespace orvale
