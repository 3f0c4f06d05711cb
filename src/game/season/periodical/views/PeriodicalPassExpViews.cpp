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
#include "game/foundation/AppCommonUtils.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/Enums.h"
#include "game/foundation/LocText.h"
#include "game/lobby_event/pass/views/LobbyEventMultipleViews.h"
#include "game/season/LobbyEventPassStepData.h"
#include "game/season/periodical/PeriodicalEventController.h"
#include "game/season/periodical/PeriodicalEventMessages.h"
#include "game/season/periodical/PeriodicalTheme.h"
#include "game/ui/widgets/LoadingSlider.h"
#include "game/ui/widgets/RewardImage.h"

namespace orvale {

void CanEarnPeriodicalEventPointView::Construct(PeriodicalEventController& eventManager) {
    _eventManager = &eventManager;
    if (const Ref<Node> parent = GetNode()->Parent()) {
        if (const auto holder = parent->GetComponent<CanEarnEventPointsObjView>())
            _lobbyEventEarnType = holder->lobbyEventEarnType;
    }
    if (_parent) _lobbyEventEarnType = _parent->lobbyEventEarnType;
    eventManager.IsPassEnabled()
        .CombineLatest(_rxPoint, [](bool enabled, int point) { return enabled && point > 0; })
        .Subscribe(this, [this](bool shown) { SetActive(shown && IsPassEarnType()); });
}

void CanEarnPeriodicalEventPointView::CheckEnable() {
    SetActive(_eventManager && _eventManager->IsPassEnabled().Value() && IsPassEarnType() && _point > 0);
}

void CanEarnPeriodicalEventPointView::SetText(int point) {
    CheckEnable();
    _point = point;
    _rxPoint = point;
    if (point == 0) SetActive(false);
    SetPointText(point);
}

void CanEarnPeriodicalEventPointView::SetPointText(int point) { Text_Point->SetText(Format("{0}", point)); }

bool CanEarnPeriodicalEventPointView::IsPassEarnType() const {
    return _lobbyEventEarnType == LobbyEventEarnType::FlowerBoardQuest ||
           _lobbyEventEarnType == LobbyEventEarnType::PlantingFlowers;
}

void CanEarnPeriodicalEventPointView::Bind(Refs& refs) {
    refs("textPoint", Text_Point);
    refs("lobbyEventEarnType", _lobbyEventEarnType);
    refs.Optional("parentEventPoints", _parent);
}

void CanEarnPeriodicalEventPointsObjView::SetText(int point) {
    for (const Ref<CanEarnPeriodicalEventPointView>& badge : CanEarnEventPoints) badge->SetText(point);
}

void CanEarnPeriodicalEventPointsObjView::Test_SetCanEarnPeriodicalEventPointView() {
    CanEarnEventPoints = GetComponentsInChildren<CanEarnPeriodicalEventPointView>(true);
}

void CanEarnPeriodicalEventPointsObjView::Bind(Refs& refs) {
    refs.Optional("canEarnEventPoints", CanEarnEventPoints);
    if (CanEarnEventPoints.empty()) Test_SetCanEarnPeriodicalEventPointView();
}

/// The pass's slider: it pops up at the top, an icon flies into it, the bar fills through a step when the gain
/// crosses one, and it fades back into its pool.
class LoadingSlider_PeriodicalEventPass final : public LoadingSlider {
public:
    static constexpr float PopScale = 1.2f;
    static constexpr float FlyScale = 0.7f;
    static constexpr float FlySeconds = 0.5f;
    static constexpr float HoldSeconds = 0.5f;
    static constexpr float ReturnSeconds = 0.65f;

    void Construct(PeriodicalEventController& eventManager) { _eventManager = &eventManager; }

    void SetEffectAsync(std::string eventKey, int fromValue, int toValue, Vec2 fromPos) {
        _toValue = toValue;
        _lobbyEvent = eventKey;
        _passKey = _eventManager->GetSeasonPassDataKeyFromUserData();
        // The VIP marks are the template's, and show the pass's ticket.
        for (const Ref<Node>& mark : _eventPassIsVips) mark->Set("vip", _eventManager->IsPassVip());
        title->SetTerm(PeriodicalTheme::IsGeneral(eventKey) ? std::string("SimpleNameKey_Botanical_0")
                                                            : "SimpleNameKey_" + eventKey);

        const auto from = LobbyEventPassStepData::GetStepCurrentMax(_passKey, fromValue);
        _to = LobbyEventPassStepData::GetStepCurrentMax(_passKey, toValue);
        const auto& fromRow = LobbyEventPassStepData::GetDataByExp(_passKey, fromValue);
        _toStep = LobbyEventPassStepData::GetDataByExp(_passKey, toValue).Step;
        const float fromRatio = Ratio(from.Current, from.Max);
        _toRatio = Ratio(_to.Current, _to.Max);
        _fromMax = from.Max;
        maxValue = from.Max;
        Init(fromRatio);
        if (!_beforeCount) {
            _beforeCount.emplace(from.Current);
            _beforeCount->Subscribe(this, [this](int count) {
                _textRate->SetText(count > maxValue ? Format("{0}/{1}", maxValue, maxValue)
                                                    : Format("{0} / {1}", count, maxValue));
            });
        }
        *_beforeCount = from.Current;
        _txtLevelCurrent->SetText(fromRow.Step);
        SetRewardIcon(fromRow.Step);
        _text->SetText(Format("+{0}", toValue - fromValue));
        _textRate->SetText(Format("{0}/{1}", std::min(from.Current, from.Max), from.Max));

        Clock::AfterFrames(_effect, 1, [this, fromPos] {
            GetNode()->SetAnchoredPosition({});
            StartDoEffectMove(fromPos).CancelWith(_effect);
        });
        StartDOEffect().CancelWith(_effect);
    }

protected:
    /// The step that the new experience falls in.
    void DuringEffect() override { _txtLevelCurrent->SetText(_toStep); }

private:
    void Bind(Refs& refs) override {
        LoadingSlider::Bind(refs);
        refs("panel", panel);
        refs("txtLevelCurrent", _txtLevelCurrent);
        refs("title", title);
        refs.Optional("uiImageReward", _uiImageReward);
        refs("effectObject", _effectObject);
        refs("effectTarget", _effectTarget);
        refs.Optional("eventPassIsVips", _eventPassIsVips);
    }

