#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Coord.h"

#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvale {

class Button;
class Label;
class ScreenController;
class UIView;

/// The tutorial's text box. It is no popup: it blocks nothing around it, on the board not even the cells under it, and
/// hides when a popup opens or closes or
/// the screen changes. A popup that opens over it and closes again on the same screen, as Esc's, gives it back with
/// the lines it still had to say, unless the lesson has shown or hidden it since or the player opened that popup from
/// what the hand points at.
class GuideDialog final : public Component {
public:
    static constexpr const char* GoToLobbyTerm = "TUTORIAL_GoToLobby";

    /// The game scene's dialog.
    static GuideDialog& Get();

    void Construct(ScreenController& screens);

    /// Spawn the hand first: the box keeps clear of it, of what it points at and of what `inSight` names, such as the
    /// item that the lesson is about.
    void Show(const std::string& term, bool clear, std::vector<Ref<Node>> inSight = {});
    /// The first at once, and one more at each OK.
    void Show(const std::vector<std::string>& terms, std::vector<Ref<Node>> inSight = {});
    void Hide();
    /// The line has been answered: it goes, if it is up, and does not come back from under the popup that covers it.
    void Answered(const std::string& term);
    /// Whether the box is up with this term's text.
    bool Shows(const std::string& term) const;
    Stream<> ObservableClickOK() const { return _subjectOk; }
    /// What its tick does: the next line, or the box goes.
    void Acknowledge();
    /// Whether the box is up, or coming up.
    bool IsUp() const;
    /// Where the game scene's box stands on the canvas while it is up.
    static std::optional<Rect> ShownBox();

private:
    void Bind(Refs& refs) override;
    void OnDisable() override;
    void LateUpdate() override;

    void ShowNext();
    /// With `again`, a line that the player has seen typed, brought back from under a popup: it shows whole.
    void Present(const std::string& term, bool again = false);
    void Place(bool high);
    /// Whether the box lies on the words of the board's closed rows, over which it comes and goes whole rather than
    /// fade in or out.
    bool OverTheClosedRowsWords() const;
    /// The first of its places that leaves room, as if it stood nowhere yet.
    void PlaceAfresh(bool high);
    /// Puts it back where it stood for the last line, and tells whether that place is still clear of all that it keeps
    /// in sight, on the screen below the top bar. Where it is not, the box is as it was before the call.
    bool StaysWhereItStood(bool high);
    /// Hides it for a popup or a change of screen, remembering it for a popup.
    void Cover(const Ref<Node>& popup);
    /// What the box keeps clear of, on the canvas.
    struct Kept {
        /// The hands, what they point at and what they drag, and what the lesson or the board's messages name.
        std::vector<Rect> always;
        /// The same without the finger's width round what is taught, which gives way before the orders do.
        std::vector<Rect> closely;
        /// On the board, the rows of what is taught, which it covers only where it finds no room clear of them.
        std::vector<Rect> rows;
        /// On the board, once the lessons that come back to the toolbox are over, the rows of the garden's toolboxes
        /// and of the cells where they put what they make, which the player goes on tapping while a later lesson's
        /// line is up: they give way before the rows of what is taught.
        std::vector<Rect> toolboxes;
        /// The item panel, which it covers only where nothing else leaves room.
        std::vector<Rect> panel;
        /// The board's orders.
        std::vector<Rect> orders;
        /// On the board, the other rows that hold items, which the player may want to touch while the lesson
        /// runs, with how many each holds: it lies on none where it finds room, else on the emptiest.
        std::vector<std::pair<Rect, int>> items;
        /// On the board, its rows that are not open yet, above the item panel: the first places it tries keep off
        /// them, as they do off the rows that hold items, so that a short screen's box stands on the grass beside the
        /// board rather than on its foot; where there is no such room it may lie on them before it lies on items.
        std::vector<Rect> closed;
    };
    Kept Taught() const;
    /// The box on the grass beside a board drawn small, clear of `clear`: at its ordinary width where the grass holds
    /// that, else in its narrow form no narrower than `narrowest` (0 for the narrowest that it takes). Leaves it in
    /// the form that found a place. With
    /// `overTheEdge`, it reaches from the grass over the board's first columns instead, clear of those (what it keeps
    /// in sight, with the board's cells in play rather than its rows).
    /// `found`, or where that lies on the board's items in play (`items`, by row), the box drawn smaller where it lies
    /// on none, clear of the first of `tiers` that leaves it room. Leaves it at the scale of the place returned.
    Rect OffThePlay(const Rect& found, const std::vector<std::pair<Rect, int>>& items,
                    std::initializer_list<const std::vector<Rect>*> tiers, const Rect& screen);
    std::optional<Rect> BesideTheBoard(const std::vector<Rect>& clear, const Rect& screen, float narrowest = 0,
                                       const std::vector<Rect>* overTheEdge = nullptr);

    Ref<Label> _text;
    Ref<Button> _buttonOK;
    /// Says what the tick does.
    Ref<Label> _okWord;
    Ref<Node> _contentBG;
    /// The box's frame, which takes no tap on the board.
    Ref<Node> _panel;
    Ref<UIView> _uiView;
    std::deque<std::string> _terms;
    /// The term on show, or last on show.
    std::string _term;
    std::vector<Ref<Node>> _inSight;
    Subject<> _subjectOk;

    /// What it said when a popup covered it.
    struct Resume {
        std::string term;
        std::deque<std::string> terms;
        std::vector<Ref<Node>> inSight;
        Ref<Node> cover;
        int screen;
    };
    std::optional<Resume> _resume;
    /// Whether it was placed while a message sent the player to the item panel.
    bool _placedForPanel = false;
    /// How many of the item panel's parts it was placed clear of, or has since seen come.
    size_t _panelAtPlace = 0;
    /// Where the pointing hand moved when it was placed, and when that was.
    std::optional<Rect> _handAtPlace;
    double _placedAt = 0;
    /// Where it stood for the last line, and in which form, on which screen.
    struct Stood {
        Vec2 position;
        /// Its top left corner on the canvas.
        Vec2 topLeft;
        float scale = 1;
        double column = 0;
        int screen = 0;
        bool high = false;
    };
    std::optional<Stood> _stood;
    /// The side of the board that the box last stood at, left or right, which it keeps from line to line.
    std::optional<bool> _besideLeft;
    /// The cells where the toolboxes that it keeps in sight put their next products, when last looked.
    std::vector<Coord> _landing;
    ScreenController* _screens = nullptr;
};

}  // namespace orvale
