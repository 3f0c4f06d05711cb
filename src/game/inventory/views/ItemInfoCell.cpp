/*
 * Fills a chain's card in the handbook list and works out its height in advance. Height adds up
 * the rows that Show will fill, from the same chain data, reward state and waiting source, so a
 * change to the rows of one has to be made in the other. Taps go up to the enclosing
 * ItemInfoPopup, which jumps to another item, opens the chain's page or remembers a claimed reward
 * so that its row keeps its space.
 */
#include "game/inventory/views/ItemInfoCell.h"

#include "engine/base/Enum.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/scene/Refs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Sprite.h"
#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/data/AtlasConfig.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/inventory/Handbook.h"
#include "game/inventory/ItemCollectionController.h"
#include "game/inventory/ItemSources.h"
#include "game/inventory/views/ItemInfoPopup.h"
#include "game/inventory/views/UnlockItemInfoView.h"

#include <string>
#include <vector>

namespace orvale {

ORVALE_COMPONENT(GoodInfoCell)
ORVALE_COMPONENT(ItemInfoCell)

namespace {

// The list needs a cell's height before the cell exists. The template lays itself out by the same numbers.
constexpr int TitleHeight = 80;
// Covers a full row of members, not a single one.
constexpr int ChainRowHeight = 220;
constexpr int GoodsTitleHeight = 73;
constexpr int GoodsRowHeight = 180;
constexpr int RewardHeight = 150;
/// The line under the sources that names the one waiting in the reward stack.
constexpr int WaitingLineHeight = 100;
// A chain with no members, or whose key names no chain, keeps only a slim title.
constexpr int EmptyChainHeight = 70;

// Rounds up, so that a part-filled row gets its full height. If PerRow were 4, 9 items would give
// (9 + 3) / 4 = 3 rows, and none would give 0.
int Rows(size_t count) {
    return (static_cast<int>(count) + UnlockItemInfoView::PerRow - 1) / UnlockItemInfoView::PerRow;
}

// An empty list takes no space, not even for its title. Goods that fill two rows take 73 + 2 * 180
// = 433.
int GoodsHeight(const std::vector<std::string>& goods) {
    return goods.empty() ? 0 : GoodsTitleHeight + Rows(goods.size()) * GoodsRowHeight;
}

bool IsRewardActive(const ItemCategoryDesign& chain) {
    return ItemCollectionController::Instance->CanClaim(Handbook::CategoryOf(chain));
}

// Keeps the order and the length of the names, duplicates included, so an index means the same in
// both lists.
std::vector<ItemType> TypesOf(const std::vector<std::string>& names) {
    std::vector<ItemType> types;
    for (const std::string& name : names) types.push_back(DataItem::GetItemType(name));
    return types;
}

/// The source of the chain that waits in the reward stack, or None.
ItemType SourceInStack(const ItemCategoryDesign& chain) {
    return ItemSources::FirstInStack(TypesOf(chain.GoodsSource));
}

void ShowGoods(CellRow<GoodInfoCell>& cells, const std::vector<std::string>& names, ItemType waiting = ItemType::None) {
    const std::vector<ItemType> types = TypesOf(names);
    cells.Show(types.size(), [&](GoodInfoCell& cell, int index) {
        cell.SetInfo(types[index]);
        // The test against None keeps a name that resolves to None from being marked when nothing
        // waits.
        cell.GetNode()->Set("waiting", waiting != ItemType::None && types[index] == waiting);
    });
}

}  // namespace

void GoodInfoCell::Awake() {
    ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>()).Subscribe(this, [this] {
        // The type is read at the tap, so a cell that SetInfo has since given another item jumps
        // to the new one.
        GetComponentInParent<ItemInfoPopup>()->GoJumpItem(_type, true);
    });
}

void GoodInfoCell::SetInfo(ItemType type) {
    _type = type;
    _icon->SetSprite(AtlasConfig::GetItemIcon(type));
}

