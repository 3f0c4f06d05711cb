#pragma once

#include <string_view>

/// The system's own short notice: a plain strip at the bottom of the window, in any scene.
namespace orvale::ToastUtils {

/// It stays as long as its words take to read, as the game's own toasts do (`ShowSeconds`), so that an address in it
/// can be read to the end.
void Show(std::string_view toastText);

/// What a glance takes in, and the longest that a notice stays.
inline constexpr float GlanceSeconds = 2, LongestSeconds = 6;

/// How long a notice of this text stays before it fades: two seconds, what a glance takes in, and past its first
/// few words a reading pace for each letter, six seconds at most.
float ShowSeconds(std::string_view text);

}  // namespace orvale::ToastUtils
