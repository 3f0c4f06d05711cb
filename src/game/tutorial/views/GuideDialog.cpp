#include "game/tutorial/views/GuideDialog.h"

#include "engine/core/Clock.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIView.h"
#include "game/board/BoardToast.h"
#include "game/board/IItemContent.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/board/design/DataItem.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/economy/TopHudController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/Define.h"
#include "game/foundation/InjectId.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/quests/views/BoardTaskPopup.h"
#include "game/tutorial/GuideController.h"
#include "game/tutorial/views/GuideHandClick.h"
#include "game/tutorial/views/GuideHandMerge.h"
#include "game/tutorial/views/GuideHands.h"
#include "game/tutorial/views/HintPlacement.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIMessages.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace orvale {
namespace {

// Heights of the box, from the middle of the screen.
constexpr float LowPlace = -769;
constexpr float AboveButtons = -605;
constexpr float HighPlace = 190;
/// The word under the tick: the box goes, or the next line comes.
constexpr const char* GotItTerm = "Guide_GotIt";
constexpr const char* NextTerm = "Guide_Next";
/// Room around what is taught: a finger's width; around the pointing hand's glove as it is drawn, a little more.
/// Kept round its whole reach, half a glove's width on every side, a glove that came in aslant left the box no room
/// off the board's items beside it.
constexpr float Clearance = 24, GloveClearance = 32;
/// Hob's words are running text: drawn smaller to find a place, they stay at least this many device pixels tall.
constexpr float RunningTextPixels = 14;
/// The garden's toolbox, at each of the levels that its lessons tap.
constexpr ItemType GardenToolbox[] = {ItemType::huayuan_gongjuxiang_04, ItemType::huayuan_gongjuxiang_05,
                                      ItemType::huayuan_gongjuxiang_06, ItemType::huayuan_gongjuxiang_07};

/// The narrow form's width beside the board, in its own units: at `Roomy` its text of 28 writes four or five words,
/// some 22 letters, a line; at `Narrowest` two or three, which it comes to only where the box at its ordinary width
/// would lie on items in play.
constexpr float Roomy = 414, Narrowest = 220;
/// The box across the screen, in its own units: where the grass beside the board is as wide as that, it stands there
/// at that width, Hob beside his words, rather than in a column a third as wide with a third of the window to spare.
constexpr float Ordinary = 1044;
/// The widest that the narrow form grows on wider grass: some 40 letters a line. Reaching over the board's edge, it
/// takes no more than `Reaching`, as little of the board as lets it write a few words a line.
constexpr float Widest = 720, Reaching = 420;
/// The narrowest that the narrow form takes where it reaches over the board's edge: some 15 letters a line, three or
/// four words. It reaches over at most `MostColumnsOver` of the board's columns.
constexpr float Readable = 300;
constexpr int MostColumnsOver = 2;

bool IsClear(const Rect& box, const std::vector<Rect>& taught) {
    return std::ranges::none_of(taught, [&](const Rect& rect) { return HintPlacement::OverlapArea(box, rect) > 0; });
}

/// Whether a message on show asks the player to use the item panel, as a full board's does.
bool NamesThePanel() {
    if (!BubbleupNoticeView::Instance) return false;
    const std::vector<std::string> live = BubbleupNoticeView::Instance->LiveTexts();
    return std::ranges::any_of(live, BoardToast::NamesThePanel);
}

/// The toolbox that the lessons come back to, while they do.
Ref<IItemContent> LessonsToolbox() {
    const Ref<GuideController> guide = GuideController::Instance;
    if (!guide || guide->IsFinish(TutorialStep::ProductItem3)) return nullptr;
    for (const ItemType type : GardenToolbox)
        if (const Ref<IItemContent> toolbox = guide->GetItem(type); toolbox && toolbox->View()) return toolbox;
    return nullptr;
}

/// Once the lessons that come back to the toolbox are over, the garden's toolboxes on the board that give items,
/// which the player goes on tapping while a later lesson's line is up, as the storage's.
std::vector<Ref<IItemContent>> Toolboxes() {
    std::vector<Ref<IItemContent>> toolboxes;
    const Ref<GuideController> guide = GuideController::Instance;
    const Ref<MergeBoardController> boards = MergeBoardController::Instance;
    const Ref<MergeBoardContent> board = boards ? boards->Board() : nullptr;
    if (!guide || !guide->IsFinish(TutorialStep::ProductItem3) || !board) return toolboxes;
    constexpr int FirstThatGives = DataItem::GetLevel(GardenToolbox[0]);
    for (const Ref<IItemContent>& item : board->ItemContentManager().ItemContents()) {
        const ItemType type = item ? item->ItemType() : ItemType::None;
        if (!item || !item->View() || !item->Coord() || board->IsDisabledCell(*item->Coord())) continue;
        if (DataItem::GetCategory(type) != ItemCategory::huayuan_gongjuxiang ||
            DataItem::GetLevel(type) < FirstThatGives || item->ItemLocal()->Lock)
            continue;
        toolboxes.push_back(item);
    }
    return toolboxes;
}

/// The cells where these toolboxes put what a tap makes next: for each, the free one nearest to it.
std::vector<Coord> LandingCells(const std::vector<Ref<IItemContent>>& toolboxes) {
    std::vector<Coord> cells;
    const Ref<MergeBoardController> boards = MergeBoardController::Instance;
    const Ref<MergeBoardContent> board = boards ? boards->Board() : nullptr;
    if (!board) return cells;
    for (const Ref<IItemContent>& toolbox : toolboxes)
        if (const auto cell =
                toolbox->Coord() ? board->SlotManager().GetEmptyAnyCoord(*toolbox->Coord()) : std::nullopt;
            cell && std::ranges::find(cells, *cell) == cells.end())
            cells.push_back(*cell);
    return cells;
}

/// A cell of the board on the canvas, from the grid of its cells, whose first row is at the top.
Rect CellRect(const Rect& grid, Coord cell) {
    const float side = grid.Size().x / Define::BoardCol;
    const Vec2 corner{grid.min.x + static_cast<float>(cell.x) * side,
                      grid.max.y - static_cast<float>(cell.y + 1) * side};
    return {corner, corner + Vec2{side, side}};
}

bool IsInside(const Rect& box, const Rect& screen) {
    return box.min.x >= screen.min.x && box.min.y >= screen.min.y && box.max.x <= screen.max.x &&
           box.max.y <= screen.max.y;
}

/// The rows of the board's grid, on the canvas, that hold items in the cells that the player can play, with how many.
/// A crate that hides what it holds is none: the player has nothing there to touch yet, and a tall window's board keeps
/// whole rows of them above and below the part in play, where the box lies rather than on the items in play.
std::vector<std::pair<Rect, int>> ItemRows(const Rect& cells) {
    std::vector<std::pair<Rect, int>> rows;
    const Ref<MergeBoardController> boards = MergeBoardController::Instance;
    const Ref<MergeBoardContent> content = boards ? boards->Board() : nullptr;
    if (!content) return rows;
    for (int y = 0; y < Define::BoardRowMax; ++y) {
        const Rect first = CellRect(cells, {0, y});
        const Rect row{{cells.min.x, first.min.y}, {cells.max.x, first.max.y}};
        if (!content->AreaLock().IsUnlock(y) || HintPlacement::OverlapArea(row, cells) <= 0) continue;
        int items = 0;
        for (int x = 0; x < Define::BoardCol; ++x)
            if (const auto item = content->BoardItems().Get({x, y});
                item && !item->IsHidden() && !content->IsDisabledCell({x, y}))
                ++items;
        if (items > 0) rows.emplace_back(row, items);
    }
    return rows;
}

/// The cells of the board's grid, on the canvas, that are in play: in an open row, and empty or holding an item that
/// the player can see, where what a tap or a merge makes lands. A crate that hides what it holds is out of play, as
/// the rows not open yet are.
std::vector<Rect> CellsInPlay(const Rect& cells, bool holdingItems = false) {
    std::vector<Rect> inPlay;
    const Ref<MergeBoardController> boards = MergeBoardController::Instance;
    const Ref<MergeBoardContent> content = boards ? boards->Board() : nullptr;
    if (!content) return inPlay;
    for (int y = 0; y < Define::BoardRowMax; ++y) {
        if (!content->AreaLock().IsUnlock(y)) continue;
        for (int x = 0; x < Define::BoardCol; ++x) {
            const Rect cell = CellRect(cells, {x, y});
            if (HintPlacement::OverlapArea(cell, cells) <= 0 || content->IsDisabledCell({x, y})) continue;
            if (const auto item = content->BoardItems().Get({x, y}); item ? !item->IsHidden() : !holdingItems)
                inPlay.push_back(cell);
        }
    }
    return inPlay;
}

/// How many items of these rows a box lies on.
int ItemsUnder(const Rect& box, const std::vector<std::pair<Rect, int>>& items) {
    int covered = 0;
    for (const auto& [row, count] : items)
        if (HintPlacement::OverlapArea(row, box) > 0) covered += count;
    return covered;
}

/// The box slid up or down the screen to where it lies on the fewest items, clear of `kept`, nearest to `wanted` of
/// those. None where every place lies on `kept`.
std::optional<Rect> OverTheEmptiestRows(const Rect& wanted, const std::vector<std::pair<Rect, int>>& items,
                                        const std::vector<Rect>& kept, const Rect& screen) {
    constexpr float Step = 4;
    std::optional<Rect> best;
    int fewest = 0;
    const float height = wanted.Size().y;
    for (float y = screen.min.y; y + height <= screen.max.y; y += Step) {
        const Rect box{{wanted.min.x, y}, {wanted.max.x, y + height}};
        if (!IsInside(box, screen) || !IsClear(box, kept)) continue;
        const int covered = ItemsUnder(box, items);
        const bool nearer = best && std::abs(box.min.y - wanted.min.y) < std::abs(best->min.y - wanted.min.y);
        if (!best || covered < fewest || (covered == fewest && nearer)) best = box, fewest = covered;
    }
    return best;
}

/// The canvas below the top bar and its counters, which are drawn over the box: the level, the energy and the
/// purses stay in sight over it, and it never slides under them.
Rect BelowTheTopBar() {
    Rect screen{{}, Canvas::Size()};
    std::vector<Rect> top = TopHudController::ShownCounters();
    if (const std::optional<Rect> bar = TopHudController::ShownBar()) top.push_back(*bar);
    for (const Rect& rect : top)
        if (rect.Center().y > screen.Center().y) screen.max.y = std::min(screen.max.y, rect.min.y);
    return screen;
}

/// The box slid up or down to just above or below one of `kept`, clear of them all and on the screen, nearest to
/// `wanted`: where the room between two things is barely the box's height.
std::optional<Rect> CloseBy(const Rect& wanted, const std::vector<Rect>& kept, const Rect& screen) {
    constexpr float Gap = 2;
    std::optional<Rect> best;
    const float height = wanted.Size().y;
    for (const Rect& rect : kept)
        for (const float y : {rect.max.y + Gap, rect.min.y - Gap - height}) {
            const Rect box{{wanted.min.x, y}, {wanted.max.x, y + height}};
            if (!IsInside(box, screen) || !IsClear(box, kept)) continue;
            if (!best || std::abs(y - wanted.min.y) < std::abs(best->min.y - wanted.min.y)) best = box;
        }
    return best;
}

/// The board's frame on the canvas, while the board is on screen.
std::optional<Rect> BoardFrame() {
    const Ref<Node> board = FindInjected(InjectId::MissionGame);
    const Ref<Node> grid = board && board->ActiveInHierarchy() ? board->FindDeep("grid") : nullptr;
    if (!grid || !grid->ActiveInHierarchy() || !grid->Parent()) return std::nullopt;
    return grid->Parent()->WorldRect();
}

/// The board's grid of cells on the canvas, while the board is on screen.
std::optional<Rect> BoardGrid() {
    const Ref<Node> board = FindInjected(InjectId::MissionGame);
    const Ref<Node> grid = board && board->ActiveInHierarchy() ? board->FindDeep("grid") : nullptr;
    if (!grid || !grid->ActiveInHierarchy()) return std::nullopt;
    return grid->WorldRect();
}

/// The rows of the board's frame that are not open yet, as the main board's last before level 4, on the canvas,
/// between the open rows and the item panel. Empty while the board is not on screen or every row is open.
std::optional<Rect> ClosedRows() {
    const Ref<Node> board = FindInjected(InjectId::MissionGame);
    const Ref<Node> grid = board && board->ActiveInHierarchy() ? board->FindDeep("grid") : nullptr;
    const Ref<Node> frame = grid && grid->ActiveInHierarchy() ? grid->Parent() : nullptr;
    if (!frame) return std::nullopt;
    const int open = frame->Get("rows").AsInt();
    if (open <= 0 || open >= frame->Get("mostRows").AsInt()) return std::nullopt;
    const Rect cells = grid->WorldRect();
    return Rect{{cells.min.x, frame->WorldRect().min.y}, {cells.max.x, CellRect(cells, {0, open - 1}).min.y}};
}

/// Where the closed rows say what opens them, as "This row can be bought from level 4", on the canvas, while they do.
std::optional<Rect> ClosedRowsWords() {
    if (!ClosedRows()) return std::nullopt;
    const Ref<Node> grid = FindInjected(InjectId::MissionGame)->FindDeep("grid");
    const Ref<Node> words = grid->Parent()->FindDeep("closedRowText");
    const Ref<Label> label = words && words->ActiveInHierarchy() ? words->GetComponent<Label>() : nullptr;
    if (!label || label->Text().empty()) return std::nullopt;
    return HintPlacement::TextOf(*label);
}

/// Room round what the item panel's buttons show, as its "i" on its top edge, which the box's frame would touch.
constexpr float PanelButtonRoom = 16;

/// What the board's item panel shows, with what its buttons show as they stand out of it, as its "i" on its top edge
/// once an item is chosen: with room round those. Empty while the board is not on screen.
std::vector<Rect> ItemPanel() {
    const Ref<Node> board = FindInjected(InjectId::MissionGame);
    const Ref<Node> panel = board && board->ActiveInHierarchy() ? board->FindDeep("itemPanel") : nullptr;
    if (!panel || !panel->ActiveInHierarchy()) return {};
    std::vector<Rect> shown{panel->WorldRect()};
    for (const Ref<Button>& button : panel->GetComponentsInChildren<Button>(false))
        if (button->GetNode()->ActiveInHierarchy())
            for (const Rect& picture : HintPlacement::Pictures(*button->GetNode()))
                shown.push_back({picture.min - Vec2{PanelButtonRoom, PanelButtonRoom},
                                 picture.max + Vec2{PanelButtonRoom, PanelButtonRoom}});
    return shown;
}

/// A short wide window sets the item panel and the buttons beside the board, right of it, and the board fills the
/// height under the orders.
bool ButtonsBesideTheBoard() {
    const std::optional<Rect> board = BoardFrame();
    const std::vector<Rect> panel = ItemPanel();
    return board && !panel.empty() && panel.front().min.x >= board->max.x;
}

}  // namespace

