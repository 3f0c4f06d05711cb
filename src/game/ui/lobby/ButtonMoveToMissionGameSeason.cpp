/*
 * Switches a lobby button on and off with the season's time window and shows the time left. One
 * check serves changes of the start, changes of the end and the interval tick alike. The base
 * class asks `CantEnable` and does the switching.
 */
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/season/SeasonPassLocal.h"
#include "game/ui/lobby/ButtonMoveToMissionGame.h"
#include "game/ui/lobby/LobbyFeatureButton.h"

namespace orvale {

/// The city's way into the season board, for as long as the season lasts.
class ButtonMoveToMissionGameSeason final : public LobbyFeatureButton {
public:
    static constexpr MergeBoardIdent Board = MergeBoardIdent::Season;

    void Construct(UserData& userData) {
        _season = userData.SeasonPass;
        ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>()).Subscribe(this, [] {
            ButtonMoveToMissionGame::OnClicked(Board);
        });
        AnyOf(_season->StartTime, _season->EndTime, TimeUtil::IntervalRemainTime()).Subscribe(this, [this] {
            // Equal answers mean a wrong state: on while it may not be, or off while it may. Only
            // then does `TrySetObject` run, which spares a layout rebuild on ticks that change
            // nothing.
            if (CantEnable() == ActiveSelf()) TrySetObject();
            // Asked afresh, since `TrySetObject` may just have switched the node, or left it off
            // because the HUD is away.
            if (ActiveSelf()) SetRemainTime(_season->EndTime.Value() - AppUtils::GetGameTime());
        });
    }

    bool CantEnable() override {
        return !TimeUtil::IsInside(AppUtils::GetGameTime(), _season->StartTime.Value(), _season->EndTime.Value());
    }

private:
    void Bind(Refs& refs) override {
        refs("timerLabel", _textRemainTime);
        refs("timer", _goRemainTime);
    }

    void SetRemainTime(TimeSpan timeSpan) {
        _goRemainTime->SetActive(timeSpan > TimeSpan::Zero());
        _textRemainTime->SetText(TimeUtil::ToDayTimeString(timeSpan));
    }

    std::shared_ptr<SeasonPassLocal> _season;
    Ref<Label> _textRemainTime;
    Ref<Node> _goRemainTime;
};
ORVALE_COMPONENT(ButtonMoveToMissionGameSeason)

}  // namespace orvale
