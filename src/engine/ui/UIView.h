#pragma once

#include "engine/scene/Component.h"

namespace orvale {

enum class ViewState { Hidden, Showing, Visible, Hiding };

/// A screen or popup that shows and hides. Its node is active exactly while it is not hidden.
///
/// QML: `View { viewName; category; animation; showTime; hideTime; startVisible }`. It fills its parent and starts
/// hidden. `viewName` defaults to the template's name without "View". The view fades, and its child with the id
/// `panel` is animated by `animation`: "pop", "fade", "slideUp", "slideDown", "slideLeft", "slideRight" or "none".
/// From the start of a hide it takes no press, and lets none through to what lies behind it.
class UIView final : public Component {
public:
    static constexpr std::string_view DefaultCategory = "General";

    /// The views that are showing, visible or hiding, in the order in which they were shown.
    static std::vector<Ref<UIView>> VisibleViews();
    static bool IsViewVisible(std::string_view name);
    static bool IsViewVisible(std::string_view category, std::string_view name);

    const std::string& ViewName() const { return _viewName; }
    void SetViewName(std::string name) { _viewName = std::move(name); }
    const std::string& ViewCategory() const { return _category; }

    ViewState State() const { return _state; }
    bool IsHidden() const { return _state == ViewState::Hidden; }
    bool IsShowing() const { return _state == ViewState::Showing; }
    bool IsVisible() const { return _state == ViewState::Visible; }
    bool IsHiding() const { return _state == ViewState::Hiding; }

    /// The node is activated (so its components are awake) before the start event. Showing a view that is
    /// showing or visible raises no new start event; with `instant` it cuts the animation short. Likewise `Hide`.
    void Show(bool instant = false);
    void Hide(bool instant = false);
    /// Plays the show animation on the next frame, unless it is shown or hidden before that.
    void ShowOnStart();

    // Raised synchronously, also for instant changes. A handler may show or hide any view, this one too.
    Stream<Unit> OnShowStarted() { return _showStarted; }
    Stream<Unit> OnShowFinished() { return _showFinished; }
    Stream<Unit> OnHideStarted() { return _hideStarted; }
    Stream<Unit> OnHideFinished() { return _hideFinished; }

private:
    void Bind(Refs& refs) override;
    void Start() override;
    void Update() override;
    void FinishShow();
    void FinishHide();
    void Pose();

    std::string _viewName;
    std::string _category{DefaultCategory};
    std::string _animation;
    Ref<Node> _panel;
    Vec2 _panelScale{1, 1};
    float _showTime = 0;
    float _hideTime = 0;
    /// 0 when hidden, 1 when visible.
    float _progress = 0;
    ViewState _state = ViewState::Hidden;
    /// Counts shows and hides, to notice that a handler started another one.
    int _transition = 0;
    /// The frame in which a show stays at its start.
    int64_t _heldFrame = -1;
    bool _startVisible = false;
    Subject<Unit> _showStarted, _showFinished, _hideStarted, _hideFinished;
};

}  // namespace orvale