ORVALE_COMPONENT(GuideDialog)

GuideDialog& GuideDialog::Get() { return *UIViewController::GetView<GuideDialog>(ViewDB::GuideDialog, false); }

std::optional<Rect> GuideDialog::ShownBox() {
    if (!UIViewController::Instance) return std::nullopt;
    const Ref<GuideDialog> dialog = UIViewController::CheckView<GuideDialog>(ViewDB::GuideDialog);
    if (!dialog || !dialog->_contentBG || !dialog->_contentBG->ActiveInHierarchy()) return std::nullopt;
    return dialog->_contentBG->WorldRect();
}

void GuideDialog::Bind(Refs& refs) {
    refs("message", _text);
    refs("buttonOK", _buttonOK);
    refs("okWord", _okWord);
    refs("contentBG", _contentBG);
    refs("panel", _panel);
}

void GuideDialog::Construct(ScreenController& screens) {
    _uiView = GetComponent<UIView>();
    _screens = &screens;
    MessageBus::Receive<UIViewPush>().Subscribe(
        this, [this](const UIViewPush& push) { Cover(push.View ? push.View->GetNode() : nullptr); });
    screens.ScreenState().Changes().Subscribe(this, [this] {
        _resume.reset();
        _uiView->Hide(OverTheClosedRowsWords());
    });
    MessageBus::Receive<UIViewPop>().Subscribe(this, [this](const UIViewPop& pop) {
        _uiView->Hide(OverTheClosedRowsWords());
        if (!_resume || !pop.View || pop.View->GetNode() != _resume->cover) return;
        Resume resume = *std::exchange(_resume, std::nullopt);
        if (resume.screen != static_cast<int>(_screens->ScreenState().Value())) return;
        _terms = std::move(resume.terms);
        _inSight = std::move(resume.inSight);
        Present(resume.term, true);
    });
    ReactiveAssistant::OnClickSoundAsObservable(_buttonOK).Subscribe(this, [this] { Acknowledge(); });
}

