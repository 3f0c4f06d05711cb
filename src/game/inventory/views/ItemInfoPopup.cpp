#include "game/inventory/views/ItemInfoPopup.h"

#include "engine/base/Format.h"
#include "engine/core/Clock.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/Slider.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/ButtonCategories.h"
#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/inventory/Handbook.h"
#include "game/inventory/ItemCollectionController.h"
#include "game/inventory/views/FindRewardButton.h"
#include "game/inventory/views/ItemChainPage.h"
#include "game/inventory/views/ItemInfoCell.h"
#include "game/tutorial/views/HintPlacement.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

#include <algorithm>
#include <utility>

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
    _arrival.reset();
    _tab = tab;
    _selected = ItemType::None;
    ShowList();
    _list->SetScrollPosition(0);
}

void ItemInfoPopup::ShowList() {
    _title->SetTerm(Handbook::TitleKey(_tab));
    GetComponentInChildren<FindRewardButton>()->CountIn(Handbook::ChainsOfTab(_tab));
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
    _arrival.reset();
    if (std::abs(target - _list->ScrollPosition()) < 1) {
        AnnounceFound(type, index);
    } else {
        _list->ScrollTo(target, ScrollSeconds);
        _arrival = Arrival{type, index, target};
    }
}

/// A glide to a chain ends with its announcement, unless the player's finger took the list elsewhere.
void ItemInfoPopup::Update() {
    WatchAnnouncement();
    if (!_arrival || _list->IsMoving()) return;
    const Arrival arrival = *std::exchange(_arrival, std::nullopt);
    if (IsShown() && std::abs(arrival.position - _list->ScrollPosition()) < 1 && _listPage->ActiveInHierarchy())
        AnnounceFound(arrival.type, arrival.index);
}

/// "Here it is!" is the book's ordinary toast, in the toasts' own place: like every toast over a popup it stands off
/// the popup's texts and buttons, and off the chain that it speaks of, which the list has brought to the top, where
/// that place would lie on the chain's items.
void ItemInfoPopup::AnnounceFound(ItemType type, int index) {
    const std::string text = AppUtils::LocFormat("Handbook_GetTips");
    const Ref<Node> cell = _list->CellAt(index);
    std::vector<Rect> chain;
    if (cell)
        for (const ItemType member : DataItem::GetItemTypes(DataItem::GetCategory(type)))
            if (const Ref<Node> item = cell->FindDeep(EnumName(member)); item && item->ActiveInHierarchy())
                chain.push_back(item->WorldRect());
    BubbleupNoticeView::ToastClearOf(text, chain);
    if (cell)
        _announced =
            Announced{cell, PlaceInBody(*cell),
                      Clock::RealTime() + BubbleupNoticeView::ShowSeconds(text) + BubbleupNoticeView::FadeTime};
}

Rect ItemInfoPopup::PlaceInBody(const Node& cell) const {
    const Ref<Node> body = GetNode()->FindDeep("dialogBody");
    const Rect frame = body ? body->WorldRect() : GetNode()->WorldRect();
    const float width = std::max(1.f, frame.Size().x), height = std::max(1.f, frame.Size().y);
    const auto inBody = [&](Vec2 point) {
        return Vec2{(point.x - frame.min.x) / width, (point.y - frame.min.y) / height};
    };
    const Rect rect = cell.WorldRect();
    return {inBody(rect.min), inBody(rect.max)};
}

/// "Here it is!" speaks of the chain at the top of the list: once the list scrolls, or the chain's cell changes, as
/// when its reward is claimed and its rows close up, it would speak of whatever came there, and goes.
void ItemInfoPopup::WatchAnnouncement() {
    constexpr float Still = 0.004f;
    if (!_announced) return;
    if (Clock::RealTime() >= _announced->until) return _announced.reset();
    const Ref<Node>& cell = _announced->cell;
    const bool stands = cell && cell->ActiveInHierarchy() && IsShown() && [&] {
        const Rect now = PlaceInBody(*cell);
        return Distance(now.min, _announced->at.min) < Still && Distance(now.max, _announced->at.max) < Still;
    }();
    if (stands) return;
    _announced.reset();
    BubbleupNoticeView::Withdraw(AppUtils::LocFormat("Handbook_GetTips"));
}

}  // namespace orvale
