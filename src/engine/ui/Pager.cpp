/*
 * Lays the active children of the scrolled content end to end, each as large as the view, and
 * turns releases and wheel steps into glides to a page's start. The current page changes only in
 * Select: a jump calls it at once, a glide when it ends. Movement of the view decides which pages
 * are in sight.
 */
#include "engine/ui/Pager.h"

namespace orvale {

ORVALE_COMPONENT(Pager)

namespace {

constexpr float SnapTime = 0.3f;
/// A swipe faster than this turns the page however short it was.
constexpr float FlickSpeed = 400;

}  // namespace

void Pager::Bind(Refs& refs) {
    ScrollView::Bind(refs);
    LayNoShades();
    AssignPages();
}

void Pager::AssignPages() {
    _pageSize = GetNode()->Size();
    _pages.clear();
    for (const Ref<Node>& child : Content()->Children()) {
        if (!child->ActiveSelf()) continue;
        // Counts only the pages taken so far, so an inactive child leaves no gap: in a view 300
        // long, the third active child starts at 600.
        const float start = static_cast<float>(PageCount()) * ViewLength();
        child->SetSize(_pageSize);
        child->SetLayoutPosition(Horizontal() ? Vec2{start, 0} : Vec2{0, start});
        _pages.push_back(child);
    }
    SetContentLength(static_cast<float>(PageCount()) * ViewLength());
    GetNode()->Set("pageCount", PageCount());
    JumpToPage(_current);
    // The jump reports movement only if the position changed, so the new pages get their sight
    // state here.
    ShowPagesInView();
}

void Pager::ShowPagesInView() {
    // Half a unit of a page beside the view is none of it.
    constexpr float Slack = 0.5f;
    const float length = ViewLength(), from = ScrollPosition();
    for (int index = 0; index < PageCount(); ++index) {
        const float start = static_cast<float>(index) * length;
        const bool inView = length <= 0 || (start < from + length - Slack && start + length > from + Slack);
        if (_pages[index]) _pages[index]->SetInSight(inView);
    }
}

void Pager::OnMoved() { ShowPagesInView(); }

void Pager::LateUpdate() {
    if (_pageSize != GetNode()->Size()) AssignPages();
    ScrollView::LateUpdate();
}

void Pager::OnDisable() {
    ScrollView::OnDisable();
    SetScrollPosition(static_cast<float>(_current) * ViewLength());
}

Ref<Node> Pager::Page(int index) const { return index >= 0 && index < PageCount() ? _pages[index] : nullptr; }

float Pager::PagePosition() const { return ViewLength() > 0 ? ScrollPosition() / ViewLength() : 0; }

// With no pages the inner minimum is -1 and the outer maximum lifts it to 0.
int Pager::ClampPage(int index) const { return std::max(0, std::min(index, PageCount() - 1)); }

void Pager::JumpToPage(int index) {
    SetScrollPosition(static_cast<float>(ClampPage(index)) * ViewLength());
    Select(ClampPage(index));
}

void Pager::ScrollToPage(int index) { ScrollTo(static_cast<float>(ClampPage(index)) * ViewLength(), SnapTime); }

void Pager::OnReleased(float velocity) {
    const float at = PagePosition();
    // From 1.2, a fast swipe forward goes to page 2, a fast one back to page 1, and a slow one to
    // the nearest, 1.
    const float page = velocity > FlickSpeed ? std::ceil(at) : velocity < -FlickSpeed ? std::floor(at) : std::round(at);
    ScrollToPage(static_cast<int>(page));
}

void Pager::OnWheel(float notches) {
    // Notches during a movement are dropped, since _current is still the old page until the glide
    // ends.
    if (!IsMoving() && notches != 0) ScrollToPage(_current + (notches < 0 ? 1 : -1));
}

void Pager::OnGlideEnded() { Select(ClampPage(static_cast<int>(std::round(PagePosition())))); }

void Pager::Select(int index) {
    if (std::exchange(_current, index) == index) return;
    GetNode()->Set("page", index);
    _pageChanged.OnNext(index);
}

}  // namespace orvale
