#pragma once

#include "engine/base/Format.h"
#include "engine/core/Stream.h"

namespace orvale {

struct Color;
struct Vec2;

/// The game's general toolbox. LocText.h adds the forms that fill a label.
namespace AppUtils {

constexpr const char* PlatformAppId = "brelta";

// The game clock: local wall-clock time. Weeks begin on Monday.

DateTime GetGameTime();
#ifdef ORVALE_DEVELOPER
/// Added to the game clock.
inline TimeSpan TestTimeOffset;
#endif
DateTime GetFlooredTime_Day(DateTime time);
DateTime GetFlooredGameTime_Day();
DateTime GetFlooredTime_Week(DateTime time);
DateTime GetFlooredGameTime_Week();
/// Days from the target's day to today: 1 for yesterday.
double GetFlooredDiffDays(DateTime targetDate);
/// Days from the target's week to this week: 7 for last week.
double GetFlooredDiffWeeks(DateTime targetDate);
/// Reads yyyyMMdd. Throws FormatError.
DateTime GetDateParse(std::string_view date);
DateTime GetDateParse(int date);
/// time, time - 1, ..., 0, one value a second and the first at once.
Stream<float> createCountDownObservable(int time);

// Texts and logging.

bool CheckLocKey(std::string_view key);
std::string LocFormatList(std::string_view key, std::span<const FormatArg> args);

/// The term's text with its arguments filled in. A missing term shows as its key in red.
template <class... Args>
std::string LocFormat(std::string_view key, const Args&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg()};
    return LocFormatList(key, {list, sizeof...(Args)});
}

/// The name of a day of the week in the current language: "Friday", or "viernes".
std::string LocDayOfWeek(DayOfWeek day);
/// A line that a resident says. A line that names the day names the player's own, by their clock: {0} is today's
/// weekday and {1} yesterday's, so that "It's {0}." is true on whatever day it is read.
std::string LocSpoken(std::string_view key);

/// A number as the current language writes it: LocNumber(1234.5, "N1") is "1,234.5", or "1.234,5" in Spanish.
std::string LocNumber(const FormatArg& value, std::string_view specifier = {});
/// A price in dollars as the current language writes it: "$0.99", or "0,99 US$".
std::string LocPrice(double dollars);

template <class... Args>
std::string StringConcat(const Args&... args) {
    return (std::string() + ... + ToText(args));
}

/// Never cuts through a character, so the result is never longer than byteLength.
std::string ByteSubstring(std::string_view data, int startIndex, int byteLength);
/// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA"; transparent black for anything else.
Color GetColorFromHtmlString(std::string_view color);

void Error(const std::string& message);
void Error(const std::exception& error);
void LogException(const std::exception& error);

// Durations.

/// Days, hours and minutes.
std::string GetDuration_Min(float minutes);
/// The two largest units, down to minutes.
std::string GetTwoDuration_Min(float minutes);
std::string GetOneDuration_Min(double minutes);
/// The two largest units, down to seconds; empty under a second.
std::string GetTwoDuration_Sec(float seconds);
/// The seconds within the minute: 75 shows as 15.
std::string GetDuration_Sec(float seconds);
std::string GetDuration_Min_Sec(float seconds);
/// A clock: h:mm:ss, m:ss or s.
std::string GetSimpleDuration_Sec(float seconds);
/// Always h:mm:ss.
std::string GetSimpleDuration_Num(float seconds);

// Chance, for presentation and for choices that need not repeat. The board has its own generator.

/// Without max.
int RandomRange(int min, int max);
float RandomRange(float min, float max);
/// An index, with the chance of its weight; -1 for an empty list.
int RandomWeightedList(const std::vector<int>& weights);
int RandomWeightedList(const std::vector<float>& weights);
/// The ratio is a fraction of 1.
bool RandomBoolFromPercent(float ratio);
/// A number below range that is not excluded; 0 when all are.
int GetNewIndex(int range, const std::vector<int>& notThisIndex);
/// The index of a random entry that is not excluded; 0, after an error, when all are.
int GetNewIndex(const std::vector<int>& pools, const std::vector<int>& notThisIndex);
int GetNewT(const std::vector<std::string>& pools, const std::vector<std::string>& notThisIndex);

/// The sum of the first n terms a, a + d, a + 2d, ...
int GetArithmeticalProgression(int a, int d, int n);
/// Degrees from -180 to 180; 0 along +x and 90 along +y.
float GetAngle1802D(Vec2 start, Vec2 end);

}  // namespace AppUtils
}  // namespace orvale
