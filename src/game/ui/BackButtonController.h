#pragma once

#include "engine/core/Object.h"

namespace orvale {

class ScreenController;
class UIViewController;

/// The back key: closes the top popup, else leaves the board, else asks whether to quit.
class BackButtonController final : public Object {
public:
    BackButtonController(UIViewController& views, ScreenController& screens) : _views(views), _screens(screens) {}

    void Initialize();

private:
    void OnBack();
    void OnBackInCity();

    UIViewController& _views;
    ScreenController& _screens;
};

}  // namespace orvale
