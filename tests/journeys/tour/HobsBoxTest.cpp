// Hob's box on the board leaves in sight the rows of what his line speaks of and of what the player touches next: the
// items that the hand points at or drags, and the toolbox while the lessons come back to it with the empty cell where
// its next product lands, in every window that players used and in both languages.

#include "driver/Autoplayer.h"
#include "driver/Driver.h"
#include "driver/Saves.h"
#include "driver/Targets.h"
#include "engine/base/Format.h"
#include "engine/core/Clock.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/app/LanguageChoice.h"
#include "game/app/SettingsLocal.h"
#include "game/board/IItemContent.h"
#include "game/board/ItemSelectController.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/board/design/DataItem.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/data/UserData.h"
#include "game/economy/TopHudController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/Define.h"
#include "game/inventory/ItemInventoryController.h"
#include "game/tutorial/GuideController.h"
#include "game/tutorial/GuideLocal.h"
#include "game/tutorial/views/GuideDialog.h"
#include "game/tutorial/views/GuideHandClick.h"
#include "game/tutorial/views/GuideHandMerge.h"
#include "game/tutorial/views/HintPlacement.h"
#include "journeys/tour/HintsInSight.h"
#include "support/GuideHands.h"
#include "support/Testing.h"
#include "support/Windows.h"

#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace orvale {
namespace {

struct HobsBox : testing::TestWithParam<Window> {
    /// On the board, in the case's language, as the storage's lesson begins.
    void StartTheStorageLesson() {
        const auto save = Saves::After();
        *save->Tutorial->TutorialStep[TutorialStep::UnlockShopInven] = false;
        LanguageChoice::Apply(GetParam().language);
        save->Settings->SelectedLanguage = GetParam().language;
        game.StartOn(*save);
        game.OpenBoard();
    }

    /// Nor does its frame touch what the item panel's buttons show, such as the "i" on the panel's top edge: it keeps a
    /// finger's width off. Each fault once for each line.
    static void ExpectOffTheItemPanelsButtons(const Rect& box, const std::string& line, std::set<std::string>& seen) {
        constexpr float Room = 12;
        const Ref<Node> panel = Targets::Find("itemPanel");
        if (!panel || !Targets::IsShown(*panel)) return;
        for (const Ref<Button>& button : panel->GetComponentsInChildren<Button>(false)) {
            const Node& node = *button->GetNode();
            if (!Targets::IsShown(node)) continue;
            for (const Rect& picture : HintPlacement::Pictures(node))
                if (HintPlacement::OverlapArea({picture.min - Vec2{Room, Room}, picture.max + Vec2{Room, Room}}, box) >
                        0 &&
                    seen.insert(line + node.Name()).second)
                    ADD_FAILURE() << "Hob's box touches the item panel's " << node.Name() << " at \""
                                  << line.substr(0, 40) << '"';
        }
    }

    /// The rows of the board's cells on the screen, by their number.
    static std::map<int, std::vector<Rect>> Rows() {
        constexpr int MostRows = 10, MostColumns = 8;
        std::map<int, std::vector<Rect>> rows;
        for (int y = 0; y < MostRows; ++y)
            for (int x = 0; x < MostColumns; ++x)
                for (const Ref<Node>& cell : Targets::FindAll(Format("{0},{1}", x, y)))
                    rows[y].push_back(Targets::ScreenRect(*cell));
        return rows;
    }

    /// The board's cells on the screen, by column and row.
    static std::map<std::pair<int, int>, Rect> Cells() {
        std::map<std::pair<int, int>, Rect> cells;
        for (int y = 0; y < Define::BoardRowMax; ++y)
            for (int x = 0; x < Define::BoardCol; ++x)
                for (const Ref<Node>& cell : Targets::FindAll(Format("{0},{1}", x, y)))
                    cells[{x, y}] = Targets::ScreenRect(*cell);
        return cells;
    }

    /// The cells that the player can play, by column and row: in an open row, and empty or holding an item in sight,
    /// or with `holdingItems` only those that hold one. A crate that hides what it holds is out of play: the box
    /// beside a short board may reach over the crates at its edge.
    static std::set<std::pair<int, int>> CellsInPlay(bool holdingItems = false) {
        std::set<std::pair<int, int>> cells;
        const Ref<MergeBoardContent> board = MergeBoardController::Instance->Board();
        for (int y = 0; y < Define::BoardRowMax; ++y)
            for (int x = 0; x < Define::BoardCol; ++x)
                if (const auto item = board->BoardItems().Get({x, y}); board->AreaLock().IsUnlock(y) &&
                                                                       !board->IsDisabledCell({x, y}) &&
                                                                       (item ? !item->IsHidden() : !holdingItems))
                    cells.insert({x, y});
        return cells;
    }

    /// Whether the box lies on a cell in play of row `y`.
    static bool OnTheRowsPlay(int y, const Rect& box) {
        const std::set<std::pair<int, int>> inPlay = CellsInPlay();
        for (const auto& [at, cell] : Cells())
            if (at.second == y && inPlay.contains(at) && HintPlacement::OverlapArea(cell, box) > 0) return true;
        return false;
    }

    /// What the lesson speaks of on the board, and what the player touches next.
    std::vector<Rect> Taught() {
        std::vector<Rect> taught;
        if (GuideHandClick::IsShow()) {
            taught.push_back(GuideHandClick::Instance->TargetRect());
            // A button of the item panel speaks of the item chosen, as Open of the chest to open.
            const Ref<Node> panel = Targets::Find("itemPanel");
            const Ref<IItemContent> chosen = game.Get<ItemSelectController>().Select().Value();
            if (panel && chosen && chosen->View() &&
                Targets::ScreenRect(*panel).Contains(GuideHandClick::Instance->TargetRect().Center()))
                taught.push_back(Targets::ScreenRect(*chosen->View()));
        }
        if (GuideHandMerge::IsShow())
            for (const Rect& end : {GuideHandMerge::Instance->StartRect(), GuideHandMerge::Instance->EndRect()})
                taught.push_back(end);
        for (const Rect& rect : Toolboxes(true)) taught.push_back(rect);
        return taught;
    }

    /// The toolbox that the lessons tap, while they last, or the garden's toolboxes that give items after them, which
    /// the player goes on tapping; with the empty cell where a tap on each puts what it makes.
    static std::vector<Rect> Toolboxes(bool lessons) {
        std::vector<Ref<IItemContent>> toolboxes;
        MergeBoardContent& board = *MergeBoardController::Instance->Board();
        const bool last = !GuideController::Instance->IsFinish(TutorialStep::ProductItem3);
        if (lessons != last) return {};
        if (last) {
            for (const ItemType type : {ItemType::huayuan_gongjuxiang_04, ItemType::huayuan_gongjuxiang_05,
                                        ItemType::huayuan_gongjuxiang_06, ItemType::huayuan_gongjuxiang_07}) {
                if (const Ref<IItemContent> toolbox = GuideController::Instance->GetItem(type)) {
                    toolboxes.push_back(toolbox);
                    break;
                }
            }
        } else {
            for (const Ref<IItemContent>& item : board.ItemContentManager().ItemContents()) {
                const ItemType type = item->ItemType();
                if (item->Coord() && DataItem::GetCategory(type) == ItemCategory::huayuan_gongjuxiang &&
                    DataItem::GetLevel(type) >= DataItem::GetLevel(ItemType::huayuan_gongjuxiang_04) &&
                    !item->ItemLocal()->Lock && !board.IsDisabledCell(*item->Coord()))
                    toolboxes.push_back(item);
            }
        }
        std::vector<Rect> rects;
        for (const Ref<IItemContent>& toolbox : toolboxes) {
            rects.push_back(Targets::ScreenRect(*toolbox->View()));
            if (const auto landing = board.SlotManager().GetEmptyAnyCoord(*toolbox->Coord()))
                rects.push_back(Targets::ScreenRect(*Targets::Find(Format("{0},{1}", landing->x, landing->y))));
        }
        // While a lesson's line asks for the toolbox, the cells where the products that it has still to make land,
        // ring by ring: the first sitting's three orders take one, three and five of them.
        if (last && !toolboxes.empty() && toolboxes.front()->Coord() &&
            (GuideHandClick::IsShow() && GuideHandClick::Instance->Target() == toolboxes.front()->View())) {
            constexpr int LessonEnds[] = {1, 4, 9};
            const int made = UserData::Instance ? UserData::Instance->Tutorial->CreateFixedProductCnt.Value() : 0;
            const auto end = std::ranges::find_if(LessonEnds, [&](int at) { return at > made; });
            int left = end != std::end(LessonEnds) ? *end - made : 0;
            for (const Coord cell : toolboxes.front()->Coord()->GetNearAll()) {
                if (left <= 0) break;
                if (cell.x < 0 || cell.y < 0 || cell.x >= Define::BoardCol || cell.y >= board.GetRow() ||
                    board.IsDisabledCell(cell) || !board.SlotManager().IsEmpty(cell))
                    continue;
                --left;
                rects.push_back(Targets::ScreenRect(*Targets::Find(Format("{0},{1}", cell.x, cell.y))));
            }
        }
        return rects;
    }

