// The step views that every pass shares; what differs between passes is their PassSteps and their templates.
#include "game/season/pass_kit/PassStepViews.h"

#include "engine/anim/Tweens.h"
#include "engine/base/Format.h"
#include "game/data/AtlasConfig.h"
#include "game/economy/CurrenciesData.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/inventory/views/ItemInfoPopup.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/widgets/RewardImage.h"

namespace orvale {
namespace {

constexpr double ClickThrottle = 0.25;
constexpr float ShakeStrength = 10, ShakeSeconds = 0.5f;

// Shows one group and hides the other, so a view that is reused for the other side keeps nothing
// of the first.
void ShowSides(const std::vector<Ref<Node>>& vip, const std::vector<Ref<Node>>& free, bool isVip) {
    for (const Ref<Node>& node : vip) node->SetActive(isVip);
    for (const Ref<Node>& node : free) node->SetActive(!isVip);
}

// Items fly as items, to the board or the bag; other rewards fly as their sprite, and an empty
// sprite flies nothing.
void Fly(const RewardData& reward, const std::string& sprite, Vec2 from, bool toBoard) {
    if (reward.RewardType == RewardType::MissionGameItem) GetEffectController::Get(reward.Item(), from, toBoard);
    else if (!sprite.empty()) GetEffectController::Get(sprite, from);
}

}  // namespace

// A ladder's reward.

void PassRewardView::Bind(Refs& refs) {
    _buttonTap = GetComponent<Button>();
    ORVALE_REFS(refs, _fixed, _sizeScale, _emptyIcon, _imageIcon, _parentIcon, _goVip, _goFree, _goLock,
                _goAlreadyReward, _buttonAccept, _textCount);
}

void PassRewardView::Awake() {
    ReactiveAssistant::OnClickSoundAsObservable(_buttonAccept, ClickThrottle).Subscribe(this, [this] {
        OnClickAccept();
    });
    // The tap button is optional: without one on the node, the view answers its claim button
    // alone.
    if (_buttonTap) _buttonTap->OnClick().Subscribe(this, [this] { OnPointerClick(); });
}

void PassRewardView::SetData(PassStepsRef steps, int step, bool isVip) {
    _steps = std::move(steps);
    _step = step;
    _isVip = isVip;
    // Without steps the view keeps the look it had.
    if (!_steps) return;
    const std::optional<RewardData> reward = _steps->Reward(step, isVip);
    // A fixed view keeps its template's picture and updates its marks alone. Its `_data` stays
    // empty, so GetEffect flies nothing for it.
    if (!_fixed) {
        _imageIcon->SetActive(reward.has_value() || !_emptyIcon.empty());
        if (reward) {
            SetData(*reward);
        } else {
            // Dropped so that a reused view cannot fly the reward of the step it showed before.
            _data.reset();
            if (!_emptyIcon.empty()) _imageIcon->SetSprite(_emptyIcon);
            for (const Ref<Label>& text : _textCount) text->SetText("");
        }
    }
    // A side that shows nothing offers nothing to claim.
    const bool shown = reward.has_value() || !_emptyIcon.empty();
    const bool claimed = _steps->IsClaimed(step, isVip);
    _goAlreadyReward->SetActive(claimed && shown);
    _buttonAccept->SetActive(_steps->CanTake(step, isVip) && !claimed && shown);
    ShowSides(_goVip, _goFree, isVip);
    // The lock speaks of the missing VIP pass, not of the step: it shows on reached steps too.
    _goLock->SetActive(isVip && !_steps->IsVip());
}

void PassRewardView::SetData(const RewardData& reward) {
    _data = reward;
    _imageIcon->SetSprite(AtlasConfig::GetIcon(reward));
    // Edge lengths before the template's scale: a Coin icon at a scale of 0.5 is 150 wide.
    float edge = SizeIcon;
    if (reward.RewardType == RewardType::LobbyItem) edge = SizeLobby;
    else if (reward.Currency() == Currencies::Coin || reward.Currency() == Currencies::Diamond) edge = SizeGoldJewel;
    _parentIcon->SetSize({edge * _sizeScale, edge * _sizeScale});
    // A huoli_wuqiong count is in minutes and reads as a duration; 20 Energy reads "+20" and 20 of
    // another reward "x20".
    const std::string count = reward.RewardType == RewardType::huoli_wuqiong
                                  ? TimeUtil::ToDayTimeString(TimeSpan::FromMinutes(reward.Count))
                              : reward.Currency() == Currencies::Energy ? Format("+{0}", reward.Count)
                                                                        : Format("x{0}", reward.Count);
    for (const Ref<Label>& text : _textCount) AppUtils::LocSetFont(text, count);
}

void PassRewardView::OnClickAccept() {
    // The order matters: a payout in progress blocks the claim, and the list hears of it only when
    // Claim succeeds.
    if (_steps && _steps->TakesTaps() && _steps->Claim(_step, _isVip) && _list) _list->OnClaimed();
}

void PassRewardView::OnPointerClick() {
    // While the claim button is up, a tap beside it does nothing.
    if (!_steps || _buttonAccept->ActiveSelf()) return;
    Tweens::Shake(GetNode(), ShakeStrength, ShakeSeconds);
    // The VIP offer goes before the hint, so a locked VIP reward on a closed step opens the offer.
    // The hint is for steps not open yet whose reward is unclaimed, and needs a term from the
    // pass.
    if (_isVip && !_steps->IsVip()) _steps->OfferVip();
    else if (const std::string term = _steps->ClosedStepTerm();
             !term.empty() && !_steps->IsOpen(_step) && !_steps->IsClaimed(_step, _isVip)) {
        BubbleupNoticeView::ToastBeside(this, AppUtils::LocFormat(term));
    }
}

void PassRewardView::GetEffect() {
    // Flies before the rebind, which reads the reward afresh and turns on the claimed mark.
    if (_data) Fly(*_data, AtlasConfig::GetIcon(*_data), _imageIcon->GetNode()->Position(), true);
    SetData(_steps, _step, _isVip);
}

// A compact pass's reward.

void PassCompactRewardView::Bind(Refs& refs) {
    ORVALE_REFS(refs, _uiImageIcon, _goVip, _goFree, _goLock, _goAlreadyReward);
    ORVALE_OPTIONAL_REFS(refs, _goCanReceive, _buttonAccept, _buttonItem);
    Listen();
}

void PassCompactRewardView::Listen() {
    if (_buttonAccept)
        ReactiveAssistant::OnClickSoundAsObservable(_buttonAccept, ClickThrottle).Subscribe(this, [this] {
            OnClicked();
        });
    if (_buttonItem)
        ReactiveAssistant::OnClickSoundAsObservable(_buttonItem, ClickThrottle).Subscribe(this, [this] {
            OnClickedInfo();
        });
}

void PassCompactRewardView::Show(PassStepsRef steps, int step, bool isVip) {
    _steps = std::move(steps);
    _step = step;
    _isVip = isVip;
    if (!_steps) return;
    // Read again on each Show, so an empty side also clears the reward of the step shown before.
    _data = _steps->Reward(step, isVip);
    if (_data) _uiImageIcon->SetIcon(*_data);
    else _uiImageIcon->SetOff();
    // CanReceive may be stricter than the claim itself, as a pass can override it; an empty side
    // gets neither this highlight nor the claimed mark.
    if (_goCanReceive) _goCanReceive->SetActive(_data && _steps->CanReceive(step, isVip));
    _goAlreadyReward->SetActive(_data && _steps->IsClaimed(step, isVip));
    ShowSides(_goVip, _goFree, isVip);
    _goLock->SetActive(isVip && !_steps->IsVip());
}

void PassCompactRewardView::Shake() {
    // The running shake ends before the next one starts, so quick taps do not pile up on the node.
    _shake.Kill(true);
    _shake = Tweens::Shake(GetNode(), ShakeStrength, ShakeSeconds);
}

void PassCompactRewardView::OnClicked() {
    if (!_steps || !_steps->TakesTaps()) return;
    // Open means that the step is reached and, on the VIP side, that the player has the VIP pass.
    const bool open = _steps->CanTake(_step, _isVip);
    // A step without a reward of this kind has nothing to claim.
    if (open && !_steps->IsClaimed(_step, _isVip) && _data) {
        if (_steps->Claim(_step, _isVip) && _list) _list->OnClaimed();
        return;
    }
    Shake();
    // An open side gets here when it is claimed or empty: the shake is the whole answer.
    if (open) return;
    // What is left is closed: by the missing VIP pass, which is offered, or by a step not reached
    // yet, which is explained.
    if (!_isVip || _steps->IsVip()) _steps->Explain();
    else _steps->OfferVip();
}

void PassCompactRewardView::OnClickedInfo() {
    if (!_steps) return;
    const bool open = _steps->CanTake(_step, _isVip);
    // A reward that waits to be claimed belongs to the accept button, so the info button stays
    // quiet.
    if (open && !_steps->IsClaimed(_step, _isVip)) return;
    Shake();
    if (open) return;
    // The offer goes first, so a locked VIP item does not open its info popup.
    if (_isVip && !_steps->IsVip()) return _steps->OfferVip();
    if (_data && _data->RewardType == RewardType::MissionGameItem) return ItemInfoPopup::CheckAndShow(_data->Item());
    _steps->Explain();
}

void PassCompactRewardView::GetEffect() {
    // The pass decides where an item lands, while a ladder's reward goes to the board.
    if (_data && _steps)
        Fly(*_data, _uiImageIcon->GetSprite(), _uiImageIcon->GetNode()->Position(), _steps->FliesToBoard());
    Show(_steps, _step, _isVip);
}

// The badge and the background.

void PassStepIconView::Bind(Refs& refs) {
    ORVALE_REFS(refs, _goCurrentStep, _goAfterUnlock, _goLock, _goZeros, _textSteps);
}

// Step 0 shows its star nodes in place of a number. With a MaxStep of 30, step 30 reads "30" and
// step 31 reads MaxText, "MAX" by default.
void PassStepIconView::SetData(const PassSteps& steps, int step) {
    const bool reached = steps.IsReached(step);
    _goCurrentStep->SetActive(step == steps.CurrentStep());
    _goAfterUnlock->SetActive(reached);
    _goLock->SetActive(!reached);
    for (const Ref<Node>& zero : _goZeros) zero->SetActive(step == 0);
    const std::string number = step > steps.MaxStep() ? steps.MaxText() : std::to_string(step);
    for (const Ref<Label>& text : _textSteps) {
        text->SetActive(step != 0);
        text->SetText(number);
    }
}

void PassStepBGView::Bind(Refs& refs) { ORVALE_REFS(refs, _goBGUnlocked, _goBGLocked); }

void PassStepBGView::SetData(const PassSteps& steps, int step) {
    // The same test as the badge's, so a row and its badge change together.
    const bool reached = steps.IsReached(step);
    _goBGUnlocked->SetActive(reached);
    _goBGLocked->SetActive(!reached);
}

}  // namespace orvale
