#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "driver/Targets.h"
#include "engine/base/Format.h"
#include "engine/scene/Node.h"

namespace orvale {

/// The banks of cloud of a change of screen, as they stand now.
inline std::vector<Ref<Node>> Clouds() {
    std::vector<Ref<Node>> banks;
    for (const char* bank : {"upperFront", "lowerFront", "upperMiddle", "lowerMiddle", "upperBack", "lowerBack"})
        if (const Ref<Node> node = Targets::Find(Format("cover/{0}", bank)); node && Targets::IsShown(*node))
            banks.push_back(node);
    return banks;
}

/// Whether the middle of the node shows between the clouds, clear of every bank and its billowing edge.
inline bool ClearOfTheClouds(const Node& node) {
    const Vec2 middle = Targets::ScreenRect(node).Center();
    return std::ranges::none_of(Clouds(),
                                [&](const Ref<Node>& bank) { return Targets::ScreenRect(*bank).Contains(middle); });
}

inline bool ClearOfTheClouds(std::string_view target) {
    const Ref<Node> node = Targets::Find(target);
    return node && ClearOfTheClouds(*node);
}

}  // namespace orvale
