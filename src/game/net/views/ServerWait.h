#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace orvale {

/// A tap that waits for the town server's answer holds only what was tapped: the button stands greyed, with a small
/// spinner on it, and takes no second tap, while the rest of the game takes taps and Esc as ever. The outcome comes
/// when the answer does.
///
///     auto wait = ServerWait::Hold(Btn_Join);
///     if (!wait) co_return;              // Asked already: nothing is done twice.
///     const auto reply = co_await ...;
///     wait.reset();                      // Before the answer is shown, which may grey or hide the button itself.
class ServerWait {
public:
    /// The button waits until the scope ends, and is as it was before then; nothing when it waits already.
    [[nodiscard]] static std::optional<Finally> Hold(NodeArg button);
    /// For a button that is drawn again from what waits (a row of a list whose cells are reused): waiting or not.
    static void Show(NodeArg button, bool waiting);
    static bool Waits(NodeArg button);
};

}  // namespace orvale