void GuideDialog::Acknowledge() {
    if (_terms.empty()) Hide();
    else ShowNext();
    _subjectOk.OnNext();
}

bool GuideDialog::IsUp() const { return _uiView && (_uiView->IsShowing() || _uiView->IsVisible()); }

void GuideDialog::Show(const std::string& term, bool clear, std::vector<Ref<Node>> inSight) {
    _resume.reset();
    if (clear) _terms.clear();
    _inSight = std::move(inSight);
    Present(term);
}

void GuideDialog::Show(const std::vector<std::string>& terms, std::vector<Ref<Node>> inSight) {
    _resume.reset();
    _terms.assign(terms.begin(), terms.end());
    _inSight = std::move(inSight);
    if (!_terms.empty()) ShowNext();
}

void GuideDialog::ShowNext() {
    const std::string term = std::move(_terms.front());
    _terms.pop_front();
    Present(term);
}

void GuideDialog::Present(const std::string& term, bool again) {
    _term = term;
    if (again) AppUtils::LocFormat(_text, term);
    else if (_text->Text() != AppUtils::LocFormat(term)) AppUtils::LocFormatAnimation(_text, term);
    _okWord->SetTerm(_terms.empty() ? GotItTerm : NextTerm);
    GetNode()->SetAsLastSibling();
    Place(term == GoToLobbyTerm);
    // On the board the box takes no tap but at its tick: a tap on it goes to the cell under it, which the player
    // meant, as one that they tapped while the box came over it. Elsewhere it covers what lies behind.
    const Ref<Node> board = FindInjected(InjectId::MissionGame);
    _panel->SetRaycastTarget(!(board && board->ActiveInHierarchy()));
    _uiView->Show(OverTheClosedRowsWords());
}

