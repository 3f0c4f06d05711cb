/*
 * Turns what happens on the boards into analytics calls and, for event boards, into counters in
 * the user's event data. The functions keep no state of their own: callers pass the board and the
 * items, and CountForEvent decides whether a counter is raised. Merged does the most, as one merge
 * can report the merge itself, the top of a chain and the level reached.
 */
#include "game/board/BoardAnalytics.h"

#include "engine/base/Enum.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/AnalyticsTypes.h"
#include "game/analytics/EventParameters.h"
#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/data/UserData.h"
#include "game/local_event/EventDataLocal.h"
#include "game/local_event/LocalEventController.h"

#include <algorithm>

namespace orvale {
namespace {

// Results below this level have no counter of their own, though Merged still counts the merge
// itself.
constexpr int FirstCountedLevel = 4;

struct LevelCounter {
    AppEventType event;
    // A pointer to a member: it names the field, and CountForEvent applies it to the user's event
    // data.
    int EventAppEventData::* count;
};

// The position in the table is the level less FirstCountedLevel, so the rows must rise by one
// level without a gap. The last row also takes every level above its own.
constexpr LevelCounter LevelCounters[] = {
    {AppEventType::merge_level_4, &EventAppEventData::MergeLevel4},
    {AppEventType::merge_level_5, &EventAppEventData::MergeLevel5},
    {AppEventType::merge_level_6, &EventAppEventData::MergeLevel6},
    {AppEventType::merge_level_7, &EventAppEventData::MergeLevel7},
    {AppEventType::merge_level_8, &EventAppEventData::MergeLevel8},
    {AppEventType::merge_level_9_more, &EventAppEventData::MergeLevel9More},
};

void CountForEvent(MergeBoardIdent board, int EventAppEventData::* counter, int amount = 1) {
    // Boards outside the events are ignored here, so callers need no test of their own. On an
    // event board UserData::Instance is dereferenced and must exist.
    if (EnumAssistant::IsEventBoard(board)) {
        UserData::Instance->EventDataLocal->AppEventData.*counter += amount;
    }
}

// Categories not named here report nothing. XP is both logged and counted, Jewel and Gold are only
// logged, and shijian_jingyanzhi is only counted.
void ReportTopOfChain(MergeBoardIdent board, ItemCategory category) {
    if (category == ItemCategory::XP) {
        AnalyticsController::LogDBEvent(AppEventType::merge_max_xp);
        CountForEvent(board, &EventAppEventData::MainExpMaxProduced);
    } else if (category == ItemCategory::Jewel) {
        AnalyticsController::LogDBEvent(AppEventType::merge_max_jewel);
    } else if (category == ItemCategory::Gold) {
        AnalyticsController::LogDBEvent(AppEventType::merge_max_gold);
    } else if (category == ItemCategory::shijian_jingyanzhi) {
        CountForEvent(board, &EventAppEventData::EventExpMaxProduced);
    }
}

}  // namespace

void BoardAnalytics::Merged(MergeBoardIdent board, ItemType target, ItemType result, bool anyLocked) {
    CountForEvent(board, &EventAppEventData::MergeCount);
    // Comes in addition to the level report below, so a result at the top of its chain can send
    // both.
    if (DataItem::IsMaxLevel(result)) {
        ReportTopOfChain(board, DataItem::GetCategory(result));
    }
    if (const int step = DataItem::GetLevel(result) - FirstCountedLevel; step >= 0) {
        // Level 6 gives step 2 and so merge_level_6. Level 11 gives step 7, which is cut to 5, the
        // last index, and reports merge_level_9_more. Without the cut it would read past the
        // table.
        const LevelCounter& counter = LevelCounters[std::min<size_t>(step, std::size(LevelCounters) - 1)];
        AnalyticsController::LogDBEvent(counter.event);
        CountForEvent(board, counter.count);
    }
    AnalyticsController::LogEvent_MissionGame_Merged(target, anyLocked);
}

void BoardAnalytics::NoMergeLeft() { AnalyticsController::LogDBEvent(AppEventType::merge_impossible); }

void BoardAnalytics::Produced(MergeBoardIdent board, ItemType product) {
    AnalyticsController::LogEvent_MissionGame_Product(product);
    CountForEvent(board, &EventAppEventData::ProductionCount);
}

void BoardAnalytics::CoinMayBeGenerated(ItemType producer, ItemType product) {
    AnalyticsController::TryLogEvent_Currency_CoinGenerated(producer, product);
}

void BoardAnalytics::CheckOutOfEnergy(MergeBoardIdent board, ItemType producer) {
    // Looks only at the energy left at the time of the call, so it logs at each call made while
    // less than 1 is left, not just at the first.
    if (UserData::Instance->Energy.Value() < 1) {
        AnalyticsController::LogEvent_ZERO_ENERGE(board, producer);
    }
}

void BoardAnalytics::GeneratorSpedUp() {
    AnalyticsController::LogEvent("productive_speedup", {});
    AnalyticsController::LogAppEvent_Attribution("buy_speedup");
}

void BoardAnalytics::ChestChanged(ItemType chest, bool opened, bool tutorial) {
    AnalyticsController::LogEvent_OBJ_CHEST_INFO(chest, opened ? 1 : 0, tutorial);
}

void BoardAnalytics::BubbleBought() {
    AnalyticsController::LogEvent("buy_clone", {});
    AnalyticsController::LogAppEvent_Attribution("buy_clone");
}

void BoardAnalytics::BubbleLeft(ItemType type) {
    // The amount comes from the item's tap data, so that is tested before it is read. Anything
    // other than gold is left out.
    if (const ItemDesign& row = DataItem::Require(type); row.Type == ItemCategory::Gold && row.ItemTap) {
        AnalyticsController::LogEvent_Currency_CoinGenerated(row.ItemTap->Gold, CoinGenerated::Bubble);
    }
}

void BoardAnalytics::Collected(ItemType type) { AnalyticsController::LogEvent_ItemRemoveByTap(type); }

void BoardAnalytics::ExperienceCollected(MergeBoardIdent board, ItemType type, int playerExp, int eventExp) {
    // Only the logging depends on this test. The counters below have their own in CountForEvent.
    // With playerExp 5 and eventExp 0 one event is logged, and the counters grow by 5 and by 0.
    if (LocalEventController::IsEventBoard(board)) {
        // Once for each kind that the item grants.
        if (playerExp > 0) AnalyticsController::LogEvent_EVENT_EXP(type);
        if (eventExp > 0) AnalyticsController::LogEvent_EVENT_EXP(type);
    }
    CountForEvent(board, &EventAppEventData::MainExpAcquired, playerExp);
    CountForEvent(board, &EventAppEventData::EventExpAcquired, eventExp);
}

void BoardAnalytics::EnergyCollected(MergeBoardIdent board, ItemType type, int amount) {
    AnalyticsController::LogEvent_CHARGE_ENERGY(board, EnumName(type), amount);
}

void BoardAnalytics::Sold(MergeBoardIdent board, const ItemDesign& item) {
    AnalyticsController::LogEvent_MissionGame_Sale(item.Name);
    // The same flag picks the event here and the counter below, so the two choices have to stay in
    // step.
    AnalyticsController::LogDBEvent(item.ReachingProduct ? AppEventType::sell_object_source
                                                         : AppEventType::sell_object);
    CountForEvent(board,
                  item.ReachingProduct ? &EventAppEventData::SellSourceObjCount : &EventAppEventData::SellObjCount);
}

void BoardAnalytics::SaleUndone(const ItemDesign& item) {
    AnalyticsController::LogEvent_MissionGame_UndoSale(item.Name);
}

}  // namespace orvale
