/*
 * Holds the player's id in memory and mirrors it to the save file. The constructor reads it back,
 * and both it and SetId pass it on to crash reports and analytics.
 */
#include "game/net/UidController.h"

#include "engine/base/RunInstance.h"
#include "engine/core/MessageBus.h"
#include "game/data/SaveFile.h"
#include "platform/AnalyticsService.h"
#include "platform/CrashReports.h"

namespace orvale {
namespace {

constexpr std::string_view Key = "UserId";

}  // namespace

void UidController::UserIdUpdate::Publish() { MessageBus::Publish(UserIdUpdate{}); }

Stream<> UidController::UserIdUpdate::Receive() { return MessageBus::Receive<UserIdUpdate>().AsUnit().BatchFrame(); }

UidController& UidController::Instance() { return RunInstance<UidController>(); }

UidController::UidController() {
    // Without the key the id stays unset, which KnownId tells apart from a stored empty text.
    if (SaveFile().HasKey(Key)) _id = SaveFile().GetString(Key);
    ReportId();
}

void UidController::SetId(const std::string& id) {
    // Set and saved before the signal, so a receiver that reads Id gets the new one.
    _id = id;
    SaveFile().SetString(Key, id);
    SaveFile().Save();
    UserIdUpdate::Publish();
    ReportId();
}

void UidController::ReportId() const {
    if (EmptyId()) return;
    CrashReports::SetUserId(Id());
    AnalyticsService::SetAccountId(Id());
}

}  // namespace orvale
