#pragma once

#include "driver/Driver.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/data/UserData.h"
#include "game/foundation/Coord.h"
#include "game/ui/UIViewController.h"
#include "support/Testing.h"

#include <utility>

namespace orvale {

/// Puts `count` items of the type on the board's empty cells, from its last cell back, as far as there is room.
inline void GiveOnEmptyCells(MergeBoardLocal& board, ItemType type, int count) {
    for (int cell = Define::BoardCol * Define::BoardRowMax - 1; cell >= 0 && count > 0; --cell) {
        ItemLocalPtr& slot = board.BoardItems(cell % Define::BoardCol, cell / Define::BoardCol);
        if (slot) continue;
        slot = std::make_shared<MergeItemLocal>();
        slot->ItemType = type;
        --count;
    }
}

/// Where the storage's first advert slot lies in the window, found by opening the storage and closing it again, with
/// the board left at rest after.
inline Vec2 StorageAdSlot(Driver& game) {
    game.Get<UIViewController>().ShowView(ViewDB::Inventory);
    game.Until("ViewInventory/ForAd/slot");
    game.Wait(1);
    const Vec2 slot = game.Locate("ViewInventory/ForAd/slot");
    game.CloseViews();
    game.Wait(2);
    return slot;
}

/// A player past the tutorial whose main board is empty, but for its last row and what the test puts there.
struct BoardJourney : testing::Test {
    explicit BoardJourney(GameOptions options = {}) : game(std::move(options)) {
        for (int y = 0; y < Define::BoardRow; ++y) {
            for (int x = 0; x < Define::BoardCol; ++x) CellOf(*save, {x, y}) = nullptr;
        }
    }

    static ItemLocalPtr& CellOf(UserData& user, Coord cell) {
        return user.GetBoard(MergeBoardIdent::Main)->BoardItems(cell.x, cell.y);
    }

    /// These two arrange the save, before Play.
    MergeItemLocal& Put(Coord cell, ItemType type) {
        return *(CellOf(*save, cell) = MergeItemLocalFactory::CreateDefault(type));
    }
    void FillFreeCells(ItemType type) {
        for (ItemLocalPtr& item : save->GetBoard(MergeBoardIdent::Main)->BoardItems) {
            if (!item) item = MergeItemLocalFactory::CreateDefault(type);
        }
    }
    void Play() {
        game.StartOn(*save);
        // A bubble lasts a minute, and the start's greetings may take longer to come and go: those that the test put
        // come up as the player goes to the board.
        for (ItemLocalPtr& item : User().GetBoard(MergeBoardIdent::Main)->BoardItems)
            if (item && item->InsideBubble) item->CreateTime = DateTime::Now();
        game.OpenBoard();
    }

    UserData& User() { return game.Get<UserData>(); }
    ItemType At(Coord cell) {
        const ItemLocalPtr item = CellOf(User(), cell);
        return item ? item->ItemType : ItemType::None;
    }

    Driver game;
    std::shared_ptr<UserData> save = Saves::After();
};

}  // namespace orvale
