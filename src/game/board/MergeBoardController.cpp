/*
 * Keeps at most one board open and swaps it for another on request. Init takes a save record,
 * closes the old content, builds the new one and then hands it out through the board container,
 * while Clear ends with no board at all. The ident changes before the new content exists, so
 * listeners of BoardChanged can run ahead of the container. Item messages ask the save controller
 * to look at the profile when the frame ends.
 */
#include "game/board/MergeBoardController.h"

#include "engine/core/Clock.h"
#include "engine/core/MessageBus.h"
#include "game/board/BoardMessages.h"
#include "game/board/BoardServices.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/farm_garden/factories/FactoryContentController.h"

#include <utility>

namespace orvale {

MergeBoardController::MergeBoardController(BoardServices& services) : _services(services) {
    Instance = this;
    MessageBus::Receive<ClearMissionGame>().Subscribe(this, [this] { Clear(); });
    _boardIdent.Subscribe(this, [](MergeBoardIdent ident) { MessageBus::Publish(BoardChanged{ident}); });
    // What changes on the board reaches the disk with the frame that changed it: a kill straight after a merge keeps
    // it.
    const auto written = [] { UserProfileSaveController::LookAtTheEndOfThisFrame(); };
    MessageBus::Receive<ItemSpawn>().Subscribe(this, [written](const ItemSpawn& spawn) {
        // A spawn marked Exist asks for no save; one from another source does.
        if (spawn.spawnedFrom != ItemSpawn::SpawnedFrom::Exist) written();
    });
    MessageBus::Receive<ItemRemove>().Subscribe(this, written);
    MessageBus::Receive<ItemMove>().Subscribe(this, written);
    MessageBus::Receive<ItemStored>().Subscribe(this, written);
    MessageBus::Receive<ItemStackPush>().Subscribe(this, written);
    MessageBus::Receive<ItemStackPop>().Subscribe(this, written);
}

void MergeBoardController::Init(MergeBoardIdent ident) { Init(_services.Save.GetBoard(ident)); }

void MergeBoardController::Init(std::shared_ptr<MergeBoardLocal> record) {
    // Records are compared by pointer, not by ident, so another record for the same board closes
    // it and opens it anew.
    if (_content && _content->Data() == record) {
        return;
    }
    CloseContent();
    _boardIdent = record->BoardIdent;
    const auto content = std::make_shared<MergeBoardContent>(record, _services);
    // Set before Initialize runs, so a nested Init for the same record returns early instead of
    // building a second board.
    _content = content;
    content->Initialize();
    // Handed out only now, so that subscribers of the container meet a board whose Initialize has
    // finished.
    _boardContainer = Ref(content.get());
    if (record->BoardIdent == MergeBoardIdent::Farm && FarmFactoryContentController::Instance) {
        FarmFactoryContentController::Instance->Init();
    } else if (record->BoardIdent == MergeBoardIdent::FlowerGarden && FlowerGardenFactoryContentController::Instance) {
        FlowerGardenFactoryContentController::Instance->Init();
    }
}

void MergeBoardController::Clear() {
    if (_content) {
        CloseContent();
        // The closed board's handle already equals an empty one.
        _boardContainer.SetValueAndForceNotify(nullptr);
    }
    // Reset even when no board was open. It follows the container's notice, so container listeners
    // still read the old ident.
    _boardIdent = MergeBoardIdent::None;
}

void MergeBoardController::CloseContent() {
    if (FarmFactoryContentController::Instance) FarmFactoryContentController::Instance->Clear();
    if (FlowerGardenFactoryContentController::Instance) FlowerGardenFactoryContentController::Instance->Clear();
    // The member is emptied first: a call that comes back here during Dispose finds nothing to
    // close, and FixedTick skips the board.
    if (const auto closing = std::exchange(_content, nullptr)) {
        closing->Dispose();
        // One of its items may still be in the call that closed it.
        Clock::AtEndOfFrame(AppScope(), [closing] {});
    }
}

void MergeBoardController::FixedTick() {
    if (_content) {
        _content->FixedTick();
    }
}

// With Farm open, the inner comparison is false, so isMain false gives true and isMain true gives
// false.
Stream<bool> IMergeBoardControllerAssistant::ObservableIsMain(const Stream<MergeBoardIdent>& boardIdent, bool isMain) {
    return boardIdent.Select([isMain](MergeBoardIdent open) {
        return open != MergeBoardIdent::None && (open == MergeBoardIdent::Main) == isMain;
    });
}

// Asked for None, it gives true while no board is open.
Stream<bool> IMergeBoardControllerAssistant::ObservableIsIdent(const Stream<MergeBoardIdent>& boardIdent,
                                                               MergeBoardIdent ident) {
    return boardIdent.Select([ident](MergeBoardIdent open) { return open == ident; });
}

}  // namespace orvale
