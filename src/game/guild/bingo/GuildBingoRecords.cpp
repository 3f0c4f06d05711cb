#include "game/guild/bingo/GuildBingoRecords.h"

#include "game/guild/GuildIdController.h"
#include "game/net/UidController.h"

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

}  // namespace orvale
