#include "game/shop/views/ShopTabView.h"

#include <limits>

#include "engine/scene/Canvas.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/local_event/EventDataLocal.h"
#include "game/local_event/LocalEventDesign.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/shop/ShopController.h"
#include "game/shop/Shop_BaseDesign.h"
#include "game/shop/TabRefresh.h"
#include "game/shop/views/ShopItemView.h"
#include "game/shop/views/ShopPopup.h"
#include "game/shop/views/ShopRowItemView.h"

namespace orvale {
namespace {

constexpr float TabTitleSize = 100;
constexpr float ItemPaddingSize = 20;
/// Where the box of the rows stands in the section's template: what stands above the rows in it (the countdown, the
/// premium tip) only pushes them lower.
constexpr float RowsTop = 108;

/// A canvas as short as a laptop's screen draws, 1440 to 1536 units: the flash sale, the shop's first section, would
/// fill it, and leave no room under it for the lesson's box that speaks of it.
bool Compact(const BaseShopData& first) {
    constexpr float ShortCanvas = 1700;
    return DataShop::IsFlashSaleTab(first.TabID) && Canvas::Size().y < ShortCanvas;
}

float RowHeight(const BaseShopData& first) {
    constexpr float Common = 334, CompactCard = 250;
    const std::string& tab = first.TabID;
    if (Compact(first)) return CompactCard;
    if (tab == DataShop::LimitedTimeSpecial) return 591;
    if (DataShop::IsLimitedTimeTab(tab)) return 406;
    if (first.Has(SaleType::LimitedRepeat) || DataShop::IsSeasonPassTab(tab) || tab == DataShop::EventSpecialSale)
        return Common;
    if (first.Has(SaleType::EventSale)) return 434;
    if (tab == DataShop::Coins || tab == DataShop::Diamonds) return 374;
    return tab == DataShop::PeriodicalPass ? 411 : Common;
}

/// The room that a section needs beside its title and its rows.
float ExtraHeight(const BaseShopData& first) {
    constexpr float Frame = 49, WithTimer = 139, WithRefresh = 248, WithDescription = 328, RefreshRow = 122;
    const std::string& tab = first.TabID;
    // The renewal stands beside the countdown, not in a row of its own.
    if (Compact(first)) return WithRefresh - RefreshRow;
    if (first.Has(SaleType::LimitedRepeat) || tab == DataShop::EventSpecialSale) return Frame;
    if (tab == DataShop::DailyDeals || tab == DataShop::Energy || tab == DataShop::PeriodicalPass ||
        first.Has(SaleType::EventSale))
        return WithTimer;
    if (DataShop::IsFlashSaleTab(tab)) return WithRefresh;
    return tab == DataShop::InAppFlashSale ? WithDescription : Frame;
}

std::string DurationText(TimeSpan left) {
    const float minutes = static_cast<float>(std::floor(left.TotalMinutes()));
    return minutes < 1 ? AppUtils::GetDuration_Sec(static_cast<float>(std::floor(left.TotalSeconds())))
                       : AppUtils::GetDuration_Min(minutes);
}

}  // namespace

ORVALE_COMPONENT(ShopTabView)

float ShopTabView::HeightOf(const ShopSection& section) {
    const auto rows = static_cast<float>(section.Rows().size());
    return TabTitleSize + rows * RowHeight(section.First()) + (rows - 1) * ItemPaddingSize +
           ExtraHeight(section.First());
}

void ShopTabView::Bind(Refs& refs) {
    refs("rows", _rowParent);
    refs("refresh", _refresh);
}

void ShopTabView::Awake() {
    ReactiveAssistant::OnClickSoundAsObservable(_refresh).Subscribe(this, [this] { OnRefreshBtnClicked(); });
}

void ShopTabView::OnEnable() {
    // The list switches a cell on before it says which section the cell is to show.
    _section = nullptr;
    const auto hasSection = [this] { return _section != nullptr; };
    TimeUtil::IntervalRemainTime().Where(hasSection).Subscribe(WhileEnabled(), [this] {
        if (_isCounting && _section->EndTime() < AppUtils::GetGameTime()) TimerComplete();
        else SetRemainTime();
    });
    AnyOf(SubscribeVIPController::Instance->VipStatus(), SubscribeVIPController::Instance->VipLevel())
        .Where(hasSection)
        .Subscribe(WhileEnabled(), [this] { SetRefresh(); });
}

void ShopTabView::SetView(ShopPopup& screen, std::shared_ptr<ShopSection> section, float reach) {
    _screen = &screen;
    _section = std::move(section);
    GetNode()->SetName(_section->Tab());
    GetNode()->Set("tab", _section->Tab());
    GetNode()->Set("title", TabName());
    GetNode()->Set("compact", Compact(_section->First()));
    SpawnItems();
    // Rows that hold cards from an earlier section show this one's at once, as the costly part of them is made.
    _filled = 0;
    while (_filled < _rows.size() && !_rows[_filled]->Cards().empty()) ++_filled;
    RefreshCellView();
    ShowRowsWithin(reach);
}

void ShopTabView::ShowRowsWithin(float reach) {
    if (!_section) return;
    const float step = RowHeight(_section->First()) + ItemPaddingSize;
    size_t within = _filled;
    while (within < _rows.size() && RowsTop + static_cast<float>(within) * step <= reach) ++within;
    if (within == _filled) return;
    for (size_t i = _filled; i < within; ++i) ShowRow(i);
    // The countdown stands on the first card when it has one.
    const bool first = _filled == 0;
    _filled = within;
    if (first) SetRemainTime();
}

void ShopTabView::RefreshCellView() {
    _section->SetTabDatas();
    Redraw();
}

std::string ShopTabView::TabName() const {
    const std::string& tab = _section->Tab();
    if (DataShop::IsSeasonPassTab(tab)) return {};
    if (Strings::Contains(tab, DataShop::EventSale)) {
        return AppUtils::LocFormat(
            Design::Get<LocalEventDesign>(UserData::Instance->EventDataLocal->EventKey.Value()).NameKey);
    }
    if (const auto* name = Design::Find<Shop_BaseDesign>("TabNameKey_" + tab)) return AppUtils::LocFormat(name->Var_0);
    AppUtils::Error("No tab name! " + tab);
    return {};
}

void ShopTabView::SpawnItems() {
    for (; _rows.size() > _section->Rows().size(); _rows.pop_back()) _rowPool.Despawn(_rows.back());
    while (_rows.size() < _section->Rows().size()) _rows.push_back(_rowPool.Spawn<ShopRowItemView>(_rowParent));
    for (const auto& row : _rows) row->GetNode()->SetHeight(RowHeight(_section->First()));
}

void ShopTabView::ShowRow(size_t index) {
    _rows[index]->SetView(_section->Rows()[index], _screen->GetShopFrom());
    // A card kept from another section takes this one's height.
    const bool compact = Compact(_section->First());
    for (const Ref<ShopItemView>& card : _rows[index]->Cards())
        if (card && card->GetNode()->Has("compact")) card->GetNode()->Set("compact", compact);
}

void ShopTabView::Redraw() {
    for (size_t i = 0; i < _filled; ++i) ShowRow(i);
    _isCounting = _section->EndTime() > AppUtils::GetGameTime();
    SetRefresh();
    SetRemainTime();
}

void ShopTabView::SetRefresh() {
    const std::optional<TabRefresh> refresh = TabRefresh::Of(_section->Tab());
    GetNode()->Set("refreshPaidWith", refresh ? std::string(EnumName(refresh->PaidWith)) : "");
    if (!refresh) return;
    _refresh->SetInteractable(refresh->Left > 0);
    GetNode()->Set("refreshCount", Format("{0}/{1}", refresh->Left, refresh->Max));
    GetNode()->Set("refreshPrice", refresh->Price);
    GetNode()->Set("refreshFullPrice", refresh->FullPrice);
}

void ShopTabView::SetRemainTime() {
    const std::string text = _isCounting ? DurationText(_section->EndTime() - AppUtils::GetGameTime()) : "";
    const Ref<ShopItemView> firstCard =
        _filled > 0 && !_rows.front()->Cards().empty() ? _rows.front()->Cards().front() : nullptr;
    const bool onCard = firstCard && firstCard->HasTimer();
    if (onCard) firstCard->SetTimerText(text);
    GetNode()->Set("timeLeft", onCard ? "" : text);
}

void ShopTabView::TimerComplete() {
    // A product whose turn is over leaves the shop, and may take its section with it.
    if (DataShop::IsLimitedTimeTab(_section->Tab())) _screen->RebuildInPlace();
    else RefreshCellView();
}

Task<> ShopTabView::OnRefreshBtnClicked() {
    if (co_await TabRefresh::Buy(Ref(_shop), _section) && _section) Redraw();
}

Ref<ShopItemView> ShopTabView::GetItem(const std::string& key) {
    ShowRowsWithin(std::numeric_limits<float>::max());
    for (const auto& row : _rows) {
        for (const auto& card : row->Cards()) {
            if (card && card->GetShopData()->Key == key) return card;
        }
    }
    return {};
}

}  // namespace orvale
