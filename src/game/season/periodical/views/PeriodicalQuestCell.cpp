/*
 * Registers the weekly garden pass's quest-list cell as a component type.
 */
#include "game/season/periodical/views/PeriodicalQuestCell.h"

#include "engine/scene/ComponentType.h"

namespace orvale {

ORVALE_COMPONENT(PeriodicalEventScrollerCellItemView)

}  // namespace orvale
