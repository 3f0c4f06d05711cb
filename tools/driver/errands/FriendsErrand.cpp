#include "driver/Autoplayer.h"
#include "driver/errands/Touch.h"
#include "engine/base/Format.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/friends/FriendsController.h"
#include "game/friends/FriendsDataLocal.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

namespace orvale {
namespace {

/// Once friends are open, a daily round: answer who asked, ask a neighbour while there are few friends, open what
/// they sent and give each a present.
class FriendsErrand final : public Errand {
public:
    bool Step(Autoplayer& player) override {
        if (player.IsOnBoard() || !Touch::IsLive("friendsButton")) return false;
        const DateTime today = AppUtils::GetGameTime().Date();
        if (_lastRound == today) return false;
        // Counted as done when begun, so that a round that cannot be finished waits for tomorrow.
        _lastRound = today;
        _round = {};
        _given = Presents(player, FriendsController::InteractionGiveKey);
        _taken = Presents(player, FriendsController::InteractionReceiveKey);
        player.Met("Friends");
        _turnsOnScreen = 0;
        return _visiting = player.Tap("friendsButton", 1);
    }

    bool Attend(Autoplayer& player) override {
        if (!_visiting || ++_turnsOnScreen > Touch::MostTurnsOnAScreen) return _visiting = false;
        if (Touch::NameYourself(player)) return true;
        if (Touch::OnTop(ViewDB::FriendsManaging)) return Manage(player);
        if (Touch::OnTop(ViewDB::Friends)) return Exchange(player);
        // Whatever else stands on top, a reward or a question, is the story's to answer.
        if (UIViewController::CheckView(ViewDB::Friends) || UIViewController::CheckView(ViewDB::FriendsManaging))
            return false;
        _visiting = false;
        Report(player);
        return false;
    }

private:
    /// Enough friends for a full bar of presents; more are only accepted, not sought.
    static constexpr int SoughtFriends = 5;
    static constexpr int MostAnswers = 20;

    struct Round {
        bool managed = false;
        bool opened = false;
        bool gave = false;
        int step = 0;
        int answers = 0;
    };

    bool Manage(Autoplayer& player) {
        FriendsDataLocal& friends = *player.User().FriendsData;
        switch (_round.step) {
            case 0: ++_round.step; return player.Tap("tabRequest", 1);
            case 1:
                if (_round.answers < MostAnswers && Touch::TapLive(player, "uiRequestList/btnAccept", 1.5f)) {
                    ++_round.answers;
                    player.Progressed();
                    return true;
                }
                ++_round.step;
                return true;
            case 2:
                ++_round.step;
                if (friends.MyList.Count() + friends.RequestList.Count() >= SoughtFriends) return true;
                return player.Tap("tabRecommended", 1.5f);
            case 3:
                ++_round.step;
                if (Touch::TapLive(player, "uiRecommendList/FriendsItemView_0/btnRequest", 1)) player.Progressed();
                return true;
            default:
                player.Game().Back();
                player.Game().Pass(1);
                return true;
        }
    }

    bool Exchange(Autoplayer& player) {
        if (!_round.managed) {
            _round.managed = true;
            return player.Tap("btnFriendsManaging", 1.5f);
        }
        if (!_round.opened) {
            _round.opened = true;
            // A present that a tutorial hand points at is opened on its own row.
            if (Touch::TapLive(player, "btnReceiveAll", 3) || Touch::TapLive(player, "FakeFriendsItemView_0/btnGet", 2))
                return true;
        }
        if (!_round.gave) {
            _round.gave = true;
            if (Touch::TapLive(player, "btnGiveAllOn", 3) || Touch::TapLive(player, "FakeFriendsItemView_0/btnSend", 2))
                return true;
        }
        player.Game().Back();
        player.Game().Pass(1);
        return true;
    }

    void Report(Autoplayer& player) {
        const int given = Presents(player, FriendsController::InteractionGiveKey) - _given;
        const int taken = Presents(player, FriendsController::InteractionReceiveKey) - _taken;
        _totalGiven += given;
        _totalTaken += taken;
        if (given + taken > 0) player.Progressed();
        const FriendsDataLocal& friends = *player.User().FriendsData;
        const int count = static_cast<int>(friends.MyList.Count() + friends.FakeFriendSaveDatas.Count());
        if (_totalGiven > 0 && _totalTaken > 0)
            player.Finished("Friends",
                            Format("{0} friends, presents given {1}, taken {2}", count, _totalGiven, _totalTaken));
    }

    /// Presents given or taken so far, over every friend, fake or real.
    static int Presents(Autoplayer& player, const std::string& key) {
        const FriendsDataLocal& friends = *player.User().FriendsData;
        int count = 0;
        for (const auto& [id, friendData] : friends.MyList) count += friendData->GetInteractionCount(key);
        for (const auto& [id, friendData] : friends.FakeFriendSaveDatas) count += friendData->GetInteractionCount(key);
        return count;
    }

    DateTime _lastRound;
    Round _round;
    int _turnsOnScreen = 0;
    bool _visiting = false;
    int _given = 0, _taken = 0;
    int _totalGiven = 0, _totalTaken = 0;
};

const bool enrolled = Errand::Enrol(60, [] { return std::make_unique<FriendsErrand>(); });

}  // namespace
}  // namespace orvale
