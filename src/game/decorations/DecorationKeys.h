#pragma once

#include <string>
#include <string_view>

namespace orvale {

struct ChangeableObjectDesign;

/// Some families of decorations follow rules of their own, and are known by a part of their key.
namespace DecorationKeys {

bool IsVip(std::string_view key);
bool IsVipDress(std::string_view key);
bool IsRarePlant(std::string_view key);
/// Tells the player where a decoration of that kind comes from.
std::string HowToEarn(std::string_view key, const ChangeableObjectDesign& kind);

}  // namespace DecorationKeys
}  // namespace orvale
