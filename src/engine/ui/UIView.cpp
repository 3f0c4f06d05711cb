#include "engine/ui/UIView.h"

#include "engine/core/Clock.h"
#include "engine/scene/Templates.h"

namespace orvale {

ORVALE_COMPONENT(UIView)

namespace {

constexpr float PopStartScale = 0.75f;
/// The share of the animation during which the view fades.
constexpr float FadeShare = 0.6f;

/// Weak, so the views of a scene that is gone drop out by themselves.
std::vector<Ref<UIView>>& Visible() {
    static std::vector<Ref<UIView>> views;
    std::erase(views, Ref<UIView>());
    return views;
}

float OutCubic(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }

float OutBack(float t) {
    constexpr float Overshoot = 1.70158f;
    return 1 + (t - 1) * (t - 1) * ((Overshoot + 1) * (t - 1) + Overshoot);
}

/// Where a sliding panel comes from, in view sizes.
Vec2 SlideOrigin(std::string_view animation) {
    if (animation == "slideUp") return {0, -1};
    if (animation == "slideDown") return {0, 1};
    if (animation == "slideLeft") return {1, 0};
    return animation == "slideRight" ? Vec2{-1, 0} : Vec2{};
}

}  // namespace

std::vector<Ref<UIView>> UIView::VisibleViews() { return Visible(); }

bool UIView::IsViewVisible(std::string_view name) {
    return std::any_of(Visible().begin(), Visible().end(), [&](const auto& view) { return view->_viewName == name; });
}

bool UIView::IsViewVisible(std::string_view category, std::string_view name) {
    return std::any_of(Visible().begin(), Visible().end(),
                       [&](const auto& view) { return view->_category == category && view->_viewName == name; });
}

void UIView::Bind(Refs& refs) {
    refs("viewName", _viewName);
    refs("category", _category);
    refs("animation", _animation);
    refs("showTime", _showTime);
    refs("hideTime", _hideTime);
    refs("startVisible", _startVisible);
    refs.Optional("panel", _panel);

    constexpr std::string_view Prefix = "View";
    if (_viewName.empty()) _viewName = Name().substr(Name().starts_with(Prefix) ? Prefix.size() : 0);
    if (_panel) _panelScale = _panel->Scale();
    SetActive(_startVisible);
}

void UIView::Start() {
    if (_startVisible && _transition == 0) Show(true);
}

void UIView::ShowOnStart() {
    Clock::AfterFrames(this, 1, [this, transition = _transition] {
        if (transition == _transition) Show();
    });
}

void UIView::Show(bool instant) {
    instant |= _animation == "none";
    if (IsShowing() && instant) return FinishShow();
    if (IsShowing() || IsVisible()) return;

    const int transition = ++_transition;
    const auto overtaken = [&] { return transition != _transition || Scope().IsDisposed(); };
    _state = ViewState::Showing;
    // One that was made before is shown without a copy made, which the player watches as closely.
    NoteScreenChanged();
    std::erase(Visible(), this);
    Visible().emplace_back(this);
    GetNode()->SetBlocksRaycasts(true);
    GetNode()->SetInert(false);
    GetNode()->SetCameAt(Clock::RealTime());
    // Handlers lay things out and measure them, so they see the view as it will be.
    const float progress = std::exchange(_progress, 1);
    Pose();
    SetActive(true);
    if (!overtaken()) _showStarted.OnNext();
    if (overtaken() && IsHiding() && !Scope().IsDisposed()) {
        // A handler closed it as it opened (a notice whose time is already past): it has not been drawn yet, so it
        // closes from where it stood, rather than flashing up whole to fade out again.
        _progress = progress;
        Pose();
    }
    if (overtaken() || !IsShowing()) return;
    if (instant) return FinishShow();
    _progress = progress;
    _heldFrame = Clock::FrameDrawnNext();
    Pose();
}

void UIView::Hide(bool instant) {
    instant |= _animation == "none" || !ActiveInHierarchy();
    if (IsHiding()) return instant ? FinishHide() : void();
    const int transition = ++_transition;
    if (IsHidden()) return SetActive(false);

    _state = ViewState::Hiding;
    GetNode()->SetInert(true);
    _hideStarted.OnNext();
    if (instant && transition == _transition && IsHiding() && !Scope().IsDisposed()) FinishHide();
}

void UIView::FinishShow() {
    _state = ViewState::Visible;
    _progress = 1;
    Pose();
    _showFinished.OnNext();
}

void UIView::FinishHide() {
    _state = ViewState::Hidden;
    std::erase(Visible(), this);
    _progress = 0;
    SetActive(false);
    _hideFinished.OnNext();
}

void UIView::Update() {
    if (!IsShowing() && !IsHiding()) return;
    // The frame that first draws a view shows it as it starts, so that its pictures are drawn in the next one: a view
    // that is made in a frame then costs two shorter frames rather than one long one.
    if (IsShowing() && Clock::FrameCount() == _heldFrame) return;
    constexpr float ShortestTime = 0.001f;
    const float deltaTime = std::min(Clock::UnscaledDeltaTime(), Clock::MaxDeltaTime);
    const float step = deltaTime / std::max(IsShowing() ? _showTime : _hideTime, ShortestTime);
    _progress = Clamp01(_progress + (IsShowing() ? step : -step));
    if (IsShowing() && _progress == 1) FinishShow();
    else if (IsHiding() && _progress == 0) FinishHide();
    else Pose();
}

void UIView::Pose() {
    if (_animation == "none") return;
    GetNode()->SetAlpha(Clamp01(_progress / FadeShare));
    if (!_panel) return;
    if (_animation == "pop") _panel->SetScale(_panelScale * Lerp(PopStartScale, 1, OutBack(_progress)));
    else if (const Vec2 origin = SlideOrigin(_animation); origin != Vec2{})
        _panel->SetAnchoredPosition(origin * GetNode()->Size() * (1 - OutCubic(_progress)));
}

}  // namespace orvale
