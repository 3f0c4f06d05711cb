// Bingo reward claims kept in the save until the server's answer settles them.
#include "game/guild/bingo/GuildBingoClaims.h"

#include "engine/base/Random.h"
#include "engine/core/Log.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/data/UserProfileSaveServerController.h"
#include "game/guild/GuildIdController.h"
#include "game/guild/bingo/GuildBingoOverPopup.h"
#include "game/guild/bingo/GuildBingoPopup.h"
#include "game/net/NetWorkController.h"

#include <algorithm>

namespace orvale {
namespace {

constexpr int Success = 200;
// The rank reward was paid before. SettleRank takes this as payment only when the reply also names
// this very claim.
constexpr int RankClaimed = 8005;

std::vector<GuildLocal::GuildBingoClaim> NoClaims;
std::vector<GuildLocal::GuildBingoDelivery> NoDeliveries;

std::shared_ptr<MergeBoardLocal> MainBoard() {
    return UserData::Instance ? UserData::Instance->FindBoard(MergeBoardIdent::Main) : nullptr;
}

// An empty id confirms nothing; otherwise a reply without a claim id would match a claim that has
// none either.
bool Confirms(const std::string& claimId, const std::string& paidClaimId) {
    return !claimId.empty() && claimId == paidClaimId;
}

}  // namespace

// The reference is to the saved list itself, so changes reach the disk with the next save. Adding
// or erasing invalidates references into it, which is why the settling methods copy a claim first.
std::vector<GuildBingoClaims::Claim>& GuildBingoClaims::InProgress() {
    if (!UserData::Instance || !UserData::Instance->Guild) {
        NoClaims.clear();
        return NoClaims;
    }
    return UserData::Instance->Guild->BingoData.claimsInProgress;
}

// Saves locally first, then asks for the upload without waiting for its result. A controller that
// does not exist is skipped.
void GuildBingoClaims::SaveNow() {
    if (UserProfileSaveController::Instance) UserProfileSaveController::Instance->Save(true);
    if (UserProfileSaveServerController::Instance) UserProfileSaveServerController::Instance->RequestAsync();
}

std::optional<GuildBingoClaims::Claim> GuildBingoClaims::Begin(int bid, bool rank,
                                                               std::vector<GuildBingoData::RewardInfo> lines) {
    if (!UserData::Instance || !UserData::Instance->Guild) return std::nullopt;
    auto& claims = InProgress();
    // A rank claim is the same when the card matches, a line claim when the first step matches
    // too. On card 4, claiming step 2 twice keeps one entry; claiming step 3 adds a second.
    const auto same = std::ranges::find_if(claims, [&](const Claim& claim) {
        if (claim.bid != bid || claim.rank != rank) return false;
        return rank || (!claim.lines.empty() && !lines.empty() && claim.lines[0].step == lines[0].step);
    });
    // A repeated claim keeps its first id. If the server paid that id and the reply was lost, its
    // next answer can name the id and the reward is still granted; a new id would break that link.
    Claim claim{.claimId = same != claims.end() ? same->claimId : Guid::New(),
                .bid = bid,
                .rank = rank,
                .lines = std::move(lines)};
    if (same != claims.end()) *same = claim;
    else claims.push_back(claim);
    // On disk before the request leaves: whatever happens to the reply, the claim is asked after again.
    SaveNow();
    return claim;
}

// The claim is taken by value, as the saved list may change while the reply is awaited. Only the
// first line's step is sent, or -1 for a claim without lines.
Task<GuildBingoRewardBingoResponse> GuildBingoClaims::SendLine(Owner, Claim claim) {
    const int step = claim.lines.empty() ? -1 : claim.lines[0].step;
    co_return co_await NetWorkController::AsyncPost<GuildBingoRewardBingoResponse>(
        GuildBingoRewardBingoRequest(step, claim.bid, claim.claimId));
}

// Unlike a line claim, this one sends the steps of all its lines, to be paid together with the
// rank reward.
Task<GuildBingoRewardRankResponse> GuildBingoClaims::SendRank(Owner, Claim claim) {
    std::vector<int> steps;
    for (const auto& line : claim.lines) steps.push_back(line.step);
    co_return co_await NetWorkController::AsyncPost<GuildBingoRewardRankResponse>(
        GuildBingoRewardRankRequest(std::move(steps), claim.bid, claim.claimId));
}

// Does not save; the settling methods do that once the reward is granted too.
void GuildBingoClaims::Forget(const std::string& claimId) {
    std::erase_if(InProgress(), [&](const Claim& claim) { return claim.claimId == claimId; });
}

// Pays each step from the claim's own saved lines first, since the card on show may be another by
// now. With steps 1 and 4 claimed and 1, 4 and 6 paid, step 6 comes from the card, provided it has
// the same bid and more than six lines. A step found in neither place is only logged.
void GuildBingoClaims::Grant(const Claim& claim, const std::vector<int>& steps) {
    const auto& card = GuildBingoPopup::BingoData;
    for (const int step : steps) {
        const auto line = std::ranges::find_if(claim.lines, [&](const auto& info) { return info.step == step; });
        if (line != claim.lines.end()) {
            GuildBingoOverPopup::Grant(line->rewardInfo);
        } else if (card && card->bid == claim.bid && step >= 0 && step < static_cast<int>(card->rewardInfo.size())) {
            // A line the server paid beside the ones claimed: its reward as the card shows it.
            GuildBingoOverPopup::Grant(card->rewardInfo[step].rewardInfo);
        } else {
            Log::Warning("a bingo line paid by the server is not on the card: " + std::to_string(step));
        }
    }
}

bool GuildBingoClaims::SettleLine(const std::string& claimId, const GuildBingoRewardBingoResponse& reply) {
    auto& claims = InProgress();
    const auto found = std::ranges::find_if(claims, [&](const Claim& claim) { return claim.claimId == claimId; });
    // Settled already (by an earlier answer to the same claim), or no answer at all: nothing to do now.
    if (found == claims.end() || reply.code == 0) return false;
    // A copy, because Forget erases the element that `found` points to.
    const Claim claim = *found;
    // Any other code still counts as paid when the reply names this claim: an earlier request was
    // paid, but its answer never arrived.
    const bool paid = reply.code == Success || Confirms(claimId, reply.claimId);
    // Granted, forgotten and saved in one go, so that no save holds the one without the other.
    if (paid) Grant(claim, {claim.lines.empty() ? -1 : claim.lines[0].step});
    // A refusal drops the claim as well, without a reward. Only code 0 keeps it for another try.
    Forget(claimId);
    SaveNow();
    return paid;
}

std::shared_ptr<GuildBingoRewardRankResponse::Data> GuildBingoClaims::SettleRank(
    const std::string& claimId, const GuildBingoRewardRankResponse& reply) {
    auto& claims = InProgress();
    const auto found = std::ranges::find_if(claims, [&](const Claim& claim) { return claim.claimId == claimId; });
    // The claim stays saved in this case, so Resume can send it again.
    if (found == claims.end() || reply.code == 0) return nullptr;
    // A success that names nothing granted is no answer either.
    if (reply.code == Success && !reply.data) return nullptr;
    const Claim claim = *found;
    std::shared_ptr<GuildBingoRewardRankResponse::Data> paid;
    // A fresh payment comes in `data`, one made earlier in `claimed`. Both lead to the same grant
    // below.
    if (reply.code == Success) paid = reply.data;
    else if (reply.code == RankClaimed && reply.claimed && Confirms(claimId, reply.claimId)) paid = reply.claimed;
    if (paid) {
        Grant(claim, paid->stepRewardInfo);
        GuildBingoOverPopup::Grant(paid->rewardInfo);
        // Guild exists here: without it InProgress would have been empty and no claim found.
        auto& saved = UserData::Instance->Guild->BingoData;
        // A claim from an earlier card may settle late, and must not mark the present card as
        // finished.
        if (saved.bid == claim.bid) saved.isEndPopupShowed = true;
        if (GuildBingoPopup::RankData && GuildBingoPopup::BingoData && GuildBingoPopup::BingoData->bid == claim.bid)
            GuildBingoPopup::RankData->rewarded = true;
    }
    Forget(claimId);
    SaveNow();
    return paid;
}

Task<> GuildBingoClaims::Resume(Owner owner) {
    // A second caller waits for the running pass and sends nothing, or the same claims would go
    // out twice at once.
    if (_resuming) {
        co_await WaitWhile([] { return _resuming; });
        co_return;
    }
    if (InProgress().empty() || GuildBingoPopup::IsInternetNotReachable() || GuildIdController::Instance().EmptyId())
        co_return;
    _resuming = true;
    // Clears the flag however the coroutine ends, also by an exception. A flag left set would keep
    // later callers waiting forever.
    const struct Done {
        ~Done() { _resuming = false; }
    } done;
    // A copy, since settling erases from the saved list while this loop runs.
    const std::vector<Claim> claims = InProgress();
    for (const Claim& claim : claims) {
        if (claim.rank) {
            SettleRank(claim.claimId, co_await SendRank(owner, claim));
            continue;
        }
        const auto reply = co_await SendLine(owner, claim);
        // The card of the answer only when it is the one on show; an earlier card's answer settles its claim only.
        if (reply.data && GuildBingoPopup::BingoData && reply.data->bid == GuildBingoPopup::BingoData->bid &&
            GuildBingoPopup::IsWellFormed(*reply.data))
            GuildBingoPopup::SetGuildBingoData(reply.data);
        if (SettleLine(claim.claimId, reply)) Log::Info("a bingo line claimed before was granted now");
    }
}

std::vector<GuildBingoClaims::Delivery>& GuildBingoClaims::DeliveriesInProgress() {
    if (!UserData::Instance || !UserData::Instance->Guild) {
        NoDeliveries.clear();
        return NoDeliveries;
    }
    return UserData::Instance->Guild->BingoData.deliveriesInProgress;
}

// The caller must have taken the items off the board already, as the save below would otherwise
// hold them twice. Unlike Begin, this looks for no earlier entry: each delivery gets its own id.
std::optional<GuildBingoClaims::Delivery> GuildBingoClaims::BeginDelivery(int bid, int mid,
                                                                          std::vector<std::string> sent,
                                                                          std::vector<ItemLocalPtr> items) {
    if (!UserData::Instance || !UserData::Instance->Guild) return std::nullopt;
    Delivery delivery{
        .deliveryId = Guid::New(), .bid = bid, .mid = mid, .sent = std::move(sent), .items = std::move(items)};
    DeliveriesInProgress().push_back(delivery);
    // Off the board and into the delivery in one save, before the request leaves: whatever becomes of the reply,
    // the items are either counted or given back.
    SaveNow();
    return delivery;
}

// Works on its own copy, so moving `sent` out leaves the saved delivery whole for another try.
Task<GuildBingoSubmitResponse> GuildBingoClaims::SendDelivery(Owner, Delivery delivery) {
    co_return co_await NetWorkController::AsyncPost<GuildBingoSubmitResponse>(
        GuildBingoSubmitRequest(delivery.mid, std::move(delivery.sent), delivery.bid, delivery.deliveryId));
}

// Unknown means that nothing changed: the delivery was settled before, or no answer came and it
// stays saved.
GuildBingoClaims::Outcome GuildBingoClaims::SettleDelivery(const std::string& deliveryId,
                                                           const GuildBingoSubmitResponse& reply) {
    auto& deliveries = DeliveriesInProgress();
    const auto found =
        std::ranges::find_if(deliveries, [&](const Delivery& each) { return each.deliveryId == deliveryId; });
    if (found == deliveries.end() || reply.code == 0) return Outcome::Unknown;
    const Delivery delivery = *found;
    // Erased before the items go back, so a second answer to the same delivery finds nothing and
    // cannot return them twice.
    deliveries.erase(found);
    const bool counted = reply.code == Success;
    if (!counted) {
        // Refused: the items come back, into the board's waiting stack, whatever room the board has now.
        if (const auto board = MainBoard()) {
            for (const auto& item : delivery.items) board->InsertStackLast(item);
        } else {
            Log::Warning("the items of a refused bingo delivery have no board to go back to");
        }
    }
    SaveNow();
    return counted ? Outcome::Counted : Outcome::Returned;
}

// True when every delivery was settled, also when there was none. With replies 200, 0 and a
// refusal, `settled` receives Counted and Returned, the second delivery stays saved and the result
// is false. `settled` may be null.
Task<bool> GuildBingoClaims::ResumeDeliveries(Owner owner, std::vector<Outcome>* settled) {
    const std::vector<Delivery> deliveries = DeliveriesInProgress();
    bool answered = true;
    for (const Delivery& delivery : deliveries) {
        const auto reply = co_await SendDelivery(owner, delivery);
        if (reply.data && GuildBingoPopup::BingoData && reply.data->bid == GuildBingoPopup::BingoData->bid &&
            GuildBingoPopup::IsWellFormed(*reply.data))
            GuildBingoPopup::SetGuildBingoData(reply.data);
        const Outcome outcome = SettleDelivery(delivery.deliveryId, reply);
        if (outcome == Outcome::Unknown) answered = false;
        else if (settled) settled->push_back(outcome);
    }
    co_return answered;
}

}  // namespace orvale
