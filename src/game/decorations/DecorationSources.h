#pragma once

#include <string>
#include <string_view>

namespace orvale {

/// Where a decoration that the player does not have yet is earned, read from the tables that give it away.
namespace DecorationSources {

/// A sentence for the player: the task that gives it, an order, a VIP level, a season, an event's shop or the shop.
/// Says only that it is not theirs yet when no table gives it.
std::string WhereFrom(std::string_view key);

}  // namespace DecorationSources
}  // namespace orvale
