#include "engine/anim/Tweens.h"
#include "engine/core/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextField.h"
#include "game/analytics/AnalyticsController.h"
#include "game/app/GameSoundController.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/friends/FriendsController.h"
#include "game/friends/FriendsDataLocal.h"
#include "game/friends/views/FriendsPopup.h"
#include "game/friends/views/GuideUI.h"
#include "game/tutorial/IContentPossible.h"
#include "game/tutorial/views/GuideHands.h"
#include "game/tutorial/views/HintPlacement.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "game/ui/widgets/CountBadge.h"

// The friends button in the town, its red badge, and the hands of the friends tutorial.
namespace orvale {

void GuideUI::Bind(Refs& refs) {
    refs("hintText", _text);
    refs("buttonHide", _buttonHide);
    refs.Optional("hint", _hint);
    refs.Optional("givesWayTo", _givesWayTo);
    _glove = GetNode()->FindDeep("glove");
}

void GuideUI::LateUpdate() {
    if (_hint && _givesWayTo) _hint->SetActive(!_givesWayTo->IsFocused() && _givesWayTo->Text().empty());
    if (_hint) PlaceHint();
}

void GuideUI::PlaceHint() {
    const Node* target = GetNode()->Parent();
    if (!target) return;
    std::vector<Rect> keepClear{target->WorldRect()};
    // A target in a row, such as a tab, keeps its neighbours in sight too.
    constexpr float RowHeight = 1.5f;
    if (const Node* row = target->Parent(); row && row->GetComponent<Layout>()) {
        const Rect rowRect = row->WorldRect();
        if (rowRect.Size().y <= keepClear.front().Size().y * RowHeight) keepClear.push_back(rowRect);
    }
    // A hint of a button of the town's HUD keeps the place that its template gives it, beside the HUD's columns of
    // buttons; only a popup's hint is moved about its target.
    if (!_hudLooked) {
        _hudLooked = true;
        for (const Node* node = target; node; node = node->Parent()) {
            if (node->Name().starts_with("View")) break;
            if (node->FindDeep("rightColumn")) {
                _inTheHud = true;
                break;
            }
        }
    }
    if (_inTheHud) return;
    if (_glove) {
        // All the way that the hand moves: every motion of it ends with the fingertip at the guide's own place.
        const Rect glove = _glove->WorldRect();
        const Vec2 back = GetNode()->Position() - _glove->Parent()->Position();
        keepClear.push_back(HintPlacement::Around(glove, {glove.min + back, glove.max + back}));
    }
    HintPlacement::Place(*_hint, keepClear, HintPlacement::Screen());
}

namespace {

/// Kept as hints come and go, so that one that waits its turn need not search the whole screen for the others.
std::vector<const GuideUI*>& ShownHints() {
    static std::vector<const GuideUI*> shown;
    return shown;
}

}  // namespace

const std::vector<const GuideUI*>& GuideUI::Shown() { return ShownHints(); }

void GuideUI::OnEnable() { ShownHints().push_back(this); }

void GuideUI::OnDisable() { std::erase(ShownHints(), this); }

void GuideUI::Construct(UserData&) {
    if (_buttonHide) _buttonHide->OnClick().Subscribe(this, [this] { OnOff(false); });
}

void GuideUI::TryStartWriter() {
    if (!_text || _term.empty()) return;
    if (!_writer) _writer.emplace();
    const std::string text = AppUtils::LocFormat(_term);
    if (text.empty() || _writer->IsEqualLastString(text)) return;
    _writer->StartWriter(_text, text, 30);
}

/// The steps of the friends tutorial, by what the hand points at; 6 is its end.
ORVALE_ENUM(FriendsTutorialType, FriendsBtn = 0, FriendsControllerBtn = 1, FriendsRequestBtn = 2, AcceptFriendBtn = 3,
            ReceivePresentBtn = 4, SendPresentBtn = 5);

/// One step of the friends tutorial: shown while the tutorial stands at that step.
class GuideFriends final : public GuideUI {
public:
    using TutorialType = FriendsTutorialType;

    void Construct(UserData& userData) {
        _friendsDataLocal = userData.FriendsData.get();
        tutorialType = EnumFromName<TutorialType>(_tutorialTypeName).value_or(TutorialType::FriendsBtn);
        _term = Format("GuideFriends_{0}", static_cast<int>(tutorialType));
        if (_text) _text->SetTerm(_term);
        GuideUI::Construct(userData);
        _friendsDataLocal->CurrentTutorialIndex.Subscribe(this, [this](int index) { OnIndex(index); });
    }

    void OnOff(bool on) override {
        if (on) {
            if (_friendsDataLocal->CurrentTutorialIndex.Value() == static_cast<int>(tutorialType)) {
                SetActive(true);
                SetHandTweenAsync(static_cast<int>(tutorialType));
            }
        } else {
            SetActive(false);
            _handTweens.Clear();
        }
        forceHide = !on;
    }

