/*
 * Runs a pager as a carousel that advances by itself. The pager's page change reaches
 * OnSelectionChange, which finds the item lying on that page and passes it to ShowPage; that
 * refreshes the item and starts the wait for the next move. Item indices and pager pages are
 * separate numberings: PageOf translates one way, OnSelectionChange the other. Items are filled
 * only once AssignElements has run.
 */
#include "game/ui/scroll/SimpleScrollRect.h"

#include "game/foundation/CollectionUtils.h"

namespace orvale {

ORVALE_COMPONENT(SimpleScrollRect)

void SimpleScrollRect::Bind(Refs& refs) {
    _scrollRect = GetComponent<Pager>();
    if (!_scrollRect) refs("scrollRect", _scrollRect);
    refs.Optional("scrollItems", _scrollItems);
    if (_scrollItems.empty()) _scrollItems = _scrollRect->GetComponentsInChildren<SimpleScrollItem>();
    refs("changeTimerSec", _changeTimerSec);
    refs("assignElements", _assignElements);
    _scrollRect->OnPageChanged().Subscribe(this, [this](int page) { OnSelectionChange(page); });
}

void SimpleScrollRect::OnEnable() {
    if (_assignElements) AssignElements();
}

void SimpleScrollRect::AssignElements() {
    // Must be set before OnSelectionChange below, since ShowPage fills an item only with this flag
    // on.
    _isAssigned = true;
    _scrollRect->AssignPages();
    _scrollRect->SetEnabled(true);
    // Every page is filled at once, so that none slides in blank; the one in front is filled again as it comes.
    for (const int index : AvailableIndices()) _scrollItems[static_cast<size_t>(index)]->SetView();
    OnSelectionChange(_scrollRect->CurrentPage());
}

void SimpleScrollRect::SetView(int index) {
    if (!AppCommonUtils::ContainsIndex(_scrollItems, index)) return;
    _scrollRect->JumpToPage(PageOf(index));
    ShowPage(index);
}

void SimpleScrollRect::OnSelectionChange(int page) {
    const int index = AppCommonUtils::FindIndex(
        _scrollItems, [&](const auto& item) { return item && item->GetNode()->IsChildOf(_scrollRect->Page(page)); });
    // A page change while hidden must not restart the timer that OnDisable cleared.
    if (ActiveInHierarchy() && index >= 0) ShowPage(index);
}

void SimpleScrollRect::ShowPage(int index) {
    _currentIndex = index;
    if (_isAssigned) _scrollItems[index]->SetView();
    StartChangeTimer();
}

void SimpleScrollRect::StartChangeTimer() {
    // Dropping the old interval first gives each newly shown page its full time and keeps timers
    // from piling up.
    _changeTimer.Clear();
    if (_changeTimerSec == 0 || AvailableIndices().size() < 2) return;
    // It repeats, in case a finger holds the carousel back.
    Clock::Interval(_changeTimerSec).Subscribe(_changeTimer, [this] {
        if (const int next = GetNextIndex(); next >= 0 && !_scrollRect->IsDragging())
            _scrollRect->ScrollToPage(PageOf(next));
    });
}

std::vector<int> SimpleScrollRect::AvailableIndices() const {
    std::vector<int> available;
    for (size_t i = 0; i < _scrollItems.size(); ++i)
        if (_scrollItems[i] && _scrollItems[i]->IsAvailable()) available.push_back(static_cast<int>(i));
    return available;
}

int SimpleScrollRect::GetNextIndex() {
    if (!AppCommonUtils::ContainsIndex(_scrollItems, _currentIndex)) _currentIndex = 0;
    const std::vector<int> available = AvailableIndices();
    if (available.empty()) return -1;
    const int place = AppCommonUtils::FindIndex(available, [this](int index) { return index == _currentIndex; });
    // With {0, 2, 5} available, 2 sits at place 1 and leads to 5, while 5 wraps round to 0. A
    // current item that is no longer available has place -1, which leads to the first available
    // one.
    return available[static_cast<size_t>(place + 1) % available.size()];
}

int SimpleScrollRect::PageOf(int index) const {
    for (int page = 0; page < _scrollRect->PageCount(); ++page)
        if (_scrollItems[index]->GetNode()->IsChildOf(_scrollRect->Page(page))) return page;
    return _scrollRect->CurrentPage();
}

}  // namespace orvale
