#pragma once

#include "game/local_event/LocalEventDesign.h"

#include <vector>

namespace orvale {

/// The design rows of the local events. The list follows the tables: loading them again gives the new rows.
namespace LocalEventData {

/// In table order.
const std::vector<LocalEventDesign>& LocalEventDatas();
/// Those that the player's level has opened.
std::vector<const LocalEventDesign*> GetAllOpenedList();

}  // namespace LocalEventData

}  // namespace orvale
