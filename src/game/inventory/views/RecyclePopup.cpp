/*
 * Lists the items the player sold lately and sells each one back for diamonds, and adds board-side
 * buttons that open this list and one more view. When the popup starts to show, it reads the bin
 * in the user data and hands each entry an item or null. A tap on an entry leads to a question,
 * and the answer to the purchase; the bin is looked at again at both points, because the entry's
 * own pointer may be out of date by then. The side buttons do not touch the bin: they only follow
 * two board conditions and open a view by name.
 */
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Refs.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/analytics/AnalyticsTypes.h"
#include "game/board/ItemSaleController.h"
#include "game/board/MergeBoardController.h"
#include "game/board/design/DataItem.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/board_view/panel/JewelSpendCheck.h"
#include "game/data/AtlasConfig.h"
#include "game/data/UserData.h"
#include "game/economy/FundController.h"
#include "game/economy/GetEffectController.h"
#include "game/economy/RewardController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/Enums.h"
#include "game/foundation/InjectId.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/inventory/views/CellRow.h"
#include "game/tutorial/IContentPossible.h"
#include "game/ui/BasePopup.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

#include <algorithm>
#include <string_view>

namespace orvale {

/// One sold item, which can be bought back.
class RecycleItem final : public Component {
public:
    // One price for every item, whatever it sold for. The label, its colour, the question and the
    // charge all read this constant, so they cannot disagree.
    static constexpr int JewelPrice = 20;

    // Must run before Awake, which already uses _funds. The entry keeps bare pointers, so the four
    // objects have to outlive it.
    void Construct(UserData& userData, FundController& funds, RewardController& rewards, ItemSaleController& sales) {
        _userData = &userData;
        _funds = &funds;
        _rewards = &rewards;
        _sales = &sales;
    }

    /// Null leaves the place empty.
    void SetInfo(ItemLocalPtr item) {
        _itemLocal = item;
        _offer->SetActive(item != nullptr);
        if (item) {
            _icon->SetSprite(AtlasConfig::GetItemIcon(item->ItemType));
        }
    }

private:
    static constexpr Color Affordable = Color::Rgb(0xF6FBE8);
    static constexpr Color TooDear = Color::Rgb(0xFF3B3B);

    void Bind(Refs& refs) override {
        refs("buy", _offer);
        refs("icon", _icon);
        refs("price", _price);
    }

    void Awake() override {
        _price->SetText(JewelPrice);
        // The colour follows the purse while the entry lives: 19 diamonds give TooDear, 20 give
        // Affordable.
        _funds->Jewel().Subscribe(this,
                                  [this](int jewels) { _price->SetColor(jewels < JewelPrice ? TooDear : Affordable); });
        ReactiveAssistant::OnClickSoundAsObservable(_offer).Subscribe(this, [this] { AskBeforeBuyingBack(); });
    }

    /// The diamonds go on the answer to a question, as on the board's other diamond buttons: a sold item is often
    /// worth a coin, and one tap on the list must not cost 20 diamonds. A short purse goes on at once, to the shop.
    void AskBeforeBuyingBack() {
        const ItemLocalPtr item = _itemLocal;
        // The list is filled when the popup starts to show, so an entry may still hold an item
        // that has since left the bin.
        if (!item || std::ranges::count(_userData->RecycleItem, item) == 0) return;
        if (!_funds->EnoughJewel(JewelPrice)) return BuyBack();
        const auto check = UIViewController::GetView<JewelSpendCheck>(ViewDB::JewelCheck);
        // Without the question view nothing is bought; the purchase does not go ahead unasked.
        if (!check) return;
        check->Ask(AtlasConfig::GetItemIcon(item->ItemType),
                   AppUtils::LocFormat("Recycle_JewelCheck", DataItem::GetNameLoc(item->ItemType),
                                       JewelSpendCheck::Diamonds(JewelPrice)),
                   JewelPrice, [self = Ref(this), item] {
                       // The answer buys only the item that asked, while it is still in the bin.
                       if (self && self->_itemLocal == item) self->BuyBack();
                   });
    }

