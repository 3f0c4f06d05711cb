/*
 * Shows the handbook as a list of rows with a card for each tab, above which stands the share of
 * all items found, and runs the button that opens it. BookPopup works out the rows and binds them;
 * each BookContentCell fills itself from Handbook by its tab's number and opens that tab in
 * ItemInfoPopup when clicked. Rows are reused, so a card must set everything it shows each time it
 * is bound. Tabs count from 1, rows and columns from 0.
 */
#include "engine/base/Format.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/scene/Refs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/Slider.h"
#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/foundation/ItemType.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/inventory/Handbook.h"
#include "game/inventory/ItemCollectionController.h"
#include "game/inventory/views/FindRewardButton.h"
#include "game/inventory/views/ItemInfoPopup.h"
#include "game/tutorial/IContentPossible.h"
#include "game/ui/BasePopup.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewArgs.h"
#include "game/ui/ViewDB.h"

#include <algorithm>

namespace orvale {

/// The card of one handbook tab.
class BookContentCell final : public Component {
public:
    void InitInfo(int tab) {
        const auto& chains = Handbook::ChainsOfTab(tab);
        const auto progress = Handbook::ProgressOf(chains);
        // The click handler is subscribed once, in Awake, and reads this field at the click, so it
        // has to follow the card to each new tab.
        _tab = tab;
        _name->SetTerm(Handbook::TitleKey(tab));
        _progress->SetValue(progress.BarValue());
        _progressText->SetText(Format("{0}/{1}", progress.Found, progress.Total));
        GetNode()->Set("tab", tab);
        GetNode()->Set("found", progress.AnyMet);
        GetNode()->Set("claimable", Handbook::RedCount(chains) > 0);
        // True only while a tutorial chain of this tab has a reward ready to claim; a chain that
        // merely belongs to the tutorial is not enough.
        GetNode()->Set("guided", std::ranges::any_of(chains, HoldsTutorialReward));
    }

private:
    static bool HoldsTutorialReward(const ItemCategoryDesign* chain) {
        return Handbook::IsTutorialChain(*chain) &&
               ItemCollectionController::Instance->CanClaim(Handbook::CategoryOf(*chain));
    }

    void Bind(Refs& refs) override {
        refs("tabName", _name);
        refs("tabProgress", _progress);
        refs("tabProgressText", _progressText);
    }

    void Awake() override {
        ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>()).Subscribe(this, [this] {
            ItemInfoPopup::ShowTab(_tab);
        });
    }

    Ref<Label> _name;
    Ref<Slider> _progress;
    Ref<Label> _progressText;
    // 0 stands for no tab yet, as real tabs begin at 1.
    int _tab = 0;
};

/// The collection book: a card for each tab of the handbook, and the share of all items found.
class BookPopup final : public BasePopup {
public:
    void Show(bool instantAction = false, const ViewArgs& args = {}) override {
        BasePopup::Show(instantAction, args);
        _list->SetScrollPosition(0);
        // A tab in the first row is in view already. Otherwise the tab is turned into its row,
        // counted from 0: tab 3 gives (3 - 1) / 2 = 1 and tab 5 gives 2, the reverse of the sum in
        // ShowRow.
        if (const int tab = Handbook::TabOf(Handbook::FirstClaimable(Handbook::AllChains())); tab > CardsPerRow) {
            _list->JumpTo((tab - 1) / CardsPerRow, ScrollSeconds);
        }
    }

private:
    static constexpr float ScrollSeconds = 1;
    // Has to equal the number of cards in the row prefab. A third card in row 0 would show tab 3,
    // which row 1 shows too; with one card to a row, every second tab would be left out.
    static constexpr int CardsPerRow = 2;

    void Bind(Refs& refs) override {
        refs("scroll", _list);
        refs("progress", _progress);
        refs("progressText", _progressText);
        refs("rowPrefab", _rowPrefab);
    }

    void Awake() override {
        GetComponentInChildren<FindRewardButton>()->OnFound().Subscribe(
            this, [](ItemType type) { ItemInfoPopup::CheckAndShow(type); });
    }

    /// Also when the handbook, where rewards are claimed, closes over it.
    void OnStartShow() override {
        BasePopup::OnStartShow();
        RefreshView();
    }

    void RefreshView() {
        // Rounds up, so that an odd last tab gets its row: 7 tabs give (7 + 1) / 2 = 4 rows.
        const int rows = (Handbook::TabCount() + CardsPerRow - 1) / CardsPerRow;
        // With the number of rows unchanged the source still holds, and binding the active rows
        // again brings their cards up to date.
        if (_list->Count() == rows) {
            _list->RefreshActiveCells();
        } else {
            // `rows` is captured by value, so this source goes on giving the same count. A change
            // in the number of tabs shows up in the comparison above and leads to a new source.
            _list->SetSource({.count = [rows] { return rows; },
                              .prefab = [this](int) { return _rowPrefab; },
                              .size = {},
                              .bind = [](Node& row, int index) { ShowRow(row, index); }});
            _list->Reload();
        }
        const Handbook::Progress progress{DataItem::GetAllDiscoveredItemCount(),
                                          DataItem::GetCurrentAllDiscoveredItemCount()};
        _progress->SetValue(progress.BarValue());
        // Whole-number division rounds down: 199 of 200 gives 99%, and 100% appears only when
        // nothing is left to find. The lower bound of 1 prevents a division by zero when the total
        // is 0.
        _progressText->SetText(Format("{0}%", progress.Found * 100 / std::max(1, progress.Total)));
    }

    /// The cards of one row, for the tabs in turn; one past the last tab is switched off.
    static void ShowRow(Node& row, int index) {
        const auto cards = row.GetComponentsInChildren<BookContentCell>(true);
        for (int column = 0; column < static_cast<int>(cards.size()); ++column) {
            // With 7 tabs, the row of index 3 gets tab 7 in its first column and 8 in its second.
            // No tab 8 exists, so that card is switched off and not filled. The card is switched
            // on again if its row is later bound to a full pair.
            const int tab = index * CardsPerRow + column + 1;
            cards[column]->SetActive(tab <= Handbook::TabCount());
            if (tab <= Handbook::TabCount()) cards[column]->InitInfo(tab);
        }
    }

    Ref<RecycleList> _list;
    Prefab _rowPrefab;
    Ref<Slider> _progress;
    Ref<Label> _progressText;
};

/// Opens the book, and wears a red dot while a reward waits in it.
class BookButton final : public Component {
public:
    void Construct(ItemCollectionController& collection, IContentPossible& gates) {
        gates.ObsPossibleBook().Subscribe(this, [this](bool open) { SetActive(open); });
        // StartWith sets the dot at once, before anything has changed, and BatchFrame joins the
        // changes of one frame, so that a burst of them counts the rewards of the whole handbook
        // once.
        collection.Changed().StartWith().BatchFrame().Subscribe(
            this, [this] { _redIcon->SetActive(Handbook::AllRedCount() > 0); });
    }

private:
    void Bind(Refs& refs) override { refs("dot", _redIcon); }

    void Awake() override {
        ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>()).Subscribe(this, [] {
            UIViewController::ShowView(ViewDB::Book);
        });
    }

    Ref<Node> _redIcon;
};

ORVALE_COMPONENT(BookContentCell)
ORVALE_COMPONENT(BookPopup)
ORVALE_COMPONENT(BookButton)

}  // namespace orvale
