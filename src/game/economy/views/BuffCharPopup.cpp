/*
 * Lets the player watch an ad to start a charging buff. Construct wires each card's button to
 * WatchAd, and while the popup is enabled a time tick or a change in ad readiness calls SetInfo,
 * which redraws the cards. The cards keep no buff state of their own; the BuffChargingController
 * is asked on every refresh.
 */
#include "engine/ui/Button.h"
#include "game/ads/AdsController.h"
#include "game/economy/BuffChargingController.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/ui/BasePopup.h"

namespace orvale {

/// One charging buff: an ad button while it is off, and its time while it runs.
class BuffCard final : public Component {
public:
    BuffAds Buff() const { return _buff; }
    Stream<> OnWatch() const { return ReactiveAssistant::OnClickSoundAsObservable(_watch); }

    void Show(const BuffChargingController& buffs, bool adReady) {
        GetNode()->Set("running", buffs.IsRunning(_buff));
        GetNode()->Set("adReady", adReady);
        // The timer is written only while the buff runs, so its label keeps the last text
        // afterwards.
        if (buffs.IsRunning(_buff))
            _timer->SetText(TimeUtil::ToTimeString(buffs.EndTime(_buff) - AppUtils::GetGameTime()));
    }

private:
    void Bind(Refs& refs) override {
        refs("buff", _buff);
        refs("watch", _watch);
        refs("timer", _timer);
    }

    BuffAds _buff{};
    Ref<Button> _watch;
    Ref<Label> _timer;
};

/// Offers the four charging buffs, each for an ad.
class BuffCharPopup final : public BasePopup {
public:
    void Construct(BuffChargingController& buffs) {
        // SetInfo and WatchAd dereference this pointer, so Construct has to run before the first
        // refresh.
        _buffs = &buffs;
        for (const auto& card : _cards) card->OnWatch().Subscribe(this, [this, buff = card->Buff()] { WatchAd(buff); });
    }

private:
    static constexpr int SpeedUpPercent = 100;

    void Bind(Refs& refs) override {
        refs("cards", _cards);
        refs("Text_Title", _textTitle);
    }

    void OnEnable() override {
        // The title gets the total speed, 100 + 100 = 200, rather than the gain.
        AppUtils::LocFormat(_textTitle, "Vip_Privilege_Detail3", 100 + SpeedUpPercent);
        AnyOf(TimeUtil::IntervalRemainTime(), AdsController::Instance().IsLoadedReward())
            .Subscribe(WhileEnabled(), [this] { SetInfo(); });
    }

    static bool AdReady() { return AdsController::Instance().IsLoadedReward().Value(); }

    void SetInfo() {
        for (const auto& card : _cards) card->Show(*_buffs, AdReady());
        GetNode()->Set("allRunning", _buffs->Physical());
    }

    Task<> WatchAd(BuffAds buff) {
        // Checked again at the click, since the buttons show only the state of the last refresh.
        if (!AdReady() || _buffs->IsRunning(buff)) co_return;
        // The buff starts only if the ad call returns true; the cards are refreshed either way.
        if (co_await AdsController::Instance().AsyncShowRewardAd(RewardAdsType::Buff)) _buffs->Start(buff);
        SetInfo();
    }

    BuffChargingController* _buffs = nullptr;
    std::vector<Ref<BuffCard>> _cards;
    Ref<Label> _textTitle;
};

ORVALE_COMPONENT(BuffCard)
ORVALE_COMPONENT(BuffCharPopup)

}  // namespace orvale
