// The small views of the weekly pass: its experience bar, VIP marks, red badge and the decoration hand.

#include "engine/base/Format.h"
#include "game/data/UserData.h"
#include "game/decorations/LobbyObjectDataLocal.h"
#include "game/season/LobbyEventPassStepData.h"
#include "game/season/periodical/PeriodicalEventController.h"
#include "game/season/periodical/views/PeriodicalPassViews.h"

namespace orvale {

namespace {

/// A full bar runs a little past its end, so that it reads as done.
constexpr float FullBar = 1.08f;

// Gives the text beside the bar: 20 and 50 become "20 / 50".
std::string Ratio(int current, int span) { return ToText(current) + " / " + ToText(span); }

}  // namespace

// Experience bar.

void PeriodicalEventPassSliderView::Bind(Refs& refs) {
    refs("bar", _bar);
    // The three labels are optional, so one view serves bars with or without text; Show tests each
    // before writing.
    refs.Optional("expText", _textExp);
    refs.Optional("levelText", _txtLevel);
    refs.Optional("nextLevelText", _txtNextLevel);
}

// The range reaches to FullBar, so that a full bar can be set past 1. The bar starts empty and
// follows the experience once a key that is not empty arrives.
void PeriodicalEventPassSliderView::Awake() {
    _bar->SetRange(0, FullBar);
    _bar->SetValue(0);
    _dataKey.Subscribe(this, [this](const std::string& key) {
        if (!key.empty()) SetCurrentSlider();
    });
}

// An empty key is ignored, so the bar keeps the last season it was given.
void PeriodicalEventPassSliderView::SetKey(const std::string& key) {
    if (!key.empty()) _dataKey = key;
}

void PeriodicalEventPassSliderView::SetCurrentSlider() {
    _eventManager->GetPassEXP().Subscribe(this, [this](int exp) { Show(exp); });
}

// Turns total experience into progress within the current step. If the current step needs 100 and
// the next 150, an experience of 120 gives 20 of 50: the text is "20 / 50" and the bar stands at
// 0.4 * 1.08 = 0.432.
void PeriodicalEventPassSliderView::Show(int exp) {
    const std::string& key = _dataKey.Value();
    const auto text = [this](const std::string& value) {
        if (_textExp) _textExp->SetText(value);
    };
    if (key.empty()) return text({});
    const auto& cur = LobbyEventPassStepData::GetDataByExp(key, exp);
    const auto* next = LobbyEventPassStepData::GetData(key, cur.Step + 1);
    // On the top step the current one stands in for the next. Both labels then show the same
    // number, and the span becomes 0, which also keeps the division below from being reached.
    if (!next) next = &cur;
    if (_txtLevel) _txtLevel->SetText(cur.Step);
    if (_txtNextLevel) _txtNextLevel->SetText(next->Step);
    const int span = next->NeedXP - cur.NeedXP;
    // On the top step there is no span to the next one: the bar is full, as when a step is complete.
    if (span <= 0 || exp - cur.NeedXP >= span) {
        _bar->SetValue(FullBar);
        // With no next step to measure, the text repeats the step just completed: if the last two
        // steps need 200 and 260, it reads "60 / 60". Without a previous step the text is empty.
        const auto* prev = LobbyEventPassStepData::GetData(key, cur.Step - 1);
        const int gap = prev ? cur.NeedXP - prev->NeedXP : 0;
        return text(prev ? Ratio(gap, gap) : std::string());
    }
    _bar->SetValue(static_cast<float>(exp - cur.NeedXP) / static_cast<float>(span) * FullBar);
    text(Ratio(exp - cur.NeedXP, span));
}

// VIP marks.

void PeriodicalEventPassIsVipView::Bind(Refs& refs) {
    refs.Optional("onVip", _goOnVip);
    refs.Optional("offVip", _goOffVip);
}

// Reads the ticket once and does not follow it, so it has to be called again after the pass
// becomes VIP.
void PeriodicalEventPassIsVipView::SetData() {
    const bool vip = _eventManager->IsPassVip();
    if (_goOnVip) _goOnVip->SetActive(vip);
    if (_goOffVip) _goOffVip->SetActive(!vip);
}

// Red badge.

void PeriodicalEventPassRedBadget::Construct(PeriodicalEventController& eventManager) {
    // Hidden until the subscription below finds a reward waiting.
    GetNode()->SetActive(false);
    PeriodicalEventController* event = &eventManager;
    // A new step can add a reward and a claim can remove one, so either signal asks the controller
    // afresh; what the signals carry is not used.
    Merge(event->GetObservableCurrentPassStep().AsUnit(), event->GetObservablePassReceived())
        .Subscribe(this, [this, event] {
            const bool show = event->HasUnreceivedReward();
            if (GetNode()->ActiveSelf() != show) GetNode()->SetActive(show);
        });
}

// Decoration hand.

void PeriodicalEventPassGuideHand::Start() {
    // The saved data is captured by reference, so it has to outlive this view's subscription.
    PeriodicalEventLocal& event = *UserData::Instance->PeriodicalEventLocal;
    const auto& decorations = UserData::Instance->LobbyObjectData->LobbyObjectInfos;
    const auto update = [this, &event, &decorations] {
        // The hand points the way as long as the player has a decoration and the popup for new
        // ones has not been opened.
        _hand->SetActive(decorations.Count() > 0 && !event.IsOpenNewDecorationPopup.Value());
    };
    Merge(event.IsOpenNewDecorationPopup.AsUnit(), decorations.ObserveCountChanged().AsUnit()).Subscribe(this, update);
}

ORVALE_COMPONENT(PeriodicalEventPassSliderView)
ORVALE_COMPONENT(PeriodicalEventPassIsVipView)
ORVALE_COMPONENT(PeriodicalEventPassRedBadget)
ORVALE_COMPONENT(PeriodicalEventPassGuideHand)

}  // namespace orvale
