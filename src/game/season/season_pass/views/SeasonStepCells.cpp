#include "engine/anim/Tweens.h"
#include "game/board/MergeBoardController.h"
#include "game/data/AtlasConfig.h"
#include "game/economy/CurrenciesData.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/inventory/views/ItemWidgets.h"
#include "game/season/season_pass/SeasonPassController.h"
#include "game/season/season_pass/SeasonPassStepController.h"
#include "game/season/season_pass/SeasonPassStepData.h"
#include "game/season/season_pass/views/SeasonQuestViews.h"
#include "game/season/season_pass/views/SeasonStepViews.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

#include <algorithm>

namespace orvale {
namespace {

constexpr double ClickThrottle = 0.25;
constexpr float ShakeStrength = 10, ShakeSeconds = 0.5f;
constexpr double FreeThenVipGap = 0.1, VipOnlyGap = 0.125;
constexpr float FadeInSeconds = 0.3f, FadeOutSeconds = 1;
constexpr float UnlockScrollSeconds = 1;

bool Holds(const StepRewards& owed, int step, bool isVip) {
    return std::ranges::count(owed, std::pair{step, isVip}) > 0;
}

}  // namespace

ORVALE_COMPONENT(SeasonStepCellView)
ORVALE_COMPONENT(SeasonStepCellBaseView)
ORVALE_COMPONENT(SeasonStepCellMissionView)
ORVALE_COMPONENT(SeasonStepRewardView)
ORVALE_COMPONENT(SeasonStepLevelIconView)
ORVALE_COMPONENT(SeasonStepBGView)
ORVALE_COMPONENT(SeasonStepMissionView)
ORVALE_COMPONENT(SeasonStepMissionViewNeedLevelView)
ORVALE_COMPONENT(SeasonStepMissionViewNeedItemView)

// A step's row.

void SeasonStepCellBaseView::Bind(Refs& refs) {
    refs("rewardVip", _rewardVip);
    refs("rewardFree", _rewardFree);
    refs.Optional("mission", _mission);
    refs.Optional("stepLevelIcon", _stepLevelIcon);
    refs.Optional("stepBG", _stepBG);
}

void SeasonStepCellBaseView::SetData(const SeasonPassStepDesign* data, ISeasonStepScrollerViewController* controller) {
    _data = data;
    _controller = controller;
    if (!data) return;
    _rewardVip->Init(controller);
    _rewardFree->Init(controller);
    _rewardVip->SetData(data->Step, true);
    _rewardFree->SetData(data->Step, false);
    if (_mission) {
        _mission->Init(controller);
        _mission->SetData(data->Step);
    }
    if (_stepLevelIcon) _stepLevelIcon->SetData(data->Step);
    if (_stepBG) _stepBG->SetData(data->Step);
}

Task<> SeasonStepCellBaseView::GetEffectAsync(StepRewards unreceived) {
    const int step = GetStep();
    const bool free = Holds(unreceived, step, false), vip = Holds(unreceived, step, true);
    if (free) {
        _rewardFree->GetEffect();
        co_await Delay(FreeThenVipGap);
        if (vip) _rewardVip->GetEffect();
    } else if (vip) {
        _rewardVip->GetEffect();
        co_await Delay(VipOnlyGap);
    }
}

void SeasonStepCellMissionView::SetData(const SeasonPassStepDesign* data,
                                        ISeasonStepScrollerViewController* controller) {
    _data = data;
    _controller = controller;
    if (!data || !_mission) return;
    _mission->Init(controller);
    _mission->SetData(data->Step);
}

// A reward.

void SeasonStepRewardView::Construct(SeasonPassStepController& steps, SeasonPassController& season,
                                     GetEffectController& effects) {
    _seasonPassStepManager = &steps;
    _seasonPassManager = &season;
    _getEffectManager = &effects;
}

void SeasonStepRewardView::Bind(Refs& refs) {
    _buttonTap = GetComponent<Button>();
    refs("fixed", _fixed);
    refs("sizeScale", _sizeScale);
    refs("emptyIcon", _emptyIcon);
    refs("imageIcon", _imageIcon);
    refs("parentIcon", _parentIcon);
    refs("goVip", _goVip);
    refs("goFree", _goFree);
    refs("goLock", _goLock);
    refs("goAlreadyReward", _goAlreadyReward);
    refs("buttonAccept", _buttonAccept);
    refs("textCount", _textCount);
}

void SeasonStepRewardView::Awake() {
    ReactiveAssistant::OnClickSoundAsObservable(_buttonAccept, ClickThrottle).Subscribe(this, [this] {
        OnClickAccept();
    });
    _buttonTap->OnClick().Subscribe(this, [this] { OnPointerClick(); });
}

void SeasonStepRewardView::SetData(int step, bool isVip) {
    _step = step;
    _isVip = isVip;
    if (!_fixed) {
        const std::optional<RewardData> reward = SeasonPassStepData::GetReward(step, isVip);
        // The golden side of step 0 is the ticket itself, which pays nothing there.
        _imageIcon->SetActive(reward.has_value() || !_emptyIcon.empty());
        if (reward) {
            SetData(*reward);
        } else {
            _data.reset();
            if (!_emptyIcon.empty()) _imageIcon->SetSprite(_emptyIcon);
            for (const Ref<Label>& text : _textCount) text->SetText("");
        }
    }
    const bool accepted = _seasonPassStepManager->IsAlreadyAcceptReward(step, isVip);
    const bool claimable = _seasonPassStepManager->GetStepState(step) == SeasonPassStepState::Unlock &&
                           (!isVip || _seasonPassManager->IsVip().Value());
    _goAlreadyReward->SetActive(accepted);
    _buttonAccept->SetActive(claimable && !accepted);
    for (const Ref<Node>& node : _goVip) node->SetActive(isVip);
    for (const Ref<Node>& node : _goFree) node->SetActive(!isVip);
    _goLock->SetActive(isVip && !_seasonPassManager->IsVip().Value());
}

void SeasonStepRewardView::SetData(const RewardData& data) {
    _data = data;
    _imageIcon->SetSprite(AtlasConfig::GetIcon(data));
    float edge = SizeIcon;
    if (data.RewardType == RewardType::LobbyItem) edge = SizeLobby;
    else if (data.Currency() == Currencies::Coin || data.Currency() == Currencies::Diamond) edge = SizeGoldJewel;
    _parentIcon->SetSize({edge * _sizeScale, edge * _sizeScale});
    const std::string count = data.RewardType == RewardType::huoli_wuqiong
                                  ? TimeUtil::ToDayTimeString(TimeSpan::FromMinutes(data.Count))
                                  : Format("x{0}", data.Count);
    for (const Ref<Label>& text : _textCount) AppUtils::LocSetFont(text, count);
}

void SeasonStepRewardView::OnClickAccept() {
    if (_seasonPassStepManager->AcceptReward(_step, _isVip) && _controller) _controller->Refresh();
}

void SeasonStepRewardView::OnPointerClick() {
    if (_buttonAccept->ActiveSelf()) return;
    Tweens::Shake(GetNode(), ShakeStrength, ShakeSeconds);
    if (_isVip && !_seasonPassManager->IsVip().Value()) UIViewController::ShowView(ViewDB::SeasonPassPurchase);
}

void SeasonStepRewardView::GetEffect() {
    if (_data) {
        const Vec2 from = _imageIcon->GetNode()->Position();
        if (_data->RewardType == RewardType::MissionGameItem) GetEffectController::Get(_data->Item(), from, true);
        else GetEffectController::Get(AtlasConfig::GetIcon(*_data), from);
    }
    SetData(_step, _isVip);
}

// The badge and the background.

void SeasonStepLevelIconView::Bind(Refs& refs) {
    refs("goCurrentStep", _goCurrentStep);
    refs("goAfterUnlock", _goAfterUnlock);
    refs("goLock", _goLock);
    refs("goZeros", _goZeros);
    refs("textSteps", _textSteps);
}

void SeasonStepLevelIconView::SetData(int step) {
    const int unlocked = _seasonPassStepManager->UnlockStep().Value();
    _goCurrentStep->SetActive(step == unlocked);
    _goAfterUnlock->SetActive(_seasonPassStepManager->IsUnlocked(step));
    _goLock->SetActive(!_seasonPassStepManager->IsUnlocked(step));
    for (const Ref<Node>& zero : _goZeros) zero->SetActive(step == 0);
    const std::string number = step > SeasonPassStepData::GetMaxStep() ? "MAX" : std::to_string(step);
    for (const Ref<Label>& text : _textSteps) {
        text->SetActive(step != 0);
        text->SetText(number);
    }
}

void SeasonStepBGView::Bind(Refs& refs) {
    refs("goBGUnlocked", _goBGUnlocked);
    refs("goBGLocked", _goBGLocked);
}

void SeasonStepBGView::SetData(int step) {
    _goBGUnlocked->SetActive(_seasonPassStepManager->IsUnlocked(step));
    _goBGLocked->SetActive(!_seasonPassStepManager->IsUnlocked(step));
}

// The mission.

void SeasonStepMissionView::Construct(SeasonPassController& season, SeasonPassStepController& steps,
                                      IMergeBoardController& boards) {
    _seasonPassManager = &season;
    _seasonPassStepManager = &steps;
    _boards = &boards;
}

void SeasonStepMissionView::Bind(Refs& refs) {
    refs("buttonUnlock", _buttonUnlock);
    refs("buttonPlay", _buttonPlay);
    refs("buttonLock", _buttonLock);
    refs("needLevel", _needLevel);
    refs("needItems", _needItems);
}

void SeasonStepMissionView::Awake() {
    ReactiveAssistant::OnClickSoundAsObservable(_buttonUnlock, ClickThrottle).Subscribe(this, [this] { TryUnlock(); });
    ReactiveAssistant::OnClickSoundAsObservable(_buttonPlay, ClickThrottle).Subscribe(this, [this] { Play(); });
}

void SeasonStepMissionView::SetData(int step) {
    Tween::KillAll(GetNode());
    _step = step;
    const SeasonPassStepState state = _seasonPassStepManager->GetStepState(step);
    const bool shown = state == SeasonPassStepState::CurrentPossibleUnlock || state == SeasonPassStepState::CurrentLock;
    SetActive(shown);
    if (!shown) return;
    GetNode()->SetAlpha(0);
    Tweens::Fade(GetNode(), 1, FadeInSeconds);

    const bool canPlay = _seasonPassManager->IsShowLobbyIcon().Value();
    _buttonUnlock->SetActive(state == SeasonPassStepState::CurrentPossibleUnlock);
    _buttonPlay->SetActive(state == SeasonPassStepState::CurrentLock && canPlay);
    _buttonLock->SetActive(state == SeasonPassStepState::CurrentLock && !canPlay);
    _needLevel->SetData(step);

    for (const auto& view : _needItems) view->SetActive(false);
    const std::vector<QuestItem> needs = _seasonPassStepManager->GetNeedItemInfos(step);
    for (size_t i = 0; i < needs.size() && i < _needItems.size(); ++i) {
        _needItems[i]->SetActive(true);
        _needItems[i]->SetData(needs[i]);
    }
}

Task<> SeasonStepMissionView::TryUnlock() {
    if (!_seasonPassStepManager->TryUnlockStep(_step) || !_controller) co_return;
    ISeasonStepScrollerViewController* list = _controller;
    list->ReloadCurrent();
    co_await EndOfFrame();
    const int target = _seasonPassStepManager->IsUnlockMaxStep() ? _seasonPassStepManager->MaxStep()
                                                                 : _seasonPassStepManager->UnlockStep().Value() + 1;
    list->MoveToStep(target, UnlockScrollSeconds, false);
}

void SeasonStepMissionView::Play() {
    if (!_seasonPassManager->IsShowLobbyIcon().Value()) return;
    if (const auto popup = UIViewController::CheckView<BasePopup>(ViewDB::SeasonStep)) popup->Hide(false);
    IMergeBoardController* boards = _boards;
    ScreenController::Instance->Transition(ScreenState::MissionGame,
                                           [boards] { boards->Init(MergeBoardIdent::Season); });
}

void SeasonStepMissionView::CanvasOut() {
    SetActive(true);
    Tween::KillAll(GetNode());
    GetNode()->SetAlpha(1);
    Tweens::Fade(GetNode(), 0, FadeOutSeconds).OnComplete([this] { SetActive(false); }).KillWith(this);
}

void SeasonStepMissionViewNeedLevelView::Bind(Refs& refs) {
    refs.Optional("textLevel", _textLevel);
    refs("sliderSeasonExp", _sliderSeasonExp);
    refs("goCheck", _goCheck);
}

void SeasonStepMissionViewNeedLevelView::SetData(int step) {
    if (_textLevel) _textLevel->SetText(step);
    const bool reached = _seasonPassStepManager->RewardStep().Value() >= step;
    _goCheck->SetActive(reached);
    _sliderSeasonExp->SetData(step);
    _sliderSeasonExp->SetActive(!reached);
}

void SeasonStepMissionViewNeedItemView::Bind(Refs& refs) {
    refs("items", _items);
    refs("textCount", _textCount);
    refs("objInfo", _objInfo);
    refs("goComplete", _goComplete);
    refs("itemLevel", _itemLevel);
}

void SeasonStepMissionViewNeedItemView::SetData(const QuestItem& need) {
    const bool isItem = need.Type != ItemType::None;
    for (const Ref<ItemBase>& item : _items) {
        if (isItem) item->SetItem(need.Type);
        else item->SetItem(need.Currencies, need.Goal);
    }
    _itemLevel->SetActive(isItem);
    if (isItem) _itemLevel->SetItem(need.Type);
    const bool complete = need.IsComplete();
    _goComplete->SetActive(complete);
    _objInfo->SetActive(!complete);
    _textCount->SetActive(!complete);
    if (!complete) _textCount->SetText(Format("{0}/{1}", need.Cur, need.Goal));
}

}  // namespace orvale
