/*
 * Takes waiting letters in visits to the mailbox that are spaced hours apart. Step starts a visit
 * from outside the board and notes how many letters wait. Attend then carries it on turn by turn,
 * through the mailbox and single letters, until both views are gone. Only then is the count taken
 * again, and a drop is reported as letters claimed.
 */
#include "driver/Autoplayer.h"
#include "driver/errands/Touch.h"
#include "engine/base/Format.h"
#include "game/foundation/AppUtils.h"
#include "game/profile_mail/MailBoxController.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

namespace orvale {
namespace {

/// Letters in the mailbox are taken as soon as the badge shows them.
class MailErrand final : public Errand {
public:
    bool Step(Autoplayer& player) override {
        if (player.IsOnBoard() || Waiting() == 0 || !Touch::IsLive("mailBoxButton")) return false;
        if (Touch::HoursSince(_lastVisit) < HoursBetweenVisits) return false;
        // Set before the tap, so a tap that fails also waits out the hours between visits.
        _lastVisit = AppUtils::GetGameTime();
        _waiting = Waiting();
        _tookAll = false;
        player.Met("Mail");
        _turnsOnScreen = 0;
        return _visiting = player.Tap("mailBoxButton", 1.5f);
    }

    bool Attend(Autoplayer& player) override {
        // Turns add up over the whole visit, across both views; past the limit it ends without a
        // report.
        if (!_visiting || ++_turnsOnScreen > Touch::MostTurnsOnAScreen) return _visiting = false;
        if (Touch::OnTop(ViewDB::DetailedMail)) {
            if (!Touch::TapLive(player, "ViewDetailedMail/take", 2)) Leave(player);
            return true;
        }
        if (Touch::OnTop(ViewDB::MailBox)) {
            if (!_tookAll) {
                // Marked before the tap: if the button is not live, this same turn goes on to
                // single letters.
                _tookAll = true;
                if (Touch::TapLive(player, "ViewMailBox/receiveAll", 2)) return true;
            }
            // A letter that taking all left behind is opened on its own.
            if (_opened < MostOpened && Waiting() > 0 && player.Tap("DetailedMailItemViewBox_0/open", 1.5f)) {
                ++_opened;
                return true;
            }
            return Leave(player);
        }
        // A view still present but not on top keeps the visit going.
        if (UIViewController::CheckView(ViewDB::MailBox) || UIViewController::CheckView(ViewDB::DetailedMail))
            return false;
        _visiting = false;
        _opened = 0;
        // With 5 letters noted and 2 left, 3 are added to the running total.
        if (Waiting() < _waiting) {
            _claimed += _waiting - Waiting();
            player.Progressed();
            player.Finished("Mail", Format("{0} letters claimed", _claimed));
        }
        return false;
    }

private:
    static constexpr double HoursBetweenVisits = 2;
    static constexpr int MostOpened = 3;

    static int Waiting() { return MailBoxController::MailCount ? MailBoxController::MailCount->Value() : 0; }

    static bool Leave(Autoplayer& player) {
        player.Game().Back();
        player.Game().Pass(1);
        return true;
    }

    DateTime _lastVisit;
    int _turnsOnScreen = 0;
    bool _visiting = false, _tookAll = false;
    int _waiting = 0, _opened = 0, _claimed = 0;
};

const bool enrolled = Errand::Enrol(80, [] { return std::make_unique<MailErrand>(); });

}  // namespace
}  // namespace orvale
