#pragma once

#include <functional>
#include <optional>

#include "engine/core/Reactive.h"
#include "engine/core/Task.h"
#include "game/ui/UIMessages.h"
#include "game/ui/ViewArgs.h"
#include "game/ui/ViewDB.h"

namespace orvale {

class GuideUI;

/// Opens views by name and keeps the stack of open popups: one that opens hides the one beneath it,
/// and shows it again when it closes.
class UIViewController final : public Object {
public:
    static inline Ref<UIViewController> Instance;

    UIViewController();

    /// Finds or creates the view and shows it. Empty, after an error, when it has no template.
    static Ref<UIView> ShowView(std::string_view viewName, ViewArgs args = {});
    template <class T>
    static Ref<T> ShowView(std::string_view viewName, ViewArgs args = {}) {
        return ComponentOf<T>(ShowView(viewName, std::move(args)));
    }
    /// Shows a view that a tap on something else brings, as the shop that a full board's rewards open in place of an
    /// item: until it has grown in and stood for `FreshSeconds`, its buttons take no press, since a tap that follows
    /// at once was aimed at what lay there before. A button of it that comes under a mouse resting there takes no
    /// click until the mouse has moved, however long it rests: the player was about to click what lay under it.
    static Ref<UIView> ShowInAnswer(std::string_view viewName, ViewArgs args = {});
    /// How long the player must have left the game alone before it opens a view by itself: no press, drag or key,
    /// no dialogue, no popup open or closing, no lesson's hand, and not while a screen comes in.
    static constexpr double RestSeconds = 3;
    /// How long after a change of screen, such as a board entered or the town seen at a start, nothing opens by itself.
    static constexpr double ArrivalSeconds = 6;
    /// How long a player who has come onto a screen, seen a panel close, a hint come on, a scene or a task's change of
    /// the town end, and not touched the game since, must leave it alone before anything opens by itself: they are
    /// still taking in what is there. Once they have played on, the usual rest will do.
    static constexpr double UnplayedSeconds = 15;
    /// How long nothing opens by itself after the player has watched what they did play out: a build and the camera's
    /// glide to it, rewards flying to their counters, a level reached and its panel closed, a tap (on a generator, a
    /// button, anywhere) or a drag, the back key, a pinch or zoom of the town, an item taken from the board's rewards
    /// to its cell. Longer than the stops of a quick player between bursts of taps, which last up to six seconds.
    static constexpr double AfterPlaySeconds = 7;
    /// How long a level that waits to be taken, "Level Up!" on its bar, holds back a sale: a player who leaves it
    /// longer has chosen to rest.
    static constexpr double LevelWaitSeconds = 30;
    /// How long a view that opened by itself takes no press, from when the player first sees it whole, once it has
    /// grown in: one that had begun for what lay under it is not its.
    static constexpr double FreshSeconds = 0.6;
    /// How far the pointer may drift, in canvas units, and still be at rest: a mouse that the player moves toward what
    /// they mean to click, with no button down, is the player at work.
    static constexpr float StillPointer = 6;

    /// Runs `show`, which opens a view that the game offers by itself (an offer, a notice at start-up), at the first
    /// moment of rest in which `ready` holds, one at a time: the next waits for rest after it has closed. For
    /// `FreshSeconds` the views that it opens let presses through to what lies under them, and give way to the first:
    /// they close at once, and open again once the player has left the game alone for `UnplayedSeconds`, longer than
    /// the rest that they had taken for one, so that they do not seem to open twice. After that moment a drag begun on
    /// one that nothing of it takes, as on the board that it covers, closes it and goes on to what lay under it. With
    /// its owner, it ends unseen.
    static Task<> ShowAtRest(Owner owner, std::function<void()> show, std::function<bool()> ready = {});
    /// The same for a view by name, unless it is open already, in the town: one that greets the player or offers
    /// something of the town's waits while a board is open.
    static Task<> ShowAtRest(Owner owner, std::string viewName, ViewArgs args = {});
    static bool InTown();
    /// How many views wait to be opened by ShowAtRest now.
    static int Waiting() { return Instance ? Instance->_waiting : 0; }
    /// `ready` for a sale that the game offers by itself: it waits, besides, while a level waits to be taken (for
    /// `LevelWaitSeconds` at most), where a notice that a sequence of the story opens does not.
    static std::function<bool()> Sale(std::function<bool()> ready = {});
    /// Whether the view gave way to a press as it opened by itself and has not been shown since.
    static bool GaveWay(std::string_view viewName);
    /// How much longer the view, which the game has just opened by itself, lets presses through; 0 for any other.
    /// It has its whole moment still until it has been on screen for a frame and has grown in.
    double FreshFor(const Ref<UIView>& view) const;
    /// Whether the view, which the game has just opened by itself, has not yet been on screen whole: a key pressed now
    /// was pressed for what lies under it.
    bool Unseen(const Ref<UIView>& view) const;
    /// Runs `action` once the view's first moment is over, at once for a view that has none.
    static Task<> AfterFresh(Owner owner, Ref<UIView> view, std::function<void()> action);
    /// Whether nothing has stirred for `RestSeconds`, as far as it has been watched: while something waits.
    bool AtRest();

