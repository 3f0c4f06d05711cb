#pragma once

#include "engine/scene/Component.h"

namespace orvale {

/// A row of tabs, numbered from 1, of which one is selected. The template lists them in `allTabRects`; tabs that are
/// buttons select themselves. Optional: the marker `selectorRect`, and the lists `onObjects` and `offObjects`.
class SelectTeam final : public Component {
public:
    std::function<bool(int tab)> IsLocked;
    std::function<void(int tab)> OnLockedClickEvent;
    std::function<void(int tab)> OnClickEvent;
    /// Keeps the next selection from calling OnClickEvent.
    bool BlockClickEvent = false;

    int SelectedIndex() const { return _selectedIndex; }
    const std::vector<Ref<Node>>& AllTabRects() const { return _allTabRects; }

    void OnPressTabButton(int tabIndex);
    /// Selects that tab, or the first unlocked one if it is locked.
    void SwitchToUnlockTab(int index);
    /// -1 when all are locked.
    int GetUnlockTabIndex() const;

private:
    void Bind(Refs& refs) override;
    bool Locked(int tab) const { return IsLocked && IsLocked(tab); }
    int TabCount() const { return static_cast<int>(_allTabRects.size()); }
    void ShowSelection();
    void MoveSelector();

    std::vector<Ref<Node>> _allTabRects, _onObjects, _offObjects;
    Ref<Node> _selectorRect;
    int _selectedIndex = 0;
};

/// How one tab looks selected, unselected and locked. Each switch is a pair, selected first:
///
///     property Item lockObject: padlock
///     property var images: [{ image: face, sprite: ["ui_tab_teal", "ui_tab_wood"], position: [[0, 8], [0, 0]] }]
///     property var texts: [{ text: caption, color: ["white", "tan"], outline: [..], size: [44, 38] }]
///
/// Images also take `color` and `size`, and texts `position`.
class UISelect_SwitchGroup final : public Component {
public:
    /// No value means that the tab is locked.
    void Execute(std::optional<bool> isSelected);

private:
    void Bind(Refs& refs) override { refs.Optional("lockObject", _lockObject); }

    Ref<Node> _lockObject;
};

}  // namespace orvale