    /// The rows of the board that hold these.
    static std::set<int> RowsOf(const std::vector<Rect>& rects, const std::map<int, std::vector<Rect>>& rows) {
        std::set<int> kept;
        for (const Rect& rect : rects)
            for (const auto& [y, cells] : rows)
                for (const Rect& cell : cells)
                    if (cell.Contains(rect.Center())) kept.insert(y);
        return kept;
    }

    /// The top bar with the level, the energy and the purses, which is drawn over the box.
    static std::vector<Rect> TopBar() {
        std::vector<Rect> top = TopHudController::ShownCounters();
        if (const std::optional<Rect> bar = TopHudController::ShownBar()) top.push_back(*bar);
        return top;
    }

    /// Hob's face and words are never drawn under the top bar.
    void ExpectUnderTheBar(const Rect& box, const std::string& line) {
        for (const Rect& bar : TopBar())
            if (HintPlacement::OverlapArea(bar, box) > 0) {
                ADD_FAILURE() << "Hob's box lies under the top bar at \"" << line.substr(0, 40) << '"';
                if (const char* dir = std::getenv("SHOTS"))
                    game.Shot(Format("{0}/hob-bar-{1}x{2}{3}-{4}.png", dir, GetParam().width, GetParam().height,
                                     GetParam().language, looks));
                return;
            }
    }

    void ExpectTheRowsInSight() {
        if (!game.Shown("ViewGuideDialog/contentBG")) return;
        const Rect box = Targets::ScreenRect(*Targets::Find("ViewGuideDialog/contentBG"));
        const std::string line = Targets::Find("ViewGuideDialog/message")->GetComponent<Label>()->Text();
        ExpectUnderTheBar(box, line);
        const auto rows = Rows();
        const std::set<int> kept = RowsOf(Taught(), rows);
        std::set<int> toolboxes = RowsOf(Toolboxes(false), rows);
        for (const int y : kept) toolboxes.erase(y);
        // On the cells of those rows that the player plays; the crates at a short board's edge may lie under its
        // narrow form.
        for (const int y : kept) {
            if (OnTheRowsPlay(y, box)) {
                ADD_FAILURE() << "Hob's box lies on row " << y + 1 << " at \"" << line.substr(0, 40) << '"';
                if (const char* dir = std::getenv("SHOTS"))
                    game.Shot(Format("{0}/hob-row-{1}x{2}-{3}.png", dir, GetParam().width, GetParam().height, looks));
            }
        }
        ExpectOffTheItems(box, rows, kept, toolboxes, line);
        // The line that speaks of the new order leaves it in sight too.
        if (line == AppUtils::LocFormat("TUTORIAL_ItemRecharge"))
            if (const Ref<Node> orders = Targets::Find("taskRow");
                orders && orders->ActiveInHierarchy() &&
                HintPlacement::OverlapArea(Targets::ScreenRect(*orders), box) > 0) {
                ADD_FAILURE() << "Hob's box lies on the order that it speaks of";
                if (const char* dir = std::getenv("SHOTS"))
                    game.Shot(Format("{0}/hob-order-{1}x{2}-{3}.png", dir, GetParam().width, GetParam().height, looks));
            }
        ++looks;
    }

    /// The items in each row of the board that the player can see, for the rows that the player can play: a crate
    /// hides what it holds, which the player cannot touch yet.
    static std::map<int, int> Items() {
        std::map<int, int> items;
        const Ref<MergeBoardContent> board = MergeBoardController::Instance->Board();
        for (int y = 0; y < Define::BoardRowMax; ++y) {
            for (int x = 0; x < Define::BoardCol; ++x) {
                if (!board->AreaLock().IsUnlock(y) || board->IsDisabledCell({x, y})) continue;
                const auto item = board->BoardItems().Get({x, y});
                items[y] += item && !item->IsHidden() ? 1 : 0;
            }
        }
        return items;
    }

    /// Nor does it lie on more of the other items, which the player may want to touch, than it must: slid up or down
    /// the screen, clear of the rows of what is taught, of the hands' reach (a glove's width round them), of the
    /// orders, the item panel and the board's buttons, and of the rows of the toolboxes after the lessons where that
    /// leaves a place, it finds no place over fewer of them, off the board where there is room.
    void ExpectOffTheItems(const Rect& box, const std::map<int, std::vector<Rect>>& rows, const std::set<int>& kept,
                           const std::set<int>& toolboxes, const std::string& line, bool now = false) {
        constexpr float Finger = 24, Glove = 80, Step = 4;
        const std::map<int, int> items = Items();
        std::vector<Rect> clearOf;
        const auto grown = [](const Rect& rect, float by) {
            return Rect{rect.min - Vec2{by, by}, rect.max + Vec2{by, by}};
        };
        for (const int y : kept)
            clearOf.push_back(grown(HintPlacement::Around(rows.at(y).front(), rows.at(y).back()), Finger));
        if (GuideHandClick::IsShow()) clearOf.push_back(grown(GuideHandClick::Instance->Bounds(), Glove));
        if (GuideHandMerge::IsShow())
            clearOf.push_back(
                HintPlacement::Around(GuideHandMerge::Instance->StartRect(), GuideHandMerge::Instance->EndRect()));
        for (const char* part : {"taskRow", "itemPanel", "buttonRow"})
            if (const Ref<Node> node = Targets::Find(part); node && node->ActiveInHierarchy())
                clearOf.push_back(Targets::ScreenRect(*node));
        for (const Rect& bar : TopBar()) clearOf.push_back(bar);
        // The items that it lies on: those of every row that it lies on across the board, those of the cells under it
        // where it reaches over the board's edge.
        const std::set<std::pair<int, int>> holding = CellsInPlay(true);
        const std::map<std::pair<int, int>, Rect> cells = Cells();
        const auto itemsUnder = [&](const Rect& place) {
            return static_cast<int>(std::ranges::count_if(holding, [&](const std::pair<int, int>& at) {
                return cells.contains(at) && items.contains(at.second) &&
                       HintPlacement::OverlapArea(cells.at(at), place) > 0;
            }));
        };
        // The box was placed for the hand, which comes and goes as the player acts: it is weighed while that shows.
        // It is weighed as it comes or moves: it stays where it is while the lesson's products land round it.
        const bool moved = !lastBox || std::abs(lastBox->min.y - box.min.y) > 1 || lastLine != line;
        lastBox = box, lastLine = line;
        const int covered = itemsUnder(box);
        // Weighed where the pointing hand shows what the lesson speaks of, which the box keeps in sight as well.
        if (covered == 0 || (!now && (!moved || !GuideHandClick::IsShow()))) return;
        const Vec2 screen = Canvas::Size();
        const auto places = [&](const std::vector<Rect>& clear) {
            std::vector<Rect> found;
            for (float y = 0; y + box.Size().y <= screen.y; y += Step) {
                const Rect place{{box.min.x, y}, {box.max.x, y + box.Size().y}};
                if (std::ranges::none_of(clear,
                                         [&](const Rect& rect) { return HintPlacement::OverlapArea(rect, place) > 0; }))
                    found.push_back(place);
            }
            return found;
        };
        std::vector<Rect> clearOfToolboxes = clearOf;
        for (const int y : toolboxes)
            clearOfToolboxes.push_back(HintPlacement::Around(rows.at(y).front(), rows.at(y).back()));
        std::vector<Rect> candidates = places(clearOfToolboxes);
        if (candidates.empty()) candidates = places(clearOf);
        int fewest = covered;
        float at = box.min.y;
        for (const Rect& place : candidates)
            if (itemsUnder(place) < fewest) fewest = itemsUnder(place), at = place.min.y;
        if (const char* dir = std::getenv("SHOTS"); dir && covered != fewest)
            game.Shot(Format("{0}/hob-{1}x{2}-{3}.png", dir, GetParam().width, GetParam().height, looks));
        EXPECT_EQ(covered, fewest) << "Hob's box lies on " << covered << " items where another place lies on " << fewest
                                   << ", at \"" << line.substr(0, 40) << " place " << at << '"';
    }

    /// Hob's box and the drag hand through the storage's lesson, as a player met them: the box stays below the top
    /// bar, and the hand lies on none of its words.
    void ThroughTheStorageLesson();

