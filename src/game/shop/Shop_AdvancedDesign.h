/*
 * Holds the table row of a targeted offer as plain data: its timing, its condition numbers and how
 * it is presented. Only the end date is converted, on request.
 */
#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"
#include "game/data/DesignDate.h"

#include <string>
#include <vector>

namespace orvale {

/// A targeted offer: how long it stays, how often it returns and which conditions open it.
struct Shop_AdvancedDesign {
    std::string Key;
    std::string ShopKey;
    // Zero unless the row sets it. GetEndDate converts a zero like any other value, so a caller
    // that must recognise an undated offer has to test this field itself.
    int EndDate = 0;
    int AppearedHours = 0;
    std::string LobbyEventEnd;
    int MaxAppearCount = 0;
    int ReappearedHours = 0;
    std::vector<int> CountConditionList;
    std::vector<int> DefaultConditionList;
    int PopupType = 0;
    int PopupShowType = 0;
    int ShowPopupCondition = 0;
    int ShowPopupCooltime = 0;
    int FirstPopupCooltime = 0;
    int LobbyIconType = 0;
    int LobbyIconDecoType = 0;
    int LobbyIconDecoType2 = 0;
    std::string TitleKey;
    std::string DescKey;
    // Must stay in step with the fields above.
    ORVALE_FIELDS(Key, ShopKey, EndDate, AppearedHours, LobbyEventEnd, MaxAppearCount, ReappearedHours,
                  CountConditionList, DefaultConditionList, PopupType, PopupShowType, ShowPopupCondition,
                  ShowPopupCooltime, FirstPopupCooltime, LobbyIconType, LobbyIconDecoType, LobbyIconDecoType2, TitleKey,
                  DescKey)

    DateTime GetEndDate() const { return DesignDate::End(EndDate); }
};

}  // namespace orvale
