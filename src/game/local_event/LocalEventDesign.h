#pragma once

#include "engine/base/Fields.h"

#include <string>
#include <vector>

namespace orvale {

/// A local board event.
struct LocalEventDesign {
    /// The EventEndType of an event that does not wait for its time to run out.
    static constexpr int EndsAtLastLevel = 2;

    std::string Key;
    int Index = 0;
    /// Hours, as is Cooltime.
    int OpenPeriod = 0;
    int Cooltime = 0;
    int OpenedLevel = 0;
    int EventEndType = 0;
    std::string NameKey;
    std::string DescriptionKey;
    std::string RewardDescriptionKey;
    std::string ShopTabKey;
    std::string MarkAreaKey;
    int MarkObjIndex = 0;
    std::string OpenQuestArrow;
    std::string EnterEventMark;
    ORVALE_FIELDS(Key, Index, OpenPeriod, Cooltime, OpenedLevel, EventEndType, NameKey, DescriptionKey,
                  RewardDescriptionKey, ShopTabKey, MarkAreaKey, MarkObjIndex, OpenQuestArrow, EnterEventMark)
};

/// One level of an event, keyed "<event>_<level>".
struct LocalEventLevelDesign {
    std::string Key;
    std::string EventKey;
    int Level = 0;
    int Exp = 0;
    std::vector<std::string> Reward;
    std::vector<int> RewardCount;
    ORVALE_FIELDS(Key, EventKey, Level, Exp, Reward, RewardCount)
};

}  // namespace orvale
