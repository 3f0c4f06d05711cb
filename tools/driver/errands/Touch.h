#pragma once

#include <string_view>

#include "engine/base/DateTime.h"

namespace orvale {

class Autoplayer;

/// What the social errands share: a finger that presses only live controls, a look at the top view, and the name
/// that a new player gives itself when a screen asks for one.
namespace Touch {

/// A screen that an errand opened but cannot finish in this many turns, one that will not close perhaps, is left to
/// the story, which closes whatever it does not know.
constexpr int MostTurnsOnAScreen = 80;

/// Shown and, if it is a control, not greyed out.
bool IsLive(std::string_view target);
/// Whether a tap at the target's middle would reach it, and not something that lies over it for a while, as the bar
/// that pops up at the top as a pass's points grow.
bool IsUncovered(std::string_view target);
/// Taps the target if it is live.
bool TapLive(Autoplayer& player, std::string_view target, float seconds = 0.6f);
/// Whether this view is the one on top, so that a tap on it lands there.
bool OnTop(std::string_view view);
/// Fills in the profile popup that asks a player without a name for one. True when it was open.
bool NameYourself(Autoplayer& player);
/// Game hours since then; a time never set is long ago.
double HoursSince(DateTime then);

}  // namespace Touch
}  // namespace orvale
