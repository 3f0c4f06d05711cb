/*
 * Fills the common part of each request from the app, device and login state, and judges from a
 * version reply whether the player must or may update. The envelope is a snapshot taken at
 * construction, so a later login does not change it.
 */
#include "game/net/Packets.h"

#include "game/foundation/AppUtils.h"
#include "game/foundation/GlobalVars.h"
#include "game/foundation/TimeUtil.h"
#include "game/net/Defines.h"
#include "game/net/LoginPlatformController.h"
#include "game/net/UidController.h"

namespace orvale {

IRequest::IRequest(std::string endpointUrl)
    : url(std::move(endpointUrl)),
      RequestTimestamp(TimeUtil::GetEpochTimestamp()),
      AppID(AppUtils::PlatformAppId),
      AppVersion(GlobalVars::Version()),
      UserID(UidController::Instance().KnownId()),
      Platform(Defines::platform),
      device_id(DeviceIdController::Instance().DeviceId),
      version(GlobalVars::VersionNumber()),
      fb_uid(LoginPlatformController::Instance().FacebookId()),
      gg_uid(LoginPlatformController::Instance().GoogleId()),
      apple_uid(LoginPlatformController::Instance().AppleId()) {}

std::string IRequest::Endpoint(std::string_view path) { return Defines::Environment().CommandUrl + std::string(path); }

VersionResponse::VersionCheckResult VersionResponse::GetVersionCheckResult(int currentVersion) const {
    if (!optionData) return VersionCheckResult::None;
    const auto isNewer = [=](const std::string& version) {
        // Text that is missing or not a number counts as 0, so it never asks a positive version to
        // update. At version 120, a minimum of 125 forces; a minimum of 110 with a maximum of 130
        // offers.
        return Strings::TryParseInt(version).value_or(0) > currentVersion;
    };
    if (isNewer(optionData->VersionAosMin)) return VersionCheckResult::ForceUpdate;
    return isNewer(optionData->VersionAosMax) ? VersionCheckResult::OfferUpdate : VersionCheckResult::None;
}

}  // namespace orvale
