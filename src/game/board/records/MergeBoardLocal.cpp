/*
 * Creates boards from JSON templates, checks their shape, and counts or takes the usable items on
 * them. What is usable is decided by MergeItemLocalAssistant::IsNormal, so counting, listing and
 * taking agree. Taking also updates the live content when the board is the one on screen.
 */
#include "game/board/records/MergeBoardLocal.h"

#include "engine/base/Enum.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/JsonMapping.h"
#include "engine/base/Paths.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"

#include <algorithm>
#include <stdexcept>

namespace orvale {
namespace {

/// Null for a board that starts empty.
const char* TemplateName(MergeBoardIdent ident) {
    switch (ident) {
        case MergeBoardIdent::Main: return "board_main";
        case MergeBoardIdent::LemonTree: return "board_lemontree";
        case MergeBoardIdent::FlowerGarden: return "board_flowergarden";
        case MergeBoardIdent::CityMan: return "board_cityman";
        case MergeBoardIdent::Season: return "board_season";
        case MergeBoardIdent::Fortress: return "board_fortress";
        case MergeBoardIdent::Farm: return "board_farm";
        default: return nullptr;
    }
}

Grid<ItemLocalPtr> ReadTemplate(const std::string& name) {
    const std::string path = Paths::BuiltContent("boards/" + name + ".json");
    const auto text = Files::Read(path);
    // An unreadable template is an error and must not pass for a board that has no template and
    // starts empty.
    if (!text) {
        throw std::runtime_error("cannot read the board template " + path);
    }
    return FromJsonText<Grid<ItemLocalPtr>>(*text);
}

// The record's address tells whether this board is the open one. If so, its live content is
// removed as well, so that the view does not keep an item the record has lost. The cell is cleared
// in either case.
void TakeFromCell(MergeBoardLocal& board, int x, int y) {
    const auto open = MergeBoardController::Instance ? MergeBoardController::Instance->Board() : nullptr;
    if (open && open->Data().get() == &board) {
        open->ItemContentManager().Remove(Coord{x, y});
    }
    board.BoardItems(x, y) = nullptr;
}

}  // namespace

std::shared_ptr<MergeBoardLocal> MergeBoardLocal::CreateBoard(MergeBoardIdent ident) {
    auto board = std::make_shared<MergeBoardLocal>();
    board->BoardIdent = ident;
    if (const char* name = TemplateName(ident)) {
        // Only the cells come from the template; the clock, stack and area locks keep their
        // defaults. The template replaces a grid of the right size, so the shape has to be checked
        // again.
        board->BoardItems = ReadTemplate(name);
        board->OnLoaded();
    }
    return board;
}

std::shared_ptr<MergeBoardLocal> MergeBoardLocal::EventBoard(MergeBoardIdent ident) {
    return ident == MergeBoardIdent::LemonTree ? CreateBoard(ident) : nullptr;
}

void MergeBoardLocal::OnLoaded() const {
    if (BoardItems.GetLength(0) != Define::BoardCol || BoardItems.GetLength(1) != Define::BoardRowMax ||
        Stack.Contains(nullptr)) {
        throw JsonError("the board " + EnumName(BoardIdent) + " has the wrong shape");
    }
}

// A type of None counts the usable items of every type, and a null board counts as 0.
int MergeBoardLocalExtensions::GetNormalItemCount(const std::shared_ptr<MergeBoardLocal>& board, ItemType type) {
    const auto counts = [type](const ItemLocalPtr& item) { return MergeItemLocalAssistant::IsNormal(item, type); };
    return board ? static_cast<int>(std::ranges::count_if(board->BoardItems, counts)) : 0;
}

std::vector<std::string> MergeBoardLocalExtensions::GetAllNormalItems(const std::shared_ptr<MergeBoardLocal>& board) {
    std::vector<std::string> names;
    if (board) {
        for (const ItemLocalPtr& item : board->BoardItems) {
            if (MergeItemLocalAssistant::IsNormal(item)) {
                names.push_back(EnumName(item->ItemType));
            }
        }
    }
    return names;
}

bool MergeBoardLocalExtensions::RemoveBoardNormalItem(const std::shared_ptr<MergeBoardLocal>& board,
                                                      const std::vector<ItemCount>& requests,
                                                      std::vector<ItemLocalPtr>* removed) {
    bool tookAny = false;
    // The pair is copied, so counting wanted down leaves the caller's request as it was. A second
    // request for the same type carries on with the items still there.
    for (auto [type, wanted] : requests) {
        // None has to be skipped, because IsNormal takes it for any type and the request would
        // remove unrelated items.
        if (!board || type == ItemType::None) {
            continue;
        }
        for (int cell = 0; cell < Define::BoardCol * Define::BoardRowMax && wanted > 0; ++cell) {
            // Cells are numbered along the rows: number BoardCol gives x 0 and y 1.
            const int x = cell % Define::BoardCol;
            const int y = cell / Define::BoardCol;
            if (!MergeItemLocalAssistant::IsNormal(board->BoardItems(x, y), type)) {
                continue;
            }
            // The item must be handed over before its cell is cleared, or a null would be stored
            // instead.
            if (removed) {
                removed->push_back(board->BoardItems(x, y));
            }
            TakeFromCell(*board, x, y);
            tookAny = true;
            --wanted;
        }
    }
    // True does not mean that a request was met in full: asking for 3 where 2 lie takes both and
    // returns true. Count first where all of them are needed.
    return tookAny;
}

}  // namespace orvale
