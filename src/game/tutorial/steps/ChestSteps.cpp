/*
 * Teaches the stack and the chests by reacting to the state of the game, not by a fixed script.
 * Register ties the triggers to `_unfinished`, so they end once Finish sets the flag. The chest
 * lesson picks one of two hints by what is selected; when a chest starts to open it finishes
 * first, then runs a last coroutine for the speed-up button that outlives those triggers.
 */
#include "game/tutorial/steps/ChestSteps.h"

#include "engine/core/MessageBus.h"
#include "engine/scene/Scenes.h"
#include "game/board/BoardMessages.h"
#include "game/board/IItemContent.h"
#include "game/board/ItemChestController.h"
#include "game/board/ItemFeatures.h"
#include "game/board/ItemSelectController.h"
#include "game/board/ItemStackController.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/board/design/DataItem.h"
#include "game/foundation/InjectId.h"
#include "game/foundation/ScreenUtils.h"
#include "game/tutorial/views/GuideDialog.h"
#include "game/tutorial/views/GuideHandClick.h"
#include "game/tutorial/views/GuideHands.h"

#include <algorithm>

namespace orvale {
namespace {

constexpr const char* OpenChestTerm = "TUTORIAL_OpenChest";

bool IsBrownChest(ItemType type) { return DataItem::GetCategory(type) == ItemCategory::zongsede_xiongbu; }

bool IsChest(ItemType type) {
    return IsBrownChest(type) || DataItem::GetCategory(type) == ItemCategory::lansede_xiongbu;
}

// TryResolve gives null for an item without chest behaviour, so this can be asked of whatever lies
// on the board.
bool IsClosedChest(const Ref<IItemContent>& item) {
    const auto* chest = item->TryResolve<IItemChest>();
    return chest && IsChest(item->ItemType()) && chest->ChestState().Value() == ChestState::NotOpen;
}

void PointDownAt(Ref<Node> button) {
    GuideHandClick::Spawn(button, {.Angle = 135, .Slide = Vec2{0, AppUtils::GetRelativeScreenY(0.1f)}});
}

}  // namespace

void GuideStepStackItem::Register() {
    const auto isNext = _game.Stack.StackItem().Select(
        [this](const ItemLocalPtr& next) { return next && next->ItemType == _itemType; });
    // CombineLatest stays silent until both sides have a value, so StartWith lets a waiting item
    // count before the first scene change. The view is checked after the batching, against the
    // state at that moment.
    isNext.CombineLatest(GuideHands::SceneChanges(_game.Screens).StartWith(), [](bool waits, Unit) { return waits; })
        .BatchFrame()
        .Where([this](bool waits) { return waits && _game.IsBoardInView(); })
        .Subscribe(_unfinished, [this] { Run(); });
    MessageBus::Receive<ItemStackPop>()
        .Where([this](const ItemStackPop& pop) { return pop.ItemType == _itemType; })
        .Subscribe(_unfinished, [this] { Finish(); });
}

void GuideStepStackItem::Run() {
    GuideHandClick::Spawn(FindInjected(InjectId::StackButton));
    GuideDialog::Get().Show("TUTORIAL_Slot_tap", true);
}

void GuideStepStackItem::Finish() {
    GuideStep::Finish();
    GuideHandClick::Despawn();
    GuideDialog::Get().Hide();
}

void GuideStepOpenChest::Register() {
    const auto& selected = _game.Selection.Select();
    // This hint needs a full second without activity or a new selection, while the next one
    // answers within a frame's batch. A chest selected after 0.4 s restarts the second, and at 1.4
    // s IsChestSelected turns this hint away.
    AnyOf(_game.Activity(), selected)
        .Debounce(1)
        .Where([this] { return Possible() && !IsChestSelected(); })
        .Subscribe(_unfinished, [this] { RunSelectChest(); });
    AnyOf(_game.Activity(), selected)
        .BatchFrame()
        .Where([this] { return Possible() && IsChestSelected(); })
        .Subscribe(_unfinished, [this] { RunOpenChest(); });
    _game.Chests.OpeningChest().WhereNotNull().Subscribe(_unfinished, [this] { FinishTutorialAsync(); });
}

bool GuideStepOpenChest::Possible() const {
    return _game.IsBoardInView() && _game.Boards.Board() && !_game.Chests.OpeningChest().Value();
}

bool GuideStepOpenChest::IsChestSelected() const {
    const Ref<IItemContent> selected = _game.Selection.Select().Value();
    return selected && IsChest(selected->ItemType());
}

// With no closed chest on the board nothing is shown, and the lesson stays open for the next
// signal.
void GuideStepOpenChest::RunSelectChest() {
    const auto items = _game.Boards.Board()->ItemContentManager().ItemContents();
    const auto chest = std::ranges::find_if(items, IsClosedChest);
    if (chest == items.end()) return;
    GuideHandClick::Spawn((*chest)->View());
    GuideDialog::Get().Show(OpenChestTerm, true);
}

void GuideStepOpenChest::RunOpenChest() {
    PointDownAt(FindInjected(InjectId::RectTransformOpenChest));
    // The box leaves the chest in sight, which the player has chosen to open.
    const Ref<IItemContent> chest = _game.Selection.Select().Value();
    GuideDialog::Get().Show(OpenChestTerm, true, {chest ? chest->View() : nullptr});
}

Task<> GuideStepOpenChest::FinishTutorialAsync() {
    // Finishing disposes of both hint subscriptions before the first wait, so neither can bring
    // its hand or line back while this runs on.
    Finish();
    GuideDialog::Get().Hide();
    const Ref<Node> speedUp = FindInjected(InjectId::RectTransformSpeedChest);
    // Only for this chest: the next one's speed-up costs diamonds.
    const auto isOpening = [this] { return static_cast<bool>(_game.Chests.OpeningChest().Value()); };
    // This ends either when the button appears or when no chest is opening any more, hence the
    // second look at the chest before pointing.
    co_await WaitWhile([=] { return isOpening() && !speedUp->ActiveInHierarchy(); });
    // The last hand teaches the speed-up, and leaves with the wait it would cut short: once the chest is open the
    // button is gone, and a hand left there would point at nothing.
    const auto waits = [this] {
        const Ref<IItemChest> chest = _game.Chests.OpeningChest().Value();
        // No opening chest, one without a speed-up wait, and one with 0 seconds left all count as
        // not waiting.
        const auto* wait = chest ? dynamic_cast<const IItemSpeedUpChest*>(chest.Get()) : nullptr;
        return wait && wait->LeftTime().TotalSeconds() > 0;
    };
    if (!isOpening() || !waits()) co_return;
    PointDownAt(speedUp);
    co_await WaitWhile([=] {
        return GuideHandClick::IsShow() && GuideHandClick::Instance->Target() == speedUp && waits() &&
               speedUp->ActiveInHierarchy();
    });
    // Another lesson may have moved the hand meanwhile, so it goes only if it still points at this
    // button.
    if (GuideHandClick::IsShow() && GuideHandClick::Instance->Target() == speedUp) GuideHandClick::Despawn();
}

void GuideStepOpenBrownChest::Register() {
    _game.Chests.OpeningChest()
        .Where([](const Ref<IItemChest>& chest) { return chest && IsBrownChest(chest->ItemType()); })
        .Subscribe(_unfinished, [this] { Finish(); });
}

}  // namespace orvale