// Two rows of members, one row of products, no sources and a claimable reward come to 80 + 2 * 220
// + (73 + 180) + 150 = 923.
float ItemInfoCell::Height(const ItemCategoryDesign& chain, bool rewardTaken) {
    const bool named = EnumFromName<ItemCategory>(chain.Key).has_value();
    const size_t count = named ? Handbook::ItemsOf(chain).size() : 0;
    const int goods = GoodsHeight(chain.GoodsOutput) + GoodsHeight(chain.GoodsSource) +
                      (SourceInStack(chain) != ItemType::None ? WaitingLineHeight : 0);
    // Without members the reward row is left out, whatever its state, but goods still count: one
    // row of products gives 70 + 253 = 323.
    if (count == 0) return static_cast<float>(EmptyChainHeight + goods);
    // The reward row counts once, whether its reward can be claimed or has just been taken.
    return static_cast<float>(TitleHeight + Rows(count) * ChainRowHeight + goods +
                              (IsRewardActive(chain) || rewardTaken ? RewardHeight : 0));
}

void ItemInfoCell::Bind(Refs& refs) {
    refs("chainTitle", _title);
    refs("details", _details);
    refs("claimChain", _rewardButton);
    refs("rewardText", _rewardText);
    _items.Bind(refs, "members", "memberPrefab");
    _outItems.Bind(refs, "products", "goodPrefab");
    _sourceItems.Bind(refs, "sources", "goodPrefab");
    refs("waitingLine", _waitingLine);
}

void ItemInfoCell::Awake() {
    ReactiveAssistant::OnClickSoundAsObservable(_rewardButton).Subscribe(this, [this] {
        // Held in a local, so that the chain claimed is also the one whose row is kept, even if
        // the claim leads to this cell showing another chain. The row is kept only if the claim
        // succeeds.
        const ItemCategoryDesign& chain = *_chain;
        if (Handbook::ClaimChain(chain, _rewardButton->GetNode()->Position()))
            GetComponentInParent<ItemInfoPopup>()->KeepRewardRow(chain);
    });
    ReactiveAssistant::OnClickSoundAsObservable(_details).Subscribe(
        this, [this] { GetComponentInParent<ItemInfoPopup>()->ShowChain(*_chain); });
}

void ItemInfoCell::Show(const ItemCategoryDesign& chain, ItemType selected, bool rewardTaken) {
    // Both button handlers read this pointer, so the design has to stay alive while the cell shows
    // it.
    _chain = &chain;
    _title->SetTerm(chain.NameKey);
    _rewardText->SetText(chain.CollectionJewel);

    Node& node = *GetNode();
    node.SetName(chain.Key);
    node.Set("rewardActive", IsRewardActive(chain));
    // A reward that can be claimed wins over one remembered as taken, so the two properties are
    // never both true.
    node.Set("rewardTaken", rewardTaken && !IsRewardActive(chain));
    node.Set("guided", Handbook::IsTutorialChain(chain));
    node.Set("hasProducts", !chain.GoodsOutput.empty());
    node.Set("hasSources", !chain.GoodsSource.empty());

    const auto& types = Handbook::ItemsOf(chain);
    _items.Show(types.size(), [&](UnlockItemInfoView& view, int index) {
        view.SetView(types[index], types[index] == selected, types[index] == types.back());
    });
    ShowGoods(_outItems, chain.GoodsOutput);
    // A source that the player already has, up in the stack, is the way to the chain: the line under them names it.
    const ItemType waiting = SourceInStack(chain);
    ShowGoods(_sourceItems, chain.GoodsSource, waiting);
    // Set for both outcomes, since the cell may have shown a chain with a waiting source before;
    // the line's text is replaced only when there is one to name.
    node.Set("sourceWaiting", waiting != ItemType::None);
    if (waiting != ItemType::None)
        _waitingLine->SetText(AppUtils::LocFormat("Handbook_WaitsInStack", DataItem::GetNameLoc(waiting)));
    // Comes last, because the rows and texts set above decide the sizes that the layout works
    // from.
    Layout::ForceRebuild(this);
}

}  // namespace orvale
