#pragma once

#include <string_view>

/// The system's own short notice: a plain strip at the bottom of the window, in any scene.
namespace orvale::ToastUtils {

void Show(std::string_view toastText);

}  // namespace orvale::ToastUtils