    Driver game{GetParam().onScreen ? AsThePlayerLeftIt(GetParam()) : WindowOf(GetParam().width, GetParam().height)};
    int looks = 0;
    std::optional<Rect> lastBox;
    std::string lastLine;
};

TEST_P(HobsBox, LeavesTheRowsOfWhatTheLessonTeachesInSight) {
    LanguageChoice::Apply(GetParam().language);
    game.Start();
    ObeyGuideUntil(game, TutorialStep::OpenChest, [&] { ExpectTheRowsInSight(); });
    EXPECT_GT(looks, 5) << "Hob spoke on the board at too few steps";
}

/// Where the window leaves room beside the board, Hob's box stands there on one side from line to line, rather than
/// jump from one side to the other as the lessons go on: the player looks for it where it was.
TEST_P(HobsBox, KeepsToOneSideOfTheBoardFromLineToLine) {
    LanguageChoice::Apply(GetParam().language);
    game.Start();
    std::optional<Rect> last;
    int jumps = 0;
    std::string lines;
    ObeyGuideUntil(game, TutorialStep::OpenChest, [&] {
        const Ref<Node> grid = Targets::Find("grid");
        if (!game.Shown("ViewGuideDialog/contentBG") || !grid || !Targets::IsShown(*grid)) return;
        const Rect box = Targets::ScreenRect(*Targets::Find("ViewGuideDialog/contentBG"));
        const Rect cells = Targets::ScreenRect(*grid);
        const bool left = box.max.x <= cells.min.x;
        if (!left && box.min.x < cells.max.x) return;
        lines += Format("\n  {0}: {1}", left ? "left" : "right", game.Text("ViewGuideDialog/message").substr(0, 40));
        // Only where the hand stands on the strip of grass where the box was may it cross over: it may have no room
        // there. Nor where the hand points past the board on the side it goes to, as at the board's Tasks: it stands
        // beside what it speaks of.
        const bool crossed = last && (last->max.x <= cells.min.x) != left;
        const auto onThatStrip = [&](const Rect& hand) { return hand.min.x < last->max.x && hand.max.x > last->min.x; };
        const auto pastTheBoard = [&](const Rect& target) {
            return left ? target.Center().x < cells.min.x : target.Center().x > cells.max.x;
        };
        const bool forced =
            last && GuideHandClick::IsShow() &&
            (onThatStrip(GuideHandClick::Instance->Bounds()) || pastTheBoard(GuideHandClick::Instance->TargetRect()));
        if (crossed && !forced) ++jumps;
        last = box;
    });
    EXPECT_EQ(jumps, 0) << "Hob's box went from one side of the board to the other:" << lines;
}

/// A box that hops from place to place makes the player look for it: from line to line of the first sitting on the
/// board, Hob's box stays where it stood while that place is still clear of what it keeps in sight (the rows of what
/// is taught and of the items, the hands' reach, the orders, the item panel and the board's buttons), and moves only
/// where what it would lie on has changed.
TEST_P(HobsBox, StaysWhereItStoodWhileThatPlaceIsClear) {
    LanguageChoice::Apply(GetParam().language);
    game.Start();
    std::optional<Rect> last;
    std::string lastLine, hops;
    ObeyGuideUntil(game, TutorialStep::OpenChest, [&] {
        const Ref<Node> grid = Targets::Find("grid");
        if (!game.Shown("ViewGuideDialog/contentBG") || !grid || !Targets::IsShown(*grid)) {
            if (!grid || !Targets::IsShown(*grid)) last.reset();
            return;
        }
        const Rect box = Targets::ScreenRect(*Targets::Find("ViewGuideDialog/contentBG"));
        const std::string line = game.Text("ViewGuideDialog/message");
        // The box grows down from its top with its text; the way to town is asked for over the board, as its
        // place is written.
        const auto topLeft = [](const Rect& rect) { return Vec2{rect.min.x, rect.max.y}; };
        // A nudge of under a finger's width and a half, as the box's narrow form beside a short board takes another
        // width for a longer line (55 units at 540x870), is no hop to another place (the hops were 72 and 135 units).
        constexpr float Nudge = 60;
        const bool moved = last && Distance(topLeft(*last), topLeft(box)) > Nudge;
        const std::string toTown = AppUtils::LocFormat(GuideDialog::GoToLobbyTerm);
        if (moved && line != lastLine && line != toTown && lastLine != toTown) {
            // Where it stood, as large as it is now.
            const Rect before{{last->min.x, last->max.y - box.Size().y}, {last->min.x + box.Size().x, last->max.y}};
            const auto rows = Rows();
            std::vector<Rect> clearOf;
            const auto grown = [](const Rect& rect, float by) {
                return Rect{rect.min - Vec2{by, by}, rect.max + Vec2{by, by}};
            };
            constexpr float Finger = 24, Glove = 80;
            for (const int y : RowsOf(Taught(), rows))
                clearOf.push_back(grown(HintPlacement::Around(rows.at(y).front(), rows.at(y).back()), Finger));
            for (const auto& [y, count] : Items())
                if (count > 0 && rows.contains(y))
                    clearOf.push_back(HintPlacement::Around(rows.at(y).front(), rows.at(y).back()));
            if (GuideHandClick::IsShow()) clearOf.push_back(grown(GuideHandClick::Instance->Bounds(), Glove));
            if (GuideHandMerge::IsShow())
                clearOf.push_back(grown(
                    HintPlacement::Around(GuideHandMerge::Instance->StartRect(), GuideHandMerge::Instance->EndRect()),
                    Glove));
            for (const char* part : {"taskRow", "itemPanel", "buttonRow"})
                if (const Ref<Node> node = Targets::Find(part); node && node->ActiveInHierarchy())
                    clearOf.push_back(Targets::ScreenRect(*node));
            for (const Rect& bar : TopBar()) clearOf.push_back(bar);
            // And what the item panel's buttons show beyond its edge, as its "i" once an item is chosen.
            if (const Ref<Node> panel = Targets::Find("itemPanel"); panel && Targets::IsShown(*panel))
                for (const Ref<Button>& button : panel->GetComponentsInChildren<Button>(false))
                    if (Targets::IsShown(*button->GetNode()))
                        for (const Rect& picture : HintPlacement::Pictures(*button->GetNode()))
                            clearOf.push_back(grown(picture, Finger / 2));
            const bool onScreen =
                Rect{{0, 0}, Canvas::Size()}.Contains(before.min) && Rect{{0, 0}, Canvas::Size()}.Contains(before.max);
            if (onScreen && std::ranges::none_of(clearOf, [&](const Rect& rect) {
                    return HintPlacement::OverlapArea(rect, before) > 0;
                }))
                hops += Format("\n  from {0},{1} to {2},{3} at \"{4}\"", before.min.x, before.max.y, box.min.x,
                               box.max.y, line.substr(0, 40));
        }
        last = box, lastLine = line;
    });
    EXPECT_TRUE(hops.empty()) << "Hob's box left a place that was still clear:" << hops;
}

/// The chest lesson comes while the first orders wait at the top of the board: in the short windows, where the board
/// fills the canvas's height, Hob's box finds room off the customers' row, as it points at the chest and at Open.
TEST_P(HobsBox, LeavesTheCustomersInSightThroughTheChestLesson) {
    LanguageChoice::Apply(GetParam().language);
    game.Start();
    const std::string chestLine = AppUtils::LocFormat("TUTORIAL_OpenChest");
    int seen = 0;
    ObeyGuideUntil(game, TutorialStep::OpenChest, [&] {
        if (!game.Shown("ViewGuideDialog/contentBG") ||
            Targets::Find("ViewGuideDialog/message")->GetComponent<Label>()->Text() != chestLine)
            return;
        const Ref<Node> customers = Targets::Find("taskRow");
        ASSERT_TRUE(customers && customers->ActiveInHierarchy()) << "the customers' row";
        ++seen;
        const Rect box = Targets::ScreenRect(*Targets::Find("ViewGuideDialog/contentBG"));
        if (const char* dir = std::getenv("SHOTS"))
            game.Shot(Format("{0}/hob-chest-{1}x{2}{3}-{4}.png", dir, GetParam().width, GetParam().height,
                             GetParam().language, seen));
        EXPECT_LE(HintPlacement::OverlapArea(Targets::ScreenRect(*customers), box), 0)
            << "Hob's box lies on the customers' row as the hand points at "
            << (GuideHandClick::IsShow() && Targets::Find("itemPanel") &&
                        Targets::ScreenRect(*Targets::Find("itemPanel"))
                            .Contains(GuideHandClick::Instance->TargetRect().Center())
                    ? "Open"
                    : "the chest");
        ExpectTheRowsInSight();
    });
    EXPECT_GE(seen, 2) << "the chest lesson's line, on the chest and on Open";
}

/// The second order's toolbox lesson asks for the toolbox (the third's leads there with the hand alone): as its line
/// comes, Hob's box stands off the rows of every cell where the toolbox puts a product of the lesson, which the order's
/// items are merged from, and not only off the next one's, so that it need not move up the board as the player taps;
/// the line goes with the first product, which its tap made.
TEST_P(HobsBox, StandsOffTheRowsWhereTheLessonsProductsLand) {
    LanguageChoice::Apply(GetParam().language);
    game.Start();
    const std::string line = AppUtils::LocFormat("TUTORIAL_ItemRecharge");
    const auto shows = [&] {
        return game.Shown("ViewGuideDialog/contentBG") &&
               Targets::Find("ViewGuideDialog/message")->GetComponent<Label>()->Text() == line;
    };
    // Where the box stood as the line came, and the rows of the board under it.
    std::optional<Rect> standing;
    std::set<std::pair<int, int>> under;
    int lines = 0, products = 0;
    std::set<std::pair<int, int>> taken;
    int made = 0;
    bool kept = false;
    const auto look = [&] {
        const Ref<MergeBoardContent> open = MergeBoardController::Instance->Board();
        // A player who keeps what the second order's toolbox made beside it, rather than merge it all: the third
        // order's products land a ring further out, up the board.
        if (open && !kept && game.Get<GuideController>().IsFinish(TutorialStep::Merge_2_GardenTool02)) {
            kept = true;
            const Ref<IItemContent> toolbox = GuideController::Instance->GetItem(ItemType::huayuan_gongjuxiang_04);
            ASSERT_TRUE(toolbox && toolbox->Coord()) << "the lessons' toolbox";
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const Coord cell{toolbox->Coord()->x + dx, toolbox->Coord()->y + dy};
                    if (cell.x >= 0 && cell.x < Define::BoardCol && cell.y >= 0 && cell.y < open->GetRow() &&
                        open->SlotManager().IsEmpty(cell))
                        open->ItemContentManager().CreateFromCoord(ItemType::huayuan_shoutao_01, cell, cell);
                }
        }
        if (!open || !game.Shown("frame")) {
            standing.reset();
            taken.clear();
            return;
        }
        MergeBoardContent& board = *open;
        std::set<std::pair<int, int>> now;
        for (int y = 0; y < board.GetRow(); ++y)
            for (int x = 0; x < Define::BoardCol; ++x)
                if (board.ItemContentManager().Get(Coord{x, y})) now.emplace(x, y);
        const int count = game.Get<UserData>().Tutorial->CreateFixedProductCnt.Value();
        if (standing && count > made && !taken.empty())
            for (const auto& cell : now) {
                if (taken.contains(cell)) continue;
                ++products;
                if (under.contains(cell))
                    ADD_FAILURE() << "a product landed on row " << cell.second + 1
                                  << ", under Hob's box as it stood when the line came";
            }
        made = count, taken = now;
        if (!shows()) {
            standing.reset();
            return;
        }
        if (standing) return;
        ++lines;
        standing = Targets::ScreenRect(*Targets::Find("ViewGuideDialog/contentBG"));
        // The cells under it: across the board, every cell of the rows that it lies on; reaching over the board's
        // edge, the crates there.
        under.clear();
        for (const auto& [at, cell] : Cells())
            if (HintPlacement::OverlapArea(cell, *standing) > 0) under.insert(at);
        if (const char* dir = std::getenv("SHOTS"))
            game.Shot(Format("{0}/hob-products-{1}x{2}{3}-{4}.png", dir, GetParam().width, GetParam().height,
                             GetParam().language, lines));
    };
    ObeyGuideUntil(game, TutorialStep::ProductItem3, look);
    EXPECT_GE(lines, 1) << "the toolbox lesson's line at the second order";
    // The line goes at the first product that a tap makes, which it asked for: one for each line at the least.
    EXPECT_GE(products, lines) << "the products watched";
    EXPECT_TRUE(kept) << "the second order's products kept";
}

