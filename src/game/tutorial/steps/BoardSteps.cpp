#include "game/tutorial/steps/BoardSteps.h"

#include "engine/base/Format.h"
#include "engine/core/Clock.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/Scenes.h"
#include "game/analytics/AnalyticsController.h"
#include "game/board/BoardMessages.h"
#include "game/board/BoardView.h"
#include "game/board/IItemContent.h"
#include "game/board/ItemFeatures.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/board/live/MergeBoardSlotController.h"
#include "game/data/UserData.h"
#include "game/foundation/Define.h"
#include "game/foundation/InjectId.h"
#include "game/foundation/LinqAssistant.h"
#include "game/quests/QuestOrderController.h"
#include "game/tutorial/GuideController.h"
#include "game/tutorial/GuideLocal.h"
#include "game/tutorial/views/GuideDialog.h"
#include "game/tutorial/views/GuideHandClick.h"
#include "game/tutorial/views/GuideHandMerge.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIMessages.h"
#include "game/ui/ViewDB.h"

namespace orvale {
namespace {

/// The toolboxes that produce, in the order in which they are pointed at.
constexpr ItemType GardenToolbox[] = {ItemType::huayuan_gongjuxiang_04, ItemType::huayuan_gongjuxiang_05,
                                      ItemType::huayuan_gongjuxiang_06, ItemType::huayuan_gongjuxiang_07};

}  // namespace

void GuideStepMerge::Register() {
    const auto merged = MessageBus::Receive<ItemMerge>().Where(
        [this](const ItemMerge& merge) { return merge.From == _mergeItem && merge.To == _mergeItem; });
    const auto orderFilled = Merge(_game.Orders.ObservableQuestOrderClear(_questOrderId),
                                   _game.Orders.ObservableQuestOrderComplete(_questOrderId))
                                 .Where([this] { return PossibleOrderComplete(); });
    AnyOf(merged, orderFilled).Subscribe(_unfinished, [this] { Finish(); });
    _game.QuietMoments().Subscribe(_unfinished, [this] { Run(); });
    // The hand leaves for a drag or a popup; while the line that asks for the merge is up, it comes back as soon as the
    // drag ends or the popup goes, not at the next quiet moment, which a busy player may never leave.
    MessageBus::Receive<ItemBeginMove>().Subscribe(_unfinished, [this] { _dragging = true; });
    MessageBus::Receive<ItemEndMove>().Subscribe(_unfinished, [this] { _dragging = false; });
    Clock::EveryUpdate().Subscribe(_unfinished, [this] {
        if (!_dragging && !_text.empty() && !GuideHandMerge::IsShow() && GuideDialog::Get().Shows(_text)) Run();
    });
}

bool GuideStepMerge::PossibleOrderComplete() const {
    const QuestOrderController& orders = _game.Orders;
    return orders.IsQuestOrderClear(_questOrderId) ||
           (orders.IsQuestOrderOpen(_questOrderId) && orders.IsQuestOrderComplete(_questOrderId));
}

void GuideStepMerge::Run() {
    const auto pair = _game.Guide.GetMergeItems(_mergeItem);
    if (!pair || !_game.IsBoardInView()) return;
    GuideHandMerge::Spawn(pair->first->View(), pair->second->View());
    if (!_text.empty()) GuideDialog::Get().Show(_text, true);
}

void GuideStepMerge::Finish() {
    GuideHandMerge::Despawn();
    GuideDialog::Get().Hide();
    GuideStep::Finish();
}

void GuideStepProduct::Register() {
    _game.User.Tutorial->CreateFixedProductCnt.Where([this](int made) { return made == _products.end; })
        .Subscribe(_unfinished, [this] { Finish(); });
    _game.QuietMoments().Subscribe(_unfinished, [this] { Run(); });
    // The tap that the line asks for is its end: it goes at once, not to stand over the rows where the player merges
    // what the toolbox made. The hand stays with the toolbox while the lesson's products are due.
    _game.User.Tutorial->CreateFixedProductCnt.Changes()
        .Where([this](int made) { return _madeAtLine && made > *_madeAtLine; })
        .Subscribe(_unfinished, [this] {
            if (GuideDialog::Get().Shows(_text)) GuideDialog::Get().Hide();
        });
    // A player who fills the order from the board while tapping on is never quiet for long: the line that asks for
    // the toolbox goes the moment that the order can be given, not at the next quiet moment.
    if (_questOrderId != 0)
        Merge(_game.Orders.ObservableQuestOrderComplete(_questOrderId),
              _game.Orders.ObservableQuestOrderClear(_questOrderId))
            .Where([this] { return OrderReady() || OrderGiven(); })
            .Subscribe(_unfinished, [this] { LeaveForTheOrder(); });
    // Back on the board after the town, the lesson's box comes back with its hand.
    _game.Screens.ScreenState()
        .Changes()
        .Where([](ScreenState screen) { return screen != ScreenState::MissionGame; })
        .Subscribe(_unfinished, [this] { MayAskAgain(); });
}

void GuideStepProduct::MayAskAgain() {
    // The player who tapped the toolbox as the line asked has learnt it: the hand alone comes back.
    const int made = _game.User.Tutorial->CreateFixedProductCnt.Value();
    const bool done = (_madeAtLine && made > *_madeAtLine) || LineDone(made);
    if (!done) _dialogShown = false;
}

bool GuideStepProduct::LineDone(int made) const {
    return made > (_products.lineFrom < 0 ? _products.from : _products.lineFrom);
}

Ref<IItemContent> GuideStepProduct::PossibleItem() const {
    for (const ItemType type : GardenToolbox) {
        if (const Ref<IItemContent> item = _game.Guide.GetItem(type)) return item;
    }
    return nullptr;
}

bool GuideStepProduct::OrderGiven() const {
    return _questOrderId != 0 && _game.Orders.IsQuestOrderClear(_questOrderId);
}

bool GuideStepProduct::OrderReady() const {
    const QuestOrderController& orders = _game.Orders;
    return _questOrderId != 0 && orders.IsQuestOrderOpen(_questOrderId) && orders.IsQuestOrderComplete(_questOrderId);
}

void GuideStepProduct::Run() {
    const int made = _game.User.Tutorial->CreateFixedProductCnt.Value();
    const Ref<IItemContent> toolbox = PossibleItem();
    if (!toolbox || !_game.IsBoardInView() || made < _products.from || made >= _products.end) return;
    if (OrderReady() || OrderGiven()) return LeaveForTheOrder();
    // A toolbox that rests, or that the lesson keeps for later, takes no tap: the hand points at it only while it does,
    // and leaves the moment that it rests.
    const auto* tap = toolbox->TryResolve<IItemTap>();
    const auto pointsAtIt = [view = toolbox->View()] {
        return GuideHandClick::IsShow() && GuideHandClick::Instance->Target() == view;
    };
    // Nor does Hob's line that asks for the tap stay up: it comes back with the hand.
    const auto rest = [this, pointsAtIt] {
        if (pointsAtIt()) GuideHandClick::Despawn();
        if (GuideDialog::Get().Shows(_text)) {
            GuideDialog::Get().Hide();
            MayAskAgain();
        }
    };
    if (!tap || !tap->PossibleTap().Value()) return rest();
    GuideHandClick::Spawn(toolbox->View());
    _pointing.Clear();
    Stream<bool>(tap->PossibleTap()).WhereFalse().First().Subscribe(_pointing, rest);
    // The products made are kept in the save: a restart after the tap does not ask for it again either.
    if (!std::exchange(_dialogShown, true) && !LineDone(made)) {
        _madeAtLine = made;
        GuideDialog::Get().Show(_text, true, LandingCells(made));
    }
    ReportStart();
}

void GuideStepProduct::LeaveForTheOrder() {
    const Ref<IItemContent> toolbox = PossibleItem();
    if (toolbox && GuideHandClick::Instance && GuideHandClick::Instance->Target() == toolbox->View())
        GuideHandClick::Despawn();
    // The box may stay up while another lesson's hand points at Give: it would still ask for the toolbox.
    if (GuideDialog::Get().Shows(_text)) GuideDialog::Get().Hide();
}

/// The cells where the products that the lesson has still to make land, ring by ring round the toolbox, as many as
/// there are products left: the order's items lie there and are merged there, so Hob's box keeps their rows in sight,
/// not only that of the next.
std::vector<Ref<Node>> GuideStepProduct::LandingCells(int made) const {
    std::vector<Ref<Node>> cells;
    const Ref<IItemContent> toolbox = PossibleItem();
    const auto board = _game.Boards.Board();
    const Ref<Node> screen = FindInjected(InjectId::MissionGame);
    if (!toolbox || !toolbox->Coord() || !board || !screen) return cells;
    const int left = _products.end - made;
    for (const Coord cell : toolbox->Coord()->GetNearAll()) {
        if (static_cast<int>(cells.size()) >= left) break;
        if (cell.x < 0 || cell.y < 0 || cell.x >= Define::BoardCol || cell.y >= board->GetRow() ||
            board->IsDisabledCell(cell) || !board->SlotManager().IsEmpty(cell))
            continue;
        if (const Ref<Node> node = screen->FindDeep(Format("cell_{0}_{1}", cell.x, cell.y))) cells.push_back(node);
    }
    return cells;
}

void GuideStepProduct::Finish() {
    GuideHandClick::Despawn();
    GuideDialog::Get().Hide();
    GuideStep::Finish();
}

void GuideStepShowClickInventory::Register() {
    // The lesson waits for a moment at which it can be seen. It ends with the tap on the crate that its last line asks
    // for, so a restart before then takes it up again: at the drag, or at that line once something is put by.
    const Ref<Node> button = FindInjected(InjectId::RectTransformInventoryButton);
    _game.Guide.ObsPossibleInventory()
        .WhereTrue()
        .First()
        .Switch([this] { return _game.QuietMoments(); })
        .Where([this, button] { return _game.IsBoardInView() && button->ActiveInHierarchy(); })
        .Where([] { return !GuideHandClick::IsShow(); })
        .First()
        .Subscribe(_unfinished, [this] { Begin(); });
}

Ref<IItemContent> GuideStepShowClickInventory::PickItem() const {
    auto items = _game.Boards.Board()->ItemContentManager().ItemContents();
    std::erase_if(items,
                  [](const Ref<IItemContent>& item) { return !item->Coord() || !item->ItemLocal()->IsUsable(); });
    return LinqAssistant::Random(items);
}

void GuideStepShowClickInventory::Begin() {
    if (!_game.User.Inventory.empty()) return ShowSafe();
    _item = PickItem();
    if (!_item) return Finish();

    const Ref<Node> crate = FindInjected(InjectId::RectTransformInventoryButton);
    GuideHandMerge::Spawn(_item->View(), crate);
    GuideDialog& dialog = GuideDialog::Get();
    // The second line says that the item is safe in the crate: it comes only once something is put by, not at the
    // tick of the first, which takes the hand away and leaves the box until then.
    dialog.Show("TUTORIAL_Inventory", true, {crate});
    dialog.ObservableClickOK().Subscribe(dialog.WhileEnabled(), [] { GuideHandMerge::Despawn(); });
    // The player's own drag, or a popup, takes the hand away, as it may come while she is at another item; while the
    // line that asks for the drag is up, the hand comes back as soon as the drag ends or the popup goes.
    MessageBus::Receive<ItemBeginMove>().Subscribe(_asking, [this] { _dragging = true; });
    MessageBus::Receive<ItemEndMove>().Subscribe(_asking, [this] { _dragging = false; });
    Clock::EveryUpdate().Subscribe(_asking, [this] {
        if (!_dragging && !GuideHandMerge::IsShow() && GuideDialog::Get().Shows("TUTORIAL_Inventory")) PointAgain();
    });
    MessageBus::Receive<ItemStored>()
        .Where([](const ItemStored& stored) { return stored.Value; })
        .First()
        .Subscribe(_unfinished, [this] {
            _asking.Clear();
            GuideHandMerge::Despawn();
            GuideDialog& dialog = GuideDialog::Get();
            if (dialog.Shows("TUTORIAL_Inventory") || !GuideDialog::ShownBox()) ShowSafe();
        });
}

void GuideStepShowClickInventory::PointAgain() {
    if (!_game.IsBoardInView() || !_game.User.Inventory.empty()) return;
    // The item may have been merged or sold meanwhile: another takes its place.
    const auto onTheBoard = [](const Ref<IItemContent>& item) {
        return item && item->Coord() && item->View() && item->View()->ActiveInHierarchy() &&
               item->ItemLocal()->IsUsable();
    };
    if (!onTheBoard(_item)) _item = PickItem();
    if (!onTheBoard(_item)) return;
    GuideHandMerge::Spawn(_item->View(), FindInjected(InjectId::RectTransformInventoryButton));
}

void GuideStepShowClickInventory::ShowSafe() {
    const Ref<Node> crate = FindInjected(InjectId::RectTransformInventoryButton);
    GuideDialog& dialog = GuideDialog::Get();
    dialog.Show("TUTORIAL_Inventory2", true, {crate});
    // A tick on it has read it, as a scene's line: it does not come again.
    dialog.ObservableClickOK().First().Subscribe(_unfinished, [this] { Finish(); });
    // The line asks for a tap on the crate to get something back: once the storage opens, or something comes back
    // from the strip beside the board, it has been done, and the line does not come back from under the storage, nor
    // after a restart.
    const Stream<> opened =
        MessageBus::Receive<UIViewPush>()
            .Where([](const UIViewPush& push) { return push.View && push.View->ViewName() == ViewDB::Inventory; })
            .AsUnit();
    const Stream<> takenBack =
        MessageBus::Receive<ItemStored>().Where([](const ItemStored& stored) { return !stored.Value; }).AsUnit();
    // Nor does it stay over the board while the player plays on, and it has had its moment once they do: with their
    // next merge, or as they leave the board, it goes, and it is not said again after a restart.
    const Stream<> playedOn = MessageBus::Receive<ItemMerge>().AsUnit();
    const Stream<> leftTheBoard = _game.Screens.ScreenState().Changes().AsUnit();
    AnyOf(opened, takenBack, playedOn, leftTheBoard).First().Subscribe(_unfinished, [this] {
        GuideDialog::Get().Answered("TUTORIAL_Inventory2");
        Finish();
    });
}

void GuideStepShowClickInventory::Finish() {
    _asking.Clear();
    GuideStep::Finish();
    AnalyticsController::LogEvent_COMPLETE_GUIDE();
}

}  // namespace orvale
