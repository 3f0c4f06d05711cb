#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvale {

struct BuildInfoData {
    std::string AppVersion;
    std::string BuildNumber;
    std::string BuildDate;
    bool IsRetail = false;
    bool IsEngineDevelopment = false;
    std::string CompanyName;
    std::string ProductName;
    std::string iPhoneBundleIdentifier;

    /// Reads "[BuildInfo]" and then lines of "key: value". Throws FormatError.
    static BuildInfoData Parse(std::string_view text);
};

/// What the content build recorded about this build. The texts are empty when it recorded nothing.
namespace BuildInfo {

const std::optional<BuildInfoData>& Data();
std::string BuildNumber();
std::string AppVersion();
std::string LastRunBuildNumber();
bool HasBuildNumberChanged();

}  // namespace BuildInfo
}  // namespace orvale
