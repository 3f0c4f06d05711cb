#pragma once

#include <string>
#include <vector>

#include "engine/base/Fields.h"

namespace orvale {

/// A group of areas that is restored as one chapter, and what finishing it earns.
struct MapAreaDesign {
    std::string MapKey;
    std::string NameKey;
    std::string CompleteDescKey;
    std::vector<std::string> CompleteRewardKey;
    /// A shorter list repeats its last count.
    std::vector<int> CompleteRewardCount;
    ORVALE_FIELDS(MapKey, NameKey, CompleteDescKey, CompleteRewardKey, CompleteRewardCount)
};

}  // namespace orvale
