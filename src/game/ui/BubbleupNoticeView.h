#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/ToastUtils.h"

#include <optional>
#include <string>
#include <vector>

namespace orvale {

class BubbleupNoticeItemView;

/// The toasts: short texts that stay two seconds and more, as long as they take to read, in a column, the newest in
/// the first place; a notice of a kind that says one thing in several words, as that the server does not answer, takes
/// the place of the one of its kind on show. Wherever it is shifted, the newest stands wholly inside the screen, off
/// the texts and buttons of the popup on top, and off the tutorial's hand, what it points at and Hob's box, even those
/// that come after it. A text that is showing already is not shown twice: its toast stays where it is and its time
/// starts again. The toasts go when the player goes to another screen (from the town to a board and back).
class BubbleupNoticeView final : public Component {
public:
    /// The orders' row up to the top of the customers drawn there: on a short screen they are drawn smaller, at the
    /// row's foot, and the sky over their heads is free.
    static Rect OrdersDrawn(const Node& orders);
    static constexpr float FadeTime = 0.5f;
    static constexpr float MoveTime = 0.5f;
    /// The smallest that a notice of the board is drawn, where a short screen leaves it barely room: its words stay
    /// as large as the smallest that a screen draws.
    static constexpr float SmallPlate = 0.75f;
    /// The least, in device pixels, that a notice of the board draws its words at where it wraps them into more lines
    /// to find room: running text, read word by word.
    static constexpr float LeastWordsPixels = 14;
    static constexpr float Duration = ToastUtils::GlanceSeconds;
    static constexpr float LongestDuration = ToastUtils::LongestSeconds;
    static inline Ref<BubbleupNoticeView> Instance;

    /// Shows a localised text, with the whole column shifted by `addPos`. Does nothing outside the game scene. Over
    /// the board with no popup over it, this and every other toast that keeps clear keeps off all that a notice of
    /// the board keeps off (`ToastOfTheBoard`), wherever its caller asked for it.
    static void Toast(std::string_view text, Vec2 addPos = {});
    /// A notice about the board itself, as a full board's: besides all that a toast keeps clear of, it keeps off the
    /// board's rows that the player plays, its item panel and its buttons, the offer of a row still to be bought, the
    /// orders over the board and the top bar, with a popup over the board as without one, and the lock and words of a
    /// row still shut. Where the window leaves no room beside the board, it lies over the shading of the row still to
    /// be bought beside its offer, or over the customers above their trays (in a lesson, by the buttons under the
    /// board), or else over the panel's description, never over the counters of the top bar, the name in the panel, its
    /// buttons, the offer or any row of the board.
    static void ToastOfTheBoard(std::string_view text, Vec2 addPos = {});
    /// As `Toast`, and off these as well, such as what it speaks of where that is no button of the popup.
    static void ToastClearOf(std::string_view text, std::vector<Rect> alsoClearOf);
    /// The same where the caller has placed it itself, clear of what its popup shows.
    static void ToastPlaced(std::string_view text, Vec2 addPos);
    /// On a card of a list that it names, where no place beside the card keeps its middle off the list's other cards
    /// (a dense window, whose cards are narrower than the toast and whose rows lie closer than it is tall): over the
    /// card's lower part, else its upper part or its middle, else anywhere up the card between them, as over the
    /// picture of a found card between its number and its claim; its own middle on the card, which reads as "this
    /// one". It keeps off `next`, the card read after it, and `clearOf`, such as the card's own words and claim, and
    /// lies on as little of the `others` as it can, drawn smaller for it down to `SmallPlate`. False, and nothing
    /// shown, where every place on the card lies on `next` or `clearOf`.
    static bool ToastOnCard(std::string_view text, const Rect& card, const std::vector<Rect>& others,
                            const std::optional<Rect>& next, const std::vector<Rect>& clearOf = {});
    /// Placed by its caller away from what it speaks of, as above or below the row of a list's card: its tail, on the
    /// edge of its plate that faces `at`, points there, so that it reads as speaking of that and of nothing it lies on.
    /// `plate` is the scale that it is drawn at there.
    static void ToastPointing(std::string_view text, Vec2 addPos, Vec2 at, float plate = 1);
    /// How far a toast's tail stands out of its plate, on the canvas.
    static float TailReach();
    /// How far its dark face stands out of the plate as drawn, at the plate's full size: the square's corner is
    /// rounded, and its cream rim hardly shows on a cream popup. That is where the eye finds its tip.
    static float TipReach();
    /// The answer to a tap on `tapped`, a node of a screen: the toast stands right beside it, where the player who
    /// tapped is looking: above it, below a button of the top bar, on the inner side of one of the side columns.
    static void ToastBeside(NodeArg tapped, std::string_view text);
    /// The same beside a place of the canvas, such as an object of the town as the camera shows it.
    static void ToastBeside(const Rect& tapped, std::string_view text);
    /// The same, and off these as well.
    static void ToastBeside(const Rect& tapped, std::string_view text, std::vector<Rect> alsoClearOf);
    /// Below what was tapped, as for a card of the orders over the board, whose answer would otherwise go up under the
    /// top bar and be pushed back onto the card.
    static void ToastBelow(NodeArg tapped, std::string_view text);
    /// Beside a part of a popup that the toast speaks of, such as a field being typed in: over the popup, clear of it.
    static void ToastBesideInPopup(NodeArg part, std::string_view text);
    /// Takes back the toasts of this text, which no longer hold: one placed beside a part of a popup that has moved
    /// since fades at once rather than stand over what came there.
    static void Withdraw(std::string_view text);
    /// How long a toast of this text stays before it fades, as the system's notice does (`ToastUtils::ShowSeconds`).
    static float ShowSeconds(std::string_view text);
    /// The part of the canvas that toasts stay in: the safe area, less a margin.
    static Rect Bounds();
    /// The centre for a toast as big as `home` at height `y`, over the middle of `at` as far as `Bounds()` lets it.
    static Vec2 Under(const Rect& at, const Rect& home, float y);
    /// Where a toast of this text stands on the canvas when shown without a shift, so that a caller can shift it
    /// to a place of its own. Empty outside the game scene.
    static Rect Where(std::string_view text);
    /// What any notice that shows over the board keeps off while no popup is up: its rows in play, its item panel and
    /// buttons, the offer of a row still to be bought, the orders over it and the top bar. Empty elsewhere. Without
    /// `panelWords`, of the item panel only the name of the item it describes and its buttons: where the board fills
    /// the window, a notice lies over the panel's description rather than over a row.
    static std::vector<Rect> BoardInUse(bool panelWords = true);
    /// The shift that puts a notice of its own, shown at `shown` on the canvas, where a notice of the board stands
    /// (`ToastOfTheBoard`), off the customers over the board too, and with `plate` the scale that it is drawn at there;
    /// none where no board is in sight without a popup over it.
    static Vec2 PlaceOfTheBoard(const Rect& shown, float* plate);
    /// What any notice keeps off of the popup that the player looks at: its texts, its buttons but for a backdrop and
    /// its bars. Empty while none is on screen.
    static std::vector<Rect> PopupInUse();
    /// What a notice over the town keeps off wherever a place off them lies within reach of what it speaks of: the
    /// residents as they stand and the pins over the town's places, on the canvas. Empty elsewhere or under a popup.
    static std::vector<Rect> TownInUse();
    /// How far a notice over the town may stand from what it answers, or from where it was asked for, to keep off
    /// the residents and the pins: farther, it would no longer read as speaking of it.
    static constexpr float TownReach = 44;
    /// The texts that are showing, newest first.
    std::vector<std::string> LiveTexts() const;
    /// While the reward popup is up the column stands above it, so that no toast covers the rewards.
    static void KeepClearOfRewards(bool on);

