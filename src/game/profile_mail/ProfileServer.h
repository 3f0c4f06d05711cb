#pragma once

#include "engine/core/Task.h"

#include <string>
#include <utility>

namespace orvale {

/// What the profile screens ask of the game server: whether a name may be used, in the form it accepts, and the
/// writing of the name and picture that other players see.
namespace ProfileServer {

Task<std::pair<bool, std::string>> CheckUserName(Ref<Object> owner, std::string userName);
/// A player without a name yet creates the profile; later saves update it.
Task<bool> SetProfile(Ref<Object> owner, std::string nickName, int profileImage, bool created);
/// The diamonds that a change of name costs from the third naming on.
int NicknameChangeCost();

}  // namespace ProfileServer
}  // namespace orvale
