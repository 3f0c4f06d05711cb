/*
 * Tracks goods obtained in a lobby event's shop as season progress: it works out the kind of goods
 * from the item list and passes the other values on unchanged.
 */
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/EventParameters.h"
#include "game/board/design/DataItem.h"

namespace orvale {

void AnalyticsController::LogEvent_SEASON_PROGRESS_LOBBYEVENT(int progress, std::string_view eventId,
                                                              std::string_view seasonId, std::string_view storeType,
                                                              const std::vector<std::string>& itemKeyList,
                                                              std::string_view goodsId, int num,
                                                              std::string_view costType, int costNum) {
    // A single item names its kind; a decoration or a bundle the season.
    std::string goodsType(seasonId);
    // Only a list of exactly one key replaces the season id. An empty list, or one with two keys,
    // keeps it.
    if (itemKeyList.size() == 1) {
        const auto item = EnumFromName<ItemType>(itemKeyList[0]);
        // A key that matches no ItemType name has no category to ask for, so the key itself is
        // sent.
        goodsType = item ? EnumName(DataItem::GetCategory(*item)) : itemKeyList[0];
    }
    auto table = EventParameters::Common();
    table.Add("goods_type", goodsType).Add("seasonal_progress", progress).Add("event_id", eventId);
    table.Add("season_id", seasonId).Add("store_type", storeType).Add("goods_id", goodsId).Add("num", num);
    table.Add("cost_type", costType).Add("cost_num", costNum).Track("season_progress");
}

}  // namespace orvale