bool GuideDialog::OverTheClosedRowsWords() const {
    const std::optional<Rect> words = ClosedRowsWords();
    return words && HintPlacement::OverlapArea(*words, _contentBG->WorldRect()) > 0;
}

void GuideDialog::Hide() {
    _resume.reset();
    _uiView->Hide(OverTheClosedRowsWords());
}

void GuideDialog::Answered(const std::string& term) {
    if (_resume && _resume->term == term) _resume.reset();
    if (Shows(term)) Hide();
}

void GuideDialog::Cover(const Ref<Node>& popup) {
    const bool shown = _uiView->IsShowing() || _uiView->IsVisible();
    if (shown && popup && !GuideHandClick::PressedItsTarget())
        _resume = Resume{_term, _terms, _inSight, popup, static_cast<int>(_screens->ScreenState().Value())};
    else if (shown) _resume.reset();
    _uiView->Hide(OverTheClosedRowsWords());
}

bool GuideDialog::Shows(const std::string& term) const {
    return (_uiView->IsShowing() || _uiView->IsVisible()) && _term == term;
}

/// A message that sends the player to the item panel, shown while the box is up, moves the box off the panel.
/// So does a product of the lessons' toolbox, once the cell where the next one lands lies under the box.
void GuideDialog::LateUpdate() {
    if (!_uiView->IsShowing() && !_uiView->IsVisible()) return;
    // Faded in over the closed rows' words, the two read through each other: where it lands on them, or moves onto
    // them as it comes, it is whole at once.
    if (_uiView->IsShowing() && OverTheClosedRowsWords()) _uiView->Show(true);
    // As it comes, the pointing hand may still be finding its pose round a target that settles, as Give that pops up
    // on its order: the box follows it for a moment, then keeps its place.
    constexpr double Settling = 0.6;
    constexpr float Moved = 8;
    if (GuideHandClick::IsShow() && Clock::RealTime() - _placedAt < Settling) {
        const Rect hand = GuideHandClick::Instance->Bounds();
        if (!_handAtPlace || Distance(hand.min, _handAtPlace->min) > Moved ||
            Distance(hand.max, _handAtPlace->max) > Moved)
            return Place(_term == GoToLobbyTerm);
    }
    if (const bool names = NamesThePanel(); names != std::exchange(_placedForPanel, names)) {
        Place(_term == GoToLobbyTerm);
        return;
    }
    // So does the item panel as it shows more, as its "i" once an item is chosen, where that comes by the box.
    if (std::vector<Rect> panel = ItemPanel(); panel.size() > _panelAtPlace) {
        _panelAtPlace = panel.size();
        if (!IsClear(_contentBG->WorldRect(), panel)) return Place(_term == GoToLobbyTerm);
    }
    std::vector<Ref<IItemContent>> toolboxes = Toolboxes();
    if (const Ref<IItemContent> toolbox = LessonsToolbox()) toolboxes.push_back(toolbox);
    const std::vector<Coord> landing = LandingCells(toolboxes);
    if (landing == std::exchange(_landing, landing) || landing.empty()) return;
    const Ref<Node> board = FindInjected(InjectId::MissionGame);
    const Ref<Node> grid = board && board->ActiveInHierarchy() ? board->FindDeep("grid") : nullptr;
    if (!grid) return;
    const Rect cells = grid->WorldRect();
    for (const Coord at : landing) {
        const Rect cell = CellRect(cells, at);
        const Rect row{{cells.min.x, cell.min.y}, {cells.max.x, cell.max.y}};
        if (HintPlacement::OverlapArea(row, _contentBG->WorldRect()) > 0) return Place(_term == GoToLobbyTerm);
    }
}

void GuideDialog::OnDisable() { AppUtils::LocSetFont(_text, ""); }

/// At the foot of the screen, or for the way back to town high over the board; else at the first of its places
/// that is on the screen and clear of what is taught, and on the board of its rows and of every row that holds an
/// item; else beside that, at the clear place nearest to the first; else over the rows that hold the fewest items,
/// off the rows of the toolboxes after the lessons where it can be. Where no place is clear of it all, the item panel
/// gives way, unless a message on show names it (the box drawn smaller, down to 60%, before it lies on the rows of what
/// is taught or on the orders), then the rows, then the room round what is taught (the box drawn smaller where it
/// barely fits between two of them), then the orders; where none is clear even so, it goes where it covers least.
/// Wherever that lies on the board's items in play, it is drawn smaller where that finds it a place on none. It never
/// goes under the top bar.
void GuideDialog::Place(bool high) {
    _placedForPanel = NamesThePanel();
    _panelAtPlace = ItemPanel().size();
    _handAtPlace = GuideHandClick::IsShow() ? std::optional(GuideHandClick::Instance->Bounds()) : std::nullopt;
    _placedAt = Clock::RealTime();
    // A box that hops from place to place makes the player look for it: from line to line it stays where it stood
    // while that place is still clear of all that it must keep in sight and lies on no more of the board's items than
    // a new place would, and moves only where what it would lie on has changed.
    PlaceAfresh(high);
    if (!StaysWhereItStood(high)) {
        const Rect box = _contentBG->WorldRect();
        _stood = Stood{_contentBG->LocalPosition(),
                       {box.min.x, box.max.y},
                       _contentBG->Scale().x,
                       static_cast<double>(_panel->Get("column").AsFloat()),
                       static_cast<int>(_screens->ScreenState().Value()),
                       high};
    }
    // Moved onto the closed rows' words as it comes, it is whole at once.
    if (_uiView->IsShowing() && OverTheClosedRowsWords()) _uiView->Show(true);
}

