// Summer's calendar button: sad while the farm's front gate waits for its summer dressing, happy once it has it,
// with the season's balance above.
#include "game/data/UserData.h"
#include "game/decorations/LobbyObjectDataLocal.h"
#include "game/foundation/LocText.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/lobby_event/calendar/LobbyEventCalendarButton.h"

namespace orvale {

class SummerCalendarButton final : public LobbyEventCalendarButton {
public:
    // Reads ownership afresh on each call, so it can be run after any change without knowing what
    // changed. Missing user data counts as not owned and gives the sad face.
    void SetHappy() {
        const bool owned = _userData && _userData->LobbyObjectData &&
                           _userData->LobbyObjectData->HaveObject("Summer_0_FrontGate_Main");
        // Each face is switched only when its state is wrong: the sad one when it is active
        // exactly while the gate is owned, the happy one when it differs from ownership.
        if (goSad && goSad->ActiveSelf() == owned) goSad->SetActive(!owned);
        if (goHappy && goHappy->ActiveSelf() != owned) goHappy->SetActive(owned);
    }

protected:
    void Bind(Refs& refs) override {
        LobbyEventCalendarButton::Bind(refs);
        refs.Optional("goSad", goSad);
        refs.Optional("goHappy", goHappy);
        refs.Optional("_goPoint", _goPoint);
        refs.Optional("_textPoint", _textPoint);
    }

    // Subscribes anew each time the button is enabled. The clear beforehand keeps a repeated
    // enable from doubling the subscriptions.
    void OnEnable() override {
        LobbyEventCalendarButton::OnEnable();
        _enabled.Clear();
        if (!_userData || !_userData->LobbyObjectData) return;
        SetHappy();
        auto& objects = _userData->LobbyObjectData->LobbyObjects;
        // The gate can come or go by any of these three changes, so each one triggers the same
        // full check.
        for (auto stream : {objects.ObserveAdd(), objects.ObserveRemove(), objects.ObserveReplace()}) {
            stream.Subscribe(_enabled, [this](const auto&) { SetHappy(); });
        }
        if (!_goPoint || !_textPoint) return;
        _lobbyEventLocal->GetEventPoint(EnumName(_lobbyEvent)).Subscribe(_enabled, [this](int value) {
            // A negative balance hides the points; zero still shows as "0".
            _goPoint->SetActive(value >= 0);
            if (value >= 0) AppUtils::LocSetFont(_textPoint, std::to_string(value));
        });
    }

    // Drops the subscriptions, so a disabled button no longer reacts to objects or points;
    // OnEnable catches up by calling SetHappy again.
    void OnDisable() override {
        LobbyEventCalendarButton::OnDisable();
        _enabled.Clear();
    }

private:
    Ref<Node> goSad, goHappy, _goPoint;
    Ref<Label> _textPoint;
    Lifetime _enabled{this};
};

ORVALE_COMPONENT(SummerCalendarButton)

}  // namespace orvale
