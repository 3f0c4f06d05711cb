/*
 * Keeps running totals of dollars and jewels spent by day and by week. Reads and additions both
 * pass through Restarted, which clears an outdated amount first, so the getters can change the
 * data and are not const.
 */
#pragma once

#include "engine/base/Fields.h"
#include "game/data/DailyData.h"

namespace orvale {

/// An amount spent since the stamp. Nothing resets it at midnight: the first use in a new period does.
template <class T>
struct SpentData : DailyData {
    T Spent = 0;

    ORVALE_FIELDS(Inherited<DailyData>(this), Spent)

    T& Today() { return Restarted(&DailyData::TryChangeDay); }
    T& ThisWeek() { return Restarted(&DailyData::TryChangeWeek); }

private:
    // The period check comes in as a member pointer, so day and week share one reset. DailyData
    // and WeeklyData are separate objects, each with its own stamp.
    T& Restarted(bool (DailyData::*isNewPeriod)(DateTime&)) {
        if (DateTime previous; (this->*isNewPeriod)(previous)) Spent = 0;
        return Spent;
    }
};

using SpentDataF = SpentData<float>;
using SpentDataI = SpentData<int>;

struct USDSpentDataLocal {
    SpentDataF DailyData;
    SpentDataF WeeklyData;
    float TotalUSDSpent = 0;
    ORVALE_FIELDS(DailyData, WeeklyData, TotalUSDSpent)

    float GetSpentDailyUSD() { return DailyData.Today(); }
    float GetSpentWeeklyUSD() { return WeeklyData.ThisWeek(); }
    void AddSpentUSD(float usd) {
        // The reference is handed out after the reset: 5 spent yesterday and 3 now leave 3, not 8.
        DailyData.Today() += usd;
        WeeklyData.ThisWeek() += usd;
        TotalUSDSpent += usd;
    }
};

struct JewelSpentDataLocal {
    SpentDataI DailyData;
    SpentDataI WeeklyData;
    ORVALE_FIELDS(DailyData, WeeklyData)

    int GetSpentDailyJewel() { return DailyData.Today(); }
    int GetSpentWeeklyJewel() { return WeeklyData.ThisWeek(); }
    void AddSpentJewel(int jewel) {
        DailyData.Today() += jewel;
        WeeklyData.ThisWeek() += jewel;
    }
};

}  // namespace orvale
