#include "engine/anim/Tweens.h"
#include "engine/core/Clock.h"
#include "engine/core/Task.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UIView.h"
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

#include <cmath>
#include <limits>

// The friends button in the town, its red badge, and the hands of the friends tutorial.
namespace orvale {

void GuideUI::Bind(Refs& refs) {
    refs("hintText", _text);
    refs("buttonHide", _buttonHide);
    refs.Optional("hint", _hint);
    refs.Optional("keepsClearOf", _keepsClearOf);
    refs.Optional("row", _row);
    _glove = GetNode()->FindDeep("glove");
}

void GuideUI::LateUpdate() {
    // The hint and its hand wait out of sight while what they point at is covered, as by the chat's box, or off the
    // screen, or not in its place, as a row's button to open a present while the row shows the one to give.
    if (Node* target = GetNode()->Parent()) {
        const Value here = GetNode()->Get("targetShown");
        const bool inSight = (here.IsNone() || here.AsBool()) &&
                             GuideHands::InSight(*target, target->WorldRect().Center()) && !TwinShown();
        GetNode()->SetAlpha(inSight ? 1 : 0);
        if (!inSight) return DrawBack();
    }
    DrawInFront();
    if (_glove) TurnHand();
    if (_hint) PlaceHint();
}

bool GuideUI::TwinShown() const {
    // Each row of a list holds the hint of its button: of those that say the same, the first to come on is shown.
    for (const GuideUI* hint : Shown()) {
        if (hint == this) return false;
        if (!_term.empty() && hint->_term == _term && hint->GetNode()->Alpha() > 0) return true;
    }
    return false;
}

void GuideUI::DrawInFront() {
    // A list draws its rows in order, and a row of buttons its buttons: a hint that stands out of its own row, over the
    // next one, would lie under it. The row that holds it, and each row up to its screen, comes in front of its
    // neighbours while it shows; they do not overlap otherwise.
    for (Node* node = GetNode(); node->Parent(); node = node->Parent()) {
        if (node->GetComponent<UIView>()) break;
        const Node& row = *node->Parent();
        const Ref<ScrollView> list = row.Parent() ? row.Parent()->GetComponent<ScrollView>() : nullptr;
        const bool inRow = row.GetComponent<Layout>() || (list && list->Content().Get() == &row);
        if (!inRow || node->Order() >= 1) continue;
        node->SetOrder(1);
        _raised.push_back(node);
    }
}

void GuideUI::DrawBack() {
    // Another hint in the same row brings it forward again in its own next frame.
    for (const Ref<Node>& node : _raised)
        if (node) node->SetOrder(0);
    _raised.clear();
}

std::vector<Rect> GuideUI::HandBody() const {
    // The glove lies along the diagonal of its picture, from the fingertip to the far corner: the picture's other two
    // corners are empty. So it is told by boxes along that diagonal, which a turned picture's frame would overstate.
    constexpr float Along[] = {0.35f, 0.6f, 0.85f};
    constexpr float Thickness = 0.45f;
    const Rect local = _glove->LocalRect();
    const Vec2 tip = _glove->Parent()->Position(), rest = GetNode()->Position();
    Vec2 far = tip;
    for (const Vec2 corner : {local.min, local.max, Vec2{local.min.x, local.max.y}, Vec2{local.max.x, local.min.y}})
        if (const Vec2 point = _glove->TransformPoint(corner);
            (point - tip).SqrMagnitude() > (far - tip).SqrMagnitude())
            far = point;
    const Vec2 size = _glove->Size() * _glove->WorldScale();
    const Vec2 side = Vec2{1, 1} * (Thickness * std::min(std::abs(size.x), std::abs(size.y)));
    std::vector<Rect> boxes;
    for (const float t : Along) boxes.push_back(Rect::Around(rest + (far - tip) * t, side));
    return boxes;
}

namespace {

/// Where a node can be seen: the screen, within every list or frame above it that clips what it holds.
Rect DrawnArea(const Node& node) {
    Rect area{{}, Canvas::Size()};
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        if (!above->Has("clip") || !above->Get("clip").AsBool()) continue;
        const Rect clip = above->WorldRect();
        area = {Vec2{std::max(area.min.x, clip.min.x), std::max(area.min.y, clip.min.y)},
                Vec2{std::min(area.max.x, clip.max.x), std::min(area.max.y, clip.max.y)}};
    }
    return area;
}

}  // namespace

