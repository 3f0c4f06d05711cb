/*
 * Finds out how a decoration can be had by searching the design tables for a row that rewards it.
 * WhereFrom asks one table after another through FirstThat and returns at the first hit, so a
 * decoration given in several places is described by the earliest table in that order. Task
 * progress comes from UserData, whose Instance must exist before the call.
 */
#include "game/decorations/DecorationSources.h"

#include "engine/base/Design.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/lobby_event/LobbyEventShopDesign.h"
#include "game/offers/VipLevelData.h"
#include "game/quests/QuestDesign.h"
#include "game/quests/QuestLocal.h"
#include "game/season/PeriodicalEventDesign.h"
#include "game/shop/ShopDesign.h"

#include <algorithm>

namespace orvale::DecorationSources {
namespace {

using AppUtils::LocFormat;

bool Lists(const std::vector<std::string>& names, std::string_view key) {
    return std::ranges::find(names, key) != names.end();
}

// The result points into the table itself, so it is good for as long as the table stays loaded;
// null means that no row fits. Of several fitting rows the earliest in the table wins.
template <class Row, class Gives>
const Row* FirstThat(Gives gives) {
    const auto& rows = Design::All<Row>();
    const auto row = std::ranges::find_if(rows, gives);
    return row == rows.end() ? nullptr : &*row;
}

}  // namespace

std::string WhereFrom(std::string_view key) {
    // In the order a player meets them: the story first, the shops last.
    // A task already done gives nothing more.
    const ReactiveList<int>& done = UserData::Instance->Quest->Completed;
    // A decoration whose one task is already in Completed gets no hit here, and the search may
    // still end at an order or a shop.
    if (const auto* task =
            FirstThat<QuestDesign>([&](const auto& row) { return Lists(row.Reward, key) && !done.Contains(row.Id); }))
        return LocFormat("Decoration_FromTask", LocFormat(task->Title));
    if (FirstThat<QuestOrderDesign>([key](const auto& row) { return Lists(row.Reward, key); }))
        return LocFormat("Decoration_FromOrder");
    if (const auto* vip = FirstThat<VipLevelDesign>([key](const auto& row) { return row.VIPLobbyObjectsKey == key; }))
        return LocFormat("Vip_Privilege_Gift", vip->Level);
    if (FirstThat<PeriodicalEventDesign>([key](const auto& row) { return row.LobbyObjectItem == key; }))
        return LocFormat("Decoration_FromSeason");
    if (FirstThat<LobbyEventShopDesign>([key](const auto& row) { return row.LobbyObject == key; }))
        return LocFormat("Decoration_FromEventShop");
    if (FirstThat<Shop_InAppDesign>(
            [key](const auto& row) { return Lists(row.ItemKey, key) || Lists(row.MultipleRewardItemKey, key); }))
        return LocFormat("Decoration_FromShop");
    return LocFormat("Decoration_NotYetOwned");
}

}  // namespace orvale::DecorationSources
