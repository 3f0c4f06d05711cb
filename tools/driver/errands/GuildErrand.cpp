/*
 * Plays the guild side of the game through its screens, in two separate trips: a visit to the
 * guild view, and a claim of sent energy in the energy popups. Step decides when a trip is due,
 * opens its first screen and sets _visiting or _claiming. Attend then makes one move per call,
 * chosen by the view on top, until the trip's views are gone. Help, gift and claim totals come
 * from record sizes noted earlier and compared after the trip, not from counting taps.
 */
#include "driver/Autoplayer.h"
#include "driver/errands/Touch.h"
#include "engine/base/Format.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/guild/GuildController.h"
#include "game/guild/GuildHelpListController.h"
#include "game/guild/GuildIdController.h"
#include "game/guild/GuildLocal.h"
#include "game/quests/QuestLocal.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

namespace orvale {
namespace {

/// Once the guild opens: join a guild that has room, then now and then look in on its chat, where the player says
/// a line, asks for energy when its timer allows, helps the others' requests and takes the guild's gifts, and
/// claims the energy that others sent it.
class GuildErrand final : public Errand {
public:
    bool Step(Autoplayer& player) override {
        if (player.IsOnBoard() || !Touch::IsLive("guildButton")) return false;
        if (player.User().Level.Value() < GuildLevel ||
            !player.User().Quest->Completed.Contains(GuildController::OpenQuestId))
            return false;
        player.Met("Guild");
        if (!GuildHelpListController::GetHelps().empty() && Touch::HoursSince(_lastClaim) >= 1)
            return ClaimHelps(player);
        // A member looks in again after 3 hours, while a player without a guild waits 20 before
        // the next search.
        const bool member = !GuildIdController::Instance().Id.empty();
        if (Touch::HoursSince(_lastVisit) < (member ? HoursBetweenVisits : HoursBetweenSearches)) return false;
        // Set before the tap, so a button that could not be tapped also waits out the interval.
        _lastVisit = AppUtils::GetGameTime();
        _visit = {};
        _helpsBefore = player.User().Guild->SetHelps.size();
        _giftsBefore = player.User().Guild->GetPackages.size();
        _turnsOnScreen = 0;
        return _visiting = player.Tap("guildButton", 2);
    }

    bool Attend(Autoplayer& player) override {
        if (_claiming && ++_turnsOnScreen > Touch::MostTurnsOnAScreen) _claiming = false;
        if (_claiming) return AttendClaim(player);
        if (!_visiting || ++_turnsOnScreen > Touch::MostTurnsOnAScreen) return _visiting = false;
        if (Touch::NameYourself(player)) return true;
        if (Touch::OnTop(ViewDB::GuildJoinCheck)) return AnswerJoinCheck(player);
        if (Touch::OnTop(ViewDB::GuildInfo)) {
            // Its join button is pressed once; back here, the answer was no.
            if (!std::exchange(_askedRow, true) && Touch::TapLive(player, "ViewGuildInfo/btn_GuildJoin", 1.5f))
                return true;
            return Leave(player);
        }
        if (Touch::OnTop(ViewDB::Guild)) return player.Game().Shown("goPanelGuild") ? Visit(player) : Search(player);
        // The guild view is still there under something else, so the visit stays open and this
        // turn makes no move.
        if (UIViewController::CheckView(ViewDB::Guild)) return false;
        _visiting = false;
        Report(player);
        return false;
    }

private:
    static constexpr int GuildLevel = 6;
    static constexpr double HoursBetweenVisits = 3, HoursBetweenSearches = 20, HoursBetweenLines = 10;
    static constexpr int MostHelps = 5, MostGifts = 3, ConnectGlances = 10, GuildRows = 8;
    static constexpr const char* Lines[] = {
        "Good morning, neighbours!", "The lemons are nearly ripe.", "Anyone short of energy? Ask away.",
        "Off to the board again.",   "What a day by the lake.",     "Thanks for the help, all!",
    };

