// The rows of the weekly pass popup's strip: rewards, level icons and the strip itself.

#include "engine/anim/Tweens.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/inventory/views/ItemInfoPopup.h"
#include "game/season/LobbyEventPassStepData.h"
#include "game/season/periodical/PeriodicalEventController.h"
#include "game/season/periodical/PeriodicalPassSteps.h"
#include "game/season/periodical/views/PeriodicalEventPassPopup.h"
#include "game/season/periodical/views/PeriodicalPassViews.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "game/ui/widgets/RewardImage.h"

#include <algorithm>

namespace orvale {

namespace {

// The pauses after a free and a VIP reward set off, which keep the flights from starting all at
// once.
constexpr double FreeFlightPause = 0.1;
constexpr double VipFlightPause = 0.125;

}  // namespace

// Reward.

void PeriodicalEventPassRewardView::Bind(Refs& refs) {
    refs("icon", _uiImageIcon);
    // Either mark may be missing. The first letter decides the list: "vipMark" goes to the VIP
    // marks, anything else to the free ones, so a further name added here has to fit that test.
    for (const char* mark : {"vipMark", "freeMark"}) {
        Ref<Node> node;
        refs.Optional(mark, node);
        if (node) (mark[0] == 'v' ? _goVip : _goFree).push_back(node);
    }
    refs("lock", _goLock);
    refs("received", _goAlreadyReward);
    refs.Optional("claimable", _goCanReceive);
    refs.Optional("fx", _rewardFx);
    refs.Optional("accept", _buttonAccept);
    refs.Optional("info", _buttonItem);
    // Called last, once the buttons and nodes above have been bound.
    Listen();
}

// `steps` is moved into the base call and is empty afterwards, so the rest reads `_steps`. With no
// steps there, the reward's own marks are left untouched.
void PeriodicalEventPassRewardView::Show(PassStepsRef steps, int step, bool isVip) {
    PassCompactRewardView::Show(std::move(steps), step, isVip);
    if (!_steps) return;
    const bool claimable = _steps->CanReceive(step, isVip);
    if (_goCanReceive) _goCanReceive->SetActive(claimable);
    if (_rewardFx) _rewardFx->SetActive(claimable);
    _goAlreadyReward->SetActive(_steps->IsClaimed(step, isVip));
    GetNode()->Set("vip", isVip);
    GetNode()->Set("claimable", claimable);
}

// Level icon.

void PeriodicalEventPassLevelIconView::Bind(Refs& refs) {
    refs("current", _goCurrentStep);
    refs("unlocked", _goAfterUnlock);
    refs("lock", _goLock);
    Ref<Node> zero;
    Ref<Label> stepText;
    refs("zero", zero);
    refs("stepText", stepText);
    // The base class keeps lists of these, while this template has a single node and a single
    // label, so each list gets one entry.
    _goZeros = {zero};
    _textSteps = {stepText};
    refs.Optional("bar", _slider);
}

void PeriodicalEventPassLevelIconView::SetData(const PassSteps& steps, int step) {
    PassStepIconView::SetData(steps, step);
    SetSlider(step);
}

// Fills the piece of bar that belongs to one level. With step 3 needing 100, step 4 needing 160
// and an experience of 130, levels 1 and 2 are full, level 3 stands at 30 / 60 = 0.5, and level 4
// is empty.
void PeriodicalEventPassLevelIconView::SetSlider(int level) {
    const std::string key = _eventManager->GetSeasonPassDataKeyFromUserData();
    if (key.empty() || !_slider) return;
    const int top = LobbyEventPassStepData::GetMaxData(key).Step;
    const int exp = _eventManager->GetPassEXP().Value();
    const auto& cur = LobbyEventPassStepData::GetDataByExp(key, exp);
    const auto* next = LobbyEventPassStepData::GetData(key, cur.Step + 1);
    // The bar leads from one level to the next, so the top level has none.
    _slider->GetNode()->SetActive(level < top);
    // Levels not yet reached keep this 0. The current level counts as full when no next step
    // exists or the next needs no more experience, which also avoids dividing by zero.
    float value = 0;
    if (level < cur.Step) value = 1;
    else if (level == cur.Step && next && next->NeedXP > cur.NeedXP)
        value = std::min(1.f, static_cast<float>(exp - cur.NeedXP) / static_cast<float>(next->NeedXP - cur.NeedXP));
    else if (level == cur.Step) value = 1;
    _slider->SetValue(value);
}

// Row.

void PeriodicalEventPassItemView::Bind(Refs& refs) {
    refs.Optional("free", _passReward);
    refs.Optional("vip", _passRewardVip);
    refs.Optional("level", _passLevelIcon);
}

// The data is copied into the row, so a later Reload does not depend on the caller's object.
void PeriodicalEventPassItemView::SetData(const LobbyEventSeasonPassDesign& data,
                                          PeriodicalEventPassStepScrollerViewController* strip) {
    _data = data;
    _strip = strip;
    Reload();
}

// Draws the row again from its stored data, so SetData has to come first; without it the call logs
// an error and changes nothing.
void PeriodicalEventPassItemView::Reload() {
    if (!_data) return AppUtils::Error("Reload Error");
    // The steps object is kept between reloads and made anew when the row is given another
    // season's data.
    if (!_steps || _stepsKey != _data->DataKey) {
        _steps = std::make_shared<PeriodicalPassSteps>(*_eventManager, _data->DataKey);
        _stepsKey = _data->DataKey;
    }
    // The same step is shown twice, once per column: false asks for the free reward and true for
    // the VIP one.
    if (_passReward) {
        _passReward->Init(_strip);
        _passReward->Show(_steps, _data->Step, false);
    }
    if (_passRewardVip) {
        _passRewardVip->Init(_strip);
        _passRewardVip->Show(_steps, _data->Step, true);
    }
    if (_passLevelIcon) _passLevelIcon->SetData(*_steps, _data->Step);
}

// The list is taken by value because this coroutine pauses, and a reference could outlive the
// caller's list. The pauses apply to owed rewards alone: a row owing both takes 0.1 + 0.125 =
// 0.225, and one owing nothing ends at once.
Task<> PeriodicalEventPassItemView::GetEffectAsync(OwedRewards unreceived) {
    const int step = GetStep();
    const auto owes = [&](bool vip) { return std::ranges::count(unreceived, std::pair{step, vip}) > 0; };
    if (owes(false) && _passReward) {
        _passReward->GetEffect();
        co_await Delay(FreeFlightPause);
    }
    if (owes(true) && _passRewardVip) {
        _passRewardVip->GetEffect();
        co_await Delay(VipFlightPause);
    }
}

// Strip.

void PeriodicalEventPassStepScrollerViewController::Bind(Refs& refs) {
    refs("scroll", _list);
    refs("rowCell", _rowCell);
}

void PeriodicalEventPassStepScrollerViewController::SetData(std::vector<LobbyEventSeasonPassDesign> datas) {
    // Stored before the list is shown, because the row callback reads `_datas` by index whenever
    // it fills a cell.
    _datas = std::move(datas);
    // Showing the pass again leaves the strip where it stood; MoveToStep glides it on from there.
    _list->Show<PeriodicalEventPassItemView>(
        _rowCell, _datas.size(),
        [this](PeriodicalEventPassItemView& row, int index) {
            row.GetNode()->SetName("row" + std::to_string(index));
            row.SetData(_datas[index], this);
        },
        true);
}

void PeriodicalEventPassStepScrollerViewController::Refresh() { _list->RefreshActiveCells(); }

// Goes to the first step whose reward can be claimed or has not been taken yet, in the VIP column
// for a ticket holder and in the free one otherwise. If the first four rows are taken, it goes to
// index 4, the fifth row.
Task<> PeriodicalEventPassStepScrollerViewController::MoveToStep() {
    const bool vip = _eventManager->IsPassVip();
    const auto open = std::ranges::find_if(_datas, [&](const LobbyEventSeasonPassDesign& data) {
        return _eventManager->CanGetReward(data.DataKey, data.Step, vip) ||
               !_eventManager->IsAlreadyAcceptReward(data.DataKey, data.Step, vip);
    });
    // With every reward of that column taken, the strip stays where it is.
    if (open == _datas.end()) co_return;
    // Turned into an index before the wait below: SetData may replace `_datas` in the meantime,
    // which would make the iterator invalid.
    const int index = static_cast<int>(open - _datas.begin());
    // A popup made this frame has its strip's size only after its first layout.
    if (_list->GetNode()->Size().x <= 0) co_await EndOfFrame();
    // Tested after the wait, as the list may by then hold fewer rows than the index asks for.
    if (_list->Count() <= index) co_return;
    _list->JumpTo(index, 1, 0.5f);
}

// Collects the rows now on screen, lowest step first. The sort is there so that callers need not
// rely on the order in which the list hands out its cells.
std::vector<Ref<PeriodicalEventPassItemView>> PeriodicalEventPassStepScrollerViewController::ShownRows() const {
    std::vector<Ref<PeriodicalEventPassItemView>> rows;
    for (const Ref<Node>& cell : _list->ActiveCells())
        if (const auto row = cell->GetComponent<PeriodicalEventPassItemView>()) rows.push_back(row);
    std::ranges::sort(rows, [](const auto& a, const auto& b) { return a->GetStep() < b->GetStep(); });
    return rows;
}

ORVALE_COMPONENT(PeriodicalEventPassRewardView)
ORVALE_COMPONENT(PeriodicalEventPassLevelIconView)
ORVALE_COMPONENT(PeriodicalEventPassItemView)
ORVALE_COMPONENT(PeriodicalEventPassStepScrollerViewController)

}  // namespace orvale
