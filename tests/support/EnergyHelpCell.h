#pragma once

#include "driver/Driver.h"
#include "engine/scene/Templates.h"
#include "game/guild/energy/GuildEnergyCells.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

namespace orvale {

/// Opens the guild's energy popup and lays over it a cell of the chat's list for `request`, named "helpCell", so that
/// a test taps its Help as a player would. Empty when the popup did not open.
template <class Request>
Ref<GuildChatReqEnergyItemView> EnergyHelpCell(Driver& game, const Request& request) {
    UIViewController::ShowView(ViewDB::GuildEnergy);
    game.Wait(1);
    const auto popup = UIViewController::CheckView<UIView>(ViewDB::GuildEnergy);
    if (!popup) return {};
    auto cell = Instantiate<GuildChatReqEnergyItemView>("GuildChatReqEnergyItemView", popup->GetNode());
    if (!cell) return {};
    cell->GetNode()->SetName("helpCell");
    cell->GetNode()->Set("width", 900);
    cell->GetNode()->Set("x", 90);
    cell->GetNode()->Set("y", 800);
    cell->SetView(request);
    game.Wait(0.5f);
    return cell;
}

}  // namespace orvale