    struct VisitState {
        bool connected = false, asked = false, said = false;
        int glances = 0, helps = 0, gifts = 0;
    };

    /// The join tab lists guilds that have room. An open one takes the player at once; a closed one only after its
    /// leader says yes, so it is asked only when no open one would do.
    bool Search(Autoplayer& player) {
        // The flag is set before the tap, so a tap that fails is not repeated and the rows are
        // read as they stand.
        if (!_onJoinTab) {
            _onJoinTab = true;
            if (player.Tap("goPanelJoin/secondTab", 1.5f)) return true;
        }
        for (int row = 0; row < GuildRows; ++row) {
            if (_tried.contains(row)) continue;
            // Marked before the row is checked, so hidden rows and those still waiting for an
            // answer count as looked at too, and the search is sure to run out of rows.
            _tried.insert(row);
            const std::string cell = Format("uiGuildList/GuildItemView_{0}", row);
            if (!player.Game().Shown(cell) || player.Game().Shown(cell + "/goRequestWait")) continue;
            _askedRow = false;
            return player.Tap(cell + "/btn_ShowInfo", 1.5f);
        }
        // Every row was looked at: ask the closed ones too next time.
        _tried.clear();
        // Nothing sets this back, so every later round accepts closed guilds as well.
        _closedToo = true;
        _onJoinTab = false;
        return Leave(player);
    }

    bool AnswerJoinCheck(Autoplayer& player) {
        // In the first round a closed guild is cancelled here. Back on its info view _askedRow is
        // already true, so Attend leaves it and Search goes on to the next row.
        if (player.Game().Shown("ViewGuildJoinCheck/goCloseType") && !_closedToo &&
            player.Tap("ViewGuildJoinCheck/btn_CloseCancle", 1))
            return true;
        if (Touch::TapLive(player, "ViewGuildJoinCheck/btn_GuildJoin", 3)) {
            player.Progressed();
            return true;
        }
        player.Game().Back();
        player.Game().Pass(1);
        return true;
    }

    bool Visit(Autoplayer& player) {
        _onJoinTab = false;
        _tried.clear();
        if (!_visit.connected) {
            // Waits one pass per turn while the chat is connecting. Glances 1 to 10 keep waiting;
            // the 11th exceeds ConnectGlances and the visit goes on regardless.
            _visit.connected = !player.Game().Shown("chatPage/serverConnecting") || ++_visit.glances > ConnectGlances;
            player.Game().Pass(1);
            return true;
        }
        if (_visit.gifts < MostGifts && Touch::TapLive(player, "chatList/btnRecieve", 2)) {
            ++_visit.gifts;
            return true;
        }
        if (_visit.helps < MostHelps && Touch::TapLive(player, "chatList/help", 2)) {
            ++_visit.helps;
            return true;
        }
        // The first turn without a help to tap, or with the limit reached, ends helping for this
        // visit, so requests that appear later are left for the next one.
        _visit.helps = MostHelps;
        if (!_visit.asked) {
            _visit.asked = true;
            const DateTime before = player.User().Guild->GetHelpTime();
            if (Touch::TapLive(player, "chatPage/energeOn/btnEnerge", 2)) {
                // The tap alone proves nothing; the request counts only if the game moved its help
                // time.
                if (player.User().Guild->GetHelpTime() != before) ++_asked;
                return true;
            }
        }
        if (!_visit.said && Touch::HoursSince(_lastLine) >= HoursBetweenLines) {
            _visit.said = true;
            if (player.Tap("chatPage/btnChat", 1)) {
                // _lines is both the running total for the report and the position in the list:
                // with six lines, the seventh (_lines is 6) starts again at index 0.
                player.Game().Type(Lines[_lines++ % std::size(Lines)]);
                player.Game().Type("\n");
                player.Game().Pass(2);
                _lastLine = AppUtils::GetGameTime();
                return true;
            }
        }
        return Leave(player);
    }