/// The storage's lesson puts an item by and asks for a tap on the crate; the item that the crate's strip gives back
/// lands beside the reward stack, where the box may stand: it moves to where it lies on the fewest items.
TEST_P(HobsBox, MovesOffAnItemThatTheCrateGivesBack) {
    StartTheStorageLesson();
    ObeyGuide(game);
    game.Pass(1);
    ASSERT_EQ(game.Get<ItemInventoryController>().Inventory().size(), 1u) << "nothing was put by";
    ASSERT_TRUE(game.Shown("ViewGuideDialog/contentBG")) << "Hob asks for the crate";
    const Ref<Node> strip = Targets::Find("inventoryStrip/stored");
    ASSERT_TRUE(strip && !strip->Children().empty()) << "the stored item";
    game.Press(Canvas::ToWindow(Targets::ScreenRect(*strip->Children().front()).Center()));
    game.Wait(1);
    ASSERT_TRUE(game.Get<ItemInventoryController>().Inventory().empty()) << "the crate kept it";
    if (const char* dir = std::getenv("SHOTS"))
        game.Shot(Format("{0}/crate-{1}x{2}.png", dir, GetParam().width, GetParam().height));
    if (!game.Shown("ViewGuideDialog/contentBG")) return;
    const Rect box = Targets::ScreenRect(*Targets::Find("ViewGuideDialog/contentBG"));
    ExpectOffTheItems(box, Rows(), {}, {}, Targets::Find("ViewGuideDialog/message")->GetComponent<Label>()->Text(),
                      true);
}

/// The storage's lesson on a board whose every row holds items: its drag reaches from the item to the crate, and
/// what is left above it is the orders and the top bar. Hob's box, through the drag and the tap on the crate, keeps
/// the level, the energy and the purses in sight over it.
TEST_P(HobsBox, StaysBelowTheTopBarThroughTheStorageLesson) { ThroughTheStorageLesson(); }

/// The same in windows as players left them on their screens, a laptop's short one and a wide one.
struct HobsBoxInPlayersWindows : HobsBox {};

TEST_P(HobsBoxInPlayersWindows, StaysBelowTheTopBarThroughTheStorageLesson) { ThroughTheStorageLesson(); }

ORVALE_IN_WINDOWS(HobsBoxInPlayersWindows, Window{2000, 720, "English", true}, Window{980, 720, "Spanish", true},
                  Window{1536, 845, "Spanish", true});

void HobsBox::ThroughTheStorageLesson() {
    StartTheStorageLesson();
    game.Until([&] { return game.Shown("ViewGuideDialog/contentBG") && GuideHandMerge::IsShow(); },
               "Hob's line on the drag", 10);
    // As a player met it: the lesson picked an item of the third row to drag, with the garden's toolbox, which the
    // box keeps in sight, three rows under it; so the drag reaches from the third row to the crate.
    MergeBoardContent& board = *MergeBoardController::Instance->Board();
    const auto freeIn = [&](int y) -> std::optional<Coord> {
        for (int x = 0; x < Define::BoardCol; ++x)
            if (!board.ItemContentManager().Get(Coord{x, y})) return Coord{x, y};
        return std::nullopt;
    };
    const std::optional<Coord> third = freeIn(2), sixth = freeIn(5);
    ASSERT_TRUE(third && sixth) << "room in the board's third and sixth rows";
    const Ref<IItemContent> dragged =
        board.ItemContentManager().CreateFromCoord(ItemType::huayuan_shoutao_01, *third, *third);
    board.ItemContentManager().CreateFromCoord(ItemType::huayuan_gongjuxiang_05, *sixth, *sixth);
    game.Wait(0.5f);
    const Ref<Node> crate = Targets::Find("inventorySlot/inventoryButton");
    ASSERT_TRUE(crate) << "the crate";
    GuideHandMerge::Spawn(dragged->View(), crate);
    GuideDialog::Get().Show("TUTORIAL_Inventory", true, {crate});
    game.Wait(1);
    const auto look = [&](const char* moment) {
        ASSERT_TRUE(game.Shown("ViewGuideDialog/contentBG")) << "Hob's box at " << moment;
        ASSERT_FALSE(TopBar().empty()) << "the top bar";
        if (const char* dir = std::getenv("SHOTS"))
            game.Shot(Format("{0}/hob-storage-{1}x{2}{3}-{4}.png", dir, GetParam().width, GetParam().height,
                             GetParam().language, moment));
        ExpectUnderTheBar(Targets::ScreenRect(*Targets::Find("ViewGuideDialog/contentBG")),
                          Targets::Find("ViewGuideDialog/message")->GetComponent<Label>()->Text());
        ++looks;
    };
    look("the drag");
    // Nor does the hand, as it rests on what it drags and as it goes, lie on the box's words.
    const Ref<Label> message = Targets::Find("ViewGuideDialog/message")->GetComponent<Label>();
    for (int frame = 0; frame < 40 && GuideHandMerge::IsShow(); ++frame) {
        game.Wait(0.05f);
        const Ref<Node> glove = GuideHandMerge::Instance->GetNode()->FindDeep("glove");
        if (!glove || !Targets::IsShown(*glove)) continue;
        const Rect words = HintsInSight::TextOf(*message);
        for (const Rect& part : HintsInSight::GloveBoxes(*glove))
            if (HintPlacement::OverlapArea(part, words) > 0) {
                ADD_FAILURE() << "the hand lies on Hob's words \"" << message->Text() << "\" at frame " << frame;
                if (const char* dir = std::getenv("SHOTS"))
                    game.Shot(Format("{0}/hob-hand-{1}x{2}{3}.png", dir, GetParam().width, GetParam().height,
                                     GetParam().language));
                frame = 40;
                break;
            }
    }
    ObeyGuide(game);
    game.Pass(1);
    ASSERT_EQ(game.Get<ItemInventoryController>().Inventory().size(), 1u) << "nothing was put by";
    look("the tap");
}

/// The storage's lesson comes after the first sitting, while the player goes on making things with the garden's
/// toolbox: through both of its lines, the drag onto the crate and the tap on it, Hob's box lies on no cell of the
/// rows of the toolboxes on the board and of the cells where their next products land, which a tap on the box would
/// not reach.
TEST_P(HobsBox, LeavesTheToolboxInSightThroughTheStorageLesson) {
    LanguageChoice::Apply(GetParam().language);
    game.Start();
    const auto storageLine = [&] {
        if (!game.Shown("ViewGuideDialog/contentBG")) return false;
        const std::string line = Targets::Find("ViewGuideDialog/message")->GetComponent<Label>()->Text();
        return line == AppUtils::LocFormat("TUTORIAL_Inventory") || line == AppUtils::LocFormat("TUTORIAL_Inventory2");
    };
    // The lesson ends with its last line answered: the player is stopped as soon as its first comes.
    Autoplayer player(game);
    player.PlayUntil(storageLine);
    game.Until(storageLine, "Hob's line on the crate", 10);
    int toolboxes = 0;
    const auto expectInSight = [&](const char* line) {
        const std::vector<Rect> toolboxRects = Toolboxes(false);
        toolboxes += static_cast<int>(toolboxRects.size());
        if (const char* dir = std::getenv("SHOTS"))
            game.Shot(Format("{0}/storage-{1}x{2}-{3}.png", dir, GetParam().width, GetParam().height, line));
        const Rect box = Targets::ScreenRect(*Targets::Find("ViewGuideDialog/contentBG"));
        ExpectUnderTheBar(box, line);
        // On those rows' cells that the player plays: the narrow form beside a short board may lie on the crates at
        // its edge.
        for (const int y : RowsOf(toolboxRects, Rows()))
            if (OnTheRowsPlay(y, box))
                ADD_FAILURE() << "Hob's box lies on the toolbox's row " << y + 1 << " at " << line;
    };
    expectInSight("the drag");
    game.Until([] { return GuideHandMerge::IsShow(); }, "the drag onto the crate", 5);
    const auto drag = GuideHandMerge::Instance;
    game.Drag(Canvas::ToWindow(drag->From()), Canvas::ToWindow(drag->To()));
    game.Wait(1.5f);
    ASSERT_TRUE(storageLine()) << "Hob's line on the tap";
    expectInSight("the tap");
    EXPECT_GT(toolboxes, 0) << "no toolbox on the board";
}

