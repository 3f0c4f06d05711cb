/*
 * Carries a season's columns as plain data: dates and weekdays stay integers and item names stay
 * strings until the periodical event's controller parses them.
 */
#pragma once

#include "engine/base/Fields.h"

#include <string>
#include <vector>

namespace orvale {

/// One season of the periodical event: a chain of plants to grow, and weekly passes.
struct PeriodicalEventDesign {
    std::string Key;
    std::string NameKey;
    int StartDate = 0;
    // The season runs through the last second of this day.
    int EndDate = 0;
    int OpenQuest = 0;
    /// Sunday is 0.
    int PassStartDayOfWeek = 0;
    // May be lower than the start day: 5 to 0 runs from Friday to Sunday.
    int PassEndDayOfWeek = 0;
    // Paired by index with PassSkipEndDate; an entry without a partner is ignored. A pass that
    // overlaps a pair's days is skipped.
    std::vector<int> PassSkipStartDate;
    std::vector<int> PassSkipEndDate;
    // The pass table in use until the player's EverEventKey stamp for this season has passed.
    std::string EasyPassKey;
    std::string CompletePassKey;
    std::string ItemCategory;
    // An ItemType by name; the season counts as completed once the player's collection holds it.
    std::string LastItemType;
    /// The decoration that the last plant grants.
    std::string LobbyObjectItem;
    std::string CenterObjectArea;
    int CenterObjectIndex = 0;
    int StartDialogue = 0;
    std::string PassShopKeyInventory;
    std::string PassShopKeyNormal;
    std::string PassShopKeyComplete;
    std::string NoticeName;
    std::string EndPopupName;
    int NoticeFirstViewCoolTime = 0;
    std::string UIObjectFx;
    std::string BookBeforeFindDescKey;
    std::string BookDuringEventDescKey;
    std::string BookAfterFindDescKey;
    std::string BookAfterRewardFindDescKey;
    ORVALE_FIELDS(Key, NameKey, StartDate, EndDate, OpenQuest, PassStartDayOfWeek, PassEndDayOfWeek, PassSkipStartDate,
                  PassSkipEndDate, EasyPassKey, CompletePassKey, ItemCategory, LastItemType, LobbyObjectItem,
                  CenterObjectArea, CenterObjectIndex, StartDialogue, PassShopKeyInventory, PassShopKeyNormal,
                  PassShopKeyComplete, NoticeName, EndPopupName, NoticeFirstViewCoolTime, UIObjectFx,
                  BookBeforeFindDescKey, BookDuringEventDescKey, BookAfterFindDescKey, BookAfterRewardFindDescKey)
};

}  // namespace orvale
