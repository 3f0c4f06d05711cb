/*
 * Gives developers a panel that drives the live board by hand, and the button that leads to it.
 * Each panel button is tied by its node name to a method. The item buttons describe an item from
 * the text field and toggles, or draw a random one, and then hand it to the open board through
 * Replace or to the stack through Push. Both go through CacheBoard first, so they also work before
 * a board has been loaded. The panel is compiled only into developer builds.
 */
#include "engine/base/Design.h"
#include "engine/base/Enum.h"
#include "engine/base/Settings.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Refs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "game/analytics/AnalyticsTypes.h"
#include "game/app/Invalidate.h"
#include "game/board/BoardMessages.h"
#include "game/board/ItemStackController.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/board/live/MergeBoardItems.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/economy/EnergyController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/Coord.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"
#include "game/ui/BasePopup.h"

#include <functional>
#include <utility>

namespace orvale {

/// Shows its button to developers who have asked for it.
class BoardToolsButton final : public Component {
public:
    void Construct() {
#ifdef ORVALE_DEVELOPER
        // In a build without ORVALE_DEVELOPER this line is gone, and the node keeps whatever
        // active state it already had.
        SetActive(Settings::GetBool("developerButton"));
#endif
    }
};
ORVALE_COMPONENT(BoardToolsButton)

#ifdef ORVALE_DEVELOPER

/// A developer's panel for trying the boards: load any board, put any item anywhere, fill or clear at random.
class CheatMissionGame final : public BasePopup {
public:
    // The button actions use these pointers without a null check, so this must have run before the
    // first click.
    void Construct(IMergeBoardController& boardManager, ItemStackController& stack, EnergyController& energy) {
        _boardManager = &boardManager;
        _stack = &stack;
        _energy = &energy;
    }

private:
    using Action = void (CheatMissionGame::*)();
    static constexpr float FilledShare = 0.5f;
    // Drawn only for cells that are to be filled, so it is a share of the items and not of the
    // cells.
    static constexpr float HiddenShare = 0.1f;

    void Bind(Refs& refs) override {
        refs("boardName", _boardName);
        refs("itemName", _itemName);
        refs("column", _column);
        refs("row", _row);
        refs("bubble", _bubble);
        refs("lock", _lock);
        refs("hidden", _hidden);
        refs("disabled", _disabled);
    }

    void Awake() override {
        // Every name here must exist as a node with a Button below the panel's own node, since the
        // lookup's result is used unchecked. A new action needs both its row here and its node.
        const std::pair<const char*, Action> buttons[] = {
            {"loadBoard", &CheatMissionGame::LoadBoard},         {"createItem", &CheatMissionGame::CreateItem},
            {"createItemAll", &CheatMissionGame::CreateItemAll}, {"pushStackItem", &CheatMissionGame::PushStackItem},
            {"popStackItem", &CheatMissionGame::PopStackItem},   {"removeAll", &CheatMissionGame::RemoveAll},
            {"randomCreate", &CheatMissionGame::RandomCreate},   {"randomStack", &CheatMissionGame::RandomStack},
            {"useEnergy", &CheatMissionGame::UseEnergy},         {"addEnergy100", &CheatMissionGame::AddEnergy100},
        };
        for (const auto& [name, action] : buttons) {
            // The action is captured by value, because the table is a local that is gone by the
            // time a click arrives.
            GetNode()->FindDeep(name)->GetComponent<Button>()->OnClick().Subscribe(
                this, [this, action] { (this->*action)(); });
        }
    }

    void LoadBoard() {
        const auto ident = EnumFromName<MergeBoardIdent>(_boardName->Text(), true);
        // A text that names no board, or names None, leaves the open board as it is.
        if (ident && ident != MergeBoardIdent::None) {
            // Goes out before Init, so the call to clear precedes the setting up of the new board.
            MessageBus::Publish(ClearMissionGame{});
            _boardManager->Init(*ident);
        }
    }

    /// The open board; a scratch one when none is.
    MergeBoardContent& CacheBoard() {
        if (!_boardManager->Board()) {
            _boardManager->Init(MergeBoardLocal::CreateBoard(MergeBoardIdent::Test));
        }
        // Read again after Init and not kept from the test above, since the board may only just
        // have been made.
        return *_boardManager->Board();
    }

