#pragma once

#include "game/quests/QuestProgress.h"

namespace orvale {

/// Leaves the quest list for the quest's place in the city, and opens its popup there.
void VisitQuest(QuestProgressPtr quest);

}  // namespace orvale
