#pragma once

#include "engine/base/Fields.h"

#include <string>
#include <vector>

namespace orvale {

/// How a piggy bank fills, by its shop key.
struct Shop_PiggyBankDesign {
    std::string Key;
    /// From this amount it may be bought; below 1, only when full.
    int MinPurchasablePoint = 0;
    int MaxPoint = 0;
    std::string DataKey;
    std::string TypeKey;
    /// The kinds of earning that fill it, each with its points a unit at the same index.
    std::vector<int> EarnPointTypeList;
    std::vector<float> EarnPointRatioList;
    ORVALE_FIELDS(Key, MinPurchasablePoint, MaxPoint, DataKey, TypeKey, EarnPointTypeList, EarnPointRatioList)
};

}  // namespace orvale
