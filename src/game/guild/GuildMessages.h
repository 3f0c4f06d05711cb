#pragma once

#include "engine/base/Enum.h"

namespace orvale {

/// The guild chat list changed: the guild popup, when it is open, redraws its chat. With `keep`, the list holds its
/// place unless its last line is in view.
struct GuildChatChanged {
    bool keep = true;
};

/// The player's energy request was seen again: the guild popup recomputes its request button.
struct GuildRequestTimerChanged {};

/// A history read filed older lines: the guild popup hands them to its chat list.
struct GuildHistoryAdded {};

/// The member list was read again: the open guild page shows its members and their count.
struct GuildMembersChanged {};

/// The player's membership changed: the guild popup rebuilds itself, opening if need be.
struct GuildViewRebuild {};

}  // namespace orvale
