/*
 * Asks for a rating and leads the player on to the store or to a mail to support. The stars set
 * the rating and their own look, and each of the three buttons then goes through Answer, which
 * sends the report, stores a value in the user data and closes the popup. OnStartHide covers a
 * closing without an answer, and one flag shared by both ways lets only the first report out. The
 * complaint button continues in InduceReviewPopup, whose button acts by the type given to SetView.
 */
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
        // Stored before the popup shows, because the button reads it when pressed. With None the
        // description keeps its former text.
        _reviewType = reviewType;
        if (reviewType == ReviewType::CSMail) AppUtils::LocFormat(_textDescription, "Popup_desc_InduceContact");
        if (reviewType == ReviewType::ToStore) AppUtils::LocFormat(_textDescription, "Popup_desc_InduceReview");
        Show();
    }

private:
    void Bind(Refs& refs) override {
        refs("Btn_Review", _review);
        refs("Text_Description", _textDescription);
    }

    void Awake() override {
        ReactiveAssistant::OnClickSoundAsObservable(_review).Subscribe(this, [this] { OnReviewButtonClicked(); });
    }

    void OnReviewButtonClicked() {
        // With None a press does nothing, and the popup stays open.
        if (_reviewType == ReviewType::None) return;
        _reviewType == ReviewType::CSMail ? HelpMail::SendMail() : GameStoreUtils::MoveToStore();
        Hide();
    }

    Ref<Button> _review;
    Ref<Label> _textDescription;
    ReviewType _reviewType = ReviewType::None;
};

/// One of the five stars: lit or dark, and either way a tap on it chooses it.
class RatingStarButton final : public Component {
public:
    void SetStarAction(std::function<void()> action) { _onClicked = std::move(action); }

    void StarOnOff(bool onOff) {
        _starOn->SetActive(onOff);
        _starOff->SetActive(!onOff);
    }

private:
    void Bind(Refs& refs) override {
        refs("starOn", _starOn);
        refs("starOff", _starOff);
    }

    void Awake() override {
        for (const Ref<Button>& star : {_starOn, _starOff})
            star->OnClick().Subscribe(this, [this] { OnStarButtonClicked(); });
    }

    void OnStarButtonClicked() {
        GameSoundController::PlayClick();
        // A star that was given no action still plays the click.
        if (_onClicked) _onClicked();
    }

    Ref<Button> _starOn, _starOff;
    std::function<void()> _onClicked;
};

/// Asks for a rating, and thanks a visit to the store with diamonds. Any answer but "later" ends the asking.
/// The stars, the rating and whether the answer was reported are kept from one showing to the next.
class InduceRatingPopup final : public BasePopup {
public:
    void Construct(UserData& userData) {
        _induceRating = &userData.InduceRating;
        // The actions are attached here and not in Awake, so Construct should run once per popup:
        // a second run would subscribe each button again.
        OnPress(_rateGood, [this] { OnYesButtonClicked(); });
        OnPress(_rateBad, [this] { OnLaterButtonClicked(); });
        OnPress(_complain, [this] { OnRateBadButtonClicked(); });
        for (int i = 0; i < std::ssize(_buttonStars); ++i) {
            // The index is captured by value, so each star keeps its own position after the loop
            // has moved on.
            _buttonStars[i]->SetStarAction([this, i] { OnStarButtonClicked(i); });
            _buttonStars[i]->StarOnOff(true);
        }
    }

private:
    using ReviewType = InduceReviewPopup::ReviewType;

    // Stored in place of a rating when the player puts the answer off. The rating itself starts at
    // 0 and is set to index + 1, so it is never negative and cannot be mistaken for this.
    static constexpr int NoAnswer = -1;
    static constexpr int RewardDiamonds = 50;

    void Bind(Refs& refs) override {
        refs("buttonStars", _buttonStars);
        refs("Btn_RateGood", _rateGood);
        refs("Btn_RateBad", _rateBad);
        refs("complain", _complain);
    }

    void OnStartHide() override {
        BasePopup::OnStartHide();
        // Has an effect only if nothing was reported before. Answer reports ahead of hiding, so
        // its own type is the one that counts.
        SendAppEvent(ReviewType::None);
    }

    void OnPress(Ref<Button> button, std::function<void()> action) {
        ReactiveAssistant::OnClickSoundAsObservable(button).Subscribe(this, std::move(action));
    }

    void OnStarButtonClicked(int index) {
        // A tap on the star with index 2 gives the rating 3 and lights the stars 0, 1 and 2,
        // leaving the later ones dark.
        _rating = index + 1;
        for (int i = 0; i < std::ssize(_buttonStars); ++i) _buttonStars[i]->StarOnOff(i <= index);
    }

    /// The store's page, and 50 diamonds for going there.
    void OnYesButtonClicked() {
        Answer(ReviewType::None, _rating);
        GameStoreUtils::MoveToStore();
        // The diamonds are added before the reward view is looked up, so they are granted even
        // when there is no view to show them.
        FundController::Instance->AddJewel(RewardDiamonds, JewelEarnedBy::ETC);
        if (const auto reward = GetRewardPopup::Get()) {
            reward->SetView(RewardDataAssistant::ToRewardsInfoData(RewardData::Of(ItemType::Jewel_03, RewardDiamonds)));
        }
    }

    /// Asks again after the next of the quests that lead here.
    void OnLaterButtonClicked() { Answer(ReviewType::ToStore, NoAnswer); }

    void OnRateBadButtonClicked() {
        Answer(ReviewType::CSMail, _rating);
        if (const auto review = UIViewController::GetView<InduceReviewPopup>(ViewDB::InduceReview, false)) {
            review->SetView(ReviewType::CSMail);
        }
    }

    // The report has to come before the hiding, so that OnStartHide finds the flag already set and
    // does not send None in its place.
    void Answer(ReviewType reportAs, int stored) {
        SendAppEvent(reportAs);
        *_induceRating = stored;
        HideForce();
    }

    void SendAppEvent(ReviewType reviewType) {
        // Indexed by the value of ReviewType: None is 0, ToStore 1 and CSMail 2. The order must
        // follow the enum, and a new type needs an entry here, or the lookup would read past the
        // end.
        static constexpr const char* categories[] = {"Exit", "5 Star", "1-4 Start"};
        // The exchange returns the former value and sets the flag in one step: the first call gets
        // false and goes on, and later calls return here.
        if (std::exchange(_sendAppEvent, true)) return;
        AnalyticsController::LogEvent_Lobby_REVIEW_POPUP(categories[static_cast<int>(reviewType)], _rating);
    }

    ReactiveInt* _induceRating = nullptr;
    std::vector<Ref<RatingStarButton>> _buttonStars;
    Ref<Button> _rateGood, _rateBad, _complain;
    int _rating = 0;
    bool _sendAppEvent = false;
};

ORVALE_COMPONENT(InduceReviewPopup)
ORVALE_COMPONENT(RatingStarButton)
ORVALE_COMPONENT(InduceRatingPopup)

}  // namespace orvale
