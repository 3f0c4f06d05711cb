/*
 * Lets the player put finished pieces into a side board's storage, rearrange them in a popup and
 * take them back. The button stores a dropped piece and opens the popup, which creates one view
 * for each filled slot. A drag ends in a search for the slot below it, and the item view then
 * swaps or merges through the storage controller. Stacks exist only in that controller: views keep
 * a slot number, read the content again on its signals and move when a swap names their slot. On
 * the farm, a pager adds a page of plants that is rebuilt whenever it is turned to.
 */
#include "engine/anim/Tweens.h"
#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Refs.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pager.h"
#include "engine/ui/Sprite.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/ButtonCategories.h"
#include "game/app/GameSoundController.h"
#include "game/board/BoardToast.h"
#include "game/board/IItemContent.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/board/design/DataItem.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/board_view/DropZone.h"
#include "game/board_view/item/ItemFacade.h"
#include "game/data/AtlasConfig.h"
#include "game/farm_garden/storage/BoardStorageController.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/ui/BasePopup.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

namespace orvale {
namespace {

constexpr float MoveSeconds = 0.4f, DespawnSeconds = 0.2f;
/// The share of the way to the finger that a dragged view covers in a second.
constexpr float FollowSpeed = 25;

// Dereferences the instance, so code that may run before the storage exists asks `StorageExists`
// first. Any board other than the farm's leads to the garden's storage.
BoardStorageController& StorageOf(MergeBoardIdent board) {
    if (board == MergeBoardIdent::Farm) return *FarmInventoryController::Instance;
    return *FlowerGardenInventoryController::Instance;
}

bool StorageExists(MergeBoardIdent board) {
    return board == MergeBoardIdent::Farm ? static_cast<bool>(FarmInventoryController::Instance)
                                          : static_cast<bool>(FlowerGardenInventoryController::Instance);
}

}  // namespace

/// Where an item view may be dropped in the storage popup.
class FarmInventoryDropRegion : public Component {};

/// One of the 24 places of the storage popup.
class FarmInventorySlot final : public FarmInventoryDropRegion {
public:
    int SlotIndex() const { return _slotIndex; }

private:
    void Bind(Refs& refs) override { refs("slotIndex", _slotIndex); }

    int _slotIndex = 0;
};

/// The popup's slot views, found by their numbers.
class FarmInventorySlotController final : public Component {
public:
    // Points to the controller that woke last; the move handlers look up their slots through it.
    static inline Ref<FarmInventorySlotController> Instance;

    // Gives an empty reference when no slot view has the number, which callers have to test.
    Ref<FarmInventorySlot> GetSlot(int slot_index) const {
        for (const auto& slot : _slots) {
            if (slot && slot->SlotIndex() == slot_index) return slot;
        }
        return {};
    }

private:
    void Bind(Refs& refs) override { refs("slots", _slotParent); }
    void Awake() override {
        Instance = Ref(this);
        // Collected once, so slot views added later are not found.
        _slots = GetComponentsInChildren<FarmInventorySlot>();
    }

    Ref<Node> _slotParent;
    std::vector<Ref<FarmInventorySlot>> _slots;
};

/// Moves a stack's view to the place of a slot.
class FarmInventoryItemViewViewMoveHandler final : public Component {
public:
    // The running tween is ended first, or it would go on pulling the view to its former target.
    // Without a slot view the item stays where it is.
    void Move(int slot_index, bool immediately) {
        Tweens::Kill(GetNode());
        const Ref<FarmInventorySlot> slot = SlotView(slot_index);
        if (!slot) return;
        const Vec2 target = slot->GetNode()->Position();
        if (immediately) GetNode()->SetPosition(target);
        else Tweens::Move(GetNode(), target, MoveSeconds);
    }

    /// Into the slot, shrinking away.
    Task<> DespawnMoveScale(int slot_index) {
        Tweens::Kill(GetNode());
        if (const Ref<FarmInventorySlot> slot = SlotView(slot_index)) {
            Tweens::Move(GetNode(), slot->GetNode()->Position(), DespawnSeconds);
        }
        // Only the shrinking is awaited; the move runs beside it for the same time. If the slot
        // has no view, the item shrinks on the spot.
        co_await Tweens::Scale(GetNode(), 0, DespawnSeconds);
    }

private:
    static Ref<FarmInventorySlot> SlotView(int slot_index) {
        return FarmInventorySlotController::Instance ? FarmInventorySlotController::Instance->GetSlot(slot_index)
                                                     : Ref<FarmInventorySlot>();
    }

