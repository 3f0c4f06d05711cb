/*
 * Keeps a tab strip and a pager in step. A tab click only asks the pager to scroll; the strip
 * itself changes when the pager reports back, with MovingTab sliding the highlight during the
 * scroll and MovingTabComplete switching the on and off looks once the page changes. Tabs and
 * pages therefore have to share one order.
 */
#include "game/ui/scroll/SnapScrollTabController.h"

#include "engine/ui/Button.h"
#include "game/app/GameSoundController.h"

namespace orvale {

ORVALE_COMPONENT(SnapScrollTabController)

void SnapScrollTabController::Bind(Refs& refs) {
    refs("scrollView", _scrollView);
    refs("tabMove", _tabMove);
    refs("tabBase", _tabBase);
    refs.Optional("tabBaseOn", _tabBaseOn);
    refs.Optional("tabBaseOff", _tabBaseOff);

    for (size_t i = 0; i < _tabBase.size(); ++i)
        if (const auto button = _tabBase[i]->GetComponentInChildren<Button>())
            button->OnClick().Subscribe(this, [this, i] { OnTabClicked(static_cast<int>(i)); });
    _scrollView->OnScrolled().Subscribe(this, [this] { MovingTab(_scrollView->PagePosition()); });
    _scrollView->OnPageChanged().Subscribe(this, [this](int page) { MovingTabComplete(page); });
}

void SnapScrollTabController::OnTabClicked(int tabIndex) {
    GameSoundController::PlayClick();
    _scrollView->ScrollToPage(tabIndex);
}

Ref<Node> SnapScrollTabController::TabButton(int tabIndex) const {
    if (tabIndex < 0 || static_cast<size_t>(tabIndex) >= _tabBase.size()) return nullptr;
    return _tabBase[static_cast<size_t>(tabIndex)];
}

void SnapScrollTabController::MovingTab(float value) {
    if (_tabBase.empty()) return;
    const int last = static_cast<int>(_tabBase.size()) - 1;
    const int tab = std::clamp(static_cast<int>(value), 0, last);
    // On the last tab both ends of the slide are the same position, so scrolling past the end
    // leaves the highlight there.
    const Vec2 next = _tabBase[std::min(tab + 1, last)]->Position();
    // A value of 1.25 gives tab 1 and a fraction of 0.25: a quarter of the way from tab 1 to tab
    // 2.
    _tabMove->SetPosition(Lerp(_tabBase[tab]->Position(), next, value - static_cast<float>(tab)));
}

void SnapScrollTabController::MovingTabComplete(int currentTab) {
    const auto current = static_cast<size_t>(currentTab);
    for (size_t i = 0; i < _tabBaseOn.size(); ++i) _tabBaseOn[i]->SetActive(i == current);
    for (size_t i = 0; i < _tabBaseOff.size(); ++i) _tabBaseOff[i]->SetActive(i != current);
    // By order, not by sibling index, which would also move the tab within a layout.
    for (size_t i = 0; i < _tabBase.size(); ++i) _tabBase[i]->SetOrder(i == current);
    MovingTab(static_cast<float>(currentTab));
}

}  // namespace orvale
