#pragma once

#include "engine/ui/Pager.h"

namespace orvale {

/// A tab strip over the pager `scrollView`, with a highlight (`tabMove`) that slides along as the pages do.
/// The template lists the tab buttons in `tabBase`, and may list their looks in `tabBaseOn` and `tabBaseOff`.
class SnapScrollTabController : public Component {
public:
    virtual void OnTabClicked(int tabIndex);
    /// Puts the highlight at a fractional tab index.
    void MovingTab(float value);
    void MovingTabComplete(int currentTab);

protected:
    void Bind(Refs& refs) override;
    void Start() override { MovingTabComplete(_scrollView->CurrentPage()); }

    /// The button of a tab, or none past the last.
    Ref<Node> TabButton(int tabIndex) const;

    Ref<Pager> _scrollView;

private:
    Ref<Node> _tabMove;
    std::vector<Ref<Node>> _tabBase, _tabBaseOn, _tabBaseOff;
};

}  // namespace orvale
