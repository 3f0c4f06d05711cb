/*
 * Reads the build's description from its bundled text file once per run and compares its build
 * number with the one stored by the previous run. The accessors share one ThisBuild, whose
 * constructor does the reading and the storing, so the first access to any of them triggers both.
 */
#include "game/net/BuildInfo.h"

#include "engine/base/Files.h"
#include "engine/base/KeyValueStore.h"
#include "engine/base/Paths.h"
#include "engine/base/RunInstance.h"
#include "engine/base/Strings.h"
#include "engine/core/Log.h"

namespace orvale {
namespace {

constexpr std::string_view LastRunKey = "LastRunBuildNumber";

// Case does not matter, but any other word throws, which makes the whole Parse fail.
bool ParseFlag(std::string_view text) {
    const std::string flag = Strings::ToLower(text);
    if (flag != "true" && flag != "false") throw FormatError("\"" + flag + "\" is neither true nor false");
    return flag == "true";
}

struct ThisBuild {
    ThisBuild() {
        try {
            if (const auto text = Files::Read(Paths::BuiltContent("BuildInfo.txt"))) data = BuildInfoData::Parse(*text);
        } catch (const FormatError& error) {
            Log::Error(std::string("Get BuildNumber Faild: ") + error.what());
        }
        // Without readable data the stored number stays as it was, ready for a later run to
        // compare with.
        if (!data) return;
        // Read before it is overwritten. With "41" stored and "42" in the file, lastRun becomes
        // "41", "42" is stored, and HasBuildNumberChanged returns true for this whole run.
        lastRun = Preferences().GetString(LastRunKey);
        Preferences().SetString(LastRunKey, data->BuildNumber);
    }

    std::optional<BuildInfoData> data;
    std::string lastRun;
};

}  // namespace

BuildInfoData BuildInfoData::Parse(std::string_view text) {
    const auto lines = Strings::SplitViews(text, '\n');
    if (Strings::Trim(lines.front()) != "[BuildInfo]") throw FormatError("Not a BuildInfo");
    BuildInfoData data;
    for (const std::string_view line : lines) {
        // Splits at the first colon only, so "BuildDate: 10:30" gives "10:30". Lines without a
        // colon, the heading among them, are skipped, as are unknown keys.
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view key = line.substr(0, colon);
        const std::string_view value = Strings::Trim(line.substr(colon + 1));
        if (key == "AppVersion") data.AppVersion = value;
        else if (key == "BuildNumber") data.BuildNumber = value;
        else if (key == "BuildDate") data.BuildDate = value;
        else if (key == "IsRetail") data.IsRetail = ParseFlag(value);
        else if (key == "IsEngineDevelopment") data.IsEngineDevelopment = ParseFlag(value);
        else if (key == "CompanyName") data.CompanyName = value;
        else if (key == "ProductName") data.ProductName = value;
        else if (key == "iPhoneBundleIdentifier") data.iPhoneBundleIdentifier = value;
    }
    return data;
}

const std::optional<BuildInfoData>& BuildInfo::Data() { return RunInstance<ThisBuild>().data; }

std::string BuildInfo::BuildNumber() { return Data() ? Data()->BuildNumber : ""; }

std::string BuildInfo::AppVersion() { return Data() ? Data()->AppVersion : ""; }

std::string BuildInfo::LastRunBuildNumber() { return RunInstance<ThisBuild>().lastRun; }

bool BuildInfo::HasBuildNumberChanged() { return Data() && BuildNumber() != LastRunBuildNumber(); }

}  // namespace orvale
