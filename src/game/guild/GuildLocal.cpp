/*
 * Answers what the save already holds about helps and packages, and keeps the help request time.
 * Received helps are looked up in a set by a joined key, the other two by a walk through their
 * lists.
 */
#include "game/guild/GuildLocal.h"

#include "game/foundation/AppUtils.h"

#include <algorithm>

namespace orvale {
namespace {

// Writing and lookup share this form, "m1" and "u2" giving "m1#u2"; a new form would no longer
// match keys already saved.
std::string HelpKey(const std::string& messageId, const std::string& senderUid) { return messageId + "#" + senderUid; }

}  // namespace

void GuildLocal::ResetHelpTime() { HelpRequestTime = AppUtils::GetGameTime(); }

// An earlier or equal time is ignored, so old requests read again cannot move the stored time
// back.
void GuildLocal::TrySetHelpTime(DateTime time) {
    if (time > HelpRequestTime) HelpRequestTime = time;
}

bool GuildLocal::IsHelpReceived(const std::string& messageId, const std::string& senderUid) const {
    return ReceivedHelps.contains(HelpKey(messageId, senderUid));
}

void GuildLocal::AddReceivedHelp(const std::string& messageId, const std::string& senderUid) {
    ReceivedHelps.insert(HelpKey(messageId, senderUid));
}

bool GuildLocal::HasSetHelp(const std::string& key) const {
    return std::ranges::any_of(SetHelps, [&](const SetHelpMembers& help) { return help.key == key; });
}

bool GuildLocal::HasPackage(const std::string& key) const {
    return std::ranges::any_of(GetPackages, [&](const GetRewardPacks& pack) { return pack.key == key; });
}

}  // namespace orvale