    void OnDisable() override { Tweens::Kill(GetNode()); }
};

/// A stack in the storage popup: tap it for one piece on the board, drag it to another slot to swap or merge.
class FarmInventoryItemView final : public Component {
public:
    // The board and slot number have to be set before the last two calls, which read them to find
    // the content and the target place.
    void SetInfo(MergeBoardIdent board, int slot_index, bool immediatelyMove) {
        _board = board;
        _enable = true;
        SlotIndex = slot_index;
        InfoValidate();
        MoveOwnerSlot(immediatelyMove);
    }

    void DropTo(Ref<FarmInventorySlot> slot) {
        if (!slot) return OnDropNone();
        OnDropSlot(slot->SlotIndex());
    }
    void OnDropNone() { MoveOwnerSlot(false); }
    // Changes the storage only. The view moves when the swap signal comes back, as does the view
    // of the other stack.
    void Swap(int slot_index) { StorageOf(_board).Swap(SlotIndex, slot_index); }
    /// A drag between press and release makes the press no tap.
    void NoteDragBegun() { _dragBegun = true; }
    bool Enabled() const { return _enable; }

    // The view's link to its stack; it follows the stack through swaps.
    int SlotIndex = 0;

private:
    void Bind(Refs& refs) override {
        refs("imageIcon", _imageIcon);
        refs.Optional("textCount", _textCount);
    }

    // Pressing clears the drag mark and a drag sets it, so the click that may follow a drag takes
    // no piece out. `SlotIndex` is read at the time of the click, as a swap may have changed it.
    void Awake() override {
        GetNode()->OnPointerDown().Subscribe(this, [this] { _dragBegun = false; });
        ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>())
            .Where([this] { return _enable && !_dragBegun; })
            .Subscribe(this, [this] { Pop(SlotIndex); });
    }

    // The subscriptions end when the view is disabled and are made anew when it is enabled.
    void OnEnable() override {
        if (!StorageExists(_board)) return;
        BoardStorageController& storage = StorageOf(_board);
        storage.ObservableChanged().BatchFrame().Subscribe(WhileEnabled(), [this] { InfoValidate(); });
        storage.ObservableSwap().Subscribe(WhileEnabled(), [this](std::pair<int, int> swap) {
            // The `else` matters because `SetInfo` changes `SlotIndex`. For a swap of 2 and 5, the
            // view at 2 becomes 5; a second independent test would then match and send it back to
            // 2.
            if (SlotIndex == swap.first) SetInfo(_board, swap.second, false);
            else if (SlotIndex == swap.second) SetInfo(_board, swap.first, false);
        });
    }

    BoardStorageController::SlotContent Info() const {
        return StorageExists(_board) ? StorageOf(_board).GetSlot(SlotIndex) : std::nullopt;
    }

    // An empty slot leaves the icon and number as they are, so a view whose stack was merged away
    // keeps its picture while it shrinks.
    void InfoValidate() {
        const auto info = Info();
        if (!info) return;
        AtlasConfig::SetItemIcon(info->first, _imageIcon);
        if (_textCount) _textCount->SetText(info->second);
    }

    void MoveOwnerSlot(bool immediately) { Move().Move(SlotIndex, immediately); }
    /// Found on first use, as the popup places a view before it wakes.
    FarmInventoryItemViewViewMoveHandler& Move() {
        if (!_move) _move = GetComponent<FarmInventoryItemViewViewMoveHandler>();
        return *_move;
    }

    // Disabled before the animation starts, so that the view can be neither tapped nor dragged
    // while it disappears. The node is destroyed only after the animation has ended.
    Task<> MoveAndDespawn(int to_slot) {
        _enable = false;
        co_await Move().DespawnMoveScale(to_slot);
        GetNode()->Destroy();
    }

    // Takes one piece out to a random empty cell of the current board. The cell is found before
    // anything changes, so on a full board the stack stays whole and the player sees a message.
    void Pop(int slot_index) {
        BoardStorageController& storage = StorageOf(_board);
        const auto info = storage.GetSlot(slot_index);
        if (!info || info->second < 1) return;
        const Ref<MergeBoardContent> board =
            MergeBoardController::Instance ? MergeBoardController::Instance->Board() : Ref<MergeBoardContent>();
        const auto cell = board ? board->SlotManager().GetEmptyAnyRandom() : std::nullopt;
        if (!cell) {
            BoardToast::NoRoom();
            return;
        }
        board->ItemContentManager().CreateByInventory(MergeItemLocalFactory::CreateDefault(info->first), *cell);
        storage.RemoveItem(slot_index, 1);
        GameSoundController::PlaySfx(SFX::xu_faming_chuqu);
        // With pieces left, the storage's change signal refreshes the number; an emptied slot has
        // nothing to show, so its view goes.
        if (!storage.GetSlot(slot_index)) GetNode()->Destroy();
    }

