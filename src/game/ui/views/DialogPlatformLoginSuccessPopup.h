#pragma once

#include "engine/core/Task.h"
#include "game/ui/views/DialogPopup.h"

namespace orvale {

/// Says that the account has changed. Its only way out leads to the title, where the game starts over.
class DialogPlatformLoginSuccessPopup final : public MessagePopup {
public:
    /// Closes every other view first.
    static void Open(const std::string& termMsg, const std::string& termTitle = "Popup_title_loginsuccess");

private:
    void Start() override;
    Task<> MoveToTitle();
};

}  // namespace orvale
