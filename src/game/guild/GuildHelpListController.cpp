/*
 * Keeps one process-wide list of received helps with a reactive count beside it. AddHelp,
 * RemoveGetHelpMembers and CleanUp change the list first and then call Recount, which publishes
 * the new size. A change made through the reference from GetHelps skips that step, so the count
 * stays as it was until the next Recount.
 */
#include "game/guild/GuildHelpListController.h"

#include "engine/core/Clock.h"

#include <algorithm>
#include <memory>

namespace orvale {
namespace {

struct HeldHelps {
    std::vector<GetHelpMembers> helps;
    std::unique_ptr<ReactiveProperty<int>> count;
};

HeldHelps& Held() {
    static HeldHelps held;
    return held;
}

void Recount() { GuildHelpListController::GetHelpCnt().SetValue(static_cast<int>(Held().helps.size())); }

[[maybe_unused]] const bool ResetsWithEngine = OnEngineReset([] { GuildHelpListController::CleanUp(); });

}  // namespace

std::vector<GetHelpMembers>& GuildHelpListController::GetHelps() { return Held().helps; }

ReactiveProperty<int>& GuildHelpListController::GetHelpCnt() {
    auto& count = Held().count;
    // Made on first use and then kept: CleanUp sets the value to 0 but leaves the object, so
    // references to it stay valid.
    if (!count) count = std::make_unique<ReactiveProperty<int>>(0);
    return *count;
}

void GuildHelpListController::CleanUp() {
    Held().helps.clear();
    Recount();
}

void GuildHelpListController::RemoveGetHelpMembers(const GuildEnergyData& data) {
    auto& helps = Held().helps;
    // The energy record carries no message key, so message id and sender together pick the help.
    // At most one is erased.
    const auto found = std::ranges::find_if(helps, [&](const GetHelpMembers& help) {
        return help.message_id == data.MessageId && help.sender_uid == data.Uid;
    });
    if (found != helps.end()) helps.erase(found);
    Recount();
}

void GuildHelpListController::ClearGetHelpMembers() { CleanUp(); }

std::vector<int64_t> GuildHelpListController::GetHelpMembersTimestamp() {
    std::vector<int64_t> stamps;
    for (const auto& help : Held().helps) stamps.push_back(help.request_timestamp);
    return stamps;
}

std::vector<std::string> GuildHelpListController::GetReqHelpList() {
    std::vector<std::string> list;
    for (const auto& help : Held().helps)
        list.push_back(GetHelpInfoRequest(help.request_timestamp, help.sender_uid).ToString());
    return list;
}

bool GuildHelpListController::AddHelp(GetHelpMembers help) {
    auto& helps = Held().helps;
    // One help per request and helping member, whatever message carried it.
    const bool held = std::ranges::any_of(helps, [&](const GetHelpMembers& other) {
        return other.message_key == help.message_key ||
               (other.message_id == help.message_id && other.sender_uid == help.sender_uid);
    });
    // A repeat leaves list and count alone: with "m1" from "u2" held, another "m1" from "u2" is
    // refused even under a new key, while "m1" from "u3" can still be added.
    if (held) return false;
    helps.push_back(std::move(help));
    Recount();
    return true;
}

}  // namespace orvale