/// In windows whose board fills the canvas's width, where the box has no grass beside the board to stand on and, even
/// drawn smaller, no place off the items, so that a player's thumb meets it over the rows, in both languages. (Where a
/// thumb met it in wider windows, as 1680x1031, it now stands beside the board: see HobsBoxBesideAShortBoard.)
struct HobsBoxTaps : HobsBox {};

/// Where Hob's box has to lie on items, a tap on it goes to the cell under it, which the player meant: the box takes
/// none but on its tick. The first time each line stands over an item, the test taps that item through it.
TEST_P(HobsBoxTaps, PassesATapOnItToTheItemUnderIt) {
    LanguageChoice::Apply(GetParam().language);
    game.Start();
    int tapped = 0;
    std::set<std::string> lines;
    ObeyGuideUntil(game, TutorialStep::OpenChest, [&] {
        if (!game.Shown("ViewGuideDialog/contentBG")) return;
        const std::string line = Targets::Find("ViewGuideDialog/message")->GetComponent<Label>()->Text();
        if (lines.contains(line)) return;
        const Rect box = Targets::ScreenRect(*Targets::Find("ViewGuideDialog/contentBG"));
        const Rect tick = Targets::ScreenRect(*Targets::Find("ViewGuideDialog/buttonOK"));
        const auto& chosen = game.Get<ItemSelectController>().Select();
        for (const Ref<IItemContent>& item :
             MergeBoardController::Instance->Board()->ItemContentManager().ItemContents()) {
            if (!item->Coord() || !item->View() || item->ItemLocal()->IsHidden() || item == chosen.Value()) continue;
            const Vec2 middle = Targets::ScreenRect(*item->View()).Center();
            if (!box.Contains(middle) || tick.Contains(middle)) continue;
            game.Press(Canvas::ToWindow(middle));
            game.Wait(0.2f);
            EXPECT_EQ(chosen.Value(), item)
                << "a tap on Hob's box over " << ToText(item->ItemType()) << " at " << item->Coord()->x << ','
                << item->Coord()->y << ", at \"" << line.substr(0, 40) << '"';
            lines.insert(line);
            ++tapped;
            return;
        }
    });
    EXPECT_GT(tapped, 0) << "Hob's box never lay on an item";
}

// Elsewhere it finds a place off the items, drawn smaller where need be (see HobsBoxOffThePlay); at 540x850 the rows
// under the chest leave it none even so.
INSTANTIATE_TEST_SUITE_P(PlayersWindows, HobsBoxTaps,
                         testing::Values(Window{540, 850, "English", true}, Window{540, 850, "Spanish", true}),
                         WindowName{});

ORVALE_IN_WINDOWS(HobsBox, Window{540, 960, "English"}, Window{1920, 1080, "English"}, Window{480, 854, "Spanish"},
                  Window{700, 900, "English"}, Window{1024, 600, "English"}, Window{410, 730, "Spanish"},
                  Window{1600, 900, "Spanish"}, Window{1280, 720, "English"}, Window{1440, 900, "English"},
                  Window{540, 960, "Spanish"}, Window{320, 568, "English"}, Window{1024, 600, "Spanish"});

/// The board never moves under the player's finger: from step to step of the first lesson, as Hob's box comes and
/// goes above or below it, on the grass or over it, every cell stays at its place on the screen.
struct TheBoardUnderHobsBox : HobsBox {};

TEST_P(TheBoardUnderHobsBox, KeepsEveryCellInPlaceThroughTheFirstLesson) {
    LanguageChoice::Apply(GetParam().language);
    game.Start();
    std::map<std::string, Rect> first;
    std::set<std::string> moved;
    int steps = 0;
    ObeyGuideUntil(game, TutorialStep::OpenChest, [&] {
        const Ref<Node> grid = Targets::Find("grid");
        if (!grid || !Targets::IsShown(*grid)) return;
        ++steps;
        for (const auto& [y, cells] : Rows())
            for (size_t x = 0; x < cells.size(); ++x) {
                const std::string name = Format("{0},{1}", x, y);
                const auto [was, fresh] = first.try_emplace(name, cells[x]);
                if (!fresh && Distance(was->second.min, cells[x].min) > 1 && moved.insert(name).second)
                    ADD_FAILURE() << "cell " << name << " moved from " << was->second.min.x << ',' << was->second.min.y
                                  << " to " << cells[x].min.x << ',' << cells[x].min.y << " at \""
                                  << game.Text("ViewGuideDialog/message").substr(0, 40) << '"';
            }
    });
    EXPECT_GT(steps, 5) << "the board was on screen at too few steps";
}

ORVALE_IN_WINDOWS(TheBoardUnderHobsBox, Window{540, 775, "Spanish"}, Window{540, 960, "Spanish"},
                  Window{480, 854, "Spanish"});
/// And the windows as the player left them on a phone-sized screen.
INSTANTIATE_TEST_SUITE_P(PlayersWindows, TheBoardUnderHobsBox,
                         testing::Values(Window{540, 775, "Spanish", true}, Window{560, 771, "Spanish", true}),
                         WindowName{});

/// A window of the player's own shape, a little shorter than a phone's, where the board fills its width: the box finds
/// room over the orders' top or the item panel, and off the rows that the player works in.
INSTANTIATE_TEST_SUITE_P(PlayersWindows, HobsBox,
                         testing::Values(Window{540, 870, "English", true}, Window{540, 870, "Spanish", true}),
                         WindowName{});

/// The game's first window on a dense screen, as a 2560x1440 screen drawn at 200% opens it (730x1300 of its pixels),
/// and the larger one the player then chose (1000x1400), and the first at 150%: these run again scaled (see the tests'
/// list), where the canvas takes the reference shape in half as many window pixels.
INSTANTIATE_TEST_SUITE_P(DenseScreens, HobsBox,
                         testing::Values(Window{365, 650, "English"}, Window{365, 650, "Spanish"},
                                         Window{500, 700, "English"}, Window{487, 867, "English"}),
                         WindowName{});

/// And in the short windows that players left at their size, where the board fills the canvas's height and a wide
/// one leaves no more room than a narrow one: the canvas is as short as it gets, with bars at its sides.
INSTANTIATE_TEST_SUITE_P(ShortWindows, HobsBox,
                         testing::ValuesIn(InBothLanguages(
                             {{1000, 720}, {683, 720}, {1366, 749}, {1100, 800}, {1400, 1031}, {2560, 1440}}, true,
                             {Window{980, 720, "Spanish", true}, Window{1280, 720, "English", true},
                              Window{1300, 720, "English", true}, Window{900, 720, "Spanish", true},
                              Window{1360, 749, "English", true}})),
                         WindowName{});

/// A short canvas draws the board small, with grass at its sides: there Hob's box stands off the board altogether,
/// narrow and tall, as every line of the first sitting comes and stays, so that it lies on none of the board's rows,
/// not only on those of what the lesson teaches, nor on the item panel's buttons; its words stay large enough to read
/// and the box stays whole on the screen. Where the grass leaves room for no more than two or three words a line, the
/// box stands at its ordinary width on no row that holds an item in play.
struct HobsBoxBesideAShortBoard : HobsBox {
    /// The box across the screen, in its template's units.
    static constexpr float OrdinaryWidth = 1044;
    /// The least width of Hob's words, in their letters' heights: some 15 letters, three or four words, a line.
    static constexpr float LeastEmsALine = 8;
};

