// What the weekly pass is worth: the badges on the cards that earn its experience, and the slider that shows a gain.

#include "game/season/periodical/views/PeriodicalPassExpViews.h"
#include "engine/anim/Tweens.h"
#include "engine/base/Format.h"
#include "engine/core/Clock.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/scene/Refs.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/Enums.h"
#include "game/foundation/LocText.h"
#include "game/lobby_event/pass/views/LobbyEventMultipleViews.h"
#include "game/season/LobbyEventPassStepData.h"
#include "game/season/pass_kit/PassGainSlider.h"
#include "game/season/periodical/PeriodicalEventController.h"
#include "game/season/periodical/PeriodicalEventMessages.h"
#include "game/season/periodical/PeriodicalTheme.h"

namespace orvale {

// The earn kind can come from three places, and the later one wins: the badge's own refs, then a
// lobby-event holder on the parent node, then the holder that the template names.
void CanEarnPeriodicalEventPointView::Construct(PeriodicalEventController& eventManager) {
    _eventManager = &eventManager;
    if (const Ref<Node> parent = GetNode()->Parent()) {
        if (const auto holder = parent->GetComponent<CanEarnEventPointsObjView>())
            _lobbyEventEarnType = holder->lobbyEventEarnType;
    }
    if (_parent) _lobbyEventEarnType = _parent->lobbyEventEarnType;
    // Visibility follows both the pass and the amount, so a badge filled before the pass opens
    // appears by itself when it does. The earn kind is tested at each change rather than captured.
    eventManager.IsPassEnabled()
        .CombineLatest(_rxPoint, [](bool enabled, int point) { return enabled && point > 0; })
        .Subscribe(this, [this](bool shown) { SetActive(shown && IsPassEarnType()); });
}

// Tests the same conditions on demand, from the stored amount. Before Construct there is no
// controller, and the badge is hidden.
void CanEarnPeriodicalEventPointView::CheckEnable() {
    SetActive(_eventManager && _eventManager->IsPassEnabled().Value() && IsPassEarnType() && _point > 0);
}

void CanEarnPeriodicalEventPointView::SetText(int point) {
    CheckEnable();
    _point = point;
    // Feeds the subscription made in Construct, which weighs the new amount against the state of
    // the pass.
    _rxPoint = point;
    if (point == 0) SetActive(false);
    SetPointText(point);
}

void CanEarnPeriodicalEventPointView::SetPointText(int point) { Text_Point->SetText(Format("{0}", point)); }

// Of the kinds of earning, these two feed the weekly pass; a badge of another kind stays hidden
// whatever its amount.
bool CanEarnPeriodicalEventPointView::IsPassEarnType() const {
    return _lobbyEventEarnType == LobbyEventEarnType::FlowerBoardQuest ||
           _lobbyEventEarnType == LobbyEventEarnType::PlantingFlowers;
}

void CanEarnPeriodicalEventPointView::Bind(Refs& refs) {
    refs("textPoint", Text_Point);
    refs("lobbyEventEarnType", _lobbyEventEarnType);
    refs.Optional("parentEventPoints", _parent);
}

// Gives the same amount to each badge of the card; with an empty list nothing happens.
void CanEarnPeriodicalEventPointsObjView::SetText(int point) {
    for (const Ref<CanEarnPeriodicalEventPointView>& badge : CanEarnEventPoints) badge->SetText(point);
}

void CanEarnPeriodicalEventPointsObjView::Test_SetCanEarnPeriodicalEventPointView() {
    CanEarnEventPoints = GetComponentsInChildren<CanEarnPeriodicalEventPointView>(true);
}

void CanEarnPeriodicalEventPointsObjView::Bind(Refs& refs) {
    refs.Optional("canEarnEventPoints", CanEarnEventPoints);
    // A template that lists no badges has them looked up among its children, so the list is needed
    // only to choose particular ones.
    if (CanEarnEventPoints.empty()) Test_SetCanEarnPeriodicalEventPointView();
}

/// The weekly pass's slider: an icon flies into it as it plays the gain, under the season's title and the step
/// number.
class LoadingSlider_PeriodicalEventPass final : public PassGainSlider {
public:
    // The icon shrinks to this share of its size during its flight, which lasts FlySeconds.
    static constexpr float FlyScale = 0.7f;
    static constexpr float FlySeconds = 0.5f;
    static constexpr float ReturnSeconds = 0.65f;

