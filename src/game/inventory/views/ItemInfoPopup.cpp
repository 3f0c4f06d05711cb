#include "game/inventory/views/ItemInfoPopup.h"

#include "engine/base/Format.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/Slider.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/ButtonCategories.h"
#include "game/board/BoardToast.h"
#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/inventory/Handbook.h"
#include "game/inventory/ItemCollectionController.h"
#include "game/inventory/views/FindRewardButton.h"
#include "game/inventory/views/ItemChainPage.h"
#include "game/inventory/views/ItemInfoCell.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

#include <algorithm>

namespace orvale {

ORVALE_COMPONENT(ItemInfoPopup)

namespace {

constexpr float ScrollSeconds = 1;

Ref<ItemInfoPopup> OpenHandbook() {
    const auto popup = UIViewController::GetView<ItemInfoPopup>(ViewDB::ItemInfo, false);
    if (popup && !popup->IsShown()) {
        popup->Show();
    }
    return popup;
}

}  // namespace

void ItemInfoPopup::CheckAndShow(ItemType type, bool select) {
    AnalyticsController::CountButton(MissiongameButtonCategory::Information);
    const int tab = Handbook::TabOf(type);
    if (const auto popup = tab > 0 ? OpenHandbook() : nullptr) {
        popup->ShowType(tab);
        popup->GoJumpItem(type, select);
    }
}

void ItemInfoPopup::ShowTab(int tab) {
    if (const auto popup = OpenHandbook()) {
        popup->ShowType(tab);
        if (const ItemType reward = Handbook::FirstClaimable(Handbook::ChainsOfTab(tab)); reward != ItemType::None) {
            popup->GoJumpItem(reward, false);
        }
    }
}

void ItemInfoPopup::Bind(Refs& refs) {
    refs("title", _title);
    refs("listPage", _listPage);
    refs("chains", _list);
    refs("cellPrefab", _cellPrefab);
    refs("progress", _progress);
    refs("progressText", _progressText);
    refs("chainPage", _chainPage);
    refs("back", _back);
}

void ItemInfoPopup::Awake() {
    _list->SetSource({
        .count = [this] { return static_cast<int>(Handbook::ChainsOfTab(_tab).size()); },
        .prefab = [this](int) { return _cellPrefab; },
        .size = [this](int index) { return ItemInfoCell::Height(*Handbook::ChainsOfTab(_tab)[index]); },
        .bind =
            [this](Node& cell, int index) {
                cell.GetComponent<ItemInfoCell>()->Show(*Handbook::ChainsOfTab(_tab)[index], _selected);
            },
    });
    ReactiveAssistant::OnClickSoundAsObservable(_back).Subscribe(this, [this] { ShowList(); });
    GetComponentInChildren<FindRewardButton>()->OnFound().Subscribe(this,
                                                                    [this](ItemType type) { GoJumpItem(type, false); });
    _collection->Changed().BatchFrame().Where([this] { return IsShown(); }).Subscribe(this, [this] { Refresh(); });
}

void ItemInfoPopup::ShowType(int tab) {
    _tab = tab;
    _selected = ItemType::None;
    ShowList();
    _list->SetScrollPosition(0);
}

void ItemInfoPopup::ShowList() {
    _title->SetTerm(Handbook::TitleKey(_tab));
    _chainPage->SetActive(false);
    _listPage->SetActive(true);
    Refresh();
}

void ItemInfoPopup::ShowChain(const ItemCategoryDesign& chain) {
    _title->SetTerm(chain.NameKey);
    _listPage->SetActive(false);
    _chainPage->SetActive(true);
    _chainPage->Show(chain, _selected);
}

void ItemInfoPopup::Refresh() {
    if (_chainPage->ActiveSelf()) {
        _chainPage->Refresh();
        return;
    }
    const auto progress = Handbook::ProgressOf(Handbook::ChainsOfTab(_tab));
    _progress->SetValue(progress.BarValue());
    _progressText->SetText(Format("{0}/{1}", progress.Found, progress.Total));
    _list->ReloadKeepingPosition();
}

void ItemInfoPopup::GoJumpItem(ItemType type, bool select) {
    const int tab = Handbook::TabOf(type);
    if (tab == 0) {
        return;
    }
    if (tab != _tab) {
        ShowType(tab);
    }
    _selected = select ? type : ItemType::None;
    _list->RefreshActiveCells();

    const auto& chains = Handbook::ChainsOfTab(tab);
    const auto index = static_cast<int>(
        std::ranges::find(chains, DataItem::GetCategoryData(DataItem::GetCategory(type))) - chains.begin());
    const float target = std::min(_list->CellPosition(index) - _list->CellPosition(0), _list->ScrollSize());
    if (std::abs(target - _list->ScrollPosition()) < 1) {
        // Over the tab's progress, above the list, so that it covers none of the chain it announces. A toast
        // stands in the middle of the screen.
        constexpr float OverTheProgress = 70;
        const float listTop = _list->GetNode()->WorldRect().max.y;
        BoardToast::Show("Handbook_GetTips", listTop + OverTheProgress - Canvas::Size().y / 2);
    } else {
        _list->ScrollTo(target, ScrollSeconds);
    }
}

}  // namespace orvale
