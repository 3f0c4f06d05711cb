#pragma once

#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/core/Object.h"
#include "engine/scene/Node.h"

namespace orvale {

class Autoplayer;

/// What the social errands share: a finger for controls that a list holds many of, and the name a new player
/// gives itself when a screen asks for one.
namespace Touch {

/// Shown and, if it is a control, not greyed out.
bool IsLive(std::string_view target);
bool IsLive(const Node& node);
/// Taps the target if it is live.
bool TapLive(Autoplayer& player, std::string_view target, float seconds = 0.6f);
/// Every live node of that name, front-most first.
std::vector<Ref<Node>> AllLive(std::string_view target);
/// Presses a node where it is on screen.
void Press(Autoplayer& player, const Node& node, float seconds = 0.6f);
/// Whether this view is the one on top, so that a tap on it lands there.
bool OnTop(std::string_view view);
/// Fills in the profile popup that asks a player without a name for one. True when it was open.
bool NameYourself(Autoplayer& player);
/// Game hours since then; a time never set is long ago.
double HoursSince(DateTime then);

}  // namespace Touch
}  // namespace orvale
