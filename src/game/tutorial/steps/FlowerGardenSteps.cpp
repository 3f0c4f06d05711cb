#include "game/tutorial/steps/FlowerGardenSteps.h"

#include "engine/core/MessageBus.h"
#include "game/board/BoardMessages.h"
#include "game/board/MergeBoardController.h"
#include "game/board/design/DataItem.h"
#include "game/tutorial/views/GuideDialog.h"
#include "game/ui/UIViewController.h"

namespace orvale {

void GuideStepFlowerGardenSpawnMaxFlower::Register() {
    MessageBus::Receive<ItemSpawn>()
        .Where([this](const ItemSpawn& spawn) {
            return _game.Boards.BoardIdent().Value() == MergeBoardIdent::FlowerGarden &&
                   DataItem::IsFlowerGardenItem(spawn.itemType) && DataItem::IsMaxLevel(spawn.itemType);
        })
        .First()
        .Subscribe(_unfinished, [this] { Finish(); });
}

void GuideStepFlowerGardenSpawnMaxFlower::Finish() {
    GuideStep::Finish();
    if (const auto dialog = UIViewController::GetView<GuideDialog>(ViewDB::GuideDialog, true))
        dialog->Show(std::vector<std::string>{"Tutorial_flower_dialogue2", "Tutorial_flower_dialogue3"});
}

}  // namespace orvale
