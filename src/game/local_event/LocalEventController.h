#pragma once

#include "engine/core/Object.h"
#include "game/foundation/Enums.h"

namespace orvale {

struct LocalEventDesign;
struct QuestDesign;

/// The events that are played on a board of their own.
class LocalEventController final : public Object {
public:
    /// The event that is being held, also while it only waits for its reward to be taken; null for none.
    static const LocalEventDesign* IsEventProgress();
    static MergeBoardIdent GetBoardIdent(std::string_view key);

    /// The main quest that lets a fully played event be repeated; 0 for an event without one.
    static int GetGateQuest(std::string_view key);
    /// False for a quest that would repeat a fully played event before its gate quest is complete.
    static bool IsOpenedEventOpenQuest(const QuestDesign& quest);
};

}  // namespace orvale
