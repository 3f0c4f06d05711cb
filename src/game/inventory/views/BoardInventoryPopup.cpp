/*
 * Lays out the views of the stored items in a strip and keeps them still under the player's hands.
 * A new board, a change in the inventory and a pause after touching all lead to Arrange, which
 * brings _places up to date and then sets one view for each filled place. _places may hold gaps
 * that the inventory does not have; they keep later items where they are until LateUpdate finds
 * the player at rest. The arrow is worked out again after each layout and each scroll.
 */
#include "game/inventory/views/BoardInventoryPopup.h"

#include "engine/core/Log.h"
#include "engine/core/Rest.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Refs.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/board/BoardView.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/foundation/Define.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/inventory/ItemInventoryController.h"
#include "game/tutorial/IContentPossible.h"

#include <algorithm>
#include <vector>

namespace orvale {

ORVALE_COMPONENT(BoardInventoryPopup)

void BoardInventoryPopup::Bind(Refs& refs) {
    refs("scroller", _scroller);
    refs("stored", _content);
    refs("itemScale", _itemScale);
    refs("more", _more);
}

// Here, not in Awake: an item can be stored while the strip is hidden, and its view must still leave the board.
void BoardInventoryPopup::Construct(ItemInventoryController& inventory, IMergeBoardController& boardManager,
                                    IContentPossible& gates) {
    Instance = this;
    _inventory = &inventory;
    _boardManager = &boardManager;
    gates.ObsPossibleInventory()
        .CombineLatest(inventory.EnableInventory(), std::logical_and<bool>())
        .Subscribe(this, [this](bool shown) { SetActive(shown); });
    // Only a change of board takes the strip back to its start. The inventory's own changes,
    // below, leave the scroll position alone, so storing or taking an item does not move the strip
    // away from the player.
    boardManager.BoardContainer().Subscribe(this, [this] {
        Arrange();
        _scroller->SetScrollPosition(0);
    });
    inventory.Inventory().ObserveAny().Subscribe(this, [this] { Arrange(); });
    _scroller->OnScrolled().Subscribe(this, [this] {
        _inventory->InventoryScrollAction.OnNext();
        ShowMore();
    });
    ReactiveAssistant::OnClickSoundAsObservable(_more).Subscribe(this, [this] { ScrollOn(); });
}

namespace {

/// How long the player's hands are still before a gap left by an item taken out closes.
constexpr double PauseSeconds = 1;

/// Whether `stored` is `places` without some of them, in the same order.
bool OnlyTakenFrom(const std::vector<ItemLocalPtr>& places, const std::vector<ItemLocalPtr>& stored) {
    // One walk forward through `places`, in which each stored item must come after the one before.
    // With places A B C, stored A C passes; C A fails, since the walk is past A by then; A D
    // fails, since D is new. Gaps are stepped over, and an empty `stored` passes.
    size_t at = 0;
    for (const ItemLocalPtr& item : stored) {
        while (at < places.size() && places[at] != item) ++at;
        if (at == places.size()) return false;
        ++at;
    }
    return true;
}

}  // namespace

bool BoardInventoryPopup::Busy() {
    // A press still held counts as busy however long ago it began.
    return Input::PointerHeld() || Input::TouchCount() > 0 || Rest::SinceTouch() < PauseSeconds;
}

void BoardInventoryPopup::LateUpdate() {
    // Costs a search through the places in a quiet frame. Arrange then takes over the stored list
    // whole, which closes the gaps.
    if (!Busy() && std::ranges::find(_places, nullptr) != _places.end()) Arrange();
}

void BoardInventoryPopup::Arrange() {
    const auto board = _boardManager->Board();
    // Away from the main board the strip stays as it was, with its gaps, until a later call finds
    // the main board.
    if (!board || board->BoardIdent() != MergeBoardIdent::Main) {
        return;
    }
    const std::vector<ItemLocalPtr> stored = _inventory->Inventory().Items();
    // Only removals can leave gaps; an added or moved item makes the places follow the stored list
    // at once, even under the finger. With places A B C D and stored A C, the places become A,
    // gap, C: the gap left by D is at the end, where it holds nothing in position, and is cut off.
    if (Busy() && OnlyTakenFrom(_places, stored)) {
        for (ItemLocalPtr& place : _places)
            if (place && std::ranges::find(stored, place) == stored.end()) place = nullptr;
        while (!_places.empty() && !_places.back()) _places.pop_back();
    } else {
        _places = stored;
    }
    const float step = Step();
    GetNode()->Set("count", static_cast<int>(stored.size()));
    GetNode()->Set("places", static_cast<int>(_places.size()));
    ShowMore();
    // Two counters, because a gap takes up room but has no view. In A, gap, C the item C is laid
    // out at index 2 and is sibling 1.
    for (int index = 0, shown = 0; index < std::ssize(_places); ++index) {
        if (!_places[index]) continue;
        // One item that its table no longer knows is named, and the others still show.
        Guarded([&] { Place(*board->ItemContentManager().CreateByWarehouse(_places[index]), index, step, shown); });
        ++shown;
    }
}

float BoardInventoryPopup::Step() const { return Define::ItemWidth * _itemScale; }

/// Past the items in view, whether or not the list has measured its content since the last one was stored.
float BoardInventoryPopup::LengthPast() const {
    // The places are more while gaps are open, the inventory's count while stored items are not
    // laid out yet. The cast gives std::max two arguments of one signed type.
    const float content = static_cast<float>(std::max(std::ssize(_places),
                                                      static_cast<std::ptrdiff_t>(_inventory->Inventory().Count()))) *
                          Step();
    return content - _scroller->GetNode()->Width() - _scroller->ScrollPosition();
}

void BoardInventoryPopup::ShowMore() { _more->GetNode()->Set("pastEnd", LengthPast() > 1); }

void BoardInventoryPopup::ScrollOn() {
    constexpr float Seconds = 0.25f;
    // With a view 500 wide and a step of 100 a click moves on by 400, or by 150 if only that much
    // lies past the end. A view narrower than two steps still moves by one step.
    const float page = std::max(Step(), _scroller->GetNode()->Width() - Step());
    _scroller->ScrollTo(_scroller->ScrollPosition() + std::min(page, LengthPast()), Seconds);
}

void BoardInventoryPopup::Place(const IItemContent& item, int index, float step, int sibling) {
    const auto facade = item.Facade();
    if (!facade) {
        return;
    }
    // Comes before the position is set, since a move still running could carry the view away from
    // its place.
    facade->StopMove();
    const Ref<Node> view = facade->ViewRect();
    view->SetParent(_content, false);
    view->SetSiblingIndex(sibling);
    view->SetScale(_itemScale);
    // The half step centres the view in its place: with a step of 100, index 2 lies at 250.
    view->SetLocalPosition({(static_cast<float>(index) + 0.5f) * step, 0});
}

}  // namespace orvale
