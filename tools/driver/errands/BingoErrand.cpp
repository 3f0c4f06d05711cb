#include <ranges>

#include "driver/Autoplayer.h"
#include "driver/errands/Touch.h"
#include "engine/base/Format.h"
#include "game/board/design/DataItem.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/guild/GuildIdController.h"
#include "game/guild/GuildLocal.h"
#include "game/guild/bingo/GuildBingoPopup.h"
#include "game/quests/QuestData.h"
#include "game/quests/QuestLocal.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

namespace orvale {
namespace {

/// The guild's bingo card: deliver what the main board holds of a square's goal when the story does not need it,
/// claim the lines that the guild cleared, and take what the card left when it ends.
class BingoErrand final : public Errand {
public:
    bool Attend(Autoplayer& player) override {
        // The end of a card greets the player at start-up, whether or not the bot opened anything.
        // A claim counts once it is paid; one that keeps failing is left for a later start-up.
        if (Touch::OnTop(ViewDB::GuildBingoOver)) {
            player.Met("Bingo");
            const bool settled = player.User().Guild->BingoData.isEndPopupShowed;
            if (_failedClaims < MostFailedClaims && Touch::TapLive(player, "bingoOverClaim", 2)) {
                if (settled || !player.User().Guild->BingoData.isEndPopupShowed) {
                    ++_failedClaims;
                    return true;
                }
                _failedClaims = 0;
                ++_ends;
                player.Progressed();
                Report(player);
                return true;
            }
            _failedClaims = 0;
            if (!player.Tap("bingoOverOk", 1)) player.Game().Back();
            return true;
        }
        if (!_visiting || ++_turnsOnScreen > Touch::MostTurnsOnAScreen) return _visiting = false;
        if (Touch::OnTop(ViewDB::GuildBingo)) return Play(player);
        if (UIViewController::CheckView(ViewDB::GuildBingo)) return false;
        _visiting = false;
        Report(player);
        return false;
    }

    bool Step(Autoplayer& player) override {
        if (player.IsOnBoard() || GuildIdController::Instance().Id.empty() || !Touch::IsLive("guildBingoButton"))
            return false;
        player.Met("Bingo");
        const bool worthIt =
            GuildBingoPopup::BingoData && (GuildBingoPopup::RedCount() > 0 || Deliverable(player) >= 0);
        if (Touch::HoursSince(_lastVisit) < (worthIt ? 1 : HoursBetweenLooks)) return false;
        _lastVisit = AppUtils::GetGameTime();
        _turns = 0;
        _claimed.clear();
        _turnsOnScreen = 0;
        return _visiting = player.Tap("guildBingoButton", 2);
    }

private:
    static constexpr double HoursBetweenLooks = 6;
    static constexpr int MostTurns = 12, Lines = 9, MostFailedClaims = 3;

    bool Play(Autoplayer& player) {
        if (++_turns > MostTurns || !GuildBingoPopup::BingoData) return Leave(player);
        for (int step = 0; step < Lines; ++step) {
            if (_claimed.contains(step) || !GuildBingoPopup::IsBingoCleared(step) ||
                GuildBingoPopup::IsRewardEarned(step))
                continue;
            _claimed.insert(step);
            if (!Touch::TapLive(player, Format("bingoReward{0}", step), 2)) continue;
            if (GuildBingoPopup::IsRewardEarned(step)) {
                ++_lines;
                player.Progressed();
            }
            return true;
        }
        const int mid = Deliverable(player);
        if (mid < 0) return Leave(player);
        const int before = (*GuildBingoPopup::BingoData->missionInfo)[mid].submit_count;
        player.Tap(Format("bingoCell{0}", mid), 0.6f);
        if (!Touch::TapLive(player, "bingoSend", 2)) return Leave(player);
        const auto& missions = GuildBingoPopup::BingoData->missionInfo;
        if (missions && mid < static_cast<int>(missions->size()) && (*missions)[mid].submit_count > before) {
            ++_deliveries;
            player.Progressed();
        }
        return true;
    }

    bool Leave(Autoplayer& player) {
        player.Game().Back();
        player.Game().Pass(1);
        return true;
    }

    /// The first square that is not done and whose goal the board holds in spare, or -1.
    static int Deliverable(Autoplayer& player) {
        const auto& data = GuildBingoPopup::BingoData;
        if (!data || !data->missionInfo || !GuildBingoPopup::IsEventPlayableTime()) return -1;
        for (const auto& mission : *data->missionInfo) {
            if (GuildBingoPopup::IsMissionCleared(mission.mid) || !GuildBingoPopup::IsMissionClearable(&mission))
                continue;
            const auto type = EnumFromName<ItemType>(mission.goal_id);
            if (type && IsSpare(player, *type)) return mission.mid;
        }
        return -1;
    }

    /// Nothing that an open quest or order waits for is given away, nor a working generator, which may be the only
    /// source of its chain.
    static bool IsSpare(Autoplayer& player, ItemType type) {
        const auto wanted = [type](const auto& need) { return need.Contains(type); };
        const UserData& user = player.User();
        const ItemDesign* item = DataItem::GetData(type);
        return item && item->SaleGold >= 0 &&
               std::ranges::none_of(user.Quest->Opened, [&](int id) { return wanted(QuestData::GetNeedItem(id)); }) &&
               std::ranges::none_of(user.QuestOrder->Opened.Items(),
                                    [&](int id) { return wanted(QuestOrderData::GetNeedItem(id)); });
    }

    void Report(Autoplayer& player) {
        if (_deliveries + _lines + _ends == 0) return;
        player.Finished("Bingo",
                        Format("deliveries {0}, lines claimed {1}, ends claimed {2}", _deliveries, _lines, _ends));
    }

    DateTime _lastVisit;
    int _turnsOnScreen = 0;
    bool _visiting = false;
    int _turns = 0;
    std::set<int> _claimed;
    int _deliveries = 0, _lines = 0, _ends = 0;
    int _failedClaims = 0;
};

const bool enrolled = Errand::Enrol(75, [] { return std::make_unique<BingoErrand>(); });

}  // namespace
}  // namespace orvale