TEST_P(HobsBoxBesideAShortBoard, LiesOnNoneOfTheBoardsRows) {
    LanguageChoice::Apply(GetParam().language);
    game.Start();
    std::set<std::string> lines, over, onThePanel, narrow;
    ObeyGuideUntil(game, TutorialStep::OpenChest, [&] {
        if (!game.Shown("ViewGuideDialog/contentBG") || !MergeBoardController::Instance ||
            !MergeBoardController::Instance->Board() || !game.Shown("frame"))
            return;
        const Rect box = Targets::ScreenRect(*Targets::Find("ViewGuideDialog/contentBG"));
        const Ref<Label> message = Targets::Find("ViewGuideDialog/message")->GetComponent<Label>();
        const std::string line = message->Text();
        lines.insert(line);
        const Vec2 canvas = Canvas::Size();
        EXPECT_TRUE(box.min.x >= 0 && box.min.y >= 0 && box.max.x <= canvas.x && box.max.y <= canvas.y)
            << "Hob's box is cut by the screen's edge at \"" << line.substr(0, 40) << '"';
        const float pixels =
            message->DrawnSize() * std::abs(message->GetNode()->WorldScale().y) * Canvas::DevicePixelsPerUnit();
        EXPECT_GE(pixels, Canvas::SmallestTextPixels - 0.01f)
            << "Hob's words are drawn at " << pixels << " device pixels at \"" << line.substr(0, 40) << '"';
        ExpectOffTheItemPanelsButtons(box, line, onThePanel);
        // Its words run wide enough for a few a line: squeezed into the grass beside the board it wrote two or
        // three.
        const float ems = message->GetNode()->Width() / std::max(1.f, message->DrawnSize());
        if (ems < LeastEmsALine && narrow.insert(line).second)
            ADD_FAILURE() << "Hob's words run " << ems << " letters' heights a line at \"" << line.substr(0, 40) << '"';
        // Where the grass is too narrow for a few words a line, the box reaches over the board's edge where its
        // cells there are crates, whose items the player cannot touch yet, or stands at its ordinary width over the
        // rows of crates, rather than squeezed beside the board: the narrow box lies on no cell in play, the one
        // across the screen on no row that holds an item.
        const bool ordinary = Targets::Find("ViewGuideDialog/contentBG")->Width() >= OrdinaryWidth;
        const std::map<int, int> items = Items();
        for (const auto& [y, cells] : Rows())
            if ((ordinary ? items.contains(y) && items.at(y) > 0 &&
                                std::ranges::any_of(
                                    cells, [&](const Rect& cell) { return HintPlacement::OverlapArea(cell, box) > 0; })
                          : OnTheRowsPlay(y, box)) &&
                over.insert(line).second) {
                ADD_FAILURE() << "Hob's box lies on row " << y + 1 << " at \"" << line.substr(0, 40) << '"';
                if (const char* dir = std::getenv("SHOTS"))
                    game.Shot(Format("{0}/hob-beside-{1}x{2}{3}-{4}.png", dir, GetParam().width, GetParam().height,
                                     GetParam().language, lines.size()));
            }
    });
    EXPECT_GE(lines.size(), 8u) << "Hob's lines on the board";
    if (!over.empty()) ADD_FAILURE() << over.size() << " of " << lines.size() << " lines lie on the board";
    if (!narrow.empty()) ADD_FAILURE() << narrow.size() << " of " << lines.size() << " lines are squeezed";
}

/// A restart while the hand points at the board's Tasks, at the right, brings the box back on the left, where it keeps
/// to for the lines after: there, slid down level with the toolbox that the next line speaks of, its frame touched
/// the item panel's "i", which comes as the toolbox is chosen.
TEST_P(HobsBoxBesideAShortBoard, KeepsOffTheItemPanelsButtonsAfterARestart) {
    LanguageChoice::Apply(GetParam().language);
    game.Start();
    bool restarted = false;
    std::set<std::string> lines, onThePanel;
    ObeyGuideUntil(game, TutorialStep::OpenChest, [&] {
        if (!restarted && GuideHandClick::IsShow() &&
            GuideHandClick::Instance->Target()->Path().ends_with("/boardQuestButton")) {
            restarted = true;
            game.Restart();
            game.OpenBoard();
            game.Until([] { return GuideHandClick::IsShow() || GuideHandMerge::IsShow(); }, "the hand", 15);
            game.Wait(1);
        }
        if (!game.Shown("ViewGuideDialog/contentBG") || !game.Shown("frame")) return;
        const std::string line = Targets::Find("ViewGuideDialog/message")->GetComponent<Label>()->Text();
        lines.insert(line);
        ExpectOffTheItemPanelsButtons(Targets::ScreenRect(*Targets::Find("ViewGuideDialog/contentBG")), line,
                                      onThePanel);
    });
    EXPECT_TRUE(restarted) << "the hand never pointed at the board's Tasks";
    EXPECT_GE(lines.size(), 4u) << "Hob's lines on the board";
}

/// A tall window's board keeps whole rows of crates, whose hidden items the player cannot touch yet, above and below
/// the part in play: through the first sitting, where those rows or the room beside them hold Hob's box clear of
/// the hands and of what the line speaks of, it stands there, on none of the rows that hold an item in play.
struct HobsBoxInATallWindow : HobsBox {
    /// The rows of the board that hold an item that the player can see and touch.
    static std::set<int> RowsInPlay() {
        std::set<int> rows;
        const Ref<MergeBoardContent> board = MergeBoardController::Instance->Board();
        for (int y = 0; y < Define::BoardRowMax; ++y)
            for (int x = 0; x < Define::BoardCol; ++x)
                if (const auto item = board->BoardItems().Get({x, y});
                    item && !item->IsHidden() && board->AreaLock().IsUnlock(y) && !board->IsDisabledCell({x, y}))
                    rows.insert(y);
        return rows;
    }

    /// Whether the box, slid up or down and drawn at 80% of its size at the least, finds a place under the top bar
    /// clear of the rows in play, the orders, the item panel, the board's buttons and the hands' reach (a glove's
    /// width round the pointing hand, a finger's round the drag).
    static bool RoomOffThePlay(const Rect& box, const std::map<int, std::vector<Rect>>& rows,
                               const std::set<int>& inPlay) {
        constexpr float Finger = 24, Glove = 80, Step = 4, Smallest = 0.8f;
        const Ref<Node> face = Targets::Find("ViewGuideDialog/contentBG");
        const float height = box.Size().y / std::max(0.1f, face->Scale().y) * Smallest;
        std::vector<Rect> clearOf = TopBar();
        for (const int y : inPlay)
            if (rows.contains(y)) clearOf.push_back(HintPlacement::Around(rows.at(y).front(), rows.at(y).back()));
        for (const char* part : {"taskRow", "itemPanel", "buttonRow"})
            if (const Ref<Node> node = Targets::Find(part); node && node->ActiveInHierarchy())
                clearOf.push_back(Targets::ScreenRect(*node));
        if (GuideHandClick::IsShow()) {
            const Rect hand = GuideHandClick::Instance->Bounds();
            clearOf.push_back({hand.min - Vec2{Glove, Glove}, hand.max + Vec2{Glove, Glove}});
        }
        if (GuideHandMerge::IsShow()) {
            const Rect drag =
                HintPlacement::Around(GuideHandMerge::Instance->StartRect(), GuideHandMerge::Instance->EndRect());
            clearOf.push_back({drag.min - Vec2{Finger, Finger}, drag.max + Vec2{Finger, Finger}});
        }
        for (float y = 0; y + height <= Canvas::Size().y; y += Step) {
            const Rect place{{box.min.x, y}, {box.max.x, y + height}};
            if (std::ranges::none_of(clearOf,
                                     [&](const Rect& rect) { return HintPlacement::OverlapArea(rect, place) > 0; }))
                return true;
        }
        return false;
    }
};

TEST_P(HobsBoxInATallWindow, StandsOnTheRowsOfCratesRatherThanOnThePlay) {
    LanguageChoice::Apply(GetParam().language);
    game.Start();
    std::set<std::string> lines, roomy, over;
    ObeyGuideUntil(game, TutorialStep::OpenChest, [&] {
        if (!game.Shown("ViewGuideDialog/contentBG") || !MergeBoardController::Instance ||
            !MergeBoardController::Instance->Board() || !game.Shown("frame"))
            return;
        const Rect box = Targets::ScreenRect(*Targets::Find("ViewGuideDialog/contentBG"));
        const std::string line = Targets::Find("ViewGuideDialog/message")->GetComponent<Label>()->Text();
        if (const char* dir = std::getenv("SHOTS"); dir && lines.insert(line).second)
            game.Shot(Format("{0}/hob-tall-{1}x{2}{3}-{4}.png", dir, GetParam().width, GetParam().height,
                             GetParam().language, lines.size()));
        lines.insert(line);
        const auto rows = Rows();
        const std::set<int> inPlay = RowsInPlay();
        if (!RoomOffThePlay(box, rows, inPlay)) return;
        roomy.insert(line);
        for (const int y : inPlay)
            if (rows.contains(y) &&
                std::ranges::any_of(rows.at(y),
                                    [&](const Rect& cell) { return HintPlacement::OverlapArea(cell, box) > 0; }) &&
                over.insert(line).second)
                ADD_FAILURE() << "Hob's box lies on row " << y + 1 << ", which is in play, at \"" << line.substr(0, 40)
                              << '"';
    });
    EXPECT_GE(lines.size(), 8u) << "Hob's lines on the board";
    EXPECT_GE(roomy.size(), 2u) << "lines that left the box room off the play";
}

ORVALE_IN_WINDOWS(HobsBoxInATallWindow, Window{800, 1280, "English"}, Window{800, 1280, "Spanish"},
                  Window{540, 960, "English"}, Window{540, 960, "Spanish"});

/// Where the hand points past the board's side, as at the board's Tasks once the first order is paid, Hob's box stands
/// on that side, beside what it speaks of, even where the line before put it across the board; and whole inside the
/// window, its frame with it.
struct HobsBoxBesideTheBoard : HobsBox {
    /// The box on the canvas: every picture that it draws, its frame and Hob among them.
    static Rect Drawn() {
        const Ref<Node> content = Targets::Find("ViewGuideDialog/contentBG");
        Rect whole = Targets::ScreenRect(*content);
        for (const Ref<Sprite>& picture : content->GetComponentsInChildren<Sprite>(false))
            if (Targets::IsShown(*picture->GetNode()) && !picture->SpriteName().empty())
                whole = HintPlacement::Around(whole, Targets::ScreenRect(*picture->GetNode()));
        return whole;
    }
};