    // Takes payment first and hands over the item afterwards, so a failed payment leaves the bin,
    // the entry and the pending undo as they were.
    void BuyBack() {
        const ItemLocalPtr item = _itemLocal;
        // The bin is tested before the charge, and || stops there, so an item that is already gone
        // costs nothing.
        if (std::ranges::count(_userData->RecycleItem, item) == 0 ||
            !_funds->UseJewel(JewelPrice, JewelSpent::RecycleJewel)) {
            return;
        }
        std::erase(_userData->RecycleItem, item);
        _rewards->GetRecycleStackItem(item, true);
        // Undoing the sale now would bring the same item back twice.
        _sales->Clear();
        // Reads the icon's position and the item's type before SetInfo(nullptr) empties the entry.
        GetEffectController::Get(item->ItemType, _icon->GetNode()->Position(), FindInjected(InjectId::StackButton));
        SetInfo(nullptr);
    }

    UserData* _userData = nullptr;
    FundController* _funds = nullptr;
    RewardController* _rewards = nullptr;
    ItemSaleController* _sales = nullptr;
    Ref<Button> _offer;
    Ref<Sprite> _icon;
    Ref<Label> _price;
    // Null while the place is empty. AskBeforeBuyingBack compares it with the item it asked about,
    // so a refilled entry ignores an old answer.
    ItemLocalPtr _itemLocal;
};

/// The latest items sold on the main board, oldest first.
class RecyclePopup final : public BasePopup {
public:
    void Construct(UserData& userData) { _userData = &userData; }

private:
    void Bind(Refs& refs) override { _recycleItems.Bind(refs, "entries", "entryPrefab"); }

    void OnStartShow() override {
        BasePopup::OnStartShow();
        const auto& bin = _userData->RecycleItem;
        GetNode()->Set("empty", bin.empty());
        // An empty bin shows no entries at all. Otherwise the row has its full length: with 3
        // items, indexes 0 to 2 get them and index 3 onward gets null, which leaves a blank place.
        _recycleItems.Show(bin.empty() ? 0 : ItemSaleController::RecycleBinSize, [&](RecycleItem& entry, size_t index) {
            entry.SetInfo(index < bin.size() ? bin[index] : nullptr);
        });
    }

    UserData* _userData = nullptr;
    CellRow<RecycleItem> _recycleItems;
};

/// A button beside the board `ident` that appears together with selling, and opens one view.
class BoardSideButton : public Component {
public:
    // Keeps a view of the name, not a copy, so the text must outlive the button.
    explicit BoardSideButton(std::string_view viewName) : _viewName(viewName) {}

    // The button shows only while both conditions hold; a change in either one sets its visibility
    // again.
    void Construct(IContentPossible& gates, IMergeBoardController& boardManager) {
        gates.ObsPossibleShopSale()
            .CombineLatest(IMergeBoardControllerAssistant::ObservableIsIdent(boardManager.BoardIdent(), _ident),
                           std::logical_and<bool>())
            .Subscribe(this, [this](bool shown) { SetActive(shown); });
    }

private:
    void Bind(Refs& refs) override { refs("ident", _ident); }

    void Awake() override {
        ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>()).Subscribe(this, [this] {
            UIViewController::ShowView(_viewName);
        });
    }

    std::string_view _viewName;
    // The main board, unless Bind reads another from the node.
    MergeBoardIdent _ident = MergeBoardIdent::Main;
};

// The base has no default constructor, so each button that can be placed in a scene is a small
// class that supplies its view name.
class BoardRecycleButton final : public BoardSideButton {
public:
    BoardRecycleButton() : BoardSideButton(ViewDB::Recycle) {}
};

// In spite of its name this is a button too; the popup is the view it opens.
class BoardFreeAdsPopup final : public BoardSideButton {
public:
    BoardFreeAdsPopup() : BoardSideButton(ViewDB::AdsStorage) {}
};

ORVALE_COMPONENT(RecycleItem)
ORVALE_COMPONENT(RecyclePopup)
ORVALE_COMPONENT(BoardRecycleButton)
ORVALE_COMPONENT(BoardFreeAdsPopup)

}  // namespace orvale
