/*
 * Makes the localised texts for terms, numbers and durations, parses colours and logs errors.
 * Terms with arguments come together in LocFormatList, which looks up the text and fills it in the
 * number style of the current language. Durations in units are first split by DurationParts, whose
 * counts each become a term of their own; the clock texts skip both and use plain integer
 * arithmetic.
 */
#include "game/foundation/AppUtils.h"

#include "engine/base/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

#include <charconv>
#include <cmath>
#include "platform/CrashReports.h"

namespace orvale::AppUtils {
namespace {

constexpr int MinutesPerDay = 1440;

enum TimeUnit { Days, Hours, Minutes, Seconds };

/// A duration split into whole units, each truncated toward zero.
struct DurationParts {
    int counts[4];

    // 1500 minutes become 1 day, 1 hour and 0 minutes. Seconds stay 0 here, so a text made from
    // minutes never shows them, even when three units from the hour on reach that slot.
    static DurationParts OfMinutes(double minutes) {
        return {{static_cast<int>(minutes / MinutesPerDay), static_cast<int>(std::fmod(minutes / 60, 24)),
                 static_cast<int>(std::fmod(minutes, 60)), 0}};
    }

    static DurationParts OfSeconds(double seconds) {
        DurationParts parts = OfMinutes(seconds / 60);
        parts.counts[Seconds] = static_cast<int>(std::fmod(seconds, 60));
        return parts;
    }

    // Stops at minutes even when they are 0, so that two units from there still include the
    // seconds: a duration of 45 seconds skips the empty minutes and shows its seconds.
    TimeUnit Largest() const { return counts[Days] >= 1 ? Days : counts[Hours] >= 1 ? Hours : Minutes; }

    std::string Text(int unit) const {
        constexpr const char* Terms[] = {"DurationInfo_Days", "DurationInfo_Hours", "DurationInfo_Minutes",
                                         "DurationInfo_Seconds"};
        return LocFormat(Terms[unit], counts[unit]);
    }

    /// Up to that many units from the largest on, without those that are zero.
    std::string Leading(int units) const {
        std::vector<std::string> texts;
        // A zero unit still uses up its place: 3605 seconds with two units show only the hour, not
        // the 5 seconds.
        for (int unit = Largest(); unit < Largest() + units && unit <= Seconds; ++unit) {
            if (counts[unit] >= 1) {
                texts.push_back(Text(unit));
            }
        }
        return Strings::Join(texts, " ");
    }
};

std::string MinutesText(double minutes, int units) {
    const auto parts = DurationParts::OfMinutes(minutes);
    // Under an hour the minutes are written even when they are 0, where Leading would give an
    // empty text.
    return minutes < 60 ? parts.Text(Minutes) : parts.Leading(units);
}

}  // namespace

bool CheckLocKey(std::string_view key) { return Localization::Find(key) != nullptr; }

std::string LocFormatList(std::string_view key, std::span<const FormatArg> args) {
    const std::string* text = Localization::Find(key);
    if (!text) {
        return Localization::Get(key);
    }
    if (text->empty()) {
        return Format("<color=red>{0}</color>", key);
    }
    // A term with bad placeholders is logged and shown unfilled instead of throwing at the caller.
    try {
        return FormatList(*text, args, Localization::CurrentNumberStyle());
    } catch (const FormatError& error) {
        Error(Format("{0} \"{1}\": {2}", key, *text, error));
        return *text;
    }
}

std::string LocDayOfWeek(DayOfWeek day) {
    // Indexed by the enum's value, so Sunday must stay first. The names are parts of term keys and
    // are not to be translated.
    static constexpr const char* Names[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};
    return LocFormat(std::string("DayOfWeek_") + Names[static_cast<int>(day)]);
}

std::string LocSpoken(std::string_view key) {
    // One reading of the clock serves both names, so midnight cannot fall between them.
    const DateTime now = GetGameTime();
    return LocFormat(key, LocDayOfWeek(now.DayOfWeek()), LocDayOfWeek(now.AddDays(-1).DayOfWeek()));
}

std::string LocNumber(const FormatArg& value, std::string_view specifier) {
    return ToText(value, specifier, Localization::CurrentNumberStyle());
}

std::string LocPrice(double dollars) { return UsdPrice(dollars, Localization::CurrentNumberStyle()); }

std::string ByteSubstring(std::string_view data, int startIndex, int byteLength) {
    return std::string(Strings::ByteRange(data, std::max(startIndex, 0), std::max(byteLength, 0)));
}

Color GetColorFromHtmlString(std::string_view color) {
    std::string digits;
    const bool isShort = color.size() <= 5;
    for (size_t i = 1; i < color.size(); ++i) {
        // "#F80" doubles to FF8800, then gains FF for full opacity.
        digits.append(isShort ? 2 : 1, color[i]);
    }
    if (digits.size() == 6) {
        digits += "FF";
    }
    uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Parsing must reach the end, since from_chars stops quietly at the first character that is
    // not hexadecimal. Eight digits fill the 32 bits exactly, so the value cannot overflow.
    if (!color.starts_with('#') || digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) {
        return {0, 0, 0, 0};
    }
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

void Error(const std::string& message) { Log::Error(message); }

void Error(const std::exception& error) { Log::Error(error.what()); }

void LogException(const std::exception& error) {
    Error(error);
    CrashReports::Report(error);
}

std::string GetDuration_Min(float minutes) { return MinutesText(minutes, 3); }

std::string GetTwoDuration_Min(float minutes) { return MinutesText(minutes, 2); }

std::string GetOneDuration_Min(double minutes) { return MinutesText(minutes, 1); }

std::string GetTwoDuration_Sec(float seconds) { return DurationParts::OfSeconds(seconds).Leading(2); }

std::string GetDuration_Sec(float seconds) { return DurationParts::OfSeconds(seconds).Text(Seconds); }

std::string GetDuration_Min_Sec(float seconds) {
    // 75 seconds show only the minute; the other 15 are dropped.
    return seconds < 60 ? GetDuration_Sec(seconds) : GetTwoDuration_Min(seconds / 60);
}

// The clock texts ("11:59:47", "2:05", "59") are not countdowns in units: they keep their colons.
std::string GetSimpleDuration_Sec(float seconds) {
    const auto whole = static_cast<int64_t>(seconds);
    if (whole >= 3600) {
        return GetSimpleDuration_Num(seconds);
    }
    return whole >= 60 ? Format("{0}:{1:D2}", whole / 60, whole % 60) : std::to_string(whole);
}

std::string GetSimpleDuration_Num(float seconds) {
    const auto whole = static_cast<int64_t>(seconds);
    // Hours are not split into days: 90000 seconds show as 25:00:00.
    return Format("{0}:{1:D2}:{2:D2}", whole / 3600, whole / 60 % 60, whole % 60);
}

}  // namespace orvale::AppUtils
