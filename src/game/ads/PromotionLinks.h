#pragma once

#include <string_view>

namespace orvale::PromotionLinks {

/// Whether an address that a promotion server sent may be handed to the URL opener: only the web and the
/// stores, so that a server cannot make the device open a file, run a program or dial a number.
bool IsOpenable(std::string_view url);

}  // namespace orvale::PromotionLinks