    // An empty target is not of the same type, so dropping there becomes a swap, which moves the
    // stack.
    void OnDropSlot(int to_slot) {
        BoardStorageController& storage = StorageOf(_board);
        if (to_slot == SlotIndex) return MoveOwnerSlot(false);
        if (!storage.IsSameType(SlotIndex, to_slot)) return Swap(to_slot);
        // Both slots are known to be filled here, so none from `Merge` can only mean that the
        // source was emptied. Dropping 7 onto 6 leaves 3 and the view goes home; dropping 3 onto 6
        // leaves nothing and the view vanishes into the target.
        if (storage.Merge(SlotIndex, to_slot)) return MoveOwnerSlot(false);
        MoveAndDespawn(to_slot);
    }

    MergeBoardIdent _board = MergeBoardIdent::Farm;
    Ref<Sprite> _imageIcon;
    Ref<Label> _textCount;
    Ref<FarmInventoryItemViewViewMoveHandler> _move;
    bool _enable = true;
    bool _dragBegun = false;
};

/// Drags a stack's view after the finger and finds the slot it is dropped on.
class FarmInventoryItemViewViewDragAndDropHandler final : public Component {
private:
    // Drag events only record the finger's position; the view itself is moved once per update.
    void Awake() override {
        _item = GetComponent<FarmInventoryItemView>();
        Node& node = *GetNode();
        node.OnBeginDrag().Subscribe(this, [this](const PointerEvent& event) { Begin(event); });
        node.OnDrag().Subscribe(this, [this](const PointerEvent& event) { _pointer = event.position; });
        node.OnEndDrag().Subscribe(this, [this](const PointerEvent& event) { End(event); });
    }

    void OnDisable() override { _follow.Clear(); }

    // A view that is already vanishing can't be picked up. The view becomes the last sibling to be
    // drawn over the other stacks, and its tween is ended because it would compete with the
    // following.
    void Begin(const PointerEvent& event) {
        if (!_item->Enabled()) return;
        _item->NoteDragBegun();
        _dragging = true;
        _pointer = event.position;
        GetNode()->SetAsLastSibling();
        Tweens::Kill(GetNode());
        _follow.Clear();
        Clock::EveryUpdate().Subscribe(_follow, [this] {
            Node& node = *GetNode();
            // A frame of 0.016 seconds covers 0.4 of the remaining way. From 0.04 seconds on the
            // share is held at 1, so a slow frame lands on the finger instead of passing it.
            node.SetPosition(Lerp(node.Position(), _pointer, Clamp01(Clock::DeltaTime() * FollowSpeed)));
        });
    }

    // Ignores the end of a drag that `Begin` refused. Following stops before the drop is handled,
    // since the drop may start a tween on the same node.
    void End(const PointerEvent& event) {
        if (!std::exchange(_dragging, false)) return;
        _follow.Clear();
        _item->DropTo(FindSlot(event.position));
    }

    /// The slots under the middle and the corners of a square about the finger, nearest first; then the one under the
    /// finger; then the one under the view.
    Ref<FarmInventorySlot> FindSlot(Vec2 pointer) const {
        // A quarter of the view's width: a view 120 wide probes the finger's position and four
        // points 30 away on both axes.
        const float reach = GetNode()->WorldRect().Size().x / 4;
        const Vec2 points[] = {pointer, pointer + Vec2{-1, -1} * reach, pointer + Vec2{-1, 1} * reach,
                               pointer + Vec2{1, -1} * reach, pointer + Vec2{1, 1} * reach};
        const auto hits = Input::RaycastAll(points, GetNode());
        std::vector<Ref<FarmInventorySlot>> found;
        // Several points may hit the same slot. The duplicates do no harm, as only the nearest is
        // taken.
        for (const auto& hit : hits) {
            if (const auto slot = Input::FrontMost<FarmInventorySlot>(hit)) found.push_back(slot);
        }
        if (!found.empty()) {
            // Distance is measured from the slot's middle to the finger, not to the dragged view,
            // which may still lag behind.
            return std::ranges::min(
                found, {}, [&](const auto& slot) { return Distance(slot->GetNode()->WorldRect().Center(), pointer); });
        }
        if (const auto under = Input::Raycast<FarmInventorySlot>(pointer, GetNode())) return under;
        return Input::Raycast<FarmInventorySlot>(GetNode()->Position(), GetNode());
    }

