#include "game/ui/BasePopup.h"

#include "engine/base/Format.h"
#include "engine/core/Clock.h"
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
    // A popup that the game opened by itself lets a press in its first moment through to what lay under it: the
    // city's buttons stay there to take it, and leave once the popup has held that moment.
    _hudLeaves.Clear();
    if (_viewManager->FreshFor(_view) > 0)
        UIViewController::AfterFresh(_hudLeaves, _view, [this, name] { CoverCity(name); });
    else CoverCity(name);
}

void BasePopup::CoverCity(const std::string& name) {
    _coversCity = true;
    LobbyUIController::Push(name);
}

void BasePopup::OnStartHide() {
    _hudLeaves.Clear();
    const bool coveredCity = std::exchange(_coversCity, false);
    if (!std::exchange(_isShown, false)) return;
    TopHudController::Pop(_view->ViewName());
    // One that went within its first moment never sent the buttons away; what it changed, such as a notice it made
    // due, they show all the same, as they would on coming back.
    if (coveredCity) LobbyUIController::Pop(_view->ViewName());
    else LobbyUIController::Recheck();
}

void BasePopup::ClearStack() { _viewManager->ClearStack(); }

}  // namespace orvale
