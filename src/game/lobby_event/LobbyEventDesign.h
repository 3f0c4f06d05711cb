/*
 * Holds the table rows that configure lobby events: the chances of spawning an event's items, the
 * event with its schedule, and the steps of a pass. An event row refers to two rows of chances,
 * one of them for special earning, instead of repeating the numbers. Its dates stay plain integers
 * until a getter turns them into a DateTime, and the getters share two private helpers, so a date
 * that cannot be read is reported in one way. The player's own progress is kept apart from these
 * rows, in LobbyEventData, which looks the event row up by its key.
 */
#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Design.h"
#include "engine/base/Fields.h"
#include "engine/base/Format.h"
#include "game/data/DesignDate.h"
#include "game/foundation/Enums.h"

#include <string>
#include <vector>

namespace orvale {

/// The chances that playing a board also spawns an event's items.
struct LobbyEventMissiongameEarnDesign {
    std::string Key;
    float ProductChance = 0;
    float SelfProductChance = 0;
    float FlowerMysteryPouchProductChance = 0;
    float FlowerPouchProductChance = 0;
    float MergeChance = 0;
    std::vector<std::string> SpecificProductList;
    std::vector<float> SpecificProductChanceList;
    std::vector<std::string> CategoryProductList;
    std::vector<float> CategoryProductChanceList;
    std::vector<int> MergeLevelList;
    std::vector<float> MergeLevelChanceList;
    std::vector<std::string> MergeCategoryProductList;
    /// Item names.
    std::string SpawnItem;
    std::string FlowerMysterySpawnItem;
    std::vector<int> SpawnLevel;
    std::vector<float> SpawnLevelChanceList;
    int SpawnLevelStartMergeLevel = 0;
    // Names every member in the order of declaration. A member added above has to be entered here
    // too, or the list no longer covers the whole row.
    ORVALE_FIELDS(Key, ProductChance, SelfProductChance, FlowerMysteryPouchProductChance, FlowerPouchProductChance,
                  MergeChance, SpecificProductList, SpecificProductChanceList, CategoryProductList,
                  CategoryProductChanceList, MergeLevelList, MergeLevelChanceList, MergeCategoryProductList, SpawnItem,
                  FlowerMysterySpawnItem, SpawnLevel, SpawnLevelChanceList, SpawnLevelStartMergeLevel)
};

/// A seasonal lobby event and its schedule. Dates are yyyyMMdd.
struct LobbyEventDesign {
    // LobbyEventData stores this same key as its EventKey and finds the row through it, so
    // renaming a row cuts saved progress off from its settings.
    std::string Key;
    // The value EventPass makes LobbyEventData create the members that track a pass when its
    // record is built.
    LobbyEventType EventType{};
    std::vector<int> StartQuest;
    std::vector<int> StartNoticeQuest;
    std::vector<int> EarnPointType;
    std::string FlowerItemKey;
    std::string FlowerStickerIcon;
    /// The point currency's name is the term "CategoryName_" and this.
    std::string ItemCategoryName;
    std::string NoticeName;
    std::string EndPopupName;
    int FlowerItemPoint = 0;
    int PresentObtainedPoint = 0;
    int StartableVersion = 0;
    int StartDialogue = 0;
    /// Hours, as is ShopDuration.
    int NoticeFirstViewCoolTime = 0;
    int ShopDuration = 0;
    float MultipleValue = 0;
    /// Minutes, as is MaxMultipleTime.
    int AddedMultipleTime = 0;
    int MaxMultipleTime = 0;
    DesignRef<LobbyEventMissiongameEarnDesign> MissiongameEarnType;
    DesignRef<LobbyEventMissiongameEarnDesign> MissiongameSpecialEarnType;
    // From here to MultipleEndDate the dates are raw integers, such as 20241031 for 31 October
    // 2024. Nothing is checked on assignment; a bad value raises its error in the getter that
    // reads it.
    int PointStartDate = 0;
    int PointStartDateMin = 0;
    int PointEndDate = 0;
    int ShopStartDate = 0;
    int ShopEndDate = 0;
    int NoticeStartDate = 0;
    int MultipleStartDate = 0;
    int MultipleEndDate = 0;
    /// Coins per point left at the end, and the most coins that one end pays.
    float PointExchangeRate = 0;
    int MaxPointExchange = 0;
    ORVALE_FIELDS(Key, EventType, StartQuest, StartNoticeQuest, EarnPointType, FlowerItemKey, FlowerStickerIcon,
                  ItemCategoryName, NoticeName, EndPopupName, FlowerItemPoint, PresentObtainedPoint, StartableVersion,
                  StartDialogue, NoticeFirstViewCoolTime, ShopDuration, MultipleValue, AddedMultipleTime,
                  MaxMultipleTime, MissiongameEarnType, MissiongameSpecialEarnType, PointStartDate, PointStartDateMin,
                  PointEndDate, ShopStartDate, ShopEndDate, NoticeStartDate, MultipleStartDate, MultipleEndDate,
                  PointExchangeRate, MaxPointExchange)

