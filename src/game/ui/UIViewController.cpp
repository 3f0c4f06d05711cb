#include "game/ui/UIViewController.h"

#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Rest.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "game/app/title/StartGameCanvas.h"
#include "game/board/BoardMessages.h"
#include "game/city/SceneGame.h"
#include "game/city/pingmu_guodu.h"
#include "game/city/placeables/AppearFacade.h"
#include "game/city/touch/InteractableController.h"
#include "game/city_objects/DialogueController.h"
#include "game/economy/GetEffectController.h"
#include "game/economy/LevelController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/InjectId.h"
#include "game/friends/views/GuideUI.h"
#include "game/tutorial/views/GuideHands.h"
#include "game/ui/BasePopup.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/ScreenController.h"

namespace orvale {
namespace {

constexpr std::string_view CantHideNames[] = {ViewDB::Shop,
                                              ViewDB::Quest,
                                              ViewDB::InduceRating,
                                              ViewDB::MailBox,
                                              ViewDB::FriendsManaging,
                                              ViewDB::Language,
                                              ViewDB::FlowerBoardQuest,
                                              ViewDB::EventCityManFailed,
                                              ViewDB::SeasonStep,
                                              ViewDB::SummerPiggyBank,
                                              ViewDB::PiggyBank};

/// The views that take longest to make, some seven hundred items each, which the town and the boards open: the farm's
/// and the flower garden's orders. They are made ahead, a millisecond a frame, while the player looks at the game, and
/// the first opening takes the copy. Each copy holds some 3 MB until it is taken or another scene arrives. (The shop
/// makes its rows as it opens, for the tab that it opens on: its own template is small.)
constexpr std::string_view MadeAheadNames[] = {ViewDB::FarmBoardQuest, ViewDB::FlowerBoardQuest};
/// How long the town stands still before they are begun, and how often they are looked at again after.
constexpr double StillBeforeMakingAhead = 1;
constexpr double MakingAheadEvery = 1;

std::string ViewPath(std::string_view viewName) { return "UI/View/View - " + std::string(viewName); }

template <class Message>
Stream<Message> MessagesAbout(std::string viewName) {
    return MessageBus::Receive<Message>().Where(
        [viewName](const Message& message) { return message.View->ViewName() == viewName; });
}

bool IsRewardPopupShown() {
    const auto popup = UIViewController::CheckView<BasePopup>(ViewDB::GetReward);
    return popup && popup->IsShown();
}

}  // namespace

UIViewController::UIViewController()
    : _uiCanvas(FindInjected(InjectId::UICanvasViewPopup)), _titleGoneAt(Clock::RealTime()) {
    Instance = this;
    _stack.ObserveCountChanged(true)
        .Select([](int count) { return count == 0; })
        .DistinctUntilChanged()
        .Skip(1)
        .Subscribe(this, [](bool empty) {
            if (const auto locks = InteractableController::Instance) locks->SetInteractablePanAndZoom(empty);
        });
    // A typed character that the game cannot draw is not taken, and the player is told at once.
    TextField::OnAnyRefused().Subscribe(this, [] {
        const std::string text = AppUtils::LocFormat("UI_TextField_CantDraw");
        if (const auto& notices = BubbleupNoticeView::Instance) {
            const std::vector<std::string> live = notices->LiveTexts();
            if (std::ranges::find(live, text) != live.end()) return;
        }
        BubbleupNoticeView::Toast(text);
    });
    // A field that is full says so as the player fills it, beside it, where the player looks.
    TextField::OnAnyLimitReached().Subscribe(this, [this](TextField* field) {
        // A field held to what a line may take when sent counts bytes, which a player cannot count: the number is
        // given in plain letters, with why fewer fit once accents or emoji are typed.
        const int characters = field->CharacterLimit();
        const int bytes = field->GetNode()->Get("byteLimit").AsInt();
        const std::string text = characters > 0 ? AppUtils::LocFormat("UI_TextField_Limit", characters)
                                 : bytes > 0    ? AppUtils::LocFormat("UI_TextField_ByteLimit", bytes)
                                                : AppUtils::LocFormat("UI_TextField_Full");
        if (const auto& notices = BubbleupNoticeView::Instance) {
            const std::vector<std::string> live = notices->LiveTexts();
            if (std::ranges::find(live, text) != live.end()) return;
        }
        BubbleupNoticeView::ToastBesideInPopup(field->GetNode(), text);
        // It speaks of the field, and goes with its popup: left standing, it lay over what was under the popup.
        if (const Ref<UIView> popup = field->GetNode()->GetComponentInParent<UIView>())
            popup->OnHideStarted().Take(1).Subscribe(this, [text] { BubbleupNoticeView::Withdraw(text); });
    });
    Input::OnAnyDown().Subscribe(this, [this](const PointerEvent&) {
        _pressedAt = Clock::RealTime();
        // Lines of a scene are read, not played; a panel that the player works in is theirs.
        if (DialogueController::IsProgress()) return;
        _playedAt = _pressedAt;
        if (!IsEmpty() && _panelsTheirs) _panelTouched = true;
    });
    // A merge, an item moved, the town dragged about, or a tap: on a generator, whose item flies out, on a button,
    // whose screen may take a moment to come, on a line of a scene. The player plays and looks for the next move.
    Input::OnAnyUp().Subscribe(this, [this](const PointerEvent&) { _liftedAt = _actedAt = Clock::RealTime(); });
    // The back key closes what was open, as a tap on its cross does, and the player goes on to the next thing.
    Input::OnBack().Subscribe(this, [this] { _actedAt = Clock::RealTime(); });
    // An item taken from the board's rewards flies to its cell, and the player watches it land, as after a drag.
    MessageBus::Receive<ItemStackPop>().Subscribe(this, [this](const ItemStackPop&) { _actedAt = Clock::RealTime(); });
    Clock::EveryLateUpdate().Subscribe(this, [this] {
        if (StartGameCanvas::Instance) _titleGoneAt = Clock::RealTime();
        WatchHints();
        WatchScenes();
        MakeViewsAhead();
    });
    // A drag on what the game offered by itself, which the player had not stopped for: it goes, and the drag goes on
    // to the board under it. In its first moment it gives way, to come again; later it is closed, as a tap beside it
    // would close it.
    Input::OnDragThrough().Subscribe(this, [this](const Ref<Node>& node) {
        const Ref<UIView> view = node->GetComponent<UIView>();
        if (!view || std::ranges::count(_offeredViews, view) == 0 || view->IsHiding() || view->IsHidden()) return;
        // One that a tap beside it would not close now, as an advert counting down, keeps the drag.
        const Ref<BasePopup> popup = view->GetComponent<BasePopup>();
        const Node& root = *view->GetNode();
        if ((popup && !popup->CanHide()) || (root.Has("closable") && !root.Get("closable").AsBool()))
            return view->GetNode()->SetDragsThrough(false);
        // Once the drag has gone on to the board.
        Clock::AtEndOfFrame(this, [this, view, popup] {
            if (!view || view->IsHiding() || view->IsHidden()) return;
            if (FreshFor(view) > 0) Withdraw(view);
            else if (popup) popup->Hide();
            else view->Hide();
        });
    });
    // The wheel zooms the town as a pinch does.
    Input::OnBackgroundWheel().Subscribe(this,
                                         [this](const PointerEvent&) { _actedAt = _playedAt = Clock::RealTime(); });
}

Ref<UIView> UIViewController::ShowView(std::string_view viewName, ViewArgs args) {
    const Ref<UIView> view = Instance->FindOrCreate(viewName, false);
    if (const auto popup = ComponentOf<BasePopup>(view)) popup->Show(false, args);
    else if (view) view->Show();
    return view;
}

bool UIViewController::CheckLastView(std::string_view viewName) {
    const Ref<UIView> top = Instance->Top();
    return top && top->ViewName() == viewName;
}

bool UIViewController::CheckCantHide(std::string_view viewName) {
    return std::ranges::count(CantHideNames, viewName) > 0 || viewName.find("EventPass_") != std::string_view::npos;
}

Ref<UIView> UIViewController::Foremost() const {
    Ref<UIView> front = Top();
    if (front && !front->GetNode()->ActiveInHierarchy()) front = nullptr;
    const auto place = [](const Node& node) { return std::pair(node.Order(), node.SiblingIndex()); };
    for (const Ref<Node>& child : _uiCanvas->Children()) {
        const Ref<UIView> view = child->GetComponent<UIView>();
        if (!view || Contains(view) || !child->ActiveInHierarchy() || view->IsHidden() || view->IsHiding()) continue;
        if (!front || place(*child) > place(*front->GetNode())) front = view;
    }
    return front;
}

Ref<UIView> UIViewController::Find(std::string_view viewName) const {
    for (const Ref<Node>& child : _uiCanvas->Children()) {
        if (const auto view = child->GetComponent<UIView>(); view && view->ViewName() == viewName) return view;
    }
    return nullptr;
}

void UIViewController::MakeViewsAhead() {
    const double now = Clock::RealTime();
    // Only in the town, and never under a finger or beside an open view: making them takes a little of each frame.
    if (!SceneGame::Instance || !IsEmpty() || Input::PointerHeld() || !UIView::VisibleViews().empty()) {
        _stillSince = now;
        return;
    }
    if (now - _stillSince < StillBeforeMakingAhead || now - _madeAheadAt < MakingAheadEvery) return;
    _madeAheadAt = now;
    // One already made is kept under the canvas; one begun waits in the wings until another scene arrives.
    for (const std::string_view name : MadeAheadNames)
        if (!Find(name) && TemplateExists(ViewPath(name))) MakeAhead(ViewPath(name));
}

Ref<UIView> UIViewController::FindOrCreate(std::string_view viewName, bool showOnStart) {
    if (const Ref<UIView> view = Find(viewName)) return view;
    const std::string path = ViewPath(viewName);
    if (!TemplateExists(path)) {
        Log::Error("not found ui view prefab " + std::string(viewName));
        return nullptr;
    }
    const Ref<UIView> view = Instantiate<UIView>(path, _uiCanvas);
    ++_made;
    if (view && showOnStart) view->ShowOnStart();
    return view;
}

bool UIViewController::Busy() const {
    if (Input::PointerHeld() || DialogueController::IsProgress()) return true;
    if (!IsEmpty() || !UIView::VisibleViews().empty() || IsRewardPopupShown()) return true;
    // A lesson's hand asks the player to do something.
    return !GuideHands::Shown().empty();
}

bool UIViewController::PointerMoved() {
    // A slow hand takes a second or two to bring the mouse to a button: nothing may open under it on the way.
    const Vec2 pointer = Input::PointerPosition();
    if (!std::exchange(_pointerWatched, true)) _pointerSeen = pointer;
    if (Distance(pointer, _pointerSeen) <= StillPointer) return false;
    _pointerSeen = pointer;
    return true;
}

bool UIViewController::PointerAimsAtAControl() {
    const Ref<Node> hit = Input::Raycast(Input::PointerPosition());
    const Ref<Selectable> control = hit ? hit->GetComponentInParent<Selectable>() : nullptr;
    if (!control || !control->Enabled() || !control->Interactable()) return false;
    // Brought there, or left where it clicked "Level up!" when Esc closed the level's panel and uncovered the board's
    // "Open this row" under it: either way the player sees the control under the mouse and may click it next.
    return Input::PointerHovers() || Input::MouseRestsOnWhatCameUnderIt(control->GetNode());
}

bool UIViewController::Playing() {
    // A level reached: its rewards and the bar's new length are what the player looks at.
    const auto& levels = LevelController::Instance;
    const int level = levels ? levels->Level().Value() : -1;
    // Its panel shows what it brings; what it gave flies in as the panel closes.
    if (const int was = std::exchange(_level, level); was > 0 && level > was) _levelCelebrated = true;
    if (_levelCelebrated) {
        _levelCelebrated = !IsEmpty() || !UIView::VisibleViews().empty();
        return true;
    }
    if (GetEffectController::Flying() || AppearFacade::AnySettling()) return true;
    // A quest's change of the town, the camera's glide to it included.
    const auto& city = SceneGame::Instance;
    return city && (city->DoingQuest() || city->ShowingQuest());
}

bool UIViewController::LevelWaits() {
    const auto& levels = LevelController::Instance;
    if (!levels || !levels->PossibleLevelUp().Value()) _levelWaitsSince.reset();
    else if (!_levelWaitsSince) _levelWaitsSince = Clock::RealTime();
    return _levelWaitsSince && Clock::RealTime() < *_levelWaitsSince + LevelWaitSeconds;
}

std::function<bool()> UIViewController::Sale(std::function<bool()> ready) {
    return [ready = std::move(ready)] { return Instance && !Instance->LevelWaits() && (!ready || ready()); };
}

bool UIViewController::AtRest() {
    // Looked at once a frame, however many views wait: what it weighs changes between frames, not within one.
    if (const int64_t frame = Clock::FrameCount(); std::exchange(_restFrame, frame) == frame) return _restNow;
    const double now = Clock::RealTime();
    // The player who comes onto a board looks it over and begins to play: an offer waits longer after a change of
    // screen, so that it does not open as their first taps land, however long ago it began to wait.
    // Its time runs from when the cover over the change has gone and the player sees it.
    // A start brings the player into the town as the title's picture fades from over it: what waited while the title
    // loaded, and the taps that fell on it, saw nothing of the town.
    const auto& screens = ScreenController::Instance;
    if (StartGameCanvas::Instance) _titleGoneAt = now;
    const double arrived =
        pingmu_guodu::IsCovering() ? now : std::max(screens ? screens->ChangedAt() : -ArrivalSeconds, _titleGoneAt);
    _busyAt = std::max(_busyAt, arrived + ArrivalSeconds - RestSeconds);
    // Two fingers on the town pinch it.
    if (Input::TouchCount() > 1) _actedAt = now;
    _busyAt = std::max(_busyAt, _actedAt + AfterPlaySeconds - RestSeconds);
    // Come onto a screen, or left with it as a panel closes, the player takes in what is there, and then plays: a
    // stillness before the first touch is no rest, unless it lasts.
    // A hint that has come on as they played is read in the same way.
    // So is what a scene, or a task's change of the town, leaves: the presses that read its lines were no play.
    const double takingIn = std::max({arrived, _panelClosedAt, _hintCameAt, _sceneEndedAt});
    const bool takenIn = _playedAt > takingIn || now - takingIn >= UnplayedSeconds;
    // Watched while anything waits, so that a sale knows how long the level has waited.
    LevelWaits();
    if (Busy() || PointerMoved() || PointerAimsAtAControl()) _busyAt = std::max(_busyAt, now);
    if (Playing()) _busyAt = std::max(_busyAt, now + AfterPlaySeconds - RestSeconds);
    return _restNow = takenIn && Rest::SinceTouch() >= RestSeconds && now - _busyAt >= RestSeconds;
}

void UIViewController::WatchHints() {
    // A hint that comes on as the player plays, as the guilds' when a level opens them, is new to them, as a screen
    // come in is; one that stands there as the game starts is read with the greetings, which do not wait for it.
    const std::vector<const GuideUI*>& shown = GuideUI::Shown();
    const bool playing = _playedAt > -1e9;
    if (playing && std::ranges::any_of(
                       shown, [this](const GuideUI* hint) { return std::ranges::find(_hints, hint) == _hints.end(); }))
        _hintCameAt = Clock::RealTime();
    _hints = shown;
}

void UIViewController::WatchScenes() {
    const bool scene = DialogueController::IsProgress();
    const auto& city = SceneGame::Instance;
    const bool task = city && (city->DoingQuest() || city->ShowingQuest());
    if ((std::exchange(_sceneOn, scene) && !scene) || (std::exchange(_taskShown, task) && !task))
        _sceneEndedAt = Clock::RealTime();
}

Task<> UIViewController::ShowAtRest(Owner, std::function<void()> show, std::function<bool()> ready) {
    const Ref<UIViewController> views = Instance;
    if (!views) co_return;
    // The view that gave way to a press is shown again as it was, rather than offered anew.
    Ref<UIView> withdrawn;
    for (;;) {
        const double queuedAt = Clock::RealTime();
        ++views->_waiting;
        const Finally waited([views] {
            if (views) --views->_waiting;
        });
        // Those that wait are looked at in the order they came, each frame; one that is not ready lets the next go.
        // One that gave way had come at what seemed a rest, and the player went on playing: it waits for a longer one.
        const double rest = withdrawn ? UnplayedSeconds : RestSeconds;
        co_await WaitUntil([views, queuedAt, rest, &ready] {
            // Not while what the last one opens is on its way.
            const double now = Clock::RealTime();
            return views && views->AtRest() && now >= views->_offeredUntil && now - queuedAt >= rest &&
                   Rest::SinceTouch() >= rest && now - views->_actedAt >= rest && (!ready || ready());
        });
        // What it opens is pushed now, or in the next frames for a view that is made first.
        const double offeredAt = Clock::RealTime();
        views->_offeredAt = offeredAt;
        views->_offeredUntil = offeredAt + FreshSeconds;
        views->_offeredFrame = Clock::FrameCount();
        const int offer = ++views->_offers;
        const int pushes = views->_pushes, made = views->_made;
        if (!withdrawn) show();
        else if (withdrawn->IsHidden()) withdrawn->Show();
        else co_return;
        // One that had nothing to open after all, as a pack bought meanwhile or an ad not loaded, leaves no moment
        // behind it: what a tap of the player's opens just after is theirs, and stays.
        if (views->_pushes == pushes && views->_made == made) {
            views->_offeredUntil = -1;
            views->_offeredFrame = NoOffer;
            co_return;
        }
        // What it opened makes the game busy: the others that wait in this frame weigh rest again.
        views->_restFrame = -1;
        co_await WaitUntil([views, offer, offeredAt] {
            return !views || views->_withdrawnOffer == offer || Clock::RealTime() >= offeredAt + 2 * FreshSeconds;
        });
        if (!views || views->_withdrawnOffer != offer || !views->_withdrawn) co_return;
        withdrawn = std::exchange(views->_withdrawn, nullptr);
    }
}

Task<> UIViewController::ShowAtRest(Owner owner, std::string viewName, ViewArgs args) {
    co_await ShowAtRest(
        owner,
        [viewName, args = std::move(args)] {
            if (!CheckView(viewName)) ShowView(viewName, args);
        },
        InTown);
}

bool UIViewController::InTown() {
    const auto& screens = ScreenController::Instance;
    return SceneGame::Instance && (!screens || screens->ScreenState().Value() == ScreenState::Lobby);
}

Ref<UIView> UIViewController::ShowInAnswer(std::string_view viewName, ViewArgs args) {
    const Ref<UIView> view = ShowView(viewName, std::move(args));
    if (!view || !Instance) return view;
    Instance->HoldPressesOf(view);
    HoldUntilWhole(Instance, view);
    WatchPointerOver(Instance, view);
    return view;
}

Task<> UIViewController::HoldUntilWhole(Owner, Ref<UIView> view) {
    // Its moment runs again from when the player first sees it whole: the frame that draws it, or, for one that grows
    // in, or is made first and shows itself in the next frame, the end of its growing.
    co_await NextFrame();
    co_await NextFrame();
    co_await WaitUntil([view] { return !view || !view->IsShowing(); });
    if (view && view->IsVisible() && Instance) Instance->HoldPressesOf(view);
}

void UIViewController::HoldPressesOf(const Ref<UIView>& view) const {
    for (const Ref<Button>& button : view->GetNode()->GetComponentsInChildren<Button>(true))
        button->HoldPresses(FreshSeconds);
}

Task<> UIViewController::WatchPointerOver(Owner, Ref<UIView> view) {
    // A mouse that rests where the player was about to click, or comes to rest there while the view's moment lasts,
    // was brought there for what lay under the view: the button that has come there takes no click until the pointer
    // has moved. A finger that lands elsewhere has moved already.
    // Its moment runs until it has stood whole for `FreshSeconds`, as that of its presses does; one that is made first
    // shows itself in the next frame.
    co_await NextFrame();
    co_await NextFrame();
    double until = std::numeric_limits<double>::infinity();
    // Each button is held once: one that the pointer has moved on, or that has refused a press, is the player's. A
    // press meanwhile, taken or refused, is the player's answer to the view: what they click next is meant.
    std::vector<Ref<Button>> held, once;
    bool pressed = false;
    for (;;) {
        if (!view || view->IsHiding() || view->IsHidden()) co_return;
        pressed |= Input::PointerHeld() || Input::PointerDownThisFrame();
        if (until == std::numeric_limits<double>::infinity() && !view->IsShowing())
            until = Clock::RealTime() + FreshSeconds;
        const bool fresh = !pressed && Clock::RealTime() < until;
        if (fresh)
            for (const Ref<Button>& button : view->GetNode()->GetComponentsInChildren<Button>(false)) {
                if (std::ranges::find(once, button) != once.end() || !button->GetNode()->ActiveInHierarchy()) continue;
                button->HoldWhilePointerStays();
                if (!button->WatchPointer()) continue;
                held.push_back(button);
                once.push_back(button);
            }
        std::erase_if(held, [](const Ref<Button>& button) { return !button || !button->WatchPointer(); });
        if (!fresh && held.empty()) co_return;
        co_await NextFrame();
    }
}

double UIViewController::FreshFor(const Ref<UIView>& view) const {
    return view && view == _freshView && !view->IsHiding() && !view->IsHidden()
               ? std::max(0.0, _freshUntil - Clock::RealTime())
               : 0;
}

bool UIViewController::Covers() const {
    return std::ranges::any_of(_stack.Items(),
                               [this](const Ref<UIView>& view) { return !view || FreshFor(view) <= 0; });
}

bool UIViewController::Unseen(const Ref<UIView>& view) const {
    return FreshFor(view) > 0 && _freshUntil == std::numeric_limits<double>::infinity();
}

Task<> UIViewController::AfterFresh(Owner, Ref<UIView> view, std::function<void()> action) {
    co_await WaitUntil([view] { return !Instance || Instance->FreshFor(view) <= 0; });
    action();
}

void UIViewController::Offered(Ref<UIView> view) {
    HoldPressesOf(view);
    // Nothing of an offer is dragged: a drag on it is play on what it covers, which has it.
    view->GetNode()->SetDragsThrough(true);
    view->OnHideStarted().Take(1).Subscribe(this, [view] {
        if (view) view->GetNode()->SetDragsThrough(false);
    });
    _fresh.Clear();
    _freshView = view;
    // Its moment runs from when the player first sees it: the frame that makes a view that is opened for the first
    // time may be long, and a press that came meanwhile, or as it is first drawn, was not meant for it.
    _freshUntil = std::numeric_limits<double>::infinity();
    const int offer = _offers;
    const auto giveWay = [this, view, offer] {
        // After the frame's handlers have done with the view that they are showing.
        Clock::AtEndOfFrame(_fresh, [this, view, offer] {
            if (_offers == offer) Withdraw(view);
        });
    };
    if (Input::PointerHeld() || _pressedAt >= _offeredAt) return giveWay();
    view->GetNode()->SetInert(true);
    Input::OnAnyDown().Take(1).Subscribe(_fresh, [giveWay](const PointerEvent&) { giveWay(); });
    // A view that still grows in is not yet seen whole: a player who was about to drag on the board drags on, and their
    // moment to see what came runs from when it stands there.
    const auto seen = [this, view] {
        if (!view) return;
        HoldPressesOf(view);
        _freshUntil = Clock::RealTime() + FreshSeconds;
        Clock::After(
            _fresh, FreshSeconds,
            [this, view] {
                if (view && !view->IsHiding() && !view->IsHidden()) view->GetNode()->SetInert(false);
                _fresh.Clear();
            },
            TimeKind::Real);
    };
    Clock::AfterFrames(_fresh, 1, [this, view, seen] {
        if (!view || !view->IsShowing()) return seen();
        view->OnShowFinished().Take(1).Subscribe(_fresh, [seen] { seen(); });
    });
}

void UIViewController::Withdraw(Ref<UIView> view) {
    _fresh.Clear();
    _freshUntil = -1;
    if (!view) return;
    // A click, whose press and release come in one frame, opens what lay under the view before the view gives way:
    // covered by it, the view waits in the stack, and would come back over the town as that closes, taking the taps
    // meant for what the player went on to. It leaves the stack, as one that closes does.
    const bool covered = Contains(view) && view != Top();
    if (!covered && (view->IsHiding() || view->IsHidden())) return;
    _withdrawn = _gaveWay = view;
    _withdrawnOffer = _offers;
    if (!covered) return view->Hide(true);
    Remove(view);
    std::erase(_offeredViews, view);
    MessageBus::Publish(UIViewPop{view});
}

bool UIViewController::GaveWay(std::string_view viewName) {
    const Ref<UIView> view = Instance ? Instance->_gaveWay : nullptr;
    return view && view->ViewName() == viewName && view->IsHidden();
}

void UIViewController::Push(Ref<UIView> view) {
    ++_pushes;
    if (view == _gaveWay) _gaveWay = nullptr;
    constexpr int64_t OfferedFrames = 2;
    const bool inTime = Clock::RealTime() < std::exchange(_offeredUntil, -1);
    const bool inFrames = Clock::FrameCount() <= std::exchange(_offeredFrame, NoOffer) + OfferedFrames;
    const bool offered = inTime || inFrames;
    // One that the game offered, shown again as what covered it closes, is still the game's.
    const bool stillOffered = view == _uncovering && std::ranges::count(_offeredViews, view) > 0;
    std::erase(_offeredViews, view);
    if (offered || stillOffered) _offeredViews.push_back(view);
    // The first of them opened by a tap of the player's, as the level's panel by its bar, not by the game.
    constexpr double OpenedByTap = 0.5;
    if (IsEmpty())
        _panelsTheirs =
            !offered && (Input::PointerHeld() || Clock::RealTime() - std::max(_pressedAt, _liftedAt) < OpenedByTap);
    Stack(view);
    if (offered) Offered(view);
}

void UIViewController::Stack(Ref<UIView> view) {
    const Ref<UIView> formerTop = Top();
    if (formerTop == view) return;
    // A view that is opened again from under others comes to the top; left in its place it would
    // be on screen while the stack took the hidden one for the open popup.
    if (Contains(view)) {
        _stack.Move(_stack.IndexOf(view), GetStackCount() - 1);
    } else {
        _stack.Add(view);
        MessageBus::Publish(UIViewPush{view});
    }
    if (!formerTop || CheckCantHide(formerTop->ViewName())) return;
    const Ref<UIView> outer = std::exchange(_beingCovered, formerTop);
    formerTop->Hide(true);
    _beingCovered = outer;
}

void UIViewController::Pop(Ref<UIView> view) {
    if (view == _beingCovered || !Contains(view)) return;
    const bool wasTop = view == Top();
    Remove(view);
    // A panel that the player has worked in, such as the level's, leaves the screen to be looked at again; what the
    // game offered by itself was no part of play.
    const bool offered = std::erase(_offeredViews, view) > 0;
    if (IsEmpty() && std::exchange(_panelTouched, false) && !offered && view->ViewName() != ViewDB::FullDialogue)
        _panelClosedAt = Clock::RealTime();
    if (const Ref<UIView> top = Top(); wasTop && top && !CheckCantHide(top->ViewName())) {
        const Ref<UIView> outer = std::exchange(_uncovering, top);
        top->Show(true);
        _uncovering = outer;
    }
    MessageBus::Publish(UIViewPop{view});
}

void UIViewController::PutOffTownOffers() {
    for (const Ref<UIView>& view : std::vector(_offeredViews)) {
        if (!view || !InTown()) continue;
        std::erase(_offeredViews, view);
        if (!view->IsHidden() && !view->IsHiding()) view->Hide(true);
        Remove(view);
        ShowAtRest(
            Instance,
            [view] {
                if (view && view->IsHidden()) view->Show();
            },
            Sale(InTown));
    }
}

bool UIViewController::PopLastByBackButton() {
    const Ref<UIView> top = Top();
    if (!top) return false;
    // A view that the game has just opened by itself, not yet seen whole, is not what the key was pressed for: it
    // gives way, to come again at the next rest, and the key goes to what lies under it.
    if (Unseen(top)) {
        Withdraw(top);
        return Top() != top && PopLastByBackButton();
    }
    const auto popup = top->GetComponent<BasePopup>();
    if (popup && popup->MoveToBack()) return true;
    if (!popup || (popup->UseBackButton() && popup->CanHide())) top->Hide(HidesInstantly(*top));
    return true;
}

bool UIViewController::ContainsName(std::string_view name) const {
    return std::ranges::any_of(_stack.Items(),
                               [&](const Ref<UIView>& view) { return view && view->ViewName() == name; });
}

void UIViewController::ClearStackWhere(std::function<bool(const std::string&)> test) {
    for (int index = GetStackCount() - 1; index >= 0; --index) {
        if (!_stack[index] || test(_stack[index]->ViewName())) _stack.RemoveAt(index);
    }
    MessageBus::Publish(UIViewStackUpdate{});
}

void UIViewController::ClearStack() {
    ClearStackWhere([](const std::string&) { return true; });
}

void UIViewController::ClearStack(std::string_view viewName) {
    ClearStackWhere([&](const std::string& name) { return name == viewName; });
}

void UIViewController::ClearStackExcept(std::string_view viewName) {
    ClearStackWhere([&](const std::string& name) { return name != viewName; });
}

void UIViewController::HideAll() {
    ClearStack();
    for (const Ref<UIView>& view : UIView::VisibleViews()) {
        if (view) view->Hide();
    }
}

void UIViewController::HideUntil(std::string_view viewName) {
    const std::vector<Ref<UIView>> visible = UIView::VisibleViews();
    for (auto view = visible.rbegin(); view != visible.rend() && (*view)->ViewName() != viewName; ++view) {
        ClearStack((*view)->ViewName());
        (*view)->Hide();
    }
}

void UIViewController::HideAllExcept(std::string_view viewName) {
    ClearStackExcept(viewName);
    for (const Ref<UIView>& view : UIView::VisibleViews()) {
        if (view && view->ViewName() != viewName) view->Hide();
    }
}

Task<> UIViewController::WaitUntilShowForce(std::string viewName) { co_await MessagesAbout<UIViewPush>(viewName); }

Task<> UIViewController::WaitUntilHide(std::string viewName) {
    // One that is already on its way out has had its pop.
    if (const Ref<UIView> view = Find(viewName); view && !view->IsHidden() && !view->IsHiding()) {
        co_await WaitUntilHideForce(viewName);
    }
}

Task<> UIViewController::WaitUntilHideForce(std::string viewName) { co_await MessagesAbout<UIViewPop>(viewName); }

Task<> UIViewController::WaitUntilHideAll(int delayFrame) {
    const Stream<UIViewPop> pops = MessageBus::Receive<UIViewPop>();
    co_await (delayFrame > 0 ? pops.DelayFrame(delayFrame) : pops).Where([this] {
        return IsEmpty() && !IsRewardPopupShown();
    });
}

}  // namespace orvale
