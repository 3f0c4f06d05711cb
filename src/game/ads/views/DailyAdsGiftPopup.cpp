/*
 * Shows the daily gift as a free, a video or a gray button, and claims it through
 * AdGiftController. Awake fills the pool and joins the clicks once; while the popup is enabled,
 * the clock's signal redraws the count and the time left. The popup keeps no count of its own, so
 * a claim made elsewhere appears at the next redraw.
 */
#include "engine/anim/Animator.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Label.h"
#include "game/ads/AdGiftController.h"
#include "game/ads/AdsController.h"
#include "game/ads/views/AdGiftCell.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/ui/BasePopup.h"

namespace orvale {

/// The shop's face of the daily gift: what it may hold, when it renews, and one button to claim it.
class DailyAdsGiftPopup final : public BasePopup {
public:
    void Construct(AdGiftController& gifts) { _gifts = &gifts; }

private:
    static constexpr double SuspenseSeconds = 1;

    void Bind(Refs& refs) override {
        refs("content", _content);
        refs("giftCell", _giftCell);
        refs("timerText", _timerText);
        refs("timesText", _timesText);
        refs("freeButton", _freeButton);
        refs("videoButton", _videoButton);
        refs("grayButton", _grayButton);
        refs("present", _animation);
    }

    void Awake() override {
        using ReactiveAssistant::OnClickSoundAsObservable;
        AdGiftCell::FillWithDailyPool(_content, _giftCell);
        // The three buttons differ only in look. Each makes the same claim, and the gray one is
        // not held back here: what a tap leads to is left to ClaimAsync.
        Merge(OnClickSoundAsObservable(_freeButton), OnClickSoundAsObservable(_videoButton),
              OnClickSoundAsObservable(_grayButton))
            .Subscribe(this, [this] { _gifts->ClaimAsync(AdsType::DailyAds, SuspenseSeconds); });
        // Only the video button waits for a loaded ad; the free one can be tapped without it.
        AdsController::Instance().IsLoadedReward().Subscribe(
            this, [this](bool loaded) { _videoButton->SetInteractable(loaded); });
    }

    void OnEnable() override {
        // Tied to the grant and not to the tap, so a claim that grants nothing plays no animation.
        _gifts->OnGranted().Subscribe(WhileEnabled(), [this] { _animation->Play("View - DailyGift"); });
        TimeUtil::IntervalRemainTime().Subscribe(WhileEnabled(), [this] { ShowState(); });
        // Draws at once, so that the popup does not open with an old state until the clock's next
        // signal.
        ShowState();
    }

    void ShowState() {
        const int limit = AdGiftController::GetDailyAdsShowMax();
        const int left = _gifts->UsesLeft(AdsType::DailyAds);
        // With a limit of 5, 5 left shows the free button, 4 down to 1 the video button, and 0 the
        // gray one.
        _freeButton->SetActive(left == limit);
        _videoButton->SetActive(left > 0 && left < limit);
        _grayButton->SetActive(left == 0);
        _timesText->SetText(Format("{0}/{1}", left, limit));

        // The start of today plus one day is the coming midnight: at 21:30 this gives 2 hours 30
        // minutes.
        const TimeSpan untilMidnight = AppUtils::GetFlooredGameTime_Day().AddDays(1) - AppUtils::GetGameTime();
        _timerText->SetText(TimeUtil::ToDayTimeString(untilMidnight));
    }

    AdGiftController* _gifts = nullptr;
    Ref<Node> _content;
    Prefab _giftCell;
    Ref<Label> _timerText, _timesText;
    Ref<Button> _freeButton, _videoButton, _grayButton;
    Ref<Animator> _animation;
};

ORVALE_COMPONENT(DailyAdsGiftPopup)

}  // namespace orvale
