#include "game/tutorial/steps/QuestSteps.h"

#include "engine/core/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "game/foundation/InjectId.h"
#include "game/quests/QuestLocal.h"
#include "game/quests/QuestOrderController.h"
#include "game/quests/views/BoardTaskItemInfo.h"
#include "game/quests/views/BoardTaskPopup.h"
#include "game/tutorial/views/GuideDialog.h"
#include "game/tutorial/views/GuideHandClick.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

namespace orvale {

void GuideStepQuestOrderComplete::Register() {
    constexpr double SettleSeconds = 0.3;
    const QuestOrderController& orders = _game.Orders;
    AnyOf(_game.Activity(), orders.ObservableQuestOrderComplete(_questId))
        .Debounce(SettleSeconds)
        .Where([this] { return _game.IsBoardInView(); })
        .Subscribe(_unfinished, [this] { IsDelivered() ? PointToCity() : Run(); });
    orders.ObservableQuestOrderClear(_questId)
        .WhereTrue()
        .First()
        .Where([this] { return _game.IsBoardInView(); })
        .Subscribe(_unfinished, [this] { PointToCity(); });
    // Back in the town from the board with the order given, the player is on the way to the tasks.
    _game.Screens.ScreenState()
        .Changes()
        .DelayFrame(1)
        .Where([this](ScreenState screen) { return screen == ScreenState::Lobby && IsDelivered(); })
        .Subscribe(_unfinished, [this] { Finish(); });
    // A game killed between the delivery and the tasks starts with the order given: in the town, the hand points at
    // its tasks with Hob's line, until they open.
    if (!IsDelivered()) return;
    _game.QuietMoments()
        .Where(
            [this] { return _game.IsInView(ScreenState::Lobby) && _game.Views.IsEmpty() && !GuideHandClick::IsShow(); })
        .Subscribe(_unfinished, [this] { PointToTownTasks(); });
    Clock::EveryUpdate()
        .Where([] { return UIViewController::CheckView(ViewDB::Quest); })
        .First()
        .Subscribe(_unfinished, [this] { Finish(); });
}

void GuideStepQuestOrderComplete::PointToTownTasks() {
    const Ref<Node> button = FindInjected(InjectId::RectTransformQuestButton);
    if (!button || !button->ActiveInHierarchy()) return;
    GuideHandClick::Spawn(button);
    if (!_texts.delivered.empty() && !GuideDialog::Get().Shows(_texts.delivered))
        GuideDialog::Get().Show(_texts.delivered, true);
}

bool GuideStepQuestOrderComplete::IsDelivered() const { return _game.Orders.IsQuestOrderClear(_questId); }

void GuideStepQuestOrderComplete::Run() {
    const Ref<BoardTaskItemInfo> order = BoardTaskPopup::Instance->FindOrder(_questId);
    if (!order || !_game.Orders.IsQuestOrderComplete(_questId)) return;
    GuideHandClick::Spawn(order->CompleteButton(), {.Offset = {20, -20}});
    if (!_texts.ready.empty()) GuideDialog::Get().Show(_texts.ready, true);
}

void GuideStepQuestOrderComplete::PointToCity() {
    const Ref<Node> button = FindInjected(InjectId::RectTransTaskButton);
    // A text that the player has put away comes back only with a hand that was lost.
    if (GuideHandClick::Instance->Target() == button) return;
    GuideHandClick::Spawn(button, {.Offset = {0, -20}});
    if (!_texts.delivered.empty()) GuideDialog::Get().Show(_texts.delivered, true);
}

void GuideStepQuestClear::Register() {
    _questLine.ObserveComplete(_questId).WhereTrue().Subscribe(_unfinished, [this] { Finish(); });
}

}  // namespace orvale
