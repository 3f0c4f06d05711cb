#pragma once

#include "engine/core/Task.h"
#include "game/guild/GuildLocal.h"
#include "game/guild/bingo/GuildBingoRecords.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvale {

/// Bingo reward claims that outlive a lost reply or a crash between the server's payment and the game's grant.
/// A claim is written into the save before its request leaves. The server's answer settles it: what the server
/// paid for this very claim is granted once, then the claim is forgotten and the save written. A claim without
/// an answer stays and is asked after again when the next card arrives.
class GuildBingoClaims {
public:
    using Claim = GuildLocal::GuildBingoClaim;

    /// Records a claim of the line, or of the rank reward with the lines beside it, and saves. A claim of the same
    /// reward still in progress is the one retried, under its own id. None without a save.
    static std::optional<Claim> Begin(int bid, bool rank, std::vector<GuildBingoData::RewardInfo> lines);
    static std::vector<Claim>& InProgress();

    static Task<GuildBingoRewardBingoResponse> SendLine(Owner owner, Claim claim);
    static Task<GuildBingoRewardRankResponse> SendRank(Owner owner, Claim claim);

    /// Settles a line claim with the server's reply; true when the line's reward was granted now.
    static bool SettleLine(const std::string& claimId, const GuildBingoRewardBingoResponse& reply);
    /// Settles a rank claim with the server's reply; what was granted now, or nothing.
    static std::shared_ptr<GuildBingoRewardRankResponse::Data> SettleRank(const std::string& claimId,
                                                                          const GuildBingoRewardRankResponse& reply);

    /// Asks the server after every claim still in progress; a second caller waits for the running round.
    static Task<> Resume(Owner owner);

private:
    static void Grant(const Claim& claim, const std::vector<int>& steps);
    static void Forget(const std::string& claimId);
    static void SaveNow();

    static inline bool _resuming = false;
};

}  // namespace orvale