    /// Null when the name is no item's.
    ItemLocalPtr DescribedItem() const {
        // An unknown name yields None and so a null item, which Replace takes as a wish to empty:
        // with a mistyped name createItem clears its cell, and createItemAll does so for each cell
        // it scans.
        const ItemType type = DataItem::GetItemType(_itemName->Text());
        const auto visibility = _hidden->IsOn() ? ItemVisibility::HiddenWithVisibleInside : ItemVisibility::Visible;
        return type == ItemType::None ? nullptr
                                      : MergeItemLocalFactory::Create({.Type = type,
                                                                       .Visible = visibility,
                                                                       .Bubble = _bubble->IsOn(),
                                                                       .IsLock = _lock->IsOn(),
                                                                       .IsDisable = _disabled->IsOn()});
    }

    // The type comes from a row of the item design table. Bubble, lock and disable keep their
    // defaults, whatever the panel's toggles say.
    static ItemLocalPtr RandomItem(bool hidden) {
        const auto& rows = Design::All<ItemDesign>();
        const ItemType type = rows[AppUtils::RandomRange(0, static_cast<int>(rows.size()))].ItemType();
        return MergeItemLocalFactory::Create(
            {.Type = type, .Visible = hidden ? ItemVisibility::HiddenWithVisibleInside : ItemVisibility::Visible});
    }

    /// Null empties the cell. Rows that are not open are left alone.
    void Replace(Coord cell, const ItemLocalPtr& item) {
        MergeBoardContent& board = CacheBoard();
        // Removal comes first, as the test below would otherwise find the old item in the cell and
        // refuse the new one.
        board.ItemContentManager().Remove(cell);
        if (item && board.SlotManager().IsEmpty(cell)) {
            board.ItemContentManager().CreateByMerge(item, cell);
        }
    }

    void ReplaceAll(const std::function<ItemLocalPtr()>& make) {
        for (const Coord cell : MergeBoardItems::ScanOrder()) {
            // The maker is called once for each cell, so that every cell gets an item record of
            // its own and two cells never share one.
            Replace(cell, make());
        }
    }

    void Push(const ItemLocalPtr& item) {
        // Called for its side effect: a board is open before the stack is touched, even when the
        // item turns out to be null.
        CacheBoard();
        if (item) {
            _stack->Push(item);
        }
    }

    void CreateItem() {
        // The casts drop the fraction, so a slider at 3.7 means 3. The column goes first in the
        // coordinate, then the row.
        Replace({static_cast<int>(_column->GetValue()), static_cast<int>(_row->GetValue())}, DescribedItem());
    }
    void CreateItemAll() {
        ReplaceAll([this] { return DescribedItem(); });
    }
    void RemoveAll() {
        // A null item makes Replace stop after the removal.
        ReplaceAll([] { return nullptr; });
    }
    void RandomCreate() {
        ReplaceAll([] {
            // A cell that loses the first draw is emptied and not left alone, so each press
            // replaces the previous filling.
            return AppUtils::RandomBoolFromPercent(FilledShare)
                       ? RandomItem(AppUtils::RandomBoolFromPercent(HiddenShare))
                       : nullptr;
        });
    }
    void PushStackItem() { Push(DescribedItem()); }
    void RandomStack() { Push(RandomItem(false)); }
    void PopStackItem() { _stack->Pop(); }
    void UseEnergy() { _energy->UseEnergy(1, EnergySpent::Cheat); }
    void AddEnergy100() {
        _energy->AddEnergy(100);
        // Published after the amount has changed, so that whoever reads it in answer finds the new
        // value.
        Invalidate::Publish(Invalidate::TargetType::Energy);
    }

    IMergeBoardController* _boardManager = nullptr;
    ItemStackController* _stack = nullptr;
    EnergyController* _energy = nullptr;
    Ref<TextField> _boardName, _itemName;
    Ref<Slider> _column, _row;
    Ref<Toggle> _bubble, _lock, _hidden, _disabled;
};
ORVALE_COMPONENT(CheatMissionGame)

#endif

}  // namespace orvale
