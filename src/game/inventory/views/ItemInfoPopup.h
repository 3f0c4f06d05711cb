#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Refs.h"
#include "game/foundation/ItemType.h"
#include "game/ui/BasePopup.h"

#include <optional>
#include <set>

namespace orvale {

class Button;
struct ItemCategoryDesign;
class ItemChainPage;
class ItemCollectionController;
class Label;
class Node;
class RecycleList;
class Slider;

/// The handbook: one tab's chains in a list, or the page of a single chain.
class ItemInfoPopup final : public BasePopup {
public:
    /// What every info button does. Nothing opens for None, or for an item outside the handbook.
    static void CheckAndShow(ItemType type, bool select = true);
    /// Opens a tab at its first reward.
    static void ShowTab(int tab);

    void Construct(ItemCollectionController& collection) { _collection = &collection; }

    /// Scrolls to the item's chain, in whichever tab that is.
    void GoJumpItem(ItemType type, bool select);
    void ShowChain(const ItemCategoryDesign& chain);
    /// The chain's reward has just been taken in the list: its row stays until the list shows another tab, so that
    /// nothing under the player's finger moves.
    void KeepRewardRow(const ItemCategoryDesign& chain);

private:
    void Bind(Refs& refs) override;
    void Awake() override;
    void Update() override;
    void ShowType(int tab);
    /// Once the list stands at the item's chain.
    void AnnounceFound(ItemType type, int index);
    /// Still growing into place as it opens: its cells are not where they will stand.
    bool Growing() const { return GetView() && GetView()->IsShowing(); }
    void ShowList();
    void Refresh();

    ItemCollectionController* _collection = nullptr;
    Ref<Label> _title;
    Ref<Node> _listPage;
    Ref<RecycleList> _list;
    Prefab _cellPrefab;
    Ref<Slider> _progress;
    Ref<Label> _progressText;
    Ref<ItemChainPage> _chainPage;
    Ref<Button> _back;
    int _tab = 1;
    ItemType _selected = ItemType::None;
    std::set<const ItemCategoryDesign*> _rewardsTaken;
    /// The chain that a glide of the list is taking to the top, to be announced once the list stands there.
    struct Arrival {
        ItemType type;
        int index;
        float position;
    };
    std::optional<Arrival> _arrival;
    /// The chain last announced, where it stood in the popup: the announcement goes once the chain moves or changes.
    struct Announced {
        Ref<Node> cell;
        Rect at;
        double until;
    };
    std::optional<Announced> _announced;
    /// The cell's place in the popup's body, as fractions of the body, so that the popup's own opening leaves it.
    Rect PlaceInBody(const Node& cell) const;
    void WatchAnnouncement();
};

}  // namespace orvale
