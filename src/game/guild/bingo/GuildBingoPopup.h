#pragma once

#include "engine/base/DateTime.h"
#include "game/guild/bingo/GuildBingoRecords.h"

#include <memory>

namespace orvale {

/// The guild bingo's card of this run: filled when guild data arrives, read by the bingo's screens and the board.
class GuildBingoPopup {
public:
    /// The current card; none until one arrives.
    static inline std::shared_ptr<GuildBingoData> BingoData;
    /// On the game clock.
    static inline DateTime BingoEndTime;

    /// Ignores a missing card or one without missions. A card of another event starts the saved progress afresh.
    static void SetGuildBingoData(std::shared_ptr<GuildBingoData> data);
};

}  // namespace orvale
