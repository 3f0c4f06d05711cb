/*
 * Builds the guild bingo requests and the event key used by the bingo's analytics. Apart from the
 * setBingo request, the constructors read the player's uid when the request is created, and those
 * acting for a guild read its id as well, so a request held back still carries the ids of that
 * moment. The preview request names the player only.
 */
#include "game/guild/bingo/GuildBingoRecords.h"

#include "game/guild/GuildIdController.h"
#include "game/net/UidController.h"

#include "engine/base/DateTime.h"
#include "engine/base/Format.h"

namespace orvale {

GuildBingoPreviewInfoRequest::GuildBingoPreviewInfoRequest()
    : IRequest(Endpoint("guildBingo/prewviewInfo")), uid(UidController::Instance().Id()) {}

GuildBingoInfoRequest::GuildBingoInfoRequest()
    : IRequest(Endpoint("guildBingo/info")),
      uid(UidController::Instance().Id()),
      groupId(GuildIdController::Instance().Id) {}

GuildBingoRankRequest::GuildBingoRankRequest()
    : IRequest(Endpoint("guildBingo/rank")),
      uid(UidController::Instance().Id()),
      groupId(GuildIdController::Instance().Id) {}

// Inside the initialiser list the bare names mean the parameters, which are moved from, so a
// constructor body added here would have to read this->items and this->deliveryId.
GuildBingoSubmitRequest::GuildBingoSubmitRequest(int mid, std::vector<std::string> items, std::optional<int> bid,
                                                 std::string deliveryId)
    : IRequest(Endpoint("guildBingo/submit")),
      uid(UidController::Instance().Id()),
      groupId(GuildIdController::Instance().Id),
      mid(mid),
      items(std::move(items)),
      bid(bid),
      deliveryId(std::move(deliveryId)) {}

GuildBingoRewardBingoRequest::GuildBingoRewardBingoRequest(int step, std::optional<int> bid, std::string claimId)
    : IRequest(Endpoint("guildBingo/rewardBingo")),
      uid(UidController::Instance().Id()),
      groupId(GuildIdController::Instance().Id),
      step(step),
      bid(bid),
      claimId(std::move(claimId)) {}

GuildBingoRewardRankRequest::GuildBingoRewardRankRequest(std::vector<int> step, std::optional<int> bid,
                                                         std::string claimId)
    : IRequest(Endpoint("guildBingo/rewardRank")),
      uid(UidController::Instance().Id()),
      groupId(GuildIdController::Instance().Id),
      step(std::move(step)),
      bid(bid),
      claimId(std::move(claimId)) {}

GuildSetBingoRequest::GuildSetBingoRequest() : IRequest(Endpoint("guildBingo/setBingo")) {}

namespace {

/// A date without an offset counts in the device's zone; one that does not parse gives no day.
std::string UtcDay(const std::string& text) {
    const auto parsed = DateTimeOffset::TryParse(text);
    if (!parsed) return {};
    // The shift to UTC comes before the day is cut out: a start at 00:30 with offset +09:00 falls
    // on the previous day.
    return parsed->UtcDateTime().ToString("yyMMdd");
}

}  // namespace

// A date that does not parse leaves its place empty instead of failing: bid 7 with two unreadable
// dates gives "Bingo_V7__".
std::string GuildBingoData::EventId() const {
    return Format("Bingo_V{0}_{1}_{2}", bid, UtcDay(start_date), UtcDay(end_date));
}

}  // namespace orvale