    /// Finds or creates the view. With `instantiateShow`, one that is created shows itself next frame.
    template <class T>
    static Ref<T> GetView(std::string_view viewName, bool instantiateShow = true) {
        return ComponentOf<T>(Instance->FindOrCreate(viewName, instantiateShow));
    }
    /// Finds the view, shown or not, and never creates it.
    template <class T>
    static Ref<T> CheckView(std::string_view viewName) {
        return ComponentOf<T>(Instance->Find(viewName));
    }
    /// Whether the view is on screen.
    static bool CheckView(std::string_view viewName) { return UIView::IsViewVisible(viewName); }
    static bool CheckViewGuild() { return CheckView(ViewDB::Guild) || CheckView(ViewDB::GuildInfo); }
    static bool CheckLastView(std::string_view viewName);
    /// Views that stay visible under another popup.
    static bool CheckCantHide(std::string_view viewName);
    /// Views that animate even over another popup.
    static bool CheckCantInstant(std::string_view viewName) { return viewName == ViewDB::DetailedMail; }

    void Push(Ref<UIView> view);
    void Pop(Ref<UIView> view);
    /// As the player leaves the town for a board: what the game offered by itself in the town, uncovered again as the
    /// popup over it closed for the way there, or still under it, goes, and comes back at a moment of rest in the
    /// town. It never opens as the board comes in.
    void PutOffTownOffers();
    /// True when the key was used up, even by a popup that refused it.
    bool PopLastByBackButton();
    void Remove(Ref<UIView> view) { _stack.Remove(view); }

    bool Contains(Ref<UIView> view) const { return _stack.Contains(view); }
    bool ContainsName(std::string_view name) const;
    bool VisibleContainsName(std::string_view name) const { return CheckView(name); }
    bool IsEmpty() const { return _stack.empty(); }
    /// Whether the open popups stand between the player and what lies under them, for a press that comes now: one
    /// that the game has just opened by itself, in the moment in which it lets presses through, gives way to the
    /// press and leaves what lay under it, as the town's task pins, to take it.
    bool Covers() const;
    /// The popup on top, which the player looks at; null when none is open.
    Ref<UIView> Top() const { return IsEmpty() ? nullptr : _stack.Items().back(); }
    /// The popup that the player looks at: the one on top, or a view kept out of the stack that is drawn over it,
    /// as the decorations' sheet that leaves the slot in view; null when none is on screen.
    Ref<UIView> Foremost() const;
    int GetStackCount() const { return _stack.Count(); }
    /// Whether a view that closes now should skip its animation, so that the one beneath is not seen through it.
    bool HidesInstantly(const UIView& view) const { return GetStackCount() > 1 && !CheckCantInstant(view.ViewName()); }

    void ClearStack();
    void ClearStack(std::string_view viewName);
    void ClearStackExcept(std::string_view viewName);
    void HideAll();
    /// Hides the views that were shown after the named one.
    void HideUntil(std::string_view viewName);
    void HideAllExcept(std::string_view viewName);

    Task<> WaitUntilShowForce(std::string viewName);
    Task<> WaitUntilHide(std::string viewName);
    Task<> WaitUntilHideForce(std::string viewName);
    /// Ends at the first pop that leaves no popup open, looked at `delayFrame` frames later.
    Task<> WaitUntilHideAll(int delayFrame = 0);

private:
    template <class T>
    static Ref<T> ComponentOf(Ref<UIView> view) {
        return view ? view->GetComponent<T>() : nullptr;
    }

    Ref<UIView> Find(std::string_view viewName) const;
    Ref<UIView> FindOrCreate(std::string_view viewName, bool showOnStart);
    void ClearStackWhere(std::function<bool(const std::string& viewName)> test);

