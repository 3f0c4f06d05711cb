#pragma once

#include "engine/ui/Pager.h"

namespace orvale {

/// One page of a carousel.
class SimpleScrollItem : public Component {
public:
    /// The page has come to the front.
    virtual void SetView() {}
    /// Whether the carousel may stop here.
    virtual bool IsAvailable() { return false; }
};

/// A carousel that moves on to the next available page every `changeTimerSec` seconds. It works the `Pager` that it
/// is on, or the one with the id `scrollRect`; the pages are that one's, unless `scrollItems` lists them.
class SimpleScrollRect : public Component {
public:
    void AssignElements();
    /// Jumps to that page of `_scrollItems`.
    void SetView(int index);
    /// -1 when no page is available.
    int GetNextIndex();

protected:
    void Bind(Refs& refs) override;
    void OnEnable() override;
    void OnDisable() override { _changeTimer.Clear(); }

    Ref<Pager> _scrollRect;
    std::vector<Ref<SimpleScrollItem>> _scrollItems;
    int _currentIndex = 0;

private:
    void OnSelectionChange(int page);
    void ShowPage(int index);
    void StartChangeTimer();
    std::vector<int> AvailableIndices() const;
    /// The pager skips inactive pages, so it counts differently.
    int PageOf(int index) const;

    float _changeTimerSec = 0;
    bool _assignElements = false;
    bool _isAssigned = false;
    Lifetime _changeTimer{this};
};

}  // namespace orvale
