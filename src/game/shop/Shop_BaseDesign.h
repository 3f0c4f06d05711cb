#pragma once

#include "engine/base/Fields.h"

#include <string>
#include <vector>

namespace orvale {

/// A named setting of the shop. Each row uses the column that suits it.
struct Shop_BaseDesign {
    std::string Key;
    std::string Var_0;
    std::vector<std::string> Var_1;
    std::vector<int> Var_2;
    int Var_3 = 0;
    bool Var_4 = false;
    ORVALE_FIELDS(Key, Var_0, Var_1, Var_2, Var_3, Var_4)
};

}  // namespace orvale