bool GuideDialog::StaysWhereItStood(bool high) {
    if (!_stood || _stood->high || high || _stood->screen != static_cast<int>(_screens->ScreenState().Value()))
        return false;
    const Kept kept = Taught();
    std::vector<Rect> firm = kept.always;
    for (const std::vector<Rect>* more : {&kept.panel, &kept.orders, &kept.rows, &kept.toolboxes})
        firm.insert(firm.end(), more->begin(), more->end());
    // The narrow form reaching over the board's edge keeps off its cells in play rather than its rows, and lies on
    // none of its items.
    const std::optional<Rect> grid = BoardGrid();
    const auto overTheEdge = [&](const Rect& box) {
        return _panel->Get("column").AsFloat() > 0 && grid && box.max.x > grid->min.x && box.min.x < grid->max.x;
    };
    const auto covered = [&](const Rect& box) {
        if (!overTheEdge(box)) return ItemsUnder(box, kept.items);
        const std::vector<Rect> items = CellsInPlay(*grid, true);
        return static_cast<int>(
            std::ranges::count_if(items, [&](const Rect& cell) { return HintPlacement::OverlapArea(cell, box) > 0; }));
    };
    const Vec2 position = _contentBG->LocalPosition();
    const float scale = _contentBG->Scale().x;
    const double column = static_cast<double>(_panel->Get("column").AsFloat());
    const int fresh = covered(_contentBG->WorldRect());
    _contentBG->SetScale(_stood->scale);
    _panel->Set("column", _stood->column);
    _contentBG->SetLocalPosition(_stood->position);
    // Its top where it was, where the player's eye finds the new line: it grows or shrinks downwards with its text.
    const Node& frame = *_contentBG->Parent();
    const Rect now = _contentBG->WorldRect();
    const Vec2 shift{_stood->topLeft.x - now.min.x, _stood->topLeft.y - now.max.y};
    _contentBG->SetLocalPosition(
        frame.InverseTransformPoint(frame.TransformPoint(_contentBG->LocalPosition()) + shift));
    const Rect box = _contentBG->WorldRect();
    if (overTheEdge(box)) {
        firm = kept.always;
        for (const std::vector<Rect>* more : {&kept.panel, &kept.orders, &kept.closed})
            firm.insert(firm.end(), more->begin(), more->end());
        const std::vector<Rect> inPlay = CellsInPlay(*grid);
        firm.insert(firm.end(), inPlay.begin(), inPlay.end());
    }
    if (IsInside(box, BelowTheTopBar()) && IsClear(box, firm) && covered(box) <= fresh) return true;
    _contentBG->SetScale(scale);
    _panel->Set("column", column);
    _contentBG->SetLocalPosition(position);
    return false;
}

