/*
 * Runs the shop screen as a recycled list with one cell for each section. ShowTab and
 * RebuildInPlace build the sections from the place the shop was opened from, and the list then
 * asks for their count, height and content through callbacks that read _sections. Scrolling tells
 * the visible cells how far the view reaches into them, so that they fill their rows bit by bit.
 * Stock messages and claimed ad gifts refresh the shop while it is shown; a hidden one needs none,
 * since opening it builds the sections again.
 */
#include "game/shop/views/ShopPopup.h"

#include "engine/core/MessageBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecycleList.h"
#include "game/ads/AdGiftController.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/AppEventDataLocal.h"
#include "game/board/BoardMessages.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/season/SeasonPassLocal.h"
#include "game/shop/DataShop.h"
#include "game/shop/PurchasedMsg.h"
#include "game/shop/ShopLocal.h"
#include "game/shop/views/ShopItemView.h"
#include "game/shop/views/ShopTabView.h"
#include "game/ui/UIViewController.h"

namespace orvale {

ORVALE_COMPONENT(ShopPopup)

bool ShopPopup::ScrollIfOpen(const std::string& tab) {
    constexpr float Seconds = 0.5f;
    if (!UIViewController::CheckView(ViewDB::Shop)) return false;
    UIViewController::CheckView<ShopPopup>(ViewDB::Shop)->JumpToData(tab, Seconds);
    return true;
}

void ShopPopup::Bind(Refs& refs) {
    refs("scroller", _scroller);
    refs("close", _close);
}

void ShopPopup::Construct(UserData& userData) {
    _userData = &userData;
    // The callbacks index _sections at the time of the call, so whoever replaces that list must
    // reload the scroller at once.
    _scroller->SetSource({
        .count = [this] { return static_cast<int>(_sections.size()); },
        .prefab = [](int) { return Prefab("ShopTabView"); },
        .size = [this](int index) { return ShopTabView::HeightOf(*_sections[index]); },
        .bind =
            [this](Node& cell, int index) {
                cell.GetComponent<ShopTabView>()->SetView(*this, _sections[index], ReachInto(index));
            },
    });
    _scroller->OnScrolled().Subscribe(this, [this](float) {
        for (int index = 0; index < _scroller->Count(); ++index)
            if (const Ref<Node> cell = _scroller->CellAt(index))
                cell->GetComponent<ShopTabView>()->ShowRowsWithin(ReachInto(index));
    });
    MessageBus::Receive<ShopStockChanged>().Subscribe(this, [this](const ShopStockChanged& change) {
        if (IsShown()) change.Rebuild ? ResetView() : RefreshActiveCellViews();
    });
    AdGiftController::Instance->OnClaimed().Subscribe(this, [this] {
        if (IsShown()) RefreshActiveCellViews();
    });
}

void ShopPopup::Show(bool instantAction, const ViewArgs& args) {
    const std::string tab = ArgAt<std::string>(args).value_or("");
    _shopFrom = ArgAt<ShopFrom>(args, 1).value_or(ShopFrom::Lobby);
    if (_shopFrom == ShopFrom::MissionGameSeason && _userData->SeasonPass->EndTime.Value() == DateTime())
        AppUtils::Error("Season Pass End Not Set!");
    AnalyticsController::LogEvent_VIEW_SHOP_POPUP(tab.empty() ? EnumName(_shopFrom) : tab);
    _userData->AppEventData->AddShopVisitCount();
    // Kept for OnStartShow, so it has to be set before the base call. While the shop is already
    // shown it is left alone, or it would steer the next opening.
    if (!IsShown()) _tabTarget = tab;
    BasePopup::Show(instantAction);
}

void ShopPopup::OnStartShow() {
    BasePopup::OnStartShow();
    // The exchange empties the target, so a tab serves one opening only.
    ShowTab(std::exchange(_tabTarget, {}));
    AnalyticsController::LogDBEvent(AppEventType::Shop_open);
    _openTime = Clock::Time();
}

void ShopPopup::OnStartHide() {
    BasePopup::OnStartHide();
    _scroller->StopMovement();
    if (_openTime < Clock::Time())
        AnalyticsController::LogEvent_VIEW_SHOP_TIME(static_cast<int>(Clock::Time() - _openTime));
}

// Tells the cards to drop the guide hand, which would otherwise still be asked for after the shop
// has gone.
void ShopPopup::OnDisable() { MessageBus::Publish(GuideHand{false, GuideHandType::Shop_ExpandBoard}); }

void ShopPopup::ShowTab(const std::string& tab) {
    _sections = ShopSection::Build(_shopFrom);
    _scroller->Reload();
    JumpToData(tab, 0);
}

void ShopPopup::RebuildInPlace() {
    _sections = ShopSection::Build(_shopFrom);
    _scroller->ReloadKeepingPosition();
}

// Cells out of view need no call: they are refreshed in ShopTabView::SetView when the list binds
// them.
void ShopPopup::RefreshActiveCellViews() {
    for (const Ref<Node>& cell : _scroller->ActiveCells()) cell->GetComponent<ShopTabView>()->RefreshCellView();
}

// If the first section lies at 80 and the wanted one at 900, the list scrolls to 820. An unknown
// tab falls back to index 0, which gives 0, the top.
void ShopPopup::JumpToData(const std::string& tabType, float time) {
    if (tabType.empty() || _sections.empty()) return;
    // To where the first section lies at rest, since the list begins behind the awning.
    _scroller->ScrollTo(_scroller->CellPosition(SectionIndex(tabType).value_or(0)) - _scroller->CellPosition(0), time);
}

// With a scroll position of 500, a view 1000 high and a cell at 1200, the view reaches 300 into
// the section. The result is negative for a section that begins below the view, and then none of
// its rows are filled.
float ShopPopup::ReachInto(int index) const {
    return _scroller->ScrollPosition() + _scroller->GetNode()->Height() - _scroller->CellPosition(index);
}

std::optional<int> ShopPopup::SectionIndex(const std::string& tab) const {
    for (size_t i = 0; i < _sections.size(); ++i) {
        if (ShopSection::KeyOf(_sections[i]->Tab()) == ShopSection::KeyOf(tab)) return static_cast<int>(i);
    }
    return {};
}

// A flash sale pack may be asked for by its in-app key, which is first turned into the shop key of
// its slot. The search is not free of effects: ShopTabView::GetItem fills all the rows of each
// section it looks through.
Ref<ShopItemView> ShopPopup::GetItem(const std::string& shopKey) const {
    const auto packSlot = _userData->Shop->GetInAppFlashSaleShopItemByInAppKey(DataShop::InAppFlashSale, shopKey);
    for (const Ref<Node>& cell : _scroller->ActiveCells()) {
        if (const auto card = cell->GetComponent<ShopTabView>()->GetItem(packSlot ? packSlot->ShopKey : shopKey))
            return card;
    }
    return {};
}

}  // namespace orvale
