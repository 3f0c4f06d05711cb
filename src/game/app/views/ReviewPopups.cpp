#include "game/analytics/AnalyticsController.h"
#include "game/data/UserData.h"
#include "game/economy/FundController.h"
#include "game/economy/views/GetRewardPopup.h"
#include "game/foundation/GlobalVars.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/ui/UIViewController.h"
#include "game/ui/widgets/LinkButtons.h"

namespace orvale {

/// Follows up a rating: with the store's page, or with a mail to support.
class InduceReviewPopup final : public BasePopup {
public:
    enum class ReviewType { None, ToStore, CSMail };

    void SetView(ReviewType reviewType) {
        _reviewType = reviewType;
        AppUtils::LocFormat(_textDescription,
                            reviewType == ReviewType::CSMail ? "Popup_desc_InduceContact" : "Popup_desc_InduceReview");
        Show();
    }

private:
    void Bind(Refs& refs) override {
        refs("review", _review);
        refs("textDescription", _textDescription);
    }

    void Awake() override {
        ReactiveAssistant::OnClickSoundAsObservable(_review).Subscribe(this, [this] {
            _reviewType == ReviewType::CSMail ? HelpMail::SendMail() : GameStoreUtils::MoveToStore();
            Hide();
        });
    }

    Ref<Button> _review;
    Ref<Label> _textDescription;
    ReviewType _reviewType = ReviewType::ToStore;
};

/// Asks for a rating, and thanks a visit to the store with diamonds. Any answer but "later" ends the asking.
class InduceRatingPopup final : public BasePopup {
public:
    void Construct(UserData& userData) {
        _induceRating = &userData.InduceRating;
        OnPress(_rateGood, [this] { OnYesButtonClicked(); });
        OnPress(_later, [this] { Answer(ReviewType::ToStore, NoAnswer); });
        OnPress(_complain, [this] { OnRateBadButtonClicked(); });
        for (int i = 0; i < std::ssize(_stars); ++i) OnPress(_stars[i], [this, i] { OnStarButtonClicked(i); });
    }

private:
    using ReviewType = InduceReviewPopup::ReviewType;

    static constexpr int NoAnswer = -1;
    static constexpr int RewardDiamonds = 50;

    void Bind(Refs& refs) override {
        refs("stars", _stars);
        refs("rate", _rateGood);
        refs("later", _later);
        refs("complain", _complain);
    }

    void OnStartHide() override {
        BasePopup::OnStartHide();
        SendAppEvent(ReviewType::None);
    }

    void OnPress(Ref<Button> button, std::function<void()> action) {
        ReactiveAssistant::OnClickSoundAsObservable(button).Subscribe(this, std::move(action));
    }

    void OnStarButtonClicked(int index) {
        _rating = index + 1;
        GetNode()->Set("litStars", _rating);
    }

    void OnYesButtonClicked() {
        Answer(ReviewType::None, _rating);
        GameStoreUtils::MoveToStore();
        FundController::Instance->AddJewel(RewardDiamonds);
        GetRewardPopup::Get()->SetView(
            RewardDataAssistant::ToRewardsInfoData(RewardData::Of(ItemType::Jewel_03, RewardDiamonds)));
    }

    void OnRateBadButtonClicked() {
        Answer(ReviewType::CSMail, _rating);
        UIViewController::GetView<InduceReviewPopup>(ViewDB::InduceReview, false)->SetView(ReviewType::CSMail);
    }

    void Answer(ReviewType reportAs, int stored) {
        SendAppEvent(reportAs);
        *_induceRating = stored;
        HideForce();
    }

    void SendAppEvent(ReviewType reviewType) {
        static constexpr const char* categories[] = {"Exit", "5 Star", "1-4 Start"};
        if (std::exchange(_sendAppEvent, true)) return;
        AnalyticsController::LogEvent_Lobby_REVIEW_POPUP(categories[static_cast<int>(reviewType)], _rating);
    }

    ReactiveInt* _induceRating = nullptr;
    std::vector<Ref<Button>> _stars;
    Ref<Button> _rateGood, _later, _complain;
    int _rating = 0;
    bool _sendAppEvent = false;
};

ORVALE_COMPONENT(InduceReviewPopup)
ORVALE_COMPONENT(InduceRatingPopup)

}  // namespace orvale