void GuideDialog::PlaceAfresh(bool high) {
    _contentBG->SetScale(1);
    _panel->Set("column", 0.0);
    const Kept kept = Taught();
    std::vector<Rect> all = kept.always;
    all.insert(all.end(), kept.panel.begin(), kept.panel.end());
    all.insert(all.end(), kept.orders.begin(), kept.orders.end());
    const Rect screen = BelowTheTopBar();
    const auto placed = [&](float height) {
        _contentBG->SetLocalPosition({0, height});
        return _contentBG->WorldRect();
    };
    const float heights[] = {high ? HighPlace : LowPlace, AboveButtons, high ? LowPlace : HighPlace};
    const Rect wanted = placed(heights[0]);
    // Where nothing leaves room, the item panel gives way.
    std::vector<Rect> without = kept.always;
    without.insert(without.end(), kept.orders.begin(), kept.orders.end());
    // The rows of the board that it leaves in sight come before the item panel, which gives way for them first, and
    // give way only where it finds no room even so.
    std::vector<Rect> withRows = all, rowsWithout = without;
    withRows.insert(withRows.end(), kept.rows.begin(), kept.rows.end());
    rowsWithout.insert(rowsWithout.end(), kept.rows.begin(), kept.rows.end());
    // The garden's toolboxes after the lessons give way before those rows do.
    std::vector<Rect> withToolboxes = withRows;
    withToolboxes.insert(withToolboxes.end(), kept.toolboxes.begin(), kept.toolboxes.end());
    // First clear of every row that holds an item, off the board where the window has room beside it.
    std::vector<Rect> withItems = withToolboxes;
    for (const auto& [row, items] : kept.items) withItems.push_back(row);
    withItems.insert(withItems.end(), kept.closed.begin(), kept.closed.end());
    // Where the buttons stand beside the board, the places above them lie on its rows: the box stands on the grass
    // at the board's other side first.
    std::optional<Rect> best;
    if (ButtonsBesideTheBoard()) best = BesideTheBoard(withItems, screen);
    if (!best)
        for (const float height : heights)
            if (const Rect box = placed(height); IsInside(box, screen) && IsClear(box, withItems)) return;
    if (const Rect beside = HintPlacement::Beside(wanted, withItems, screen);
        !best && IsInside(beside, screen) && IsClear(beside, withItems))
        best = beside;
    // Else, beside a board drawn small on a short canvas, in its narrow form on the grass at the board's side, where
    // it lies on none of the board's rows: where the grass leaves room for a few words a line. Where it leaves less,
    // the box at its ordinary width over rows that hold no item in play comes first, as over the crates at the
    // board's foot: squeezed into the grass it wrote two or three words a line.
    if (!best) best = BesideTheBoard(withItems, screen, Roomy);
    if (!best)
        if (const std::optional<Rect> over = OverTheEmptiestRows(wanted, kept.items, withToolboxes, screen);
            over && ItemsUnder(*over, kept.items) == 0)
            best = over;
    // Else in its narrow form on the grass however narrow.
    bool overTheBoardsEdge = false;
    // Where it finds room there, it reaches from the grass over the board's first columns, as far as those hold
    // nothing in play where it lies, as the crates round a short board's first lessons: squeezed into the grass alone
    // it wrote two or three words a line, however narrow the grass beside other boards was. Where the grass alone has
    // no room, it reaches over them only off the whole rows of what is taught and of the toolboxes, as the box across
    // the board does.
    if (const std::optional<Rect> grid = BoardGrid(); !best && grid) {
        const bool onTheGrass = BesideTheBoard(withItems, screen).has_value();
        std::vector<Rect> overTheEdge = all;
        overTheEdge.insert(overTheEdge.end(), kept.closed.begin(), kept.closed.end());
        const std::vector<Rect> inPlay = CellsInPlay(*grid);
        overTheEdge.insert(overTheEdge.end(), inPlay.begin(), inPlay.end());
        if (!onTheGrass)
            for (const std::vector<Rect>* rows : {&kept.rows, &kept.toolboxes})
                overTheEdge.insert(overTheEdge.end(), rows->begin(), rows->end());
        best = BesideTheBoard(withItems, screen, Readable, &overTheEdge);
        overTheBoardsEdge = best.has_value();
        if (!best && onTheGrass) best = BesideTheBoard(withItems, screen);
    }
    // Else over the emptiest rows, clear of the rest.
    if (!best) best = OverTheEmptiestRows(wanted, kept.items, withToolboxes, screen);
    // A short canvas leaves the board's rows little room round it: the box drawn a little smaller stands between the
    // rows of what is taught and the orders, or the item panel gives way, before it lies on those rows.
    Rect from = wanted;
    for (const std::vector<Rect>* tier : {&withRows, &rowsWithout}) {
        for (const float scale : {1.f, 0.9f, 0.8f}) {
            if (best) break;
            _contentBG->SetScale(scale);
            from = placed(heights[0]);
            best = OverTheEmptiestRows(from, kept.items, *tier, screen);
        }
    }
    // Where even that leaves no room, as on a short board whose rows the lesson's own fill, it is drawn smaller still
    // rather than lie on what the lesson speaks of: those rows, or the order that it works towards.
    for (const float scale : {0.7f, 0.65f, 0.6f}) {
        if (best) break;
        _contentBG->SetScale(scale);
        from = placed(heights[0]);
        best = OverTheEmptiestRows(from, kept.items, rowsWithout, screen);
    }
    // A short canvas whose board fills its height, with a hand beside the board that points down at a button of the
    // item panel, as Open of the chest lesson: the box drawn that small is narrower than the canvas, and slid to the
    // side away from the hand it finds room that the middle of the canvas does not leave, rather than lie on the
    // customers or on what is taught.
    for (const float scale : {0.8f, 0.7f, 0.6f}) {
        if (best) break;
        _contentBG->SetScale(scale);
        from = placed(heights[0]);
        const float margin = std::max(0.f, wanted.min.x - screen.min.x);
        for (const float x : {screen.min.x + margin, screen.max.x - margin - from.Size().x}) {
            if (best) break;
            const Rect aside{{x, from.min.y}, {x + from.Size().x, from.max.y}};
            best = OverTheEmptiestRows(aside, kept.items, rowsWithout, screen);
        }
    }
    // Then the finger's width round what is taught gives way, the box slid up or down to stand close by it, and
    // drawn a little smaller where the room between two of them is barely its height; last of all the orders, rather
    // than what is taught.
    std::vector<Rect> closely = kept.closely;
    closely.insert(closely.end(), kept.orders.begin(), kept.orders.end());
    for (const float scale : {1.f, 0.9f, 0.8f}) {
        if (best) break;
        _contentBG->SetScale(scale);
        from = placed(heights[0]);
        best = CloseBy(from, closely, screen);
    }
    if (!best) {
        _contentBG->SetScale(1);
        _panel->Set("column", 0.0);
        from = wanted;
    }
    for (const std::vector<Rect>* tier :
         std::initializer_list<const std::vector<Rect>*>{&withRows, &rowsWithout, &all, &without, &kept.always}) {
        if (best) break;
        for (const float height : heights)
            if (const Rect box = placed(height); !best && IsInside(box, screen) && IsClear(box, *tier)) best = box;
        if (best) break;
        if (const Rect beside = HintPlacement::Beside(wanted, *tier, screen); IsClear(beside, *tier)) {
            best = beside;
            break;
        }
    }
    // Nowhere clear even so: where it covers least of them.
    if (!best) best = HintPlacement::Beside(wanted, without, screen);
    // Off the board's items in play, drawn smaller where need be; over the item panel it keeps off what the panel's
    // buttons show, as its "i".
    std::vector<Rect> offItsButtons = rowsWithout;
    if (const std::vector<Rect> panel = ItemPanel(); panel.size() > 1 && !kept.panel.empty())
        offItsButtons.insert(offItsButtons.end(), panel.begin() + 1, panel.end());
    if (!overTheBoardsEdge) best = OffThePlay(*best, kept.items, {&withToolboxes, &withRows, &offItsButtons}, screen);
    from = placed(heights[0]);
    const Node& frame = *_contentBG->Parent();
    const Vec2 at = frame.TransformPoint(_contentBG->LocalPosition()) + (best->min - from.min);
    _contentBG->SetLocalPosition(frame.InverseTransformPoint(at));
}

