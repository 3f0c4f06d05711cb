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

    using Delivery = GuildLocal::GuildBingoDelivery;
    enum class Outcome { Unknown, Counted, Returned };

    static std::vector<Delivery>& DeliveriesInProgress();
    /// Records a delivery to the cell `mid` of the `items` just taken off the main board (`sent`: the board's items
    /// before), and saves, before the delivery leaves. None without a save.
    static std::optional<Delivery> BeginDelivery(int bid, int mid, std::vector<std::string> sent,
                                                 std::vector<ItemLocalPtr> items);
    static Task<GuildBingoSubmitResponse> SendDelivery(Owner owner, Delivery delivery);
    /// Settles a delivery with the server's reply: taken, its items are gone for good; refused, they go back to the
    /// board. Without an answer the delivery and its items stay in the save.
    static Outcome SettleDelivery(const std::string& deliveryId, const GuildBingoSubmitResponse& reply);
    /// Sends every delivery still in progress again; true once each has an answer. What each answer did, in
    /// `settled`.
    static Task<bool> ResumeDeliveries(Owner owner, std::vector<Outcome>* settled = nullptr);

private:
    static void Grant(const Claim& claim, const std::vector<int>& steps);
    static void Forget(const std::string& claimId);
    static void SaveNow();

    static inline bool _resuming = false;
};

}  // namespace orvale
