/*
 * Runs four one-off lessons of the flower garden, each waiting for the first matching message or
 * storage change and then finishing at once. Guidance comes with the finish rather than before it:
 * one lesson places a hand, another removes it, and two show lines in the guide's box.
 */
#include "game/tutorial/steps/FlowerGardenSteps.h"

#include "engine/core/MessageBus.h"
#include "engine/scene/Scenes.h"
#include "game/board/BoardMessages.h"
#include "game/board/MergeBoardController.h"
#include "game/board/design/DataItem.h"
#include "game/farm_garden/factories/FactorySide.h"
#include "game/farm_garden/storage/BoardStorageController.h"
#include "game/foundation/InjectId.h"
#include "game/tutorial/views/GuideDialog.h"
#include "game/tutorial/views/GuideHandClick.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"

#include <string>
#include <vector>

namespace orvale {
namespace {

/// The guide's box with these lines, one after another, clear of what they speak of; nothing when it cannot be had.
void Say(const std::vector<std::string>& terms, std::vector<Ref<Node>> inSight = {}) {
    if (const auto dialog = UIViewController::GetView<GuideDialog>(ViewDB::GuideDialog, true))
        dialog->Show(terms, std::move(inSight));
}

}  // namespace

void GuideStepFlowerGardenFactoryFirstQuestReady::Register() {
    MessageBus::Receive<FlowerFactoryQuestReady>().First().Subscribe(_unfinished, [this](const auto& ready) {
        Finish();
        // The step counts as finished even when the message names no owner; then no hand appears.
        if (ready.QuestOwner) GuideHandClick::Spawn(ready.QuestOwner);
    });
}

void GuideStepFlowerGardenFactoryFirstWork::Register() {
    MessageBus::Receive<FlowerFactoryStartWork>().First().Subscribe(_unfinished, [this] { Finish(); });
}

// The hand goes here rather than in the subscription, so a finish through `TakeUntil` removes it
// too.
void GuideStepFlowerGardenFactoryFirstWork::Finish() {
    GuideStep::Finish();
    GuideHandClick::Despawn();
}

void GuideStepFlowerGardenSpawnMaxFlower::Register() {
    // The filter stands before First, so a flower of the highest level made on another board, or a
    // lower one made here, does not use up the single chance.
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
    Say({"Tutorial_flower_dialogue2", "Tutorial_flower_dialogue3"});
}

void GuideStepFlowerGardenFactoryFirstInventory::Register() {
    // Changes outside the board screen are passed over and leave the lesson waiting for the next.
    _storage.ObservableChanged()
        .Where([this] { return _game.Screens.ScreenState().Value() == ScreenState::MissionGame; })
        .First()
        .Subscribe(_unfinished, [this] { Finish(); });
}

void GuideStepFlowerGardenFactoryFirstInventory::Finish() {
    GuideStep::Finish();
    // It asks for a tap on the garden's storage button.
    Say({"Tutorial_flower_dialogue4"}, {FindInjected(InjectId::FlowerGardenStorageButton)});
}

}  // namespace orvale