/// However it was found, a place that lies on items in play is the last resort: the player works among them while the
/// line is up, as round the toolbox whose products land on the rows about it. A tall window's rows of crates above or
/// below the part in play may be a little lower than the box, and a window with no grass beside the board leaves it
/// room only over the closed rows and the item panel: the box drawn smaller there, down to 70%, its words about as
/// large as the narrow form's, lies on none, clear of the same as before, with the item panel in sight where it can,
/// else over the panel's words, slid to either side where the middle has no such room. A box that the steps before
/// already drew that small looks for such a place at its own size too. Where none is found it stays as it was.
Rect GuideDialog::OffThePlay(const Rect& found, const std::vector<std::pair<Rect, int>>& items,
                             std::initializer_list<const std::vector<Rect>*> tiers, const Rect& screen) {
    if (ItemsUnder(found, items) == 0 || _panel->Get("column").AsFloat() > 0) return found;
    const float scale = _contentBG->Scale().x;
    const Vec2 position = _contentBG->LocalPosition();
    const auto placeAt = [&](float smaller, const std::vector<Rect>& tier) -> std::optional<Rect> {
        _contentBG->SetScale(smaller);
        _contentBG->SetLocalPosition({0, LowPlace});
        const Rect from = _contentBG->WorldRect();
        // As far from the screen's edge as the box across it at full size stands.
        const float margin = std::max(0.f, (screen.Size().x - from.Size().x / smaller) / 2);
        for (const float x : {from.min.x, screen.min.x + margin, screen.max.x - margin - from.Size().x}) {
            const Rect at{{x, from.min.y}, {x + from.Size().x, from.max.y}};
            if (const std::optional<Rect> place = OverTheEmptiestRows(at, items, tier, screen);
                place && ItemsUnder(*place, items) == 0) {
                _contentBG->SetLocalPosition(position);
                return place;
            }
        }
        return std::nullopt;
    };
    for (const std::vector<Rect>* tier : tiers)
        for (const float smaller : {0.9f, 0.8f, 0.7f})
            if (smaller <= scale + 0.001f)
                if (const std::optional<Rect> place = placeAt(smaller, *tier)) return *place;
    // Where the room off them falls a hair short of the box at 70%, as the row of crates and the closed row under a
    // short board's chest, it is drawn a little smaller still, while Hob's words stay as large as running text.
    const float wordsAtFull = _text->DrawnSize() * std::abs(_text->GetNode()->WorldScale().y) *
                              Canvas::DevicePixelsPerUnit() / std::max(0.01f, scale);
    for (float smaller = std::min(scale, 0.7f) - 0.01f; smaller * wordsAtFull >= RunningTextPixels; smaller -= 0.01f)
        for (const std::vector<Rect>* tier : tiers)
            if (const std::optional<Rect> place = placeAt(smaller, *tier)) return *place;
    _contentBG->SetScale(scale);
    _contentBG->SetLocalPosition(position);
    return found;
}

/// The grass beside a board drawn small, as on a short canvas, is as wide as a narrow column: the box there, his words
/// above Hob, as wide as the grass leaves, slid up or down to the clear place nearest to what the lesson is about.
/// Beside a wide window's board the grass holds the box at its ordinary width, which it takes there.
/// Where the hand points past the board's side, as at the board's Tasks, it stands on that side; else on the side
/// where it writes a few words a line: a side kept from the lines before put it into the strip at a maximised
/// window's edge, two words a line, with room to spare across the board, and on the other side after a restart.
/// Where both sides are alike it keeps to the side of the last line, the first time the roomier, or the left; where
/// that side has no clear place, on the other.
std::optional<Rect> GuideDialog::BesideTheBoard(const std::vector<Rect>& keptClear, const Rect& screen, float narrowest,
                                                const std::vector<Rect>* overTheEdge) {
    constexpr float Gap = 12, Step = 4;
    const std::optional<Rect> board = BoardFrame();
    const std::optional<Rect> grid = BoardGrid();
    if (!board || !grid) return std::nullopt;
    // Beside the board stand its buttons as well, the storage's among them, where the box on the grass would lie.
    std::vector<Rect> clear = keptClear, over = overTheEdge ? *overTheEdge : std::vector<Rect>{};
    if (const Ref<Node> scene = FindInjected(InjectId::MissionGame))
        if (const Ref<Node> buttons = scene->FindDeep("buttonRow"); buttons && buttons->ActiveInHierarchy())
            clear.push_back(buttons->WorldRect()), over.push_back(buttons->WorldRect());
    // What the lesson is about, which the box stands level with where it can.
    Vec2 about = board->Center();
    if (GuideHandClick::IsShow()) about = GuideHandClick::Instance->TargetRect().Center();
    else if (GuideHandMerge::IsShow())
        about =
            HintPlacement::Around(GuideHandMerge::Instance->StartRect(), GuideHandMerge::Instance->EndRect()).Center();
    // What the hand points at or drags to off the board, as the crate or a button beside it, has the box on its side,
    // near it, rather than across the board.
    std::optional<float> subject;
    if (GuideHandClick::IsShow()) subject = GuideHandClick::Instance->TargetRect().Center().x;
    else if (GuideHandMerge::IsShow()) subject = GuideHandMerge::Instance->EndRect().Center().x;
    const bool past = subject && (*subject > board->max.x || *subject < board->min.x);
    const auto grass = [&](bool left) {
        return (left ? board->min.x - screen.min.x : screen.max.x - board->max.x) - 2 * Gap;
    };
    const auto widthOn = [&](bool left) { return std::min(Widest, grass(left)); };
    // A side where it writes a few words a line comes before one where it writes two or three; between two alike it
    // keeps to the side where it stood for the last line, so that the player finds it where they looked last, and
    // the first time to the roomier, the left where they are as roomy.
    const auto readable = [&](bool left) { return widthOn(left) >= Roomy; };
    const bool first = past                                ? *subject < board->min.x
                       : readable(true) != readable(false) ? readable(true)
                                                           : _besideLeft.value_or(widthOn(true) >= widthOn(false));
    // The clear place of a box this wide whose side nearest the board stands at `inner`, or where what stands next to
    // the board leaves no room there, as far out as that takes, level with what the lesson is about.
    const auto placeAt = [&](bool left, float width, float inner, const std::vector<Rect>& keep) {
        std::optional<Rect> best;
        _panel->Set("column", static_cast<double>(width));
        _contentBG->SetLocalPosition({0, LowPlace});
        const Vec2 size = _contentBG->WorldRect().Size();
        const float nearest = left ? inner - size.x : inner;
        const float farthest = left ? screen.min.x : screen.max.x - size.x;
        for (float out = 0; !best && out <= std::abs(farthest - nearest); out += Step) {
            const float x = left ? nearest - out : nearest + out;
            for (float y = screen.min.y; y + size.y <= screen.max.y; y += Step) {
                const Rect box{{x, y}, {x + size.x, y + size.y}};
                if (!IsInside(box, screen) || !IsClear(box, keep)) continue;
                if (!best || std::abs(box.Center().y - about.y) < std::abs(best->Center().y - about.y)) best = box;
            }
        }
        return best;
    };
    const float side = grid->Size().x / Define::BoardCol;
    for (const bool left : {first, !first}) {
        std::optional<Rect> best;
        // On the grass alone: at its ordinary width where the grass holds it, else as wide as the grass leaves;
        // where something on the grass leaves that no room, as the item panel beside the board, a little narrower.
        if (!overTheEdge) {
            std::vector<float> widths;
            if (grass(left) >= Ordinary) widths.push_back(0);
            widths.push_back(widthOn(left));
            if (widthOn(left) > Roomy) widths.push_back(Roomy);
            for (const float width : widths)
                if (!best && (width == 0 || width >= std::max(narrowest, Narrowest)))
                    best = placeAt(left, width, left ? board->min.x - Gap : board->max.x + Gap, clear);
        }
        // Beside a board drawn small with grass at its side, over the board's edge as far as its first columns hold
        // nothing in play where the box lies, as the crates round a short board's first lessons: the fewest columns
        // that let it write a few words a line. A board that fills the window's width has the box across it instead.
        float widest = 0;
        for (int columns = 1; overTheEdge && widthOn(left) >= Narrowest && columns <= MostColumnsOver; ++columns) {
            const float edge = left ? grid->min.x + static_cast<float>(columns) * side - Clearance / 4
                                    : grid->max.x - static_cast<float>(columns) * side + Clearance / 4;
            // From the window's edge, no wider than it takes.
            const float width = std::min(Reaching, left ? edge - screen.min.x - Gap : screen.max.x - Gap - edge);
            const float inner = left ? screen.min.x + Gap + width : screen.max.x - Gap - width;
            if (width < std::max(narrowest, Narrowest) || width <= widest) continue;
            if (const std::optional<Rect> found = placeAt(left, width, inner, over)) {
                best = found, widest = width;
                if (width >= Roomy) break;
            }
        }
        if (best) {
            // The form that found it.
            if (overTheEdge) _panel->Set("column", static_cast<double>(widest));
            _besideLeft = left;
            return best;
        }
    }
    _panel->Set("column", 0.0);
    return std::nullopt;
}

