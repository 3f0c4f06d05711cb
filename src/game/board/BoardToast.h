#pragma once

#include <string_view>

namespace orvale {

/// The short notices of the board and its inventory.
namespace BoardToast {

void Show(std::string_view term);
inline void NoRoom() { Show("SpaceNotEnough_Tips_01"); }

}  // namespace BoardToast

}  // namespace orvale
