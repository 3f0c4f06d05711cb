// What a point gain of a pass event plays: the pop-up bar from the old total to the new one, and the floating text.
#include "game/economy/GetEffectController.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/pass/views/LobbyEventPassViews.h"
#include "game/lobby_event/views/EffectText_LobbyEvent.h"
#include "game/season/pass_kit/PassGainSlider.h"
#include "game/season/season_pass/SeasonPassController.h"

namespace orvale {

/// The bar that pops up over the town when a pass event's points grow, with the event's step badges and VIP marks.
class LoadingSlider_LobbyEventPass final : public PassGainSlider {
public:
    void Construct(SeasonPassController& seasonPassManager) { _seasonPassManager = &seasonPassManager; }

    void SetEffectAsync(std::string eventKey, int fromValue, int toValue) {
        _lobbyEvent = std::move(eventKey);
        if (!_setList) {
            _lobbyEventPassIsVips = GetComponentsInChildren<LobbyEventPassIsVipView>(true);
            _setList = true;
        }
        for (const auto& mark : _lobbyEventPassIsVips) mark->SetData(_lobbyEvent);
        Play(_lobbyEvent, fromValue, toValue, _seasonPassManager->IsPassVip(_lobbyEvent));
        if (_lobbyEventPassLevelIconCurrent) _lobbyEventPassLevelIconCurrent->SetData(_lobbyEvent, FromStep());
        if (_lobbyEventPassLevelIconAfter) _lobbyEventPassLevelIconAfter->SetData(_lobbyEvent, FromStep() + 1);
    }

protected:
    void DuringEffect() override {
        if (_lobbyEventPassLevelIconCurrent) _lobbyEventPassLevelIconCurrent->SetData(_lobbyEvent);
        if (_lobbyEventPassLevelIconAfter) _lobbyEventPassLevelIconAfter->SetData(_lobbyEvent, ToStep() + 1);
    }

private:
    void Bind(Refs& refs) override {
        PassGainSlider::Bind(refs);
        refs.Optional("levelIconCurrent", _lobbyEventPassLevelIconCurrent);
        refs.Optional("levelIconAfter", _lobbyEventPassLevelIconAfter);
    }

    Ref<LobbyEventPassLevelIconVIew> _lobbyEventPassLevelIconCurrent, _lobbyEventPassLevelIconAfter;
    std::vector<Ref<LobbyEventPassIsVipView>> _lobbyEventPassIsVips;
    bool _setList = false;
    std::string _lobbyEvent;
    SeasonPassController* _seasonPassManager = nullptr;
};

/// A pass event's points floating up, with the marks of its VIP pass.
class EffectText_LobbyEventPass final : public EffectText_LobbyEvent {
protected:
    void Bind(Refs& refs) override {
        EffectText_LobbyEvent::Bind(refs);
        refs("lobbyEvent", _lobbyEvent);
    }
    void OnEnable() override {
        if (!_setList) {
            _lobbyEventPassIsVips = GetComponentsInChildren<LobbyEventPassIsVipView>(true);
            _setList = true;
        }
        for (const auto& mark : _lobbyEventPassIsVips) mark->SetData(_lobbyEvent);
    }

private:
    std::string _lobbyEvent;
    std::vector<Ref<LobbyEventPassIsVipView>> _lobbyEventPassIsVips;
    bool _setList = false;
};

void GetEffectController::ShowSlider_LobbyEvent(const std::string& eventKey, int from, int to) {
    const std::string look = "LoadingSlider_" + eventKey;
    if (!Instance || !TemplateExists(look)) return;
    if (const Ref<Node> node = SpawnDespawnEffect(look))
        node->GetComponent<LoadingSlider_LobbyEventPass>()->SetEffectAsync(eventKey, from, to);
}

ORVALE_COMPONENT(LoadingSlider_LobbyEventPass)
ORVALE_COMPONENT(EffectText_LobbyEventPass)

}  // namespace orvale