/// The hand keeps the pose of its step while that lies on nothing it must leave in sight; otherwise it turns about
/// its fingertip, by as little as it can, to where it lies on least of it and stays whole in sight: inside the list
/// that holds its target, unless only a pose that reaches past the list lies on nothing, and always on the screen.
void GuideUI::TurnHand() {
    Node* target = GetNode()->Parent();
    Node* hand = _glove->Parent();
    if (!target || !hand) return;
    const float angle = hand->Rotation();
    const Rect area = target->WorldRect();
    const bool posed = _poseAngle && std::abs(angle - (*_poseAngle + _handTurn)) < 0.5f;
    const bool still =
        _handTurnedFor && HintPlacement::OverlapArea(area, *_handTurnedFor) >= 0.98f * area.Size().x * area.Size().y;
    // Looked at again now and then in its first seconds, as its neighbours and its hint settle; after that only when
    // its pose or its target moves, since a look goes through the whole screen.
    constexpr double LookAgainSeconds = 0.5, SettlingSeconds = 3;
    const double now = Clock::Time();
    const bool settling = now < _handShownAt + SettlingSeconds && now >= _handLookedAt + LookAgainSeconds;
    // A target on the move, as the town's buttons sliding off while a popup opens, carries its neighbours along: the
    // hand keeps its turn until the target rests, and looks at once only if it keeps moving for longer than a look's
    // interval.
    const bool moving = _targetWasAt && *_targetWasAt != area;
    _targetWasAt = area;
    if (!moving) _targetMovingSince = now;
    const bool waitsForRest = posed && _handTurnedFor && moving && now < _targetMovingSince + LookAgainSeconds;
    if ((posed && still && !settling) || waitsForRest) return;
    if (!posed) _poseAngle = angle, _handTurn = 0;
    _handTurnedFor = area;
    _handLookedAt = now;

    // The pictures of the buttons of its screen but its target, those that hold it, such as a popup's backdrop, and the
    // one under its fingertip.
    const Ref<UIView> view = target->GetComponentInParent<UIView>();
    const Node* scope = view ? view->GetNode() : Canvas::Root();
    if (!scope) return;
    // What it shows, with a gap, as a hint keeps: a glove's edge is softer than its boxes.
    constexpr float Gap = 12;
    // In no pose does the glove reach farther from its fingertip than its picture's diagonal (twice that, should the
    // picture stand off its pivot), so only what lies within that of it is weighed: a long list's cards beyond it are
    // passed over without measuring their pictures and texts. A button's icon may stand over its edge, and a text over
    // its label's, by up to half their size.
    const Vec2 glove = _glove->Size() * _glove->WorldScale();
    const float reach = 2 * (2 * std::hypot(glove.x, glove.y) + Gap);
    const Rect nearby = Rect::Around(GetNode()->Position(), Vec2{reach, reach});
    const auto within = [&](const Node& node) {
        const Rect rect = node.WorldRect();
        const Vec2 spill = Vec2{std::abs(rect.Size().x), std::abs(rect.Size().y)} / 2;
        return nearby.Overlaps({rect.min - spill, rect.max + spill});
    };
    std::vector<Rect> keepClear;
    // The same without its target's own words, which the fingertip comes down beside: for the glove as it is drawn.
    std::vector<Rect> beside;
    for (const Ref<Button>& button : scope->GetComponentsInChildren<Button>(false)) {
        Node& node = *button->GetNode();
        if (&node == target || node.IsChildOf(*target) || target->IsChildOf(node) || !node.ActiveInHierarchy())
            continue;
        if (!within(node) || node.WorldRect().Contains(GetNode()->Position())) continue;
        if (node.IsChildOf(*GetNode())) continue;
        for (const Rect& rect : HintPlacement::Pictures(node))
            keepClear.push_back({rect.min - Vec2{Gap, Gap}, rect.max + Vec2{Gap, Gap}});
    }
    beside = keepClear;
    // And the texts beside it, as the names on a list's cards, but its own hint's.
    for (const Ref<Label>& label : scope->GetComponentsInChildren<Label>(false)) {
        Node& node = *label->GetNode();
        if (label->Text().empty() || !node.ActiveInHierarchy() || node.IsChildOf(*GetNode()) || !within(node)) continue;
        keepClear.push_back(HintPlacement::TextOf(*label));
        if (!node.IsChildOf(*target)) beside.push_back(keepClear.back());
    }
    if (_inTheHud && _hint) {
        keepClear.push_back(_hint->WorldRect());
        beside.push_back(keepClear.back());
    }
    // The boxes along the glove's diagonal leave out its finger and the sides of its palm, which lay on the icon of
    // the button beside the town's friends button: the glove is told as it is drawn too.
    const GuideHands::GloveShape shape = GuideHands::ShapeOf(*_glove);
    const Vec2 scale = _glove->WorldScale();
    const auto drawnShape = [&] {
        const Vec2 back = GetNode()->Position() - _glove->Parent()->Position();
        std::vector<Vec2> points;
        points.reserve(shape.points.size());
        for (const Vec2 point : shape.points) points.push_back(_glove->TransformPoint(point) + back);
        return points;
    };
    const float each = shape.each * std::abs(scale.x * scale.y);
    // Whole inside the list that holds its target, which cuts off what reaches past its edges, where it lies on nothing
    // there; else whole on the screen.
    const Rect screen{{}, Canvas::Size()};
    const Rect drawn = DrawnArea(*hand);
    const auto covered = [&](const std::vector<Rect>& body) {
        float share = 0;
        for (const Rect& rect : keepClear) {
            const float area = std::max(1.f, rect.Size().x * rect.Size().y);
            for (const Rect& box : body)
                if (!rect.Contains(box.min) || !rect.Contains(box.max))
                    share += HintPlacement::OverlapArea(rect, box) / area;
        }
        return share;
    };
    constexpr float Turns[] = {0, -45, 45, -90, 90, -135, 135, 180};
    // The turn, of those that keep the glove whole within these bounds, that lies on least, and how much it lies on.
    const auto turnWithin = [&](const Rect& bounds) {
        float best = 0, least = std::numeric_limits<float>::infinity();
        for (const float turn : Turns) {
            hand->SetRotation(*_poseAngle + turn);
            const Rect picture = _glove->WorldRect();
            const Vec2 by = GetNode()->Position() - hand->Position();
            if (picture.min.x + by.x < bounds.min.x || picture.min.y + by.y < bounds.min.y ||
                picture.max.x + by.x > bounds.max.x || picture.max.y + by.y > bounds.max.y)
                continue;
            if (const float share = covered(HandBody()) + GuideHands::ShapeOn(drawnShape(), each, beside);
                share < least)
                best = turn, least = share;
            if (least == 0) break;
        }
        return std::pair{best, least};
    };
    // A pose whole inside the list wins unless one that reaches past it, on the screen, lies on less.
    auto [best, least] = turnWithin(drawn);
    if (least > 0)
        if (const auto [onScreen, share] = turnWithin(screen); share < least) best = onScreen;
    _handTurn = best;
    hand->SetRotation(*_poseAngle + _handTurn);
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
    // A target that is a row of a list, as a friend's card, or a button on the row that the template names, keeps its
    // row and the rows beside it in sight: the hint stands in the list's free room, or on what it hides least of.
    const Node* card = _row ? _row.Get() : target;
    if (card != target) keepClear.push_back(card->WorldRect());
    if (const Node* list = card->Parent(); list && list->Parent()) {
        const Ref<ScrollView> view = list->Parent()->GetComponent<ScrollView>();
        if (view && view->Content().Get() == list)
            for (const Ref<Node>& row : list->Children())
                if (row.Get() != card && row->ActiveInHierarchy()) keepClear.push_back(row->WorldRect());
    }
    // A hint of a button of the town's HUD keeps the place that its template gives it, beside the HUD's columns of
    // buttons, while that is on the screen and clear of the HUD's other buttons, which the player may want next;
    // else it goes to the nearest place that is.
    if (!_hudLooked) {
        _hudLooked = true;
        for (Node* node = target->Parent(); node; node = node->Parent()) {
            if (node->Name().starts_with("View")) break;
            if (node->FindDeep("rightColumn")) {
                _inTheHud = true;
                _hud = node;
                break;
            }
        }
    }
    if (_inTheHud) {
        // The HUD's buttons come and go seldom, and going through them all is most of what a still town's frame costs:
        // after its first seconds, while its target and its own box stand where they stood, the hint looks at them
        // again only now and then.
        constexpr double LookAgainSeconds = 0.5, SettlingSeconds = 3;
        const double now = Clock::Time();
        const Rect box = _hint->WorldRect(), at = target->WorldRect();
        const bool settled = now >= _handShownAt + SettlingSeconds && _hudLookedFor == std::pair(at, box);
        if (settled && now < _hudLookedAt + LookAgainSeconds) return;
        _hudLookedAt = now;
        if (_hud)
            for (const Ref<Button>& button : _hud->GetComponentsInChildren<Button>(false)) {
                const Node* node = button->GetNode();
                if (node == target || node->IsChildOf(GetNode()) || !node->ActiveInHierarchy()) continue;
                for (const Rect& rect : HintPlacement::Pictures(*node)) keepClear.push_back(rect);
            }
        HintPlacement::Place(*_hint, keepClear, HintPlacement::Screen(), &_placed);
        _hudLookedFor = std::pair(at, _hint->WorldRect());
        return;
    }
    if (_keepsClearOf) keepClear.push_back(_keepsClearOf->WorldRect());
    if (_glove) {
        // All the way that the hand moves: every motion of it ends with the fingertip at the guide's own place.
        const Rect glove = _glove->WorldRect();
        const Vec2 back = GetNode()->Position() - _glove->Parent()->Position();
        keepClear.push_back(HintPlacement::Around(glove, {glove.min + back, glove.max + back}));
    }
    // A popup's hint stays on the popup's panel, where it fits there.
    Rect screen = HintPlacement::Screen();
    for (const Node* node = target; node && !node->GetComponent<UIView>(); node = node->Parent()) {
        if (node->Name() != "panel") continue;
        const Rect panel = node->WorldRect();
        const Vec2 hint = _hint->WorldRect().Size();
        if (panel.Size().x >= hint.x && panel.Size().y >= hint.y)
            screen = {Vec2{std::max(screen.min.x, panel.min.x), std::max(screen.min.y, panel.min.y)},
                      Vec2{std::min(screen.max.x, panel.max.x), std::min(screen.max.y, panel.max.y)}};
        break;
    }
    HintPlacement::Place(*_hint, keepClear, screen, &_placed);
}

namespace {

/// Kept as hints come and go, so that one that waits its turn need not search the whole screen for the others.
std::vector<const GuideUI*>& ShownHints() {
    static std::vector<const GuideUI*> shown;
    return shown;
}

}  // namespace

const std::vector<const GuideUI*>& GuideUI::Shown() { return ShownHints(); }

void GuideUI::OnEnable() {
    ShownHints().push_back(this);
    _handShownAt = Clock::Time();
}

void GuideUI::OnDisable() {
    std::erase(ShownHints(), this);
    DrawBack();
}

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
                // Down onto the button; up from below at the tab, so as not to lie on the title over the tabs. The
                // fingertip touches it at each end of the swing and draws back a little between, as the lessons' hands
                // do.
                handType->SetLocalPosition({});
                handType->SetRotation(step == 1 ? 135 : -45);
                Tweens::LocalMove(handType, {0, step == 1 ? 70.f : -70.f}, 1)
                    .SetEase(&GuideHands::Curve)
                    .SetLoops(-1)
                    .KillWith(_handTweens);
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
