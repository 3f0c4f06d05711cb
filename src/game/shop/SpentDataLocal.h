#pragma once

#include "engine/base/Fields.h"
#include "game/data/DailyData.h"

namespace orvale {

/// Dollars spent since the stamp.
struct SpentDataF : DailyData {
    float Spent = 0;
    ORVALE_FIELDS(Inherited<DailyData>(this), Spent)

    void Clear() { Spent = 0; }
};

/// Diamonds spent since the stamp.
struct SpentDataI : DailyData {
    int Spent = 0;
    ORVALE_FIELDS(Inherited<DailyData>(this), Spent)

    void Clear() { Spent = 0; }
};

struct USDSpentDataLocal {
    SpentDataF DailyData;
    SpentDataF WeeklyData;
    float TotalUSDSpent = 0;
    ORVALE_FIELDS(DailyData, WeeklyData, TotalUSDSpent)
};

struct JewelSpentDataLocal {
    SpentDataI DailyData;
    SpentDataI WeeklyData;
    ORVALE_FIELDS(DailyData, WeeklyData)
};

}  // namespace orvale