    Task<> SetHandTweenAsync(int step) {
        while (!handType) co_await NextFrame();
        _handTweens.Clear();
        switch (step) {
            case 0:
                handType->SetRotation(180);
                Tweens::LocalMove(handType, {}, 1).SetEase(&GuideHands::Curve).SetLoops(-1).KillWith(_handTweens);
                break;
            case 1:
            case 2:
                // Down onto the button; up from below at the tab, so as not to lie on the title over the tabs.
                handType->SetLocalPosition({0, step == 1 ? 115.f : -115.f});
                handType->SetRotation(step == 1 ? 135 : -45);
                Tweens::LocalMove(handType, {}, 1).SetEase(&GuideHands::Curve).SetLoops(-1).KillWith(_handTweens);
                break;
            case 3:
            case 4:
            case 5:
                handType->SetLocalPosition({});
                if (step == 3) handType->SetRotation(0);
                handType->SetScale(1);
                Pulse().CancelWith(_handTweens);
                break;
            default: break;
        }
    }

private:
    void Bind(Refs& refs) override {
        GuideUI::Bind(refs);
        refs("tutorialType", _tutorialTypeName);
        refs("handType", handType);
    }

    /// Only the latest step counts: a hint still waiting for the last one gives way.
    void OnIndex(int index) {
        _following.Clear();
        Follow(index).CancelWith(_following);
    }

    Task<> Follow(int index) {
        if (tutorialType == TutorialType::FriendsBtn && index == 0) co_await Delay(1.5);
        if (forceHide) co_return;
        const bool mine = static_cast<int>(tutorialType) == index;
        SetActive(mine);
        if (mine) SetHandTweenAsync(index);
    }

    /// Presses: in and out twice, then a pause.
    Task<> Pulse() {
        for (;;) {
            co_await Tweens::Scale(handType, 0.8f, 0.25f).SetLoops(2, LoopType::Yoyo);
            co_await Delay(0.75);
        }
    }

    FriendsDataLocal* _friendsDataLocal = nullptr;
    TutorialType tutorialType = TutorialType::FriendsBtn;
    std::string _tutorialTypeName;
    Ref<Node> handType;
    Lifetime _handTweens{this};
    Lifetime _following{this};
};

/// The town's friends button: shown once the feature is open, or once its tutorial has begun.
class FriendsButton final : public Component {
public:
    void Construct(FriendsController& friends, IContentPossible& gates, UserData& userData) {
        _friendsManager = &friends;
        _friendsDataLocal = userData.FriendsData.get();
        gates.ObsPossibleFriends().Subscribe(this, [this](bool check) { OnGate(check); });
    }

    void OnFriendsButtonClicked() {
        GameSoundController::PlayClick();
        if (const auto popup = UIViewController::GetView<FriendsPopup>(ViewDB::Friends, false)) popup->SetView();
        _friendsDataLocal->TryTutorial(1);
    }

private:
    void Bind(Refs& refs) override { refs("tutorialFriends", _tutorialFriends); }

    void Awake() override {
        GetComponent<Button>()->OnClick().Subscribe(this, [this] { OnFriendsButtonClicked(); });
    }

    void OnGate(bool check) {
        const int index = _friendsDataLocal->CurrentTutorialIndex.Value();
        const bool visible = check || index >= 1;
        if (visible && index == 0 && _tutorialFriends) {
            _tutorialFriends->SetActive(false);
            ShowGuideLater().CancelWith(this);
        }
        SetActive(visible);
        if (visible) CountYesterdaysPresents();
    }

    Task<> ShowGuideLater() {
        co_await Delay(1.5);
        if (_tutorialFriends && _friendsDataLocal->CurrentTutorialIndex.Value() == 0) _tutorialFriends->SetActive(true);
    }

    void CountYesterdaysPresents() {
        auto& events = _friendsDataLocal->AppEventData;
        if (events.LatestPopupOpenTime == 0) return events.ResetPresentTime();
        if (FlooredDayDifference(events.LatestPresentResetTime) < 1) return;
        AnalyticsController::LogEvent_FRIENDS_SEND_GIFT(events.SendPresentCountYesterday);
        AnalyticsController::LogEvent_FRIENDS_GET_GIFT(events.ReceivePresentCountYesterday);
        events.ResetPresentTime();
    }

    FriendsController* _friendsManager = nullptr;
    FriendsDataLocal* _friendsDataLocal = nullptr;
    Ref<Node> _tutorialFriends;
};

/// The red number on the friends button: requests there is room for, presents to take, and neighbours who ask.
class FriendsRedBadget final : public CountBadge {
public:
    void Construct(FriendsController& friends, UserData& userData) {
        SetActive(false);
        FriendsDataLocal& saved = *userData.FriendsData;
        friends.GetTotalObservable().Subscribe(this, [this, &friends, &saved] {
            const int requests = std::min(friends.RemainFriendsCount(), saved.ReceivedList.Count());
            OnCount(requests + saved.GetPresentCount() + saved.CountFakeFriends(FakeFriendStatus::Received));
        });
    }

private:
    void Bind(Refs& refs) override { refs("textCount", _textCount); }
};

ORVALE_COMPONENT(GuideFriends)
ORVALE_COMPONENT(FriendsButton)
ORVALE_COMPONENT(FriendsRedBadget)

}  // namespace orvale
