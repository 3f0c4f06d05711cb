#include "game/ui/BasePopup.h"

#include "engine/base/Format.h"
#include "engine/core/Log.h"
#include "game/economy/TopHudController.h"
#include "game/ui/UIViewController.h"
#include "game/ui/lobby/LobbyUIController.h"

namespace orvale {

ORVALE_COMPONENT(BasePopup)

void BasePopup::ConstructBase(UIViewController& viewManager) {
    _viewManager = &viewManager;
    _view = GetComponent<UIView>();
    bool useStack = true;
    Refs::Read(GetNode()->Get("useStack"), useStack);
    Refs::Read(GetNode()->Get("useBackButton"), _useBackButton);
    Refs::Read(GetNode()->Get("topUIType"), _topUIType);
    if (!useStack) return;

    _view->OnShowStarted().Subscribe(this, [this] {
        _viewManager->Push(_view);
        GetNode()->SetAsLastSibling();
        OnStartShow();
    });
    _view->OnHideStarted().Subscribe(this, [this] {
        _viewManager->Pop(_view);
        OnStartHide();
    });
    _view->OnShowFinished().Subscribe(this, [this] { OnFinishedShow(); });
    _view->OnHideFinished().Subscribe(this, [this] { OnFinishedHide(); });
}

void BasePopup::Show(bool instantAction, const ViewArgs&) {
    if (!IsClosed()) return;
    _view->Show(instantAction || (!_viewManager->IsEmpty() && !UIViewController::CheckCantInstant(_view->ViewName())));
}

void BasePopup::Hide(bool instantAction) {
    if (!IsClosed()) return _view->Hide(instantAction || _viewManager->HidesInstantly(*_view));
    ReportClosed("Hide");
}

void BasePopup::HideForce() {
    IsClosed() ? ReportClosed("HideForce") : _view->Hide(true);
    _viewManager->Remove(_view);
}

void BasePopup::ReportClosed(std::string_view operation) const {
    // A warning: a reply that arrives after the player has closed the popup gets here in ordinary play.
    Log::Warning(Format("UI {0} 错误 / {1} / IsHidden: {2}, IsHiding: {3}, activeSelf: {4}", operation, Name(),
                        _view->IsHidden(), _view->IsHiding(), ActiveSelf()));
}

void BasePopup::OnStartShow() {
    _isShown = true;
    // Over the shop, the balances stay as the shop has them.
    const std::string& name = _view->ViewName();
    if (name == ViewDB::Shop || !UIViewController::CheckView(ViewDB::Shop)) TopHudController::Push(name, _topUIType);
    LobbyUIController::Push(name);
}

void BasePopup::OnStartHide() {
    if (!std::exchange(_isShown, false)) return;
    TopHudController::Pop(_view->ViewName());
    LobbyUIController::Pop(_view->ViewName());
}

void BasePopup::ClearStack() { _viewManager->ClearStack(); }

}  // namespace orvale
