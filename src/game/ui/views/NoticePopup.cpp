/*
 * Shows a localized notice and keeps one close action for it, which the close button runs before
 * hiding the popup; each SetView replaces the action.
 */
#include "game/ui/views/NoticePopup.h"

#include "game/foundation/LocText.h"

namespace orvale {

ORVALE_COMPONENT(NoticePopup)

void NoticePopup::Bind(Refs& refs) {
    refs.Optional("description", _textDescription);
    refs.Optional("btnClose", _btnClose);
}

void NoticePopup::Awake() {
    if (_btnClose) _btnClose->OnClick().Subscribe(this, [this] { OnCloseButtonClicked(); });
}

void NoticePopup::SetView(std::string_view descriptionKey, std::function<void()> onCloseAction) {
    AppUtils::LocFormat(_textDescription, descriptionKey);
    _onCloseAction = std::move(onCloseAction);
    Show(false);
}

void NoticePopup::OnCloseButtonClicked() {
    // The member is emptied before the call, so a repeated click finds nothing left to run.
    if (const auto action = std::exchange(_onCloseAction, nullptr)) action();
    HideSelf();
}

}  // namespace orvale