    /// Whether the player is doing something now, or something is going on that a view must not cover.
    bool Busy() const;
    /// Whether the pointer has gone further than `StillPointer` since it was last seen moving.
    bool PointerMoved();
    /// Whether a mouse that the player has brought onto a control that takes a click rests there: they are about to
    /// click it, and nothing may open over it. A finger's last tap is no such aim.
    static bool PointerAimsAtAControl();
    /// Whether the game is playing out something that the player did, which they watch: `AfterPlaySeconds` follow it.
    bool Playing();
    /// Whether a level has waited to be taken, and not yet for `LevelWaitSeconds`.
    bool LevelWaits();
    /// Notes when a hint comes on as the player plays.
    void WatchHints();
    /// Notes when a scene's lines end, or a task's change of the town has played out: what is left is new to the
    /// player, as a screen come in is.
    void WatchScenes();
    /// Makes the views that take longest to make ahead, out of sight, once the game has stood still a moment.
    void MakeViewsAhead();
    void HoldPressesOf(const Ref<UIView>& view) const;
    /// Holds the presses of the buttons of a view shown in answer to something done elsewhere (a drop on the full
    /// storage), which comes under the hand that did it: those on which the pointer rests or comes to rest before the
    /// player has pressed anywhere and until it has stood whole for `FreshSeconds`, until the pointer has moved. A view
    /// that the game offers at rest has a moment of its own instead, and a mouse that the player has brought onto a
    /// control keeps it from opening at all (`AtRest`): the task list that a scene's end brings takes the tap of a
    /// player who has paused, wherever the finger last was.
    static Task<> WatchPointerOver(Owner owner, Ref<UIView> view);
    /// Holds the presses of a view shown in answer to a tap once more, from when it stands there whole.
    static Task<> HoldUntilWhole(Owner owner, Ref<UIView> view);
    void Stack(Ref<UIView> view);
    /// A view that the game has just opened by itself: a press that comes now, or came as it opened, was begun for
    /// what lies under it, which has it, while the view goes.
    void Offered(Ref<UIView> view);
    void Withdraw(Ref<UIView> view);

    Ref<Node> _uiCanvas;
    /// When the title's picture was last seen over the town, or the town was made: a start's coming in.
    double _titleGoneAt;
    /// When the player or the game was last seen busy, by a view that waits for rest.
    double _busyAt = 0;
    /// The player's level when last looked at: one reached is celebrated, until its panel has closed.
    int _level = -1;
    bool _levelCelebrated = false;
    /// Since when a level has waited to be taken, while one does.
    std::optional<double> _levelWaitsSince;
    /// When a press last ended, a tap as a drag, or the town was last pinched or zoomed: what it did plays out.
    double _actedAt = -1e9;
    /// When the player last pressed, pinched or zoomed, but in a scene's lines; whether the popups open now began
    /// with one that the player opened, and whether they have pressed in them since; and when such a panel last
    /// closed, leaving none.
    double _playedAt = -1e9;
    bool _panelsTheirs = false;
    bool _panelTouched = false;
    double _panelClosedAt = -1e9;
    /// When a hint last came on as the player played, and the hints that showed in the last step.
    double _hintCameAt = -1e9;
    std::vector<const GuideUI*> _hints;
    /// When a scene or a task's change of the town last ended, and whether one is on now.
    double _sceneEndedAt = -1e9;
    bool _sceneOn = false;
    bool _taskShown = false;
    int _waiting = 0;
    /// Since when the town has stood with nothing open and nothing held, and when the views were last made ahead.
    double _stillSince = 0;
    double _madeAheadAt = -1e9;
    /// The views open now that the game opened by itself: their closing is no panel that the player takes in.
    std::vector<Ref<UIView>> _offeredViews;
    /// What AtRest found in this frame.
    int64_t _restFrame = -1;
    bool _restNow = false;
    /// When the pointer last went down, and last came up.
    double _pressedAt = -1;
    double _liftedAt = -1;
    /// Where the pointer was when last seen moving, or first seen.
    Vec2 _pointerSeen{};
    bool _pointerWatched = false;
    /// When the game last opened a view by itself, and until when a view that is pushed is one that it opened; in the
    /// frames that follow as well, however long they took: a view that is made first shows itself in the next.
    double _offeredAt = -1;
    double _offeredUntil = -1;
    static constexpr int64_t NoOffer = -1000;
    int64_t _offeredFrame = NoOffer;
    /// How many views have been pushed, and made, so far: an offer that did neither opened nothing.
    int _pushes = 0;
    int _made = 0;
    /// The offers made so far, and the last of them whose view gave way to a press, with that view.
    int _offers = 0;
    int _withdrawnOffer = 0;
    Ref<UIView> _withdrawn;
    /// The last view that gave way, until it is shown again.
    Ref<UIView> _gaveWay;
    /// The view that opened by itself last, and until when it lets presses through.
    Ref<UIView> _freshView;
    double _freshUntil = -1;
    /// What watches a view that opened by itself while it is fresh.
    Lifetime _fresh{this};
    ReactiveList<Ref<UIView>> _stack;
    /// The view that Push is hiding because another has covered it. It is not closing.
    Ref<UIView> _beingCovered;
    /// The view that Pop is showing again because the one over it has closed.
    Ref<UIView> _uncovering;
};

}  // namespace orvale
