/*
 * Counts one event's flowers in two garden areas and turns their wilting times into a booster
 * state. CurrentEvent picks the event key, and Of takes such a key, asks WiltsAt about the listed
 * slots and judges by the flowers still in bloom. Nothing is stored here, so a result goes stale
 * once its firstEnd passes and Of must be called again.
 */
#include "game/economy/FlowerBooster.h"

#include "game/city/MapDataLocal.h"
#include "game/data/UserData.h"
#include "game/decorations/ChangeableObjectDesign.h"
#include "game/foundation/CollectionUtils.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/LobbyEventDesign.h"
#include "game/lobby_event/LobbyEventLocal.h"

namespace orvale {
namespace {

struct FlowerBed {
    const char* area;
    int firstSlot, lastSlot;
};

// Both slot bounds are inclusive: 31 to 41 makes 11 slots and 0 to 6 makes 7, so the first bed
// alone can reach FlowersNeeded but the second cannot.
constexpr FlowerBed Beds[] = {{"FlowerGardenCustom", 31, 41}, {"BotanicalGarden", 0, 6}};

/// Not set unless the slot shows a timed variant that was planted from `flower`.
DateTime WiltsAt(const ChangeableObjData& slot, const std::string& flower) {
    const auto* design = Design::Find<ChangeableObjectDesign>(slot.DataKey);
    const int variant = slot.ImageIndex;
    if (!design || !AppCommonUtils::ContainsIndex(design->ItemDurations, variant) ||
        !AppCommonUtils::ContainsIndex(design->NeedItemTypes, variant)) {
        return {};
    }
    const int minutes = design->ItemDurations[variant];
    return minutes != 0 && design->NeedItemTypes[variant] == flower ? slot.SaveTime.AddMinutes(minutes) : DateTime();
}

}  // namespace

std::string FlowerBooster::CurrentEvent(const UserData& user) {
    const auto running = LobbyEventController::GetCurrentFlowerEventsForce();
    if (!running.empty()) return running.front()->Key;
    return user.LobbyEventLocal->GetOnBoosterEvent();
}

FlowerBooster FlowerBooster::Of(const UserData& user, const std::string& eventKey) {
    if (eventKey.empty()) return {};
    const auto* event = Design::Find<LobbyEventDesign>(eventKey);
    if (!event) return {false, DateTime::MaxValue()};

    const DateTime now = AppUtils::GetGameTime();
    std::vector<DateTime> ends;
    for (const FlowerBed& bed : Beds) {
        const auto area = user.MapData->MapSaveDatas.GetOr(bed.area);
        for (int index = bed.firstSlot; area && index <= bed.lastSlot; ++index) {
            const ChangeableObjData* slot = area->ChangeableObjDatas.Find(index);
            const DateTime end = slot ? WiltsAt(*slot, event->FlowerItemKey) : DateTime();
            if (end > now) ends.push_back(end);
        }
    }
    // The minimum below needs at least one entry. With 12 flowers, firstEnd is when the first one
    // wilts, although the 11 left still keep the booster active.
    if (ends.empty()) return {};
    return {ends.size() >= FlowersNeeded, *std::min_element(ends.begin(), ends.end())};
}

bool FlowerBooster::CountsArea(std::string_view areaKey) {
    return std::any_of(std::begin(Beds), std::end(Beds), [&](const FlowerBed& bed) { return bed.area == areaKey; });
}

}  // namespace orvale
