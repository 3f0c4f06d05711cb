#pragma once

#include <string>

namespace orvale {

class IContentPossible;
class UserData;

/// What a tap on something that takes a VIP pass says to a player who holds none. A player who may never have heard of
/// VIP is told what it is and where a pass is got: before the shop opens, that passes come with it; until the VIP page
/// has been opened from its button, that the button shows them. Then only what a pass does. The `what` term, when
/// given, says first what the thing tapped does.
std::string VipPassNeededNotice(const IContentPossible& gates, const UserData& user, const char* what = nullptr);

}  // namespace orvale
