// Taking an item off the board for good, and changing one's mind.
#include "engine/core/MessageBus.h"
#include "game/analytics/AnalyticsController.h"
#include "game/board/BoardMessages.h"
#include "game/board/ItemSaleController.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/board_view/panel/SaleConformPopup.h"
#include "game/board_view/panel/SelectionView.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/tutorial/IContentPossible.h"
#include "game/ui/UIViewController.h"

namespace orvale {
namespace {

bool PossibleSale(const IItemContent& item) { return ItemSaleController::PossibleSale(item); }
bool PossibleDump(const IItemContent& item) { return ItemSaleController::PossibleDump(item); }

bool SellingOpen(const IContentPossible& gates, IMergeBoardController& boards) {
    return ItemSaleController::SellingOpen(gates, boards.Board().Get());
}

/// Whenever SellingOpen() may have changed: an item has taken or left a cell, another board has opened, or the shop.
/// A merge or a swap touches several cells at once, so the board is looked at once it has settled in the frame.
Stream<> SellingMayChange(const IContentPossible& gates, IMergeBoardController& boards) {
    return AnyOf(MessageBus::Receive<ItemMove>(), MessageBus::Receive<ItemRemove>(), MessageBus::Receive<ItemStored>(),
                 boards.BoardContainer(), gates.ObsPossibleShopSale())
        .BatchFrame();
}

}  // namespace

class ItemSaleButton final : public SelectionButton {
public:
    void Construct(ItemSaleController& sales, IMergeBoardController& boards, IContentPossible& gates) {
        _sales = &sales;
        _boards = &boards;
        _gates = &gates;
    }

private:
    void Bind(Refs& refs) override {
        SelectionButton::Bind(refs);
        refs("btnSpeedUpAd", _btnSpeedUpAd);
    }

    /// It gives its place to the ad button.
    Stream<bool> Offered(IItemContent& item) override {
        return AnyOf(_btnSpeedUpAd->OnChanged("active"), SellingMayChange(*_gates, *_boards))
            .StartWith()
            .Select([this, &item] {
                return !_btnSpeedUpAd->ActiveSelf() && PossibleSale(item) && SellingOpen(*_gates, *_boards);
            });
    }

    void Dirty(IItemContent& item) override { SetPrice(item.Data().SaleGold); }

    void OnClick(IItemContent& item) override {
        AnalyticsController::CountButton(MissiongameButtonCategory::Sell);
        // While the question is open the item may burst, change or be boosted.
        const auto sell = [sales = _sales, asked = Ref(&item)] {
            if (asked && PossibleSale(*asked)) sales->Sale(*asked);
        };
        if (item.Data().SaleConform == 0 || _sales->HasBeenSold(item.ItemType())) return sell();
        if (const auto popup = UIViewController::GetView<SaleConformPopup>(ViewDB::SellCheck)) {
            popup->Ask(item.ItemType(), item.Data().SaleConform, sell);
        }
    }

    ItemSaleController* _sales = nullptr;
    IMergeBoardController* _boards = nullptr;
    IContentPossible* _gates = nullptr;
    Ref<Node> _btnSpeedUpAd;
};

/// Throws away an item that is worth nothing.
class ItemDumpButton final : public SelectionButton {
public:
    void Construct(IMergeBoardController& boards, IContentPossible& gates) {
        _boards = &boards;
        _gates = &gates;
    }

private:
    Stream<bool> Offered(IItemContent& item) override {
        return SellingMayChange(*_gates, *_boards).StartWith().Select([this, &item] {
            return PossibleDump(item) && SellingOpen(*_gates, *_boards);
        });
    }

    void OnClick(IItemContent& item) override {
        AnalyticsController::CountButton(MissiongameButtonCategory::Dump);
        if (!PossibleDump(item)) return;
        GetEffectController::ScaledOut(item.ItemType(), item.ViewPosition().value());
        _boards->Board()->ItemContentManager().Remove(item.ItemLocal());
    }

    IMergeBoardController* _boards = nullptr;
    IContentPossible* _gates = nullptr;
};

class ItemUndoSaleButton final : public Component {
public:
    void Construct(ItemSaleController& sales) {
        constexpr float ClickInterval = 0.1f;
        ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>(), ClickInterval).Subscribe(this, [&sales] {
            if (sales.PossibleUndoSale().Value()) sales.UndoSale();
        });
    }
};

/// The panel that names the last sale while it can be undone.
class UndoSaleItemOnOff final : public Component {
public:
    void Construct(ItemSaleController& sales) {
        sales.PossibleUndoSale().Subscribe(this, [this](bool possible) { SetActive(possible); });
        sales.LastSale().WhereNotNull().Subscribe(
            this, [this](const ItemLocalPtr& sold) { _textName->SetText(DataItem::GetNameLoc(sold->ItemType)); });
    }

private:
    void Bind(Refs& refs) override { refs("textName", _textName); }

    Ref<Label> _textName;
};

ORVALE_COMPONENT(ItemSaleButton)
ORVALE_COMPONENT(ItemDumpButton)
ORVALE_COMPONENT(ItemUndoSaleButton)
ORVALE_COMPONENT(UndoSaleItemOnOff)

}  // namespace orvale
