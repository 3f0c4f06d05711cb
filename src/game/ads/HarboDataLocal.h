#pragma once

#include "engine/base/Fields.h"

#include <string>
#include <vector>

namespace orvale {

/// The promoted games that the player has opened.
struct HarboDataLocal {
    std::vector<std::string> ShownUrls;
    ORVALE_FIELDS(ShownUrls)
};

}  // namespace orvale