    Ref<FarmInventoryItemView> _item;
    bool _dragging = false;
    Vec2 _pointer;
    Lifetime _follow{this};
};

/// A farm-quest plant on the barn page, and how many the barn holds.
class FarmBarnItemView final : public Component {
public:
    // A plant the barn lacks is still shown, with its icon and number, on a masked and faded
    // background.
    void SetInfo(bool Checkhave, ItemType type, int count) {
        IMG_BG->SetSprite(Checkhave ? "Ui_Granary_lattice" : "Ui_Granary_lattice_mask");
        IMG_BG->GetNode()->SetAlpha(Checkhave ? 1 : 0.3f);
        Text_Number->SetText(count);
        AtlasConfig::SetItemIcon(type, IMG_Icon);
    }

private:
    void Bind(Refs& refs) override {
        refs("background", IMG_BG);
        refs("icon", IMG_Icon);
        refs("number", Text_Number);
    }

    Ref<Sprite> IMG_BG;
    Ref<Sprite> IMG_Icon;
    Ref<Label> Text_Number;
};

/// The storage popup of a side board. The farm's has a second page, the barn.
class FarmInventoryPopup final : public BasePopup {
public:
    void SetFarm() { Refill(0); }
    void SetBarn() { Refill(1); }

private:
    void Bind(Refs& refs) override {
        refs("board", _board);
        refs("title", _textTitle);
        refs("items", _transItemParent);
        refs("itemPrefab", _itemPrefab);
        // The pager, barn and tabs may be absent; the code then works as a popup with a single
        // page.
        refs.Optional("pager", _tabScroller);
        refs.Optional("barn", _transBarnParent);
        refs.Optional("barnPrefab", _barnItem);
        refs.Optional("tabs", _tabs);
    }

    void Awake() override {
        if (_tabScroller) {
            _tabScroller->OnPageChanged().Subscribe(this, [this](int page) { OnSelectionChange(page); });
        }
        // A tab only scrolls the pager. The content is built when the pager reports the new page.
        for (int i = 0; i < static_cast<int>(_tabs.size()); ++i) {
            _tabs[i]->OnClick().Subscribe(this, [this, i] { SetScroller(i); });
        }
    }

    void OnStartShow() override {
        BasePopup::OnStartShow();
        if (_tabScroller) _tabScroller->AssignPages();
        // A farm popup with a pager is not filled here; that is left to `SetFarm` from the button
        // or to a page change.
        if (_board == MergeBoardIdent::FlowerGarden || !_tabScroller) Refill(0);
    }

    void OnStartHide() override {
        BasePopup::OnStartHide();
        if (_tabScroller) _tabScroller->JumpToPage(0);
        // No page has the number -1, so after reopening even a report of page 0 leads to a
        // rebuild.
        _currentTab = -1;
    }

    void OnSelectionChange(int page) {
        // Skips a report of the page already shown, which would only rebuild the same views.
        if (page == _currentTab) return;
        page == 0 ? SetFarm() : SetBarn();
    }

    void SetScroller(int index) {
        if (_tabScroller) _tabScroller->ScrollToPage(index);
    }

    // The tab is recorded and the content built one frame after the call. Without a pager the
    // title is left as it was set up.
    Task<> Refill(int tab) {
        co_await NextFrame();
        _currentTab = tab;
        if (_tabScroller) _textTitle->SetTerm(tab == 0 ? "FarmInventory_Title" : "FarmBarn_Title");
        tab == 0 ? BuildItems() : BuildBarn();
    }

    // Rebuilds from nothing, so calling it again leaves no duplicates. Empty slots get no view.
    void BuildItems() {
        _transItemParent->DestroyChildren();
        if (!StorageExists(_board)) return;
        for (const auto& slot : StorageOf(_board).GetAllExistSlot()) {
            const auto view = Instantiate<FarmInventoryItemView>(_itemPrefab, _transItemParent);
            view->GetNode()->SetScale(1);
            // Placed at once, so that opening the popup doesn't show the stacks flying in.
            view->SetInfo(_board, slot.slot_index, true);
        }
    }

