#include "game/guild/bingo/GuildBingoPopup.h"

#include "engine/core/Clock.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/guild/GuildLocal.h"

namespace orvale {
namespace {

// The card belongs to one run of the game scene: a return to the title forgets it.
[[maybe_unused]] const bool ResetsWithEngine = OnEngineReset([] { GuildBingoPopup::BingoData = nullptr; });

}  // namespace

void GuildBingoPopup::SetGuildBingoData(std::shared_ptr<GuildBingoData> data) {
    if (!data || !data->missionInfo) return;
    BingoData = data;
    BingoEndTime = AppUtils::GetGameTime().AddSeconds(static_cast<double>(data->remain_sec));
    if (!UserData::Instance) return;
    auto& saved = UserData::Instance->Guild->BingoData;
    if (saved.bid == data->bid) return;
    saved.clearedMissions.clear();
    saved.clearedBingos.clear();
    saved.bid = data->bid;
    saved.isEndPopupShowed = false;
    saved.isEventParticipated = false;
}

}  // namespace orvale
