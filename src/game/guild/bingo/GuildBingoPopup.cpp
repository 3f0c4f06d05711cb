// The guild bingo card: its rules, its server calls and the progress kept in the save.
#include "game/guild/bingo/GuildBingoPopup.h"

#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "game/analytics/AnalyticsController.h"
#include "game/board/BoardMessages.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/data/AtlasConfig.h"
#include "game/data/UserData.h"
#include "game/economy/CurrenciesData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/Define.h"
#include "game/foundation/TimeUtil.h"
#include "game/guild/GuildController.h"
#include "game/guild/GuildIdController.h"
#include "game/guild/GuildLocal.h"
#include "game/guild/bingo/GuildBingoClaims.h"
#include "game/net/NetWorkController.h"
#include "platform/Network.h"

#include <algorithm>

namespace orvale {
namespace {

// Exists only for its initializer, which registers the reset before the game runs. The card lives
// in static members, so without this hook an engine reset would leave the old card, end time and
// ranking in place.
[[maybe_unused]] const bool ResetsWithEngine = OnEngineReset([] { GuildBingoPopup::ForgetEvent(); });

constexpr int CardCells = 16;
constexpr int CardSide = 4;
// The step after the four rows (0 to 3) and the four columns (4 to 7), so it has to stay equal to
// twice CardSide.
constexpr int FullCard = 8;

// Uses `mid` directly as an index, which holds because IsWellFormed let in only cards whose cell i
// carries mid i. The pointer leads into the current card: it must not be kept across a server
// call, since a reply can replace BingoData and free the old one.
const GuildBingoData::MissionInfo* MissionAt(int mid) {
    const auto& data = GuildBingoPopup::BingoData;
    if (!data || !data->missionInfo || mid < 0 || mid >= static_cast<int>(data->missionInfo->size())) return nullptr;
    return &(*data->missionInfo)[mid];
}

bool InGuild() { return !GuildIdController::Instance().EmptyId(); }

std::shared_ptr<MergeBoardLocal> MainBoard() {
    return UserData::Instance ? UserData::Instance->FindBoard(MergeBoardIdent::Main) : nullptr;
}

// Borrowed from the guild controller, which keeps ownership; null before the controller exists or
// while it holds no guild.
const DataGuild* JoinedGuild() {
    return GuildController::Instance ? GuildController::Instance->guildInfoData.guild.get() : nullptr;
}

// Turns a reply's code into what the screens react to. Any code without a case of its own, 500 for
// example, counts as a refusal.
GuildBingoPopup::PostResult ResultOf(int code) {
    // Every answer of the server carries a code: none is a call that got no answer.
    if (code == 0) return GuildBingoPopup::PostResult::Disconnected;
    if (code == 200) return GuildBingoPopup::PostResult::Success;
    if (code == 8000) return GuildBingoPopup::PostResult::EventEnd;
    return GuildBingoPopup::PostResult::Fail;
}

}  // namespace

// Drops only what is held in memory. With the end time back at its default, IsEventPlayableTime
// answers false until another card arrives; the progress in the save is left alone.
void GuildBingoPopup::ForgetEvent() {
    BingoData = nullptr;
    RankData = nullptr;
    BingoEndTime = DateTime();
    redPointCount = 0;
}

// Cells are numbered row by row from 0. Step 2 is a row and gives 8, 9, 10, 11; step 5 is the
// column 5 - 4 = 1 and gives 1, 5, 9, 13. A step outside 0 to 8 gives an empty list, which callers
// must not take for a finished line.
std::vector<int> GuildBingoPopup::LineCells(int step) {
    std::vector<int> cells;
    if (step >= 0 && step < CardSide) {
        for (int column = 0; column < CardSide; ++column) cells.push_back(step * CardSide + column);
    } else if (step >= CardSide && step < 2 * CardSide) {
        for (int row = 0; row < CardSide; ++row) cells.push_back(row * CardSide + step - CardSide);
    } else if (step == FullCard) {
        for (int mid = 0; mid < CardCells; ++mid) cells.push_back(mid);
    }
    return cells;
}

void GuildBingoPopup::SetGuildBingoData(std::shared_ptr<GuildBingoData> data) {
    if (!data || !data->missionInfo) return;
    if (!IsWellFormed(*data)) {
        Log::Warning("a bingo card without its 16 cells and 9 lines in order was ignored");
        return;
    }
    BingoData = data;
    // The server sends seconds left, not a moment, so the end is fixed against the game clock on
    // arrival: 3600 seconds received at 12:00 end at 13:00. Each accepted card sets it anew.
    BingoEndTime = AppUtils::GetGameTime().AddSeconds(static_cast<double>(data->remain_sec));
    // The selection follows the new card by its cell; a card without that cell leaves nothing selected.
    if (_instance && _instance->_selectedMid >= static_cast<int>(data->missionInfo->size()))
        _instance->_selectedMid = -1;
    if (!UserData::Instance) return;
    auto& saved = UserData::Instance->Guild->BingoData;
    // A refreshed card of the same event stops here, so what was already recorded as cleared
    // survives. Past this line the bid differs, and the old cells and lines would be mistaken for
    // those of the new event. The fields change in memory; this method does not write the save
    // out.
    if (saved.bid == data->bid) return;
    saved.clearedMissions.clear();
    saved.clearedBingos.clear();
    saved.bid = data->bid;
    saved.isEndPopupShowed = false;
    saved.isEventParticipated = false;
}

void GuildBingoPopup::SetGuildBingoRankData(std::shared_ptr<GuildBingoRankData> data) {
    if (data) RankData = std::move(data);
}

bool GuildBingoPopup::IsMissionCleared(int mid) {
    const auto* mission = MissionAt(mid);
    return mission && mission->progress >= mission->goal_progress;
}

// Stops at the first uncleared cell. An empty list counts as cleared, as all_of is true for no
// elements, so callers with a doubtful step have to check for that first.
bool GuildBingoPopup::IsLineCleared(const std::vector<int>& cells) {
    return std::ranges::all_of(cells, [](int mid) { return IsMissionCleared(mid); });
}

bool GuildBingoPopup::IsBingoCleared(int step) {
    if (!BingoData || !BingoData->missionInfo) return false;
    const auto cells = LineCells(step);
    // The check for an empty list keeps an unknown step, such as 9, from passing as a cleared
    // line.
    return !cells.empty() && IsLineCleared(cells);
}

bool GuildBingoPopup::IsRewardEarned(int step) {
    // Without a card a reward reads as already taken, so nothing is offered for claiming.
    if (!BingoData) return true;
    return std::ranges::find(BingoData->rewardedInfo, step) != BingoData->rewardedInfo.end();
}

bool GuildBingoPopup::IsEventPlayableTime() {
    // The end itself is excluded: at exactly BingoEndTime the event is over.
    return BingoData && BingoEndTime != DateTime() && BingoEndTime > AppUtils::GetGameTime();
}

bool GuildBingoPopup::IsBingoEnabled() { return IsEventPlayableTime() && InGuild(); }

Stream<bool> GuildBingoPopup::IsEventEnabled() {
    // Defer builds the stream anew for each subscriber. Without it the StartWith value would be
    // computed once, when the stream is made, and a later subscriber could first be told an
    // outdated state.
    return Stream<bool>::Defer([] {
        return TimeUtil::IntervalRemainTime()
            .Select([] { return IsBingoEnabled(); })
            .StartWith(IsBingoEnabled())
            .DistinctUntilChanged();
    });
}

bool GuildBingoPopup::IsQuestItem(ItemType type) {
    // IsBingoEnabled is true only with a card present, so it has to come first: it makes the
    // dereference of BingoData after it valid.
    if (!IsBingoEnabled() || !BingoData->missionInfo) return false;
    const auto name = EnumName(type);
    return std::ranges::any_of(*BingoData->missionInfo, [&](const auto& mission) { return mission.goal_id == name; });
}

int GuildBingoPopup::GetQuestPoint(ItemType type) {
    if (!IsBingoEnabled() || !BingoData->missionInfo) return 0;
    const auto name = EnumName(type);
    for (const auto& mission : *BingoData->missionInfo) {
        if (mission.goal_id != name) continue;
        // The full point applies until the cell has both a delivery and its full progress. With
        // goal_progress 3, progress 2 still earns `point`; at progress 3 with one delivery made it
        // earns `repeat_point`. Only the first mission asking for the item is looked at.
        const bool fresh = mission.submit_count < 1 || mission.progress < mission.goal_progress;
        return fresh ? mission.point : mission.repeat_point;
    }
    return 0;
}

int GuildBingoPopup::RedCount() {
    // Cleared before the early returns, so a missing card or board also leaves the shared counter
    // at 0 and not at its last value.
    redPointCount = 0;
    if (!BingoData || !BingoData->missionInfo) return 0;
    const auto board = MainBoard();
    if (!board) return 0;
    int count = 0;
    for (const auto& mission : *BingoData->missionInfo) {
        const auto type = EnumFromName<ItemType>(mission.goal_id);
        if (type && GetMainBoardItemCount(*type) >= mission.goal_cnt) ++count;
    }
    // Line rewards count only once my_point has reached need_point. Two deliverable missions and
    // one cleared, unclaimed line make 3 with enough points, and 2 without.
    if (BingoData->my_point >= BingoData->need_point) {
        for (const auto& reward : BingoData->rewardInfo)
            if (IsBingoCleared(reward.step) && !IsRewardEarned(reward.step)) ++count;
    }
    redPointCount = count;
    return count;
}

int GuildBingoPopup::BingoRewardInfo() {
    if (!BingoData) return 0;
    const auto& tiers = BingoData->rankRewardInfos;
    const int total = BingoData->total_point;
    int below = -1;
    for (size_t i = 0; i < tiers.size() && i < 4; ++i) {
        // A tier's lower bound is exclusive and its upper bound inclusive. With tiers 0 to 100 and
        // 100 to 200, a total of 100 is tier 0 and 101 is tier 1. The fourth tier ignores its
        // upper bound, so no total is too high, and a total of 0 falls through to tier 0.
        if (tiers[i].from >= total) continue;
        if (i == 3 || total <= tiers[i].to) return static_cast<int>(i);
        below = static_cast<int>(i);
    }
    // A total between two tiers (past one's end, at the next one's start) keeps the tier it has passed.
    return below < 0 ? 0 : below;
}

bool GuildBingoPopup::IsWellFormed(const GuildBingoData& data) {
    if (!data.missionInfo || data.missionInfo->size() != CardCells) return false;
    // Four rows, four columns and the full card make nine; the step of each must equal its index,
    // the same numbering LineCells uses.
    if (data.rewardInfo.size() != 9) return false;
    for (size_t i = 0; i < data.rewardInfo.size(); ++i)
        if (data.rewardInfo[i].step != static_cast<int>(i) || data.rewardInfo[i].rewardInfo.empty()) return false;
    for (size_t mid = 0; mid < data.missionInfo->size(); ++mid)
        if ((*data.missionInfo)[mid].mid != static_cast<int>(mid)) return false;
    return true;
}

bool GuildBingoPopup::IsInternetNotReachable() { return !Network::IsReachable(); }

int GuildBingoPopup::GetMainBoardItemCount(ItemType item) {
    if (item == ItemType::None) return 0;
    return MergeBoardLocalExtensions::GetNormalItemCount(MainBoard(), item);
}

std::vector<std::string> GuildBingoPopup::GetMainBoardItemList() {
    return MergeBoardLocalExtensions::GetAllNormalItems(MainBoard());
}

bool GuildBingoPopup::IsMissionClearable(const GuildBingoData::MissionInfo* mission) {
    // The server takes as many deliveries of each member to a cell as the cell asks.
    if (!mission || mission->submit_count >= mission->goal_progress) return false;
    const auto type = EnumFromName<ItemType>(mission->goal_id);
    return (type ? GetMainBoardItemCount(*type) : 0) >= mission->goal_cnt;
}

bool GuildBingoPopup::RemoveMainBoardItem(const std::string& itemType, int itemCount,
                                          std::vector<ItemLocalPtr>* removed) {
    const auto board = MainBoard();
    const auto type = EnumFromName<ItemType>(itemType);
    if (!board || !type || *type == ItemType::None) return false;
    // The cell of the last item taken, found the way the board takes them: row by row, each row left to right.
    int lastColumn = 0, lastRow = 0, found = 0;
    // Has to run before the removal below, which takes away the very items it looks for. With
    // fewer matches than itemCount it ends on the last one found, and with none it stays at column
    // 0, row 0.
    for (int cell = 0; cell < Define::BoardCol * Define::BoardRowMax && found < itemCount; ++cell) {
        const int x = cell % Define::BoardCol;
        const int y = cell / Define::BoardCol;
        if (!MergeItemLocalAssistant::IsNormal(board->BoardItems(x, y), *type)) continue;
        lastColumn = x;
        lastRow = y;
        ++found;
    }
    const bool took = MergeBoardLocalExtensions::RemoveBoardNormalItem(board, {{*type, itemCount}}, removed);
    // Published only after a real removal, so listeners do not react to a board that has not
    // changed.
    if (took) MessageBus::Publish(ItemRemove{});
    // The board may already have changed by now. An exception escaping from the logging would cost
    // the caller the result in `took`, so it ends as a warning.
    try {
        if (BingoData)
            AnalyticsController::LogEvent_GUILD_MISSION_BINGO(
                JoinedGuild(), BingoData->bid, Vec2{static_cast<float>(lastColumn), static_cast<float>(lastRow)},
                *type);
    } catch (const std::exception& error) {
        Log::Warning(std::string("the bingo delivery was not logged: ") + error.what());
    }
    return took;
}

namespace {

/// Steps 3 to 5 of every card call: a card that comes back is kept whatever the code.
template <class Reply>
GuildBingoPopup::PostResult Settle(const Reply& reply) {
    if (reply.data && reply.data->missionInfo) {
        // A card the screens could not draw is a failed call, and the old card stays.
        if (!GuildBingoPopup::IsWellFormed(*reply.data)) return GuildBingoPopup::PostResult::Fail;
        // Stored before the code is judged, so a refusal or an ended event can still bring the
        // newest card: code 8000 with a valid card updates BingoData and returns EventEnd.
        GuildBingoPopup::SetGuildBingoData(reply.data);
    }
    return ResultOf(reply.code);
}

}  // namespace

Task<GuildBingoPopup::PostResult> GuildBingoPopup::PostGuildBingoInfo(Owner) {
    if (IsInternetNotReachable()) co_return PostResult::Disconnected;
    co_return Settle(co_await NetWorkController::AsyncPost<GuildBingoInfoResponse>(GuildBingoInfoRequest()));
}

Task<GuildBingoPopup::PostResult> GuildBingoPopup::PostGuildBingoSubmit(Owner, int mid,
                                                                        std::vector<std::string> items) {
    if (IsInternetNotReachable()) co_return PostResult::Disconnected;
    // Neither takes items off the board nor records the delivery in the save; it only sends the
    // list and stores the returned card.
    const auto reply =
        co_await NetWorkController::AsyncPost<GuildBingoSubmitResponse>(GuildBingoSubmitRequest(mid, std::move(items)));
    co_return Settle(reply);
}

Task<GuildBingoPopup::PostResult> GuildBingoPopup::PostGuildBingoReward(Owner owner, int step) {
    if (IsInternetNotReachable()) co_return PostResult::Disconnected;
    std::optional<GuildBingoClaims::Claim> claim;
    if (BingoData) {
        const auto& lines = BingoData->rewardInfo;
        // The line is copied into the claim before anything is awaited, because the reply may
        // replace the card that `lines` refers to.
        const auto line = std::ranges::find_if(lines, [&](const auto& info) { return info.step == step; });
        if (line != lines.end()) claim = GuildBingoClaims::Begin(BingoData->bid, false, {*line});
    }
    // Without a card or a save there is nothing to keep the claim in, and nothing is sent.
    if (!claim) co_return PostResult::Fail;
    // The claim is in the save before it leaves; its reward is granted once the answer shows this claim was paid,
    // also when an earlier answer to it was lost.
    const auto reply = co_await GuildBingoClaims::SendLine(owner, *claim);
    const PostResult result = Settle(reply);
    // A grant outranks the code: if the claim was paid, the caller sees Success even where
    // `result` is a failure, for example because the card in the reply was malformed.
    if (GuildBingoClaims::SettleLine(claim->claimId, reply)) co_return PostResult::Success;
    // A success for a claim settled meanwhile granted its reward there: the card only needs redrawing.
    co_return result == PostResult::Success ? PostResult::EventEnd : result;
}

Task<GuildBingoPopup::PostResult> GuildBingoPopup::PostGuildBingoRank() {
    if (IsInternetNotReachable() || !GuildController::Instance) co_return PostResult::Disconnected;
    auto ranking = co_await GuildController::Instance->PostGuildBingoRank();
    // A missing ranking carries no code to judge by, so the network's state decides between a
    // refusal and an outage. The previous RankData stays in both cases.
    if (!ranking) co_return NetWorkController::IsNetworkAvailable() ? PostResult::Fail : PostResult::Disconnected;
    RankData = std::move(ranking);
    co_return PostResult::Success;
}

GuildBingoPopup::PostResult GuildBingoPopup::PostGuildSetBingo(int) { return PostResult::Success; }

std::string GuildBingoPopup::GetSprite(const std::string& itemType, int itemCount) {
    if (itemType == "Coin") return CurrenciesData::GetCoinIcon(itemCount);
    if (itemType == "Diamond") return CurrenciesData::GetDiamondIcon(itemCount);
    if (itemType == "Energy") return CurrenciesData::GetEnergyIcon(itemCount);
    if (itemType == "huoli_wuqiong") return CurrenciesData::Gethuoli_wuqiongIcon();
    // Reached only by names not handled above. A name that is no ItemType either ends in a warning
    // and an empty sprite name.
    if (const auto type = EnumFromName<ItemType>(itemType)) return AtlasConfig::GetItemIcon(*type);
    Log::Warning("the bingo reward \"" + itemType + "\" has no icon");
    return {};
}

std::string GuildBingoPopup::RewardItemCountText(const std::string& itemType, int itemCount) {
    // Checked before the special names, so a count of 0 or 1 shows no text for them either. Above
    // that, 20 of "Energy" reads "+20" and 3 of an ordinary item "x3".
    if (itemCount < 2) return {};
    if (itemType == "huoli_wuqiong") return AppUtils::GetTwoDuration_Min(static_cast<float>(itemCount));
    // As every other reward writes it: energy is added, everything else counted.
    if (itemType == "Energy") return Format("+{0}", itemCount);
    return Format("x{0}", itemCount);
}

}  // namespace orvale
