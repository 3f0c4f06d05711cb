/*
 * Shows a single item chain with its progress, members and reward, and on request the sources it
 * comes from. Show stores the chain and the selected item, and Refresh redraws from those two, so
 * Show has to come first. The sources close by themselves through one timer, which scrolling
 * restarts and which opening or closing them clears.
 */
#include "game/inventory/views/ItemChainPage.h"

#include "engine/base/Format.h"
#include "engine/core/Clock.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/scene/Refs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/ButtonCategories.h"
#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/inventory/Handbook.h"
#include "game/inventory/ItemCollectionController.h"
#include "game/inventory/ItemSources.h"

namespace orvale {

ORVALE_COMPONENT(ProductedFromItemView)
ORVALE_COMPONENT(ItemChainPage)

namespace {

// Counted from the opening of the sources or from their last scroll.
constexpr double SourcesShownSeconds = 3;

}  // namespace

void ProductedFromItemView::Bind(Refs& refs) {
    refs("sourceStrip", _scroll);
    refs("fromFriends", _fromFriends);
    refs("waitingLine", _waitingLine);
    _itemInfos.Bind(refs, "sourceItems", "sourcePrefab");
}

void ProductedFromItemView::SetView(ItemCategory category) {
    const auto sources = ItemSources::Find(category);
    const bool fromFriends = category == ItemCategory::qipao_liuxingyinyue;
    _fromFriends->SetActive(fromFriends);
    // Reset up front, so that a chain without sources does not go on reporting the previous
    // chain's waiting one.
    _waiting = ItemType::None;
    if (sources.empty() && !fromFriends) {
        // With neither sources nor the friends' category, one cell with a question mark stands in.
        // The friends' category without sources takes the other branch and shows no cells.
        _itemInfos.Show(1, [](ItemInfoView& view, int) {
            view.SetItemInfo("");
            view.SetQuestion(true);
            view.GetNode()->Set("waiting", false);
        });
    } else {
        _waiting = ItemSources::FirstInStack(sources);
        _itemInfos.Show(sources.size(), [&](ItemInfoView& view, int index) {
            view.SetItemInfo(sources[index], false);
            view.SetAll();
            view.GetNode()->Set("waiting", sources[index] == _waiting);
        });
    }
    // A source that the player already has, up in the stack, is the way on: the line names it.
    const bool waits = _waiting != ItemType::None;
    GetNode()->Set("waiting", waits);
    if (waits) _waitingLine->SetText(AppUtils::LocFormat("Handbook_WaitsInStack", DataItem::GetNameLoc(_waiting)));
    _scroll->SetScrollPosition(0);
}

void ItemChainPage::Bind(Refs& refs) {
    refs("description", _description);
    refs("rewardText", _reward);
    refs("chainProgress", _progress);
    refs("chainProgressText", _progressText);
    refs("showSources", _showSources);
    refs("sourcesBackground", _sourcesBackground);
    refs("sourcesPanel", _sources);
    _items.Bind(refs, "members", "memberPrefab");
}

void ItemChainPage::Awake() {
    ReactiveAssistant::OnClickSoundAsObservable(_showSources).Subscribe(this, [this] {
        AnalyticsController::CountButton(MissiongameButtonCategory::PopupInformation);
        // Opening clears the timer, so the countdown has to be started after it; in the reverse
        // order the sources would stay open.
        OnOffFromItems(true);
        _sources->SetView(Handbook::CategoryOf(*_chain));
        CloseSourcesSoon();
    });
    ReactiveAssistant::OnClickSoundAsObservable(_sourcesBackground).Subscribe(this, [this] { OnOffFromItems(false); });
    _sources->GetComponentInChildren<ScrollView>()->OnScrolled().Subscribe(this, [this] { CloseSourcesSoon(); });
}

void ItemChainPage::Show(const ItemCategoryDesign& chain, ItemType selected) {
    // Only the address is kept, so the design must outlive its time on the page.
    _chain = &chain;
    _selected = selected;
    _description->SetTerm(chain.DescriptionKey);
    _reward->SetText(chain.CollectionJewel);
    OnOffFromItems(false);
    Refresh();
}

void ItemChainPage::Refresh() {
    const auto& types = Handbook::ItemsOf(*_chain);
    // The chain needs at least one member: its first is read here, its size divides below and its
    // last is compared in the loop. With 5 of 8 discovered, the bar stands at 0.625 and the text
    // reads "5/8".
    const int met = DataItem::GetDiscoveredItemCount(types.front());
    _progress->SetValue(static_cast<float>(met) / static_cast<float>(types.size()));
    _progressText->SetText(Format("{0}/{1}", met, types.size()));
    GetNode()->Set("rewardTaken",
                   ItemCollectionController::Instance->HasCollectionReward(Handbook::CategoryOf(*_chain)));
    _items.Show(types.size(), [&](UnlockItemInfoView& view, int index) {
        // The last argument is true only for the chain's final member.
        view.SetView(types[index], types[index] == _selected, types[index] == types.back());
    });
}

void ItemChainPage::OnOffFromItems(bool shown) {
    // Drops a pending close. Otherwise, sources opened at 0 s, closed at 2 s and opened again at
    // 2.5 s would vanish at 3 s, on the first opening's timer.
    _closeTimer.Clear();
    _sourcesBackground->SetActive(shown);
}

void ItemChainPage::CloseSourcesSoon() {
    // Cleared before it is set again, so that a single countdown runs, from the latest scroll.
    _closeTimer.Clear();
    Clock::After(_closeTimer, SourcesShownSeconds, [this] { OnOffFromItems(false); });
}

}  // namespace orvale
