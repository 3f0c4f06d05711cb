/*
 * Stands in for an ad network with local ads that follow the settings. Load decides whether there
 * is an ad, Show uses it up, and Run then either plays a scripted outcome or puts up an AdPlacard
 * and passes on its events. An ad that opens reports Opened, then Paid, then EarnedReward if a
 * rewarded ad was finished, and Closed last.
 */
#include "platform/AdNetwork.h"

#include "engine/base/Settings.h"
#include "engine/core/Task.h"
#include "engine/scene/Scenes.h"
#include "platform/AdPlacard.h"
#include "platform/Network.h"

namespace orvale {
namespace {

// In millionths of a dollar, so 4000 is $0.004.
constexpr int64_t ImpressionValue = 4000;

class PlacardAd final : public NetworkAd {
public:
    explicit PlacardAd(AdFormat format) : _format(format) {}

    void Load() override {
        // Waiting a frame lets the caller subscribe after Load and keeps the events out of the
        // call itself.
        Clock::AfterFrames(this, 1, [this] {
            _canShow = Settings::GetBool("adsFill") && Network::IsReachable();
            _canShow ? Loaded.OnNext() : FailedToLoad.OnNext("No fill");
        });
    }

    bool CanShow() const override { return _canShow; }

    void Show() override {
        // Cleared at once, not when the ad opens, so another Load is needed even if showing fails.
        _canShow = false;
        Clock::AfterFrames(this, 1, [this] { Run(Settings::GetString("adsOutcome")); });
    }

    std::string MediationAdapterClassName() const override { return "Placard"; }

private:
    void Run(const std::string& outcome) {
        const bool scripted = !outcome.empty();
        const auto placard = scripted ? nullptr : Instantiate<AdPlacard>("AdPlacard", Scenes::Overlay());
        if (scripted ? outcome == "fail" : !placard) return FailedToShow.OnNext("The ad could not be shown");

        Opened.OnNext();
        Paid.OnNext({ImpressionValue, "Estimated"});
        if (scripted) {
            // Any other scripted outcome, "fail" aside, closes the ad without a reward.
            if (outcome == "finish") Finish();
            return Closed.OnNext();
        }
        placard->Finished.Subscribe(this, [this] { Finish(); });
        placard->Dismissed.Subscribe(this, [this] { Closed.OnNext(); });
        placard->Run(_format, static_cast<float>(Settings::Get("adsSeconds").DoubleOr()));
    }

    void Finish() {
        // An interstitial that runs to its end earns nothing.
        if (_format == AdFormat::Rewarded) EarnedReward.OnNext();
    }

    AdFormat _format;
    bool _canShow = false;
};

}  // namespace

void AdNetwork::Initialize(Owner owner, std::function<void()> onCompleted) {
    Clock::AfterFrames(std::move(owner), 1, std::move(onCompleted));
}

std::unique_ptr<NetworkAd> AdNetwork::CreateAd(AdFormat format, const std::string&) {
    return std::make_unique<PlacardAd>(format);
}

}  // namespace orvale
