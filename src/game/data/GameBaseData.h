#pragma once

#include "engine/base/Fields.h"

#include <string>
#include <vector>

namespace orvale {

/// A named setting of the game. Each row uses the column that suits it.
struct Game_BaseDesign {
    std::string Key;
    std::string Var_0;
    int Var_1 = 0;
    std::vector<std::string> Var_2;
    std::vector<int> Var_3;
    bool Var_4 = false;
    ORVALE_FIELDS(Key, Var_0, Var_1, Var_2, Var_3, Var_4)
};

namespace GameBaseData {

/// Null when the table lacks the key.
const Game_BaseDesign* GetData(std::string_view key);
/// The row's number, or 0 without a row.
int GetRegularID(std::string_view key);
/// The row's numbers. The row must exist.
const std::vector<int>& GetRegularListID(std::string_view key);

}  // namespace GameBaseData

}  // namespace orvale
