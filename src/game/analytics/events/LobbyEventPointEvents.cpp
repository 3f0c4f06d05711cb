/*
 * Logs the points that a player earns and spends in lobby events, and the use of the flower
 * booster. The two earning overloads start from one shared table and differ in how they name the
 * source, a quest or a product. Spending also sums up the event's shop purchases from the save.
 * The events carry the days since the lobby event began, worked out from the start time in the
 * save. Since the save is read during the call, the figures hold a purchase only if it was
 * recorded beforehand.
 */
#include "engine/base/Design.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/AnalyticsTexts.h"
#include "game/analytics/EventParameters.h"
#include "game/analytics/GameFacts.h"
#include "game/data/UserData.h"
#include "game/economy/FlowerBooster.h"
#include "game/foundation/AppUtils.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/lobby_event/LobbyEventShopDesign.h"
#include "game/shop/ShopLocal.h"

namespace orvale {
namespace {

// Null when there is no save or no lobby event data in it. Callers have to test the result before
// they use it.
std::shared_ptr<LobbyEventData> SavedEvent(std::string_view eventKey) {
    const auto& save = UserData::Instance;
    return save && save->LobbyEventLocal ? save->LobbyEventLocal->GetLobbyEventData(std::string(eventKey)) : nullptr;
}

/// Whole days since the lobby event started; 0 for an event that the save does not know.
int Retention(std::string_view eventKey) {
    const auto event = SavedEvent(eventKey);
    // Falling back to the current time puts the start on today, so the day difference comes out as
    // 0.
    return AnalyticsController::GetEventStartDays(event ? event->EventStartTime : AppUtils::GetGameTime());
}

/// Points earned, told from wherever they came.
EventParameters Earned(int value, EventPointEarnedCategory category) {
    auto table = EventParameters::Common();
    table.Add("AMOUNT", value).UserLevel().Add("CATEGORY", AnalyticsTexts::GetEventPointEarnedStr(category));
    table.EverPaid().ConnectedDays();
    return table;
}

}  // namespace

// The type of the third argument picks the overload: an int is sent as QUEST_ID, text as
// PRODUCT_NAME. The event name is the same for both, so shared fields belong in Earned.
void AnalyticsController::LogEvent_EVENT_POINT_EARNED(std::string_view eventKey, int value, int questID,
                                                      EventPointEarnedCategory category) {
    auto table = Earned(value, category);
    table.Add("QUEST_ID", questID).Add("UID", GameFacts::PlayerId()).Add("EVENT_RETENTION", Retention(eventKey));
    table.Add("EVENT_KEY", eventKey).Log("EVENT_POINT_EARNED");
}

void AnalyticsController::LogEvent_EVENT_POINT_EARNED(std::string_view eventKey, int value, std::string_view productID,
                                                      EventPointEarnedCategory category) {
    auto table = Earned(value, category);
    table.Add("PRODUCT_NAME", productID).Add("UID", GameFacts::PlayerId()).Add("EVENT_RETENTION", Retention(eventKey));
    table.Add("EVENT_KEY", eventKey).Log("EVENT_POINT_EARNED");
}

void AnalyticsController::LogEvent_EVENT_POINT_SPENT(std::string_view eventKey, int value, std::string_view shopItem,
                                                     EventPointSpentCategory category) {
    // Points are only spent in an event that the save knows.
    const auto event = SavedEvent(eventKey);
    // The purchase list and the start time below both come from this event, so the return has to
    // stand before them.
    if (!event) return;
    int decorations = 0;
    int items = 0;
    // Sums purchase counts, not rows: a row without an ItemKey counts as a decoration, any other
    // as an item. A decoration bought once and an item bought three times give 1, 3 and a total of
    // 4.
    for (const auto& [key, purchase] : event->LobbyEventShopDatas) {
        const LobbyEventShopDesign* row = Design::Find<LobbyEventShopDesign>(key);
        // A saved key may have no row in the design data. Such an entry, or one without purchase
        // data, is left out of the sums, as both pointers are used next.
        if (!row || !purchase) continue;
        (row->ItemKey.empty() ? decorations : items) += purchase->PurchaseCount;
    }
    const bool booster = UserData::Instance && FlowerBooster::Of(*UserData::Instance, std::string(eventKey)).active;

    auto table = EventParameters::Common();
    table.Add("AMOUNT", value).UserLevel().Add("CATEGORY", AnalyticsTexts::GetEventPointSpentStr(category));
    table.Add("CATEGORY_DETAIL", shopItem)
        .Add("SEQUENCE_DECO", decorations)
        .Add("SEQUENCE_ITEM", items)
        .Add("SEQUENCE_TOTAL", decorations + items);
    table.EverPaid().ConnectedDays().Add("UID", GameFacts::PlayerId());
    // The event is already at hand, so its start time is used directly instead of looking it up
    // again through Retention.
    table.Add("EVENT_RETENTION", GetEventStartDays(event->EventStartTime)).Add("EVENT_KEY", eventKey);
    table.Add("IS_BOOSTER", booster).Log("EVENT_POINT_SPENT");
}

void AnalyticsController::LogEvent_EVENT_FLOWER_BOOSTER(std::string_view eventKey) {
    const auto& save = UserData::Instance;
    const std::string key(eventKey);
    // Whether the player has bought the event's seeds.
    const auto seedsBought = [&](const char* second, const char* third) {
        return save && (save->Shop->GetPurchaseCount(second) >= 1 || save->Shop->GetPurchaseCount(third) > 0);
    };
    // Only these two event keys have seed products to look for, and one purchase of either product
    // is enough. Any other key gives false, so a new event with paid seeds needs its own branch
    // here.
    const bool paidSeed =
        key == "Halloween_0"   ? seedsBought("HalloweenFlowerLimitedTime_2", "HalloweenFlowerLimitedTime_3")
        : key == "Christmas_0" ? seedsBought("ChristmasFlowerLimitedTime_2", "ChristmasFlowerLimitedTime_3")
                               : false;
    auto table = EventParameters::Common();
    table.Add("EVENT_RETENTION", Retention(eventKey));
    // Without lobby event data in the save the count is sent as 0 and the event still goes out.
    table.Add("BOOSTER_COUNT", save && save->LobbyEventLocal ? save->LobbyEventLocal->GetBoosterCount(key) : 0);
    table.EverPaid().YesNo("DID_PLAYER_EVER_PAY_SEED", paidSeed).Add("UID", GameFacts::PlayerId());
    table.UserLevel().ConnectedDays().Add("EVENT_KEY", eventKey).Log("EVENT_FLOWER_BOOSTER");
}

}  // namespace orvale