    /// With `placedPlate`, the scale that a toast that its caller placed itself is drawn at; with `answers`, what the
    /// toast answers, on the canvas, as a tapped place of the town.
    void Inc(std::string_view text, Vec2 addPos, bool clearOfThePopup, bool ofTheBoard = false,
             std::vector<Rect> alsoClearOf = {}, float placedPlate = 1, std::optional<Vec2> pointsAt = std::nullopt,
             std::optional<Rect> answers = std::nullopt);

private:
    using Item = Ref<BubbleupNoticeItemView>;

    /// The kind of notice that the text is, of those whose several texts replace each other; -1 for any other.
    static int KindOf(std::string_view text);

    void Bind(Refs& refs) override;
    void Start() override;
    void OnDisable() override;
    void LateUpdate() override;
    Item GetNewBubbleupNoticeItemView();
    void Retire(Item item);
    /// Retires the toasts shown before this moment.
    void RetireOlder();
    /// How far the item must be displaced to stand in that place of the column.
    Vec2 OffsetTo(const Item& item, size_t place) const;
    /// `addPos`, changed as little as keeps a toast of this text, drawn at `plate`, inside `Bounds()`.
    static Vec2 KeptInside(std::string_view text, Vec2 addPos, float plate = 1);
    /// What a notice of the board keeps off while no popup is up: the board's rows that the player plays, its item
    /// panel, its buttons, the offer of a row still to be bought, the orders over it (each card whole: the customer,
    /// what they ask for, pay and give, their Give and their skip) and the top bar. Without `wholeBar`, of the top bar
    /// only its counters, which the caller keeps off; of the item panel, the part asked: all of it, or the name of the
    /// item it describes and its buttons (and the place of a Sell to come), or its buttons alone.
    enum class PanelPart { Whole, NameAndButtons, NameButtonsAndSale, Buttons };
    /// With `buttonsAsDrawn`, the buttons under the board each as drawn rather than their whole row. With
    /// `shutRowWords`, the lock of a row still shut and the level that opens it.
    /// Without `wholeOrders`, of the orders only what the customers ask for and their Give.
    static std::vector<Rect> BoardParts(bool wholeBar, PanelPart panelPart = PanelPart::Whole,
                                        bool buttonsAsDrawn = false, bool shutRowWords = true, bool wholeOrders = true);
    /// What the customers over the board ask for, and their Give where it shows.
    static std::vector<Rect> OrdersTrays(const Node& orders);
    /// The buttons that the board's item panel shows.
    static std::vector<Rect> PanelButtons();
    /// The board is on show with no popup over it.
    static bool OverTheBoard();
    /// The popup that the player looks at, while it is on screen.
    static Ref<Node> ForemostPopup();
    /// What that popup shows the player: its texts, its buttons but for a backdrop and its bars; with `panel`, its
    /// panel.
    static std::vector<Rect> PopupParts(std::optional<Rect>* panel = nullptr);
    /// The panel that a popup is drawn on: the one it names so, or else the largest cream panel in it.
    static std::optional<Rect> PanelOf(const Node& popup);
    /// The board's frame down to the foot of the last row that the player can play: a row still to be bought, as the
    /// main board's last from level 4, holds nothing that a tap makes or moves but the offer to buy it.
    static std::optional<Rect> OpenRows();
    /// The board's frame, its rim with it, and its item panel, while the board is on show.
    static std::vector<Rect> BoardRims();
    /// `addPos`, changed as little as keeps a toast of this text off what the popup on top and the lesson show; with
    /// `plate`, the scale that its plate is drawn at there, smaller where a short screen leaves it barely room.
    /// With `column`, the place that the toast and the older ones in the column above it take when not shifted, off
    /// the board: the whole column keeps clear.
    /// Over the town, `town` (the residents and the pins) is kept off as well where a place off it lies within
    /// `TownReach` of `answers`, or of where the toast was asked for, at its width or, with `widest`, with its words
    /// in two lines as narrow as they go (the width that they wrap at is set there); where none does, the toast keeps
    /// off the rest.
    struct Town {
        std::vector<Rect> parts;
        std::optional<Rect> answers;
    };
    /// The part of `ClearOfThePopup` for a notice of the board, shown at `shown`: `keepClear` holds what it keeps
    /// clear of besides the board.
    /// With `widest`, its words may wrap narrower there, into more lines (the width that they wrap at is set there).
    static Vec2 OverTheBoardParts(std::string_view text, const Rect& shown, Vec2 addPos, std::vector<Rect> keepClear,
                                  float* plate, float* widest = nullptr);
    static Vec2 ClearOfThePopup(std::string_view text, Vec2 addPos, bool ofTheBoard, const std::vector<Rect>& also,
                                float* plate = nullptr, std::optional<Rect> column = std::nullopt,
                                const Town& town = {}, float* widest = nullptr);
    /// The shift that puts a toast shown at `shown` over the title of the popup on top, clear of all else in
    /// `keepClear`, drawn a little smaller with `plate` where it needs; empty where the popup has no title or that
    /// place lies on something else.
    static std::optional<Vec2> OverTheTitle(const Rect& shown, const std::vector<Rect>& keepClear, float* plate);
    /// Where a toast of this text stands when not shifted, its words wrapped at `widest`.
    static Rect Where(std::string_view text, float widest);
    /// The narrowest width that this text's words wrap at in two lines, at their own size.
    static float InTwoLines(std::string_view text);
    /// The same in as many lines as `lines`.
    static float InLines(std::string_view text, int lines);
    /// The size in device pixels that a toast of this text draws its words at, wrapped at `widest`, its plate drawn
    /// at `plate`.
    static float DrawnPixels(std::string_view text, float widest, float plate);
    /// The newest toast's place: where the older toasts above it stand clear with it, as on a popup whose list of
    /// buttons leaves room below it, or else its own.
    /// The older toasts are those on show from `firstOlder` on.
    /// With `widest`, the width that its words wrap at there.
    Vec2 PlaceNewest(float* plate, size_t firstOlder, float* widest = nullptr) const;
    /// Where the older toasts on show take in the column above a new one of this text, with it, when not shifted.
    Rect Column(std::string_view text, size_t firstOlder) const;

    std::vector<Item> _toastItems;
    /// Newest first.
    std::vector<Item> _liveToasts;
    /// The newest toast: its text, where its caller asked for it and where it went.
    struct Newest {
        std::string text;
        Vec2 asked, placed;
        bool clear = false, ofTheBoard = false, askedOfTheBoard = false;
        std::vector<Rect> also;
        Town town;
        /// The width that its words wrap at; 0 for the template's.
        float widest = 0;
        /// The popup that it was placed over, if any.
        Ref<Node> under;
        /// The buttons of the board's item panel that it was placed beside.
        std::vector<Rect> panelButtons;
    };
    Newest _newest;
};

}  // namespace orvale
