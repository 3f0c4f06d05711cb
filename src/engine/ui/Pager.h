#pragma once

#include "engine/ui/ScrollView.h"

namespace orvale {

/// Pages side by side, one view wide each, that snap after a swipe. QML: `Pager { Node {} Node {} }`; the template
/// can bind to `page` and `pageCount`. Pages made at run time go under `Content()`. Only the pages that the view
/// shows some of are drawn: the others are out of sight (Node::SetInSight) until a swipe or a turn brings them in.
class Pager : public ScrollView {
public:
    /// Takes the content's active children as the pages.
    void AssignPages();
    int PageCount() const { return static_cast<int>(_pages.size()); }
    int CurrentPage() const { return _current; }
    Ref<Node> Page(int index) const;
    /// The fractional index of the page in front.
    float PagePosition() const;

    void JumpToPage(int index);
    void ScrollToPage(int index);
    /// The page's index, after the view has come to rest on another page.
    Stream<int> OnPageChanged() { return _pageChanged; }

protected:
    void Bind(Refs& refs) override;
    void OnReleased(float velocity) override;
    void OnWheel(float notches) override;
    void OnGlideEnded() override;
    void OnMoved() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    int ClampPage(int index) const;
    void Select(int index);
    void ShowPagesInView();

    std::vector<Ref<Node>> _pages;
    int _current = 0;
    Vec2 _pageSize;
    Subject<int> _pageChanged;
};

}  // namespace orvale