    void Construct(PeriodicalEventController& eventManager) {
        _eventManager = &eventManager;
        _returnSeconds = ReturnSeconds;
    }

    // Prepares the marks, title and step number and starts the gain, then sends the icon off one
    // frame later. The step label begins at FromStep() and changes to ToStep() in DuringEffect.
    void SetEffectAsync(const std::string& eventKey, int fromValue, int toValue, Vec2 fromPos) {
        // The VIP marks are the template's, and show the pass's ticket.
        for (const Ref<Node>& mark : _eventPassIsVips) mark->Set("vip", _eventManager->IsPassVip());
        // General seasons share one title, while a themed season has its own, found by adding its
        // key to the prefix.
        title->SetTerm(PeriodicalTheme::IsGeneral(eventKey) ? std::string("SimpleNameKey_Botanical_0")
                                                            : "SimpleNameKey_" + eventKey);
        Play(_eventManager->GetSeasonPassDataKeyFromUserData(), fromValue, toValue, _eventManager->IsPassVip());
        _txtLevelCurrent->SetText(FromStep());
        // The slider is put in its place before the flight begins, because the flight reads its
        // target's position once, at the start. Both the wait and the flight are tied to
        // `_effect`, so cancelling that stops them together.
        Clock::AfterFrames(_effect, 1, [this, fromPos] {
            GetNode()->SetAnchoredPosition({});
            StartDoEffectMove(fromPos).CancelWith(_effect);
        });
    }

protected:
    /// The step that the new experience falls in.
    void DuringEffect() override { _txtLevelCurrent->SetText(ToStep()); }

private:
    void Bind(Refs& refs) override {
        PassGainSlider::Bind(refs);
        ORVALE_REFS(refs, _txtLevelCurrent, title, _effectObject, _effectTarget);
        ORVALE_OPTIONAL_REFS(refs, _eventPassIsVips);
    }

    // Flies the icon from `fromPos`, given in the same space as the target's Position(), and hides
    // it on landing.
    Task<> StartDoEffectMove(Vec2 fromPos) {
        _effectObject->SetActive(true);
        _effectObject->SetPosition(fromPos);
        // The previous flight left the icon at FlyScale, so without this reset a reused slider
        // would start with a small one.
        _effectObject->SetScale(1);
        // Not awaited, so that the icon shrinks while it moves. Both tweens last equally long, and
        // waiting for the move covers the two.
        Tweens::Scale(_effectObject, FlyScale, FlySeconds);
        co_await Tweens::Move(_effectObject, _effectTarget->Position(), FlySeconds);
        _effectObject->SetActive(false);
    }

    Ref<Label> _txtLevelCurrent;
    Ref<Label> title;
    Ref<Node> _effectObject;
    Ref<Node> _effectTarget;
    std::vector<Ref<Node>> _eventPassIsVips;
    PeriodicalEventController* _eventManager = nullptr;
};

/// Shows each gain of pass experience on the slider of the season's look.
void GetEffectController::ShowSlider_PeriodicalEvent(const std::string& eventKey, int from, int to, Vec2 fromPos) {
    using Kind = PeriodicalTheme::Kind;
    // The two themed seasons have sliders of their own; any other kind, None included, takes the
    // general one.
    const Kind kind = PeriodicalTheme::Of(eventKey);
    const char* look = kind == Kind::Botanical_0   ? "LoadingSlider_BotanicGarden_0"
                       : kind == Kind::Botanical_1 ? "LoadingSlider_BotanicGarden_1"
                                                   : "LoadingSlider_BotanicGarden_General";
    // If nothing is spawned, the gain is simply not shown. The component is used without a test,
    // so each of the three looks must carry LoadingSlider_PeriodicalEventPass on its root node.
    if (const Ref<Node> node = SpawnDespawnEffect(look))
        node->GetComponent<LoadingSlider_PeriodicalEventPass>()->SetEffectAsync(eventKey, from, to, fromPos);
}

ORVALE_COMPONENT(CanEarnPeriodicalEventPointView)
ORVALE_COMPONENT(CanEarnPeriodicalEventPointsObjView)
ORVALE_COMPONENT(LoadingSlider_PeriodicalEventPass)

}  // namespace orvale