    bool Leave(Autoplayer& player) {
        player.Game().Back();
        player.Game().Pass(1);
        return true;
    }

    /// The energy that guild mates sent waits in the energy popup, reached from the energy counter.
    bool ClaimHelps(Autoplayer& player) {
        _lastClaim = AppUtils::GetGameTime();
        _held = GuildHelpListController::GetHelps().size();
        _turnsOnScreen = 0;
        return _claiming = player.Tap("energyBar", 1.5f);
    }

    // Goes down through the energy popup into the guild's list, claims until the button is no
    // longer live, then backs out the same way. The result is settled once neither popup is open.
    bool AttendClaim(Autoplayer& player) {
        if (Touch::OnTop(ViewDB::GuildEnergy)) {
            if (Touch::TapLive(player, "ViewGuildEnergy/claimAll", 2)) return true;
            return Leave(player);
        }
        if (Touch::OnTop(ViewDB::BuyEnergy)) {
            if (!_claimTapped) {
                // Remembered so that on the way back from the guild's list this popup is closed,
                // not entered again.
                _claimTapped = true;
                if (Touch::TapLive(player, "ViewBuyEnergy/guildEnergyButton", 1.5f)) return true;
            }
            return Leave(player);
        }
        if (UIViewController::CheckView(ViewDB::BuyEnergy) || UIViewController::CheckView(ViewDB::GuildEnergy))
            return false;
        _claiming = _claimTapped = false;
        const size_t left = GuildHelpListController::GetHelps().size();
        // Compared before subtracting because the sizes are unsigned. With 4 held and 1 left, 3
        // were claimed.
        if (left < _held) {
            _claimed += static_cast<int>(_held - left);
            player.Progressed();
        }
        Report(player);
        return false;
    }

    // Runs after both kinds of trip, so each size becomes the new starting point once counted:
    // from 2 helps to 5 adds 3, and a second call adds nothing.
    void Report(Autoplayer& player) {
        const size_t helps = player.User().Guild->SetHelps.size();
        if (helps > _helpsBefore) {
            _helped += static_cast<int>(helps - _helpsBefore);
            player.Progressed();
        }
        _helpsBefore = helps;
        const size_t gifts = player.User().Guild->GetPackages.size();
        if (gifts > _giftsBefore) {
            _packages += static_cast<int>(gifts - _giftsBefore);
            player.Progressed();
        }
        _giftsBefore = gifts;
        if (_lines > 0) player.Progressed();
        // Joining, chatting or taking gifts is not enough to finish: the player must be in a guild
        // and have helped or claimed at least once.
        if (GuildIdController::Instance().Id.empty() || (_helped == 0 && _claimed == 0)) return;
        player.Finished("Guild", Format("lines {0}, asked {1}, helped {2}, helps claimed {3}, gifts {4}", _lines,
                                        _asked, _helped, _claimed, _packages));
    }

    DateTime _lastVisit, _lastLine, _lastClaim;
    // Shared by both trips and zeroed when either starts; past the limit Attend drops the trip
    // without calling Report.
    int _turnsOnScreen = 0;
    bool _visiting = false, _claiming = false, _claimTapped = false;
    bool _onJoinTab = false, _closedToo = false;
    // Holds row positions in the list, not guilds; cleared when a round ends or the player turns
    // out to be in a guild.
    std::set<int> _tried;
    bool _askedRow = false;
    VisitState _visit;
    size_t _helpsBefore = 0, _giftsBefore = 0, _held = 0;
    int _lines = 0, _asked = 0, _helped = 0, _claimed = 0, _packages = 0;
};

// Initialising this constant enrols the errand; the class is local to this file, so the factory
// here is what creates it.
const bool enrolled = Errand::Enrol(70, [] { return std::make_unique<GuildErrand>(); });

}  // namespace
}  // namespace orvale