    DateTime GetPointStartDate() const { return Start(PointStartDate, "PointStartDate"); }
    DateTime GetPointStartDateMin() const { return Start(PointStartDateMin, "PointStartDateMin"); }
    // End dates include their whole day: the result is the day's last second, not its midnight, so
    // 20241031 still covers the evening of the 31st.
    DateTime GetPointEndDate() const { return End(PointEndDate, "PointEndDate"); }
    DateTime GetShopStartDate() const { return Start(ShopStartDate, "ShopStartDate"); }
    DateTime GetShopEndDate() const { return End(ShopEndDate, "ShopEndDate"); }
    DateTime GetNoticeStartDate() const { return Start(NoticeStartDate, "NoticeStartDate"); }
    /// An event without a multiplier has its window on the calendar's first day.
    DateTime GetMultipleStartDate() const {
        // Zero means that the event has no multiplier, so it is caught before Start, which would
        // treat it as a date to be read. The other start getters pass their value on unchecked.
        return MultipleStartDate ? Start(MultipleStartDate, "MultipleStartDate") : DateTime();
    }
    DateTime GetMultipleEndDate() const {
        // Pairs with the default start above: both then fall on the same day, far in the past, so
        // a test of the current time against the window fails without a special case.
        return MultipleEndDate ? End(MultipleEndDate, "MultipleEndDate") : DesignDate::LastSecondOf(DateTime());
    }

private:
    /// A date that does not read is an error that names the row and the column.
    DateTime Start(int date, const char* column) const {
        // The conversion knows only the number. Catching its exception here adds the event's key
        // and the column, which is what someone correcting the table needs to find the cell.
        try {
            return DesignDate::Start(date);
        } catch (const std::exception&) {
            throw DesignError(Format("LobbyEventDesign {0} has no date in {1}: {2}", Key, column, date));
        }
    }
    // Goes through Start, so an unreadable end date gives the same error with its own column name.
    DateTime End(int date, const char* column) const { return DesignDate::LastSecondOf(Start(date, column)); }
};

/// One step of a pass, keyed "<pass key>_<step>".
struct LobbyEventSeasonPassDesign {
    std::string Key;
    std::string DataKey;
    int Step = 0;
    int NeedXP = 0;
    // The plain and the VIP reward of a step are claimed separately: LobbyEventData keeps one list
    // of claimed steps for each side.
    std::string Reward;
    int RewardCount = 0;
    std::string RewardVip;
    int RewardVipCount = 0;
    std::vector<std::string> NeedItem;
    std::vector<int> NeedItemCount;
    ORVALE_FIELDS(Key, DataKey, Step, NeedXP, Reward, RewardCount, RewardVip, RewardVipCount, NeedItem, NeedItemCount)
};

}  // namespace orvale
