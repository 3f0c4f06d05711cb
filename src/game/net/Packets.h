#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Fields.h"

namespace orvale {

/// The envelope of every request to the HTTP API, filled when the request is made. A subclass passes
/// `Endpoint("path")` and lists `Inherited<IRequest>(this)` among its fields.
struct IRequest {
    explicit IRequest(std::string endpointUrl);
    static std::string Endpoint(std::string_view path);

    std::string url;
    int64_t RequestTimestamp;
    std::string AppID;
    std::string AppVersion;
    std::optional<std::string> UserID;
    std::string Platform;
    std::string SDKVersion = "0.0.1";
    std::string device_id;
    int version;
    std::string fb_uid;
    std::string gg_uid;
    std::string apple_uid;
    ORVALE_FIELDS(Renamed("requestTimestamp", RequestTimestamp), Renamed("appId", AppID),
                  Renamed("appVersion", AppVersion), Renamed("userId", UserID), Renamed("platform", Platform),
                  Renamed("sdkVersion", SDKVersion), device_id, version, fb_uid, gg_uid, apple_uid)
};

/// The base of every reply. A failed exchange gives one with every member at its default.
struct Recv {
    int64_t ResponseTimestamp = 0;
    std::string Header;
    std::string Status;
    std::optional<int> ResponseCode;
    ORVALE_FIELDS(Renamed("responseTimestamp", ResponseTimestamp), Renamed("header", Header), Renamed("status", Status),
                  Renamed("responseCode", ResponseCode))

    bool result() const { return Status == "ok"; }
};

/// The server's options. The game reads only the two versions for its own platform.
struct ResOptionData {
    std::string IosCouponInvisibleVersion;
    std::string BeginnerRankView;
    std::string ReportSuspicious;
    std::string VersionAosMin;
    std::string VersionAosMax;
    std::string VersionIosMin;
    std::string VersionIosMax;
    std::string AppEventButtonEnabled;
    std::vector<std::string> BannedUserWhiteList;
    ORVALE_FIELDS(IosCouponInvisibleVersion, BeginnerRankView, ReportSuspicious, VersionAosMin, VersionAosMax,
                  VersionIosMin, VersionIosMax, AppEventButtonEnabled, BannedUserWhiteList)
};

struct VersionRequest : IRequest {
    explicit VersionRequest(std::string countryCode)
        : IRequest(Endpoint("version")), country_code(std::move(countryCode)) {}

    std::string country_code;
    ORVALE_FIELDS(country_code, Inherited<IRequest>(this))
};

struct VersionResponse : Recv {
    enum class VersionCheckResult { None, OfferUpdate, ForceUpdate };

    /// The version of the design tables to load.
    int specVersion = 0;
    int languageVersion = 0;
    std::optional<ResOptionData> optionData;
    ORVALE_FIELDS(specVersion, languageVersion, optionData, Inherited<Recv>(this))

    VersionCheckResult GetVersionCheckResult(int currentVersion) const;
};

struct ChangeUserGroupRequest : IRequest {
    explicit ChangeUserGroupRequest(int newGroup) : IRequest(Endpoint("user/changeUserGroup")), group(newGroup) {}

    int group;
    ORVALE_FIELDS(group, Inherited<IRequest>(this))
};

struct ChangeUserGroupResponse : Recv {
    int error = 0;
    ORVALE_FIELDS(error, Inherited<Recv>(this))
};

struct LoginResponse : Recv {
    /// The player's purchase group, as the shop keeps it.
    struct Group {
        int maxPurchasedPriceDaily = 0;
        ORVALE_FIELDS(maxPurchasedPriceDaily)
    };
};

}  // namespace orvale