GuideDialog::Kept GuideDialog::Taught() const {
    Kept kept;
    const auto add = [](std::vector<Rect>& to, const Rect& rect, float room = Clearance) {
        to.push_back({rect.min - Vec2{room, room}, rect.max + Vec2{room, room}});
    };
    // What the lesson is about: what the hand points at or drags, and what it names.
    std::vector<Rect> taught;
    if (GuideHandClick::IsShow()) {
        add(kept.always, GuideHandClick::Instance->Glove(), GloveClearance);
        add(kept.closely, GuideHandClick::Instance->Glove(), GloveClearance);
        taught.push_back(GuideHandClick::Instance->TargetRect());
    }
    for (const Ref<Node>& node : _inSight)
        if (node && node->ActiveInHierarchy()) taught.push_back(node->WorldRect());
    if (GuideHandMerge::IsShow()) {
        const GuideHandMerge& drag = *GuideHandMerge::Instance;
        add(kept.always, HintPlacement::Around(drag.StartRect(), drag.EndRect()));
        add(kept.closely, HintPlacement::Around(drag.StartRect(), drag.EndRect()), 0);
        taught.push_back(drag.StartRect());
        taught.push_back(drag.EndRect());
    }
    for (const Rect& rect : taught) {
        add(kept.always, rect);
        add(kept.closely, rect, 0);
    }
    // The shop fills the screen: the board under it, its way to the tasks, its item panel and its orders are out of
    // sight there, and give the box no reason to keep off them.
    if (UIViewController::CheckView(ViewDB::Shop)) return kept;
    // On the board, the box is as wide as the board: it leaves the whole row of each of those in sight, and those of
    // the toolbox and of the cell where its next product lands while the lessons that come back to it last, so that
    // the cells round them, where a merge or a tap puts what it makes, stay in sight as well.
    if (const Ref<Node> board = FindInjected(InjectId::MissionGame); board && board->ActiveInHierarchy()) {
        if (const Ref<Node> grid = board->FindDeep("grid"); grid && grid->ActiveInHierarchy()) {
            const Rect cells = grid->WorldRect();
            const auto rowOf = [&](const Rect& rect) {
                return Rect{{cells.min.x, rect.min.y}, {cells.max.x, rect.max.y}};
            };
            if (const Ref<IItemContent> toolbox = LessonsToolbox()) {
                taught.push_back(toolbox->View()->WorldRect());
                // And the empty cell where its next product lands.
                for (const Coord landing : LandingCells({toolbox})) taught.push_back(CellRect(cells, landing));
            }
            for (const Rect& rect : taught)
                if (HintPlacement::OverlapArea(rect, cells) > 0) add(kept.rows, rowOf(rect), 0);
            // After them, the garden's toolboxes and the cells where they put what they make.
            const std::vector<Ref<IItemContent>> toolboxes = Toolboxes();
            for (const Ref<IItemContent>& toolbox : toolboxes)
                add(kept.toolboxes, rowOf(toolbox->View()->WorldRect()), 0);
            for (const Coord landing : LandingCells(toolboxes)) add(kept.toolboxes, rowOf(CellRect(cells, landing)), 0);
            // The other rows with items in them, which the player may want to touch while the lesson runs.
            kept.items = ItemRows(cells);
        }
    }
    // And the board's way to the tasks and back to town, which a short screen brings under the box's first place.
    if (const Ref<Node> tasks = FindInjected(InjectId::RectTransformQuestButtonMissionGame);
        tasks && tasks->ActiveInHierarchy() && tasks->Parent()) {
        add(kept.always, tasks->Parent()->WorldRect(), 0);
        add(kept.closely, tasks->Parent()->WorldRect(), 0);
    }
    // And the item panel with what its buttons show, whose buttons the board's messages name ("select an item to sell
    // it"): while such a message is up, it never gives way.
    for (std::vector<Rect>* to :
         NamesThePanel() ? std::initializer_list{&kept.always, &kept.closely} : std::initializer_list{&kept.panel})
        for (const Rect& rect : ItemPanel()) add(*to, rect, 0);
    if (const std::optional<Rect> closed = ClosedRows()) add(kept.closed, *closed, 0);
    // And the board's orders, which every lesson there works towards.
    if (BoardTaskPopup::Instance && BoardTaskPopup::Instance->GetNode()->ActiveInHierarchy())
        add(kept.orders, BoardTaskPopup::Instance->GetNode()->WorldRect(), 0);
    return kept;
}

}  // namespace orvale