    static float Ratio(int current, int max) {
        return max > 0 ? Clamp01(static_cast<float>(current) / static_cast<float>(max)) : 1.0f;
    }

    /// The reward of the step after `step`, or of `step` itself at the top.
    void SetRewardIcon(int step) {
        if (!_uiImageReward) return;
        const bool vip = _eventManager->IsPassVip();
        auto reward = LobbyEventPassStepData::GetReward(_passKey, step + 1, vip);
        if (!LobbyEventPassStepData::GetData(_passKey, step + 1))
            reward = LobbyEventPassStepData::GetReward(_passKey, step, vip);
        if (reward) _uiImageReward->SetIcon(*reward);
        else _uiImageReward->SetOff();
    }

    Task<> StartDoEffectMove(Vec2 fromPos) {
        _effectObject->SetActive(true);
        _effectObject->SetPosition(fromPos);
        _effectObject->SetScale(1);
        Tweens::Scale(_effectObject, FlyScale, FlySeconds);
        co_await Tweens::Move(_effectObject, _effectTarget->Position(), FlySeconds);
        _effectObject->SetActive(false);
    }

    Task<> StartDOEffect() {
        Tweens::Fade(GetNode(), 1, AppearDuration);
        co_await Tweens::Scale(panel, PopScale, AppearDuration);
        co_await Tweens::Scale(panel, 1, AppearDuration);
        AppCommonUtils::Anim(*_beforeCount, _to.Current, EffectDuration, this);
        if (_to.Max > _fromMax) {
            co_await Tweens::Slide(_slider, 1, EffectDuration / 2);
            DuringEffect();
            maxValue = _to.Max;
            SetRewardIcon(_toStep);
            co_await Tweens::Slide(_slider, _toRatio, EffectDuration / 2);
        } else {
            DuringEffect();
            co_await Tweens::Slide(_slider, _toRatio, EffectDuration);
        }
        co_await Delay(HoldSeconds);
        co_await Tweens::Fade(GetNode(), 0, AppearDuration);
        co_await Delay(ReturnSeconds);
        GetNode()->SetActive(false);
    }

    Ref<Node> panel;
    Ref<Label> _txtLevelCurrent;
    Ref<Label> title;
    Ref<RewardImage> _uiImageReward;
    Ref<Node> _effectObject;
    Ref<Node> _effectTarget;
    std::vector<Ref<Node>> _eventPassIsVips;
    std::string _lobbyEvent;
    std::string _passKey;
    int _toValue = 0;
    int maxValue = 0;
    int _fromMax = 0;
    int _toStep = 0;
    float _toRatio = 0;
    LobbyEventPassStepData::StepProgress _to;
    std::optional<ReactiveProperty<int>> _beforeCount;
    PeriodicalEventController* _eventManager = nullptr;
};

/// Shows each gain of pass experience on the slider of the season's look.
void GetEffectController::ShowSlider_PeriodicalEvent(const std::string& eventKey, int from, int to, Vec2 fromPos) {
    using Kind = PeriodicalTheme::Kind;
    const Kind kind = PeriodicalTheme::Of(eventKey);
    const char* look = kind == Kind::Botanical_0   ? "LoadingSlider_BotanicGarden_0"
                       : kind == Kind::Botanical_1 ? "LoadingSlider_BotanicGarden_1"
                                                   : "LoadingSlider_BotanicGarden_General";
    if (const Ref<Node> node = SpawnDespawnEffect(look))
        node->GetComponent<LoadingSlider_PeriodicalEventPass>()->SetEffectAsync(eventKey, from, to, fromPos);
}

ORVALE_COMPONENT(CanEarnPeriodicalEventPointView)
ORVALE_COMPONENT(CanEarnPeriodicalEventPointsObjView)
ORVALE_COMPONENT(LoadingSlider_PeriodicalEventPass)

}  // namespace orvale