TEST_P(HobsBoxBesideTheBoard, StandsWholeOnTheSideOfWhatTheHandPointsAt) {
    LanguageChoice::Apply(GetParam().language);
    const auto save = Saves::After();
    save->Settings->SelectedLanguage = GetParam().language;
    game.StartOn(*save);
    game.OpenBoard();
    game.Wait(1);
    const Rect cells = Targets::ScreenRect(*Targets::Find("grid"));
    // A line whose hand points at the board's right half: the box stands on the grass at its left.
    GuideHandClick::Spawn(Targets::Find(Format("{0},3", Define::BoardCol - 1)));
    GuideDialog::Get().Show("TUTORIAL_MergeGardenGloves01", true);
    game.Wait(1.5f);
    ASSERT_TRUE(game.Shown("ViewGuideDialog/contentBG"));
    ASSERT_LE(Targets::ScreenRect(*Targets::Find("ViewGuideDialog/contentBG")).max.x, cells.min.x)
        << "the box beside the board, away from the hand";
    // Then the hand at the board's Tasks, right of the board and low: the box goes to that side.
    GuideHandClick::Spawn(Targets::Find("boardQuestButton"));
    GuideDialog::Get().Show(GuideDialog::GoToLobbyTerm, true);
    game.Wait(1.5f);
    if (const char* dir = std::getenv("SHOTS"))
        game.Shot(
            Format("{0}/hob-beside-{1}x{2}{3}.png", dir, GetParam().width, GetParam().height, GetParam().language));
    ASSERT_TRUE(GuideHandClick::IsShow());
    ASSERT_GE(GuideHandClick::Instance->TargetRect().min.x, cells.max.x) << "Tasks stand right of the board";
    const Rect box = Targets::ScreenRect(*Targets::Find("ViewGuideDialog/contentBG"));
    EXPECT_GE(box.min.x, cells.max.x) << "Hob's box stands across the board from the Tasks that its hand points at";
    const Rect whole = Drawn();
    // On that side stand the board's buttons and its item panel too, which it leaves in sight.
    for (const char* part : {"buttonRow", "itemPanel", "boardQuestButton"})
        if (const Ref<Node> node = Targets::Find(part); node && Targets::IsShown(*node))
            EXPECT_EQ(HintPlacement::OverlapArea(Targets::ScreenRect(*node), whole), 0) << "Hob's box lies on " << part;
    const Vec2 canvas = Canvas::Size();
    EXPECT_TRUE(whole.min.x >= 0 && whole.min.y >= 0 && whole.max.x <= canvas.x && whole.max.y <= canvas.y)
        << "Hob's box runs off the window: " << whole.min.x << ',' << whole.min.y << " to " << whole.max.x << ','
        << whole.max.y << " of " << canvas.x << 'x' << canvas.y;
}

ORVALE_IN_WINDOWS(HobsBoxBesideTheBoard, Window{1920, 1080, "English"}, Window{1920, 1080, "Spanish"},
                  Window{1600, 900, "English"});
INSTANTIATE_TEST_SUITE_P(ShortWindows, HobsBoxBesideTheBoard,
                         testing::Values(Window{1920, 1080, "English", true}, Window{1920, 1017, "Spanish", true},
                                         Window{2560, 1440, "English", true}, Window{1366, 749, "English", true}),
                         WindowName{});

INSTANTIATE_TEST_SUITE_P(ShortWindows, HobsBoxBesideAShortBoard,
                         testing::Values(Window{683, 720, "English", true}, Window{683, 720, "Spanish", true},
                                         Window{1366, 749, "English", true}, Window{1366, 749, "Spanish", true},
                                         Window{1100, 800, "English", true}, Window{1100, 800, "Spanish", true},
                                         Window{1400, 1031, "English", true}, Window{1400, 1031, "Spanish", true},
                                         Window{2560, 1440, "English", true}, Window{2560, 1440, "Spanish", true},
                                         Window{1024, 600, "English"}, Window{980, 720, "Spanish", true},
                                         Window{783, 960, "Spanish", true}, Window{840, 1030, "Spanish", true},
                                         Window{1680, 1031, "Spanish", true}, Window{560, 771, "Spanish", true}),
                         WindowName{});

/// A wide window leaves grass on both sides of the board, little on one and plenty on the other (a maximised
/// 1280x1024 has the board at its left, the item panel at its right): Hob's box beside the board stands on the side
/// where it writes a few words a line, not squeezed into the strip at the window's edge, and a restart puts each line
/// back on the side where it stood before.
struct HobsBoxInAWideWindow : HobsBox {
    /// The narrow form's width where it writes four or five words a line, in the box's own units.
    static constexpr float Readable = 330;
    struct Seen {
        bool left;
        float width;
    };
    /// Where the box stands beside the board now, if it does.
    std::optional<Seen> Beside() {
        const Ref<Node> grid = Targets::Find("grid");
        if (!game.Shown("ViewGuideDialog/contentBG") || !grid || !Targets::IsShown(*grid)) return std::nullopt;
        const Ref<Node> face = Targets::Find("ViewGuideDialog/contentBG");
        const Rect box = Targets::ScreenRect(*face), cells = Targets::ScreenRect(*grid);
        if (box.max.x > cells.min.x && box.min.x < cells.max.x) return std::nullopt;
        return Seen{box.max.x <= cells.min.x, face->Width() * face->Scale().x};
    }
};

TEST_P(HobsBoxInAWideWindow, WritesAFewWordsALineOnTheSameSideAfterARestart) {
    LanguageChoice::Apply(GetParam().language);
    const auto save = Saves::After();
    save->Settings->SelectedLanguage = GetParam().language;
    const auto show = [&](int column, const char* line) {
        GuideHandClick::Spawn(Targets::Find(Format("{0},3", column)));
        GuideDialog::Get().Show(line, true);
        game.Wait(1.5f);
        if (const char* dir = std::getenv("SHOTS"))
            game.Shot(Format("{0}/hob-wide-{1}x{2}{3}-{4}{5}.png", dir, GetParam().width, GetParam().height,
                             GetParam().language, column, line));
        const std::optional<Seen> seen = Beside();
        EXPECT_TRUE(seen) << "Hob's box is not beside the board at " << line;
        if (seen)
            EXPECT_GE(seen->width, Readable) << "Hob's box is squeezed beside the board at " << line << ", with the "
                                             << "hand at column " << column + 1;
        return seen;
    };
    game.StartOn(*save);
    game.OpenBoard();
    game.Wait(1);
    // A line whose hand points at the board's right half, then one whose hand points at its left half, as the
    // lessons go on; then the game closed and opened again at the second.
    show(Define::BoardCol - 1, "TUTORIAL_MergeGardenGloves01");
    const std::optional<Seen> before = show(1, "TUTORIAL_MergeGardenGloves02");
    game.Restart();
    game.OpenBoard();
    game.Wait(1);
    const std::optional<Seen> after = show(1, "TUTORIAL_MergeGardenGloves02");
    if (before && after)
        EXPECT_EQ(before->left, after->left) << "after a restart Hob's box stands across the board from where it was";
}

ORVALE_IN_WINDOWS(HobsBoxInAWideWindow, Window{1280, 1024, "English", true}, Window{1280, 1024, "Spanish", true},
                  Window{900, 720, "English", true}, Window{900, 720, "Spanish", true},
                  Window{1920, 1080, "English", true});

/// Hob's box fades in where it lands: where that lay on the closed row's "This row can be bought from level 4", the two
/// read through each other while it faded. Through the first sitting, watched in every frame, the box while it is
/// not yet whole lies on none of those words: it comes whole at once where it lands on them.
struct HobsBoxFadingIn : HobsBox {};

TEST_P(HobsBoxFadingIn, NeverReadsThroughTheClosedRowsWords) {
    constexpr float Faint = 0.05f, Whole = 0.98f;
    LanguageChoice::Apply(GetParam().language);
    game.Start();
    std::set<std::string> faults, beyondTheRow;
    int overTheWords = 0;
    const auto look = [&] {
        const Ref<Node> box = Targets::Find("ViewGuideDialog/contentBG");
        const Ref<Node> words = Targets::Find("closedRowText");
        const Ref<Label> label = words ? words->GetComponent<Label>() : nullptr;
        if (!box || !label || label->Text().empty() || !Targets::IsShown(*box) || !Targets::IsShown(*words)) return;
        const Rect text = HintsInSight::TextOf(*label);
        // Beside the box the board is drawn narrower, and the words keep within their row all the same.
        if (const Ref<Node> rows = Targets::Find("frame/closedRows")) {
            const Rect row = Targets::ScreenRect(*rows);
            if (text.min.x < row.min.x - 0.5f || text.max.x > row.max.x + 0.5f)
                beyondTheRow.insert(label->Text().substr(0, 40));
        }
        const float area = std::max(1.f, text.Size().x * text.Size().y);
        if (HintPlacement::OverlapArea(text, Targets::ScreenRect(*box)) / area <= HintsInSight::MostOfALabel) return;
        float alpha = 1;
        for (const Node* node = box.Get(); node; node = node->Parent()) alpha *= node->Alpha();
        if (alpha >= Whole) ++overTheWords;
        const Ref<Node> message = Targets::Find("ViewGuideDialog/message");
        if (alpha > Faint && alpha < Whole && message)
            faults.insert(message->GetComponent<Label>()->Text().substr(0, 40));
    };
    Lifetime watching;
    Clock::EveryLateUpdate().Subscribe(watching, look);
    ObeyGuideUntil(game, TutorialStep::OpenChest);
    for (const std::string& line : faults)
        ADD_FAILURE() << "Hob's box fades in over the closed row's words at \"" << line << '"';
    for (const std::string& words : beyondTheRow)
        ADD_FAILURE() << "the closed row's \"" << words << "\" runs past its row";
    if (const char* dir = std::getenv("SHOTS"))
        game.Shot(Format("{0}/hob-fade-{1}x{2}{3}.png", dir, GetParam().width, GetParam().height, GetParam().language));
    RecordProperty("framesOverTheWords", overTheWords);
}

