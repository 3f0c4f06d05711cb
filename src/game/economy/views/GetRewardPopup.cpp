/*
 * Shows a list of granted rewards, records it in the history and, once the popup has left the view
 * stack, sends each reward flying to the HUD. Both entry points go through Open() and then
 * ShowContents(), the delayed one with a pause between. Closing ends in StartTimer(), reached from
 * the popup's own hiding and from any change of the stack. The flag _isPlayAnim lets only the
 * first of these calls after closing launch the icons.
 */
#include "game/economy/views/GetRewardPopup.h"

#include "engine/anim/Tweens.h"
#include "engine/core/MessageBus.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Sprite.h"
#include "game/data/UserData.h"
#include "game/economy/CurrenciesData.h"
#include "game/economy/GetEffectController.h"
#include "game/economy/RewardHistoryLocal.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/local_event/LocalEventController.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"

namespace orvale {
namespace {

constexpr float UnwrapSeconds = 0.35f;
constexpr float TakeOffDelay = 0.1f;
constexpr float SlotInterval = 0.08f;

bool IsDecoration(const std::string& sprite) {
    return Strings::Contains(sprite, "img_DecorItem") || sprite.starts_with("deco_") ||
           sprite == "tuxiang_tubiao_wanshengjie_fangzi";
}

// The order of the tests matters: a decoration is announced as new whatever its count, and for
// unlimited energy the count is minutes, so 90 becomes an hour and a half. Otherwise a count of 3
// reads "+3" for energy and "x3" for the rest, and zero or less leaves the caption empty.
std::string CaptionOf(const RewardsInfoData::Row& row) {
    if (IsDecoration(row.sprite)) return AppUtils::LocFormat("GetReward_New");
    if (Strings::Contains(row.sprite, "huoli_wuqiong"))
        return TimeUtil::ToDayTimeString(TimeSpan::FromMinutes(row.count));
    if (row.count <= 0) return "";
    return Format(row.sprite == CurrenciesData::GetEnergyIcon() ? "+{0}" : "x{0}", row.count);
}

}  // namespace

/// One reward of the popup.
class GetRewardSlot final : public Component {
public:
    void Reveal(const RewardsInfoData::Row& row, float delay) {
        _image->SetSprite(row.sprite);
        _label->SetText(CaptionOf(row));
        // The slot may still be growing from an earlier list; its tween is killed before the scale
        // is set to 0, or it would go on changing it.
        Tweens::Kill(this);
        GetNode()->SetScale(0);
        Tweens::Scale(this, 1.f, 0.35f).SetEase(Ease::OutBack).SetDelay(delay);
    }

    Vec2 IconPosition() const { return _image->GetNode()->Position(); }

private:
    void Bind(Refs& refs) override {
        refs("image", _image);
        refs("label", _label);
    }

    Ref<Sprite> _image;
    Ref<Label> _label;
};

ORVALE_COMPONENT(GetRewardSlot)
ORVALE_COMPONENT(GetRewardPopup)

Ref<GetRewardPopup> GetRewardPopup::Get() {
    return UIViewController::GetView<GetRewardPopup>(ViewDB::GetReward, false);
}

void GetRewardPopup::Bind(Refs& refs) {
    refs("slots", _slots);
    refs("claim", _claim);
    refs("title", _title);
    refs("contents", _contents);
}

void GetRewardPopup::Construct(UserData& user) {
    Instance = this;
    _user = &user;
    ReactiveAssistant::OnClickSoundAsObservable(_claim).Subscribe(this, [this] { Hide(); });
    // It may also be swept off the stack while another popup covers it.
    MessageBus::Receive<UIViewStackUpdate>().Subscribe(this, [this] { StartTimer(); });
}

void GetRewardPopup::SetView(RewardsInfoData rewards) {
    Open(std::move(rewards));
    ShowContents(true);
}

Task<> GetRewardPopup::SetViewDelayed(RewardsInfoData rewards, bool isClearData) {
    // Only stored here; StartTimer() uses it up when this display closes.
    _isClearData = isClearData;
    Open(std::move(rewards));
    ShowContents(false);
    GameSoundController::PlaySfx(SFX::xu_liwu_dakai);
    co_await Delay(UnwrapSeconds);
    ShowContents(true);
}

void GetRewardPopup::Open(RewardsInfoData rewards) {
    std::vector<RewardHistoryData> entry;
    for (const auto& row : rewards) {
        // Rows without a sprite are kept out of the history but stay in the list on display. The
        // loop has to run before the list is moved into _rewards.
        if (!row.sprite.empty()) entry.push_back({row.sprite, row.count});
    }
    _user->RewardHistory->AddRewardQueue(std::move(entry));

    _rewards = std::move(rewards);
    Show();
    // Stays in force until StartTimer() finds the view off the stack.
    BubbleupNoticeView::KeepClearOfRewards(true);
    _isPlayAnim = true;
}

void GetRewardPopup::ShowContents(bool shown) {
    _title->SetActive(shown);
    _contents->SetActive(shown);
    // When hiding, the loop is skipped and the slots stay as they are. When showing, the first
    // slot starts after 0.08 seconds and the third after 0.24, so they pop up in turn. Rewards
    // beyond the last slot are not displayed, but still fly on closing.
    for (int i = 0; shown && i < std::ssize(_slots); ++i) {
        _slots[i]->SetActive(i < _rewards.Count());
        if (i < _rewards.Count()) _slots[i]->Reveal(_rewards[i], static_cast<float>(i + 1) * SlotInterval);
    }
    Layout::ForceRebuild(this);
}

void GetRewardPopup::OnStartHide() {
    BasePopup::OnStartHide();
    StartTimer();
}

void GetRewardPopup::StartTimer() {
    const bool stillOpen = ViewManager().Contains(GetView());
    if (!stillOpen) BubbleupNoticeView::KeepClearOfRewards(false);
    // While the popup is open the test stops at stillOpen and the flag survives, so a stack change
    // caused by another popup does not spend it. Once closed, the exchange clears it and later
    // calls return here.
    if (stillOpen || !std::exchange(_isPlayAnim, false)) return;

    // Noted now: the next list may already be on display when these take off.
    for (int i = 0; i < _rewards.Count(); ++i) {
        // Rewards without a slot of their own leave from the last one: with four slots, the fifth
        // and sixth both start at index 3. At least one slot must be bound, since the size is
        // unsigned and 0 - 1 would wrap.
        const Vec2 from = _slots[std::min<size_t>(i, _slots.size() - 1)]->IconPosition();
        Clock::After(this, TakeOffDelay, [row = _rewards[i], from] {
            // A row without an item type is identified by its sprite alone.
            row.type == ItemType::None ? GetEffectController::Get(row.sprite, from)
                                       : GetEffectController::Get(row.type, from);
        });
    }
    // The check belongs to the display that asked for it, not to the ones after it.
    if (std::exchange(_isClearData, false)) {
        // Scheduled after the flights and with the same delay, so the event is not checked while
        // the popup is still closing.
        Clock::After(this, TakeOffDelay, [] {
            if (LocalEventController::Instance) LocalEventController::Instance->CheckEventFinished();
        });
    }
}

}  // namespace orvale
