#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/ui/BasePopup.h"

namespace orvale {

/// A notice with a description (id `description`) and, optionally, a button `btnClose`. Also a base for such popups.
class NoticePopup : public BasePopup {
public:
    virtual void SetView(std::string_view descriptionKey, std::function<void()> onCloseAction = {});
    /// Runs the close action, once, and hides.
    virtual void OnCloseButtonClicked();

protected:
    void Bind(Refs& refs) override;
    void Awake() override;
    void HideSelf() { Hide(false); }

    Ref<Label> _textDescription;
    Ref<Button> _btnClose;
    std::function<void()> _onCloseAction;
};

}  // namespace orvale