ORVALE_IN_WINDOWS(HobsBoxFadingIn, Window{540, 960, "English"}, Window{540, 960, "Spanish"},
                  Window{648, 1152, "Spanish", true}, Window{800, 1280, "Spanish", true}, Window{480, 854, "Spanish"},
                  Window{1024, 600, "English"}, Window{1920, 1080, "English", true}, Window{540, 743, "Spanish", true});

/// Where no place clear of the board's items is left for the box as it is, it is drawn smaller rather than laid over
/// them: at 810x1413 pixels (a window of 540x942 at 150%, no grass beside the board) the toolbox's line lay over rows
/// 1-4, at 560x771 over row 7 beside the item panel's "i", and at 200% over the webbed items above the toolbox; the
/// player works among those items while the line is up. Nor does it touch what the item panel's buttons show, and its
/// words stay large enough to read.
struct HobsBoxOffThePlay : HobsBox {};

TEST_P(HobsBoxOffThePlay, LiesOnNoItemInPlayNorOnThePanelsButtons) {
    LanguageChoice::Apply(GetParam().language);
    game.Start();
    std::set<std::string> lines, over, onThePanel;
    ObeyGuideUntil(game, TutorialStep::OpenChest, [&] {
        if (!game.Shown("ViewGuideDialog/contentBG") || !game.Shown("grid")) return;
        const Rect box = Targets::ScreenRect(*Targets::Find("ViewGuideDialog/contentBG"));
        const Ref<Label> message = Targets::Find("ViewGuideDialog/message")->GetComponent<Label>();
        const std::string line = message->Text();
        lines.insert(line);
        const float pixels =
            message->DrawnSize() * std::abs(message->GetNode()->WorldScale().y) * Canvas::DevicePixelsPerUnit();
        EXPECT_GE(pixels, Canvas::SmallestTextPixels - 0.01f)
            << "Hob's words are drawn at " << pixels << " device pixels at \"" << line.substr(0, 40) << '"';
        ExpectOffTheItemPanelsButtons(box, line, onThePanel);
        const std::map<std::pair<int, int>, Rect> cells = Cells();
        std::string under;
        for (const std::pair<int, int>& at : CellsInPlay(true))
            if (cells.contains(at) && HintPlacement::OverlapArea(cells.at(at), box) > 0)
                under += Format(" {0},{1}", at.first + 1, at.second + 1);
        if (!under.empty() && over.insert(line).second) {
            ADD_FAILURE() << "Hob's box lies on the items at" << under << " at \"" << line.substr(0, 40) << '"';
            if (const char* dir = std::getenv("SHOTS"))
                game.Shot(Format("{0}/hob-play-{1}x{2}{3}-{4}.png", dir, GetParam().width, GetParam().height,
                                 GetParam().language, over.size()));
        }
    });
    EXPECT_GE(lines.size(), 8u) << "Hob's lines on the board";
}

// 540x942 runs again at 150% and 560x771 in Spanish at 200% (see the tests' list). At 540x870 the chest's line found
// its room off the items over the crates and the closed row only a little under 70%.
INSTANTIATE_TEST_SUITE_P(PlayersWindows, HobsBoxOffThePlay,
                         testing::ValuesIn(InBothLanguages(
                             {{540, 942}, {560, 771}, {480, 854}, {683, 741}, {540, 960}, {1920, 1080}, {540, 870}},
                             true)),
                         WindowName{});

/// Hob's box reads from his words down to his tick, and he stands whole on its frame's foot, in every form: in the
/// narrow one his tick's word stood above the text, reading "Got it / Your rewards wait up here…", and his picture,
/// which ends flat, stood in mid-box on a line. Beside the board, where the grass holds the box across the screen, it
/// stands there at that width rather than squeezed into a column with a third of the window to spare.
struct HobsBoxLaidOut : HobsBox {
    /// The box across the screen, in its template's units, and its words' least measure beside the board where the
    /// grass holds it, in their letters' heights, and elsewhere: some 25 letters a line, and some 15.
    static constexpr float OrdinaryWidth = 1044, LeastEms = 14, LeastNarrowEms = 8;
    /// The frame's foot, which Hob's picture ends on, with a little to spare.
    static constexpr float Foot = 32;
};

TEST_P(HobsBoxLaidOut, ReadsDownToItsTickWithHobWholeOnItsFoot) {
    LanguageChoice::Apply(GetParam().language);
    game.Start();
    std::set<std::string> lines, beside, faults;
    const auto fault = [&](const std::string& what, const std::string& line) {
        if (!faults.insert(what).second) return;
        ADD_FAILURE() << what << " at \"" << line.substr(0, 40) << '"';
        if (const char* dir = std::getenv("SHOTS"))
            game.Shot(Format("{0}/hob-laid-{1}x{2}{3}-{4}.png", dir, GetParam().width, GetParam().height,
                             GetParam().language, faults.size()));
    };
    ObeyGuideUntil(game, TutorialStep::OpenChest, [&] {
        if (!game.Shown("ViewGuideDialog/contentBG") || !game.Shown("frame") || !game.Shown("grid")) return;
        const Ref<Node> content = Targets::Find("ViewGuideDialog/contentBG");
        const Rect box = Targets::ScreenRect(*content);
        const Ref<Label> message = Targets::Find("ViewGuideDialog/message")->GetComponent<Label>();
        const std::string line = message->Text();
        lines.insert(line);
        const float scale = std::abs(content->WorldScale().y);
        // Hob whole inside the box, his picture's flat end on its frame's foot.
        Ref<Node> face;
        for (const Ref<Sprite>& picture : content->GetComponentsInChildren<Sprite>(false))
            if (picture->SpriteName() == "customer_hob") face = picture->GetNode();
        ASSERT_TRUE(face) << "Hob's picture in his box";
        const Rect hob = Targets::ScreenRect(*face);
        if (hob.min.x < box.min.x - 0.5f || hob.max.x > box.max.x + 0.5f || hob.min.y < box.min.y - 0.5f ||
            hob.max.y > box.max.y + 0.5f)
            fault("Hob's picture runs past his box", line);
        if (hob.min.y - box.min.y > Foot * scale)
            fault(Format("Hob's picture ends {0} units above the box's foot", (hob.min.y - box.min.y) / scale), line);
        // The tick's word read after the text, under it or beside its end, never above it.
        const Rect text = Targets::ScreenRect(*message->GetNode());
        const Rect word = Targets::ScreenRect(*Targets::Find("ViewGuideDialog/okWord"));
        if (word.Center().y > text.Center().y) fault("the tick's word stands above Hob's words", line);
        // Beside the board, as wide as the grass there leaves, up to the width across the screen.
        const Rect cells = Targets::ScreenRect(*Targets::Find("grid"));
        const Rect frame = Targets::ScreenRect(*Targets::Find("frame"));
        if (box.max.x > cells.min.x && box.min.x < cells.max.x) return;
        beside.insert(line);
        const float grass = box.max.x <= cells.min.x ? frame.min.x : Canvas::Size().x - frame.max.x;
        const float ems = message->GetNode()->Width() / std::max(1.f, message->DrawnSize());
        const float least = grass >= (OrdinaryWidth + 24) * scale ? LeastEms : LeastNarrowEms;
        if (ems < least)
            fault(Format("Hob's words run {0} letters' heights a line beside {1} units of grass", ems, grass / scale),
                  line);
    });
    EXPECT_GE(lines.size(), 8u) << "Hob's lines on the board";
    RecordProperty("linesBesideTheBoard", static_cast<int>(beside.size()));
}

// The windows that a player on a 2560x1440 screen drawn at 150% used, 1920x1080, 1278x1398 and 810x1413 of its pixels,
// are run again at that scale (1280x720, 852x932 and 540x942); a netbook's and laptops' screens; in both languages.
INSTANTIATE_TEST_SUITE_P(
    PlayersWindows, HobsBoxLaidOut,
    testing::ValuesIn(InBothLanguages(
        {{1920, 1080}, {1278, 1398}, {810, 1413}, {1280, 720}, {852, 932}, {540, 942}, {1366, 749}, {2560, 1440}}, true,
        {Window{1024, 600, "English"}, Window{1024, 600, "Spanish"}})),
    WindowName{});

}  // namespace
}  // namespace orvale