    // Lists each farm-quest plant from the design table, including those with a count of 0. Counts
    // are read once here and don't follow later changes.
    void BuildBarn() {
        if (!_transBarnParent) return;
        _transBarnParent->DestroyChildren();
        for (const ItemDesign* row : DataItem::GetFarmQuestDatas()) {
            const ItemType type = row->ItemType();
            const int count =
                FarmInventoryController::Instance ? FarmInventoryController::Instance->GetPlantCount(type) : 0;
            Instantiate<FarmBarnItemView>(_barnItem, _transBarnParent)->SetInfo(count > 0, type, count);
        }
    }

    MergeBoardIdent _board = MergeBoardIdent::Farm;
    Ref<Label> _textTitle;
    Ref<Node> _transItemParent;
    Prefab _itemPrefab;
    Ref<Pager> _tabScroller;
    Ref<Node> _transBarnParent;
    Prefab _barnItem;
    std::vector<Ref<Button>> _tabs;
    int _currentTab = -1;
};

/// Beside a side board: takes a finished item dropped on it, and opens the storage when tapped.
class FarmInventoryButton final : public DropZone {
public:
    // Has to run before a drop, which uses the board controller kept here. The button is shown
    // only while its own board is open.
    void Construct(IMergeBoardController& boards) {
        _boardManager = &boards;
        _effectStore->SetActive(false);
        GetNode()->Set("inviting", false);
        boards.BoardIdent().Subscribe(this, [this](MergeBoardIdent open) { SetActive(open == _board); });
    }

    // Applies the same tests as `Drop`, so the button invites only what it would take at that
    // moment.
    void In(ItemFacade& dragged) override {
        const auto item = dragged.ItemContent();
        GetNode()->Set("inviting",
                       item && StorageOf(_board).PossibleAddItem(item->ItemType()) && item->InventoryCanBeAdded());
    }

    void Out(ItemFacade&) override { GetNode()->Set("inviting", false); }

    bool Drop(ItemFacade& dragged) override {
        GetNode()->Set("inviting", false);
        const auto item = dragged.ItemContent();
        if (!item) return false;
        BoardStorageController& storage = StorageOf(_board);
        // Tested again, because the drop doesn't rely on what `In` found.
        if (!storage.PossibleAddItem(item->ItemType()) || !item->InventoryCanBeAdded()) return false;
        const ItemLocalPtr record = item->ItemLocal();
        // Stored before it is removed from the board, so a refused piece stays on the board.
        if (!storage.AddItem(record->ItemType)) return false;
        if (const auto board = _boardManager->Board()) board->ItemContentManager().Remove(record);
        GameSoundController::PlaySfx(SFX::xu_faming_zai);
        // Switched off and on to start the effect again even if the last one is still active.
        _effectStore->SetActive(false);
        _effectStore->SetActive(true);
        return true;
    }

private:
    void Bind(Refs& refs) override {
        refs("board", _board);
        refs("effectStore", _effectStore);
    }

    void Awake() override {
        GetComponent<Button>()->OnClick().Subscribe(this, [this] { OnClick(); });
    }

    void OnClick() {
        const bool farm = _board == MergeBoardIdent::Farm;
        AnalyticsController::CountButton(farm ? MissiongameButtonCategory::FarmInventory
                                              : MissiongameButtonCategory::FlowerInventory);
        GameSoundController::PlayClick();
        const auto popup = UIViewController::ShowView<FarmInventoryPopup>(farm ? ViewDB::FarmInventory
                                                                               : ViewDB::FlowerGardenInventory);
        // Fills the first page of the farm's popup, which doesn't fill itself on showing when it
        // has a pager.
        if (popup && farm) popup->SetFarm();
    }

    MergeBoardIdent _board = MergeBoardIdent::Farm;
    IMergeBoardController* _boardManager = nullptr;
    Ref<Node> _effectStore;
};

ORVALE_COMPONENT(FarmInventoryDropRegion)
ORVALE_COMPONENT(FarmInventorySlot)
ORVALE_COMPONENT(FarmInventorySlotController)
ORVALE_COMPONENT(FarmInventoryItemView)
ORVALE_COMPONENT(FarmInventoryItemViewViewMoveHandler)
ORVALE_COMPONENT(FarmInventoryItemViewViewDragAndDropHandler)
ORVALE_COMPONENT(FarmBarnItemView)
ORVALE_COMPONENT(FarmInventoryPopup)
ORVALE_COMPONENT(FarmInventoryButton)

}  // namespace orvale
