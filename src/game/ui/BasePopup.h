#pragma once

#include "engine/core/Lifetime.h"
#include "engine/ui/UIView.h"
#include "game/economy/TopUIType.h"
#include "game/ui/ViewArgs.h"

namespace orvale {

class UIViewController;

/// Base of every popup: ties its view to the stack and to the HUDs, and offers the hooks to override.
/// A template may set `useStack`, `useBackButton` and `topUIType`; a subclass's Bind need not call this one's.
class BasePopup : public Component {
public:
    void ConstructBase(UIViewController& viewManager);

    /// Override it to read `args`, then call this one. It animates only when no other popup is open.
    virtual void Show(bool instantAction = false, const ViewArgs& args = {});
    virtual void Hide(bool instantAction = false);
    /// Hides at once and leaves the stack, even from under another popup.
    void HideForce();
    /// Whether the back key and the close button may close it now.
    virtual bool CanHide() { return true; }
    /// The back key, for a popup whose closing must undo something first. True when it took the key.
    virtual bool MoveToBack() { return false; }

    bool UseBackButton() const { return _useBackButton; }
    void SetBackButton(bool value) { _useBackButton = value; }
    Ref<UIView> GetView() const { return _view; }
    /// From the start of a show to the start of the next hide.
    bool IsShown() const { return _isShown; }

protected:
    /// These two also run when the popup is covered by another and uncovered again. Call the base.
    virtual void OnStartShow();
    virtual void OnStartHide();
    virtual void OnFinishedShow() {}
    virtual void OnFinishedHide() {}

    UIViewController& ViewManager() const { return *_viewManager; }
    void ClearStack();

private:
    bool IsClosed() const { return _view->IsHidden() || _view->IsHiding(); }
    void ReportClosed(std::string_view operation) const;
    /// Sends the city's buttons away under this popup.
    void CoverCity(const std::string& name);

    UIViewController* _viewManager = nullptr;
    Ref<UIView> _view;
    TopUIType _topUIType = TopUIType::All;
    bool _useBackButton = true;
    bool _isShown = false;
    /// Whether the city's buttons have left under it, and until when they stay, for a popup that opened by itself.
    bool _coversCity = false;
    Lifetime _hudLeaves{this};
};

}  // namespace orvale
