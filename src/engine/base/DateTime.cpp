/*
 * Turns dates, times and time spans into text and back, and does the calendar arithmetic that
 * needs real months and years. Parsing works on a string_view that small Take functions shorten
 * from the front as they match; the fields collect in a Parts, which is checked before it becomes
 * a DateTime. Formatting runs through ExpandPattern, with a callback giving the text for each run
 * of letters; ToIso8601 writes its digits itself. Conversions between local time and UTC ask the
 * Calendar for the offset, so their result depends on its time zone.
 */
#include "engine/base/DateTime.h"

#include "engine/base/Calendar.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <chrono>
#include <functional>

namespace orvale {
namespace {

// A tick is 100 ns, so a second has 10,000,000 of them and its fraction takes seven digits.
constexpr int FractionDigits = 7;
// The days from 0001-01-01, where ticks start, to 1970-01-01, where std::chrono starts. It is
// added or subtracted wherever the two meet.
constexpr int64_t EpochDay = DateTime::UnixEpoch().Ticks() / TimeSpan::TicksPerDay;

// The defaults form a valid moment, so fields that a pattern does not name need no special case:
// "yyyy-MM" gives the first of the month at midnight. Time spans and UTC offsets use the same
// struct and leave the date alone.
struct Parts {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    bool IsValid() const {
        // The month is tested before DaysInMonth is asked about it. A leap second, 60, is refused.
        return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
               day <= DateTime::DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
               second >= 0 && second < 60;
    }
};

std::chrono::year_month_day CivilDate(DateTime time) {
    return std::chrono::sys_days(std::chrono::days(time.Ticks() / TimeSpan::TicksPerDay - EpochDay));
}

// Pads but never shortens: 123 at width 2 stays "123". The min keeps the unsigned subtraction from
// wrapping there.
std::string Padded(int64_t value, size_t width) {
    const std::string digits = std::to_string(value);
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

// Pads to seven digits before cutting, so leading zeros survive: 500,000 ticks with 3 digits give
// "050". The rest is cut off, not rounded. Needs ticks that are not negative.
std::string Fraction(int64_t ticks, size_t digits) {
    return Padded(ticks % TimeSpan::TicksPerSecond, FractionDigits).substr(0, digits);
}

size_t RunLength(std::string_view pattern) {
    // The pattern must not be empty. A run that reaches the end finds nothing else, and the min
    // turns npos into the size.
    return std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
}

/// Gives the text for a run of one pattern letter, or nothing when the letter is literal.
using RunWriter = std::function<std::optional<std::string>(char letter, size_t length)>;

std::string ExpandPattern(std::string_view pattern, const RunWriter& write) {
    std::string text;
    while (!pattern.empty()) {
        // Right for a run of letters; the quote and escape branches set their own length, since
        // they consume something other than a run.
        size_t length = RunLength(pattern);
        if (pattern.front() == '\'') {
            const size_t close = pattern.find('\'', 1);
            if (close == std::string_view::npos) {
                throw FormatError("unclosed quote in a time pattern");
            }
            text += pattern.substr(1, close - 1);
            length = close + 1;
        } else if (pattern.front() == '\\' && pattern.size() > 1) {
            text += pattern[1];
            length = 2;
        } else {
            // A letter the writer does not know stands for itself, as often as it was repeated. A
            // lone backslash at the end of the pattern also comes through here.
            text += write(pattern.front(), length).value_or(std::string(length, pattern.front()));
        }
        pattern.remove_prefix(length);
    }
    return text;
}

// Consumes the character only if it is there, so callers can try alternatives one after another.
bool Take(std::string_view& text, char expected) {
    const bool found = text.starts_with(expected);
    text.remove_prefix(found ? 1 : 0);
    return found;
}

size_t LeadingDigits(std::string_view text) { return std::min(text.find_first_not_of("0123456789"), text.size()); }

bool TakeDigits(std::string_view& text, size_t count, int& value) {
    // Nine digits always fit an int. Exactly `count` digits are taken and further ones left, which
    // lets "yyyyMMdd" split "20240131" into 2024, 1 and 31.
    if (count == 0 || count > 9 || LeadingDigits(text) < count) {
        return false;
    }
    value = Strings::ParseInt(text.substr(0, count));
    text.remove_prefix(count);
    return true;
}

int* PartOf(Parts& parts, char letter) {
    switch (letter) {
        case 'y': return &parts.year;
        case 'M': return &parts.month;
        case 'd': return &parts.day;
        case 'H': return &parts.hour;
        case 'm': return &parts.minute;
        case 's': return &parts.second;
        default: return nullptr;
    }
}

// The length of a letter's run is the exact number of digits it reads, and other characters must
// match one by one. On failure `text` and `parts` may be half used, so the callers give up rather
// than try another pattern on them.
bool TakePattern(std::string_view& text, std::string_view pattern, Parts& parts) {
    while (!pattern.empty()) {
        int* part = PartOf(parts, pattern.front());
        const size_t length = part ? RunLength(pattern) : 1;
        if (!(part ? TakeDigits(text, length, *part) : Take(text, pattern.front()))) {
            return false;
        }
        pattern.remove_prefix(length);
    }
    return true;
}

int64_t TakeFraction(std::string_view& text) {
    if (!Take(text, '.')) {
        return 0;
    }
    std::string digits(text.substr(0, LeadingDigits(text)));
    text.remove_prefix(digits.size());
    // Fills or cuts to seven digits, so that the number is in ticks: ".25" becomes "2500000", a
    // quarter of a second. Digits beyond the seventh are dropped.
    digits.resize(FractionDigits, '0');
    return Strings::ParseInt(digits);
}

std::optional<DateTime> FromParts(const Parts& p) {
    // Checked here because the constructor throws for a bad date, while the Try functions must
    // return nothing.
    if (!p.IsValid()) {
        return std::nullopt;
    }
    return DateTime(p.year, p.month, p.day, p.hour, p.minute, p.second);
}

// The clock is what the text shows, before any conversion. "Z" is kept as the clock's kind and
// leaves the offset empty; only a numeric offset fills it.
struct IsoTime {
    DateTime clock;
    std::optional<TimeSpan> offset;
};

std::optional<IsoTime> ParseIso(std::string_view text) {
    Parts parts;
    text = Strings::Trim(text);
    if (!TakePattern(text, "yyyy-MM-dd", parts)) {
        return std::nullopt;
    }
    if (Take(text, 'T') || Take(text, ' ')) {
        if (!TakePattern(text, "HH:mm", parts) || (Take(text, ':') && !TakePattern(text, "ss", parts))) {
            return std::nullopt;
        }
    }
    const auto whole = FromParts(parts);
    if (!whole) {
        return std::nullopt;
    }
    IsoTime result{whole->AddTicks(TakeFraction(text)), std::nullopt};
    // Noted before Take consumes the sign.
    const bool west = text.starts_with('-');
    if (Take(text, 'Z')) {
        result.clock = result.clock.WithKind(DateTimeKind::Utc);
    } else if (Take(text, '+') || Take(text, '-')) {
        // The checks for a time of day also bound the offset, to less than 24 hours.
        Parts zone;
        if (!TakePattern(text, "HH:mm", zone) || !zone.IsValid()) {
            return std::nullopt;
        }
        result.offset = TimeSpan(zone.hour, zone.minute, 0) * (west ? -1 : 1);
    }
    // Anything left over makes the whole text invalid.
    return text.empty() ? std::optional(result) : std::nullopt;
}

// A pattern given to TimeSpan::ToString formats the length without its sign, so the sign is put in
// front here.
std::string OffsetText(TimeSpan offset) { return (offset < TimeSpan::Zero() ? "-" : "+") + offset.ToString("hh:mm"); }

}  // namespace

TimeSpan TimeSpan::Parse(std::string_view whole) {
    std::string_view text = Strings::Trim(whole);
    const bool negative = Take(text, '-');
    int days = 0;
    Parts parts;
    // A point before the first colon ends the days, and one after it starts the fraction.
    // "1.02:03:04.5" is 1 day, 2 hours, 3 minutes and 4.5 seconds; "02:03:04.5" has no days.
    const bool hasDays = text.find('.') < text.find(':');
    if ((!hasDays || (TakeDigits(text, LeadingDigits(text), days) && Take(text, '.'))) &&
        TakePattern(text, "HH:mm:ss", parts) && parts.IsValid()) {
        const TimeSpan span =
            FromDays(days) + TimeSpan(parts.hour, parts.minute, parts.second) + FromTicks(TakeFraction(text));
        if (text.empty()) {
            return negative ? -span : span;
        }
    }
    throw FormatError("\"" + std::string(whole) + "\" is not a time span");
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    if (pattern.empty()) {
        // An empty pattern is replaced by one built to suit the value, with days and fraction only
        // when they are not zero. The minus sign passes through ExpandPattern as a literal: minus
        // 90 seconds gives "-00:01:30", which Parse reads back.
        const std::string sign = _ticks < 0 ? "-" : "";
        const std::string days = Days() != 0 ? "d." : "";
        return ToString(sign + days + (_ticks % TicksPerSecond != 0 ? "hh:mm:ss.fffffff" : "hh:mm:ss"));
    }
    const TimeSpan span = Duration();
    return ExpandPattern(pattern, [&](char letter, size_t length) -> std::optional<std::string> {
        switch (letter) {
            case 'd': return Padded(span.Days(), length);
            case 'h': return Padded(span.Hours(), length);
            case 'm': return Padded(span.Minutes(), length);
            case 's': return Padded(span.Seconds(), length);
            case 'f': return Fraction(span.Ticks(), length);
            default: return std::nullopt;
        }
    });
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : _kind(kind) {
    if (!Parts{year, month, day, hour, minute, second}.IsValid()) {
        throw std::out_of_range("no such date or time");
    }
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    _ticks =
        (date.time_since_epoch().count() + EpochDay) * TimeSpan::TicksPerDay + TimeSpan(hour, minute, second).Ticks();
}

DateTime DateTime::Now() { return Calendar::LocalNow(); }

DateTime DateTime::UtcNow() { return Calendar::UtcNow(); }

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    const auto iso = ParseIso(text);
    if (!iso) {
        return std::nullopt;
    }
    // Without a numeric offset the clock stands as written, as UTC after "Z" and otherwise
    // unspecified. An unset time keeps its zero ticks whatever its offset, because a conversion
    // could turn "not set" into a real moment.
    if (!iso->offset || !iso->clock.IsSet()) {
        return iso->clock;
    }
    return DateTimeOffset(iso->clock, *iso->offset).LocalDateTime();
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern) {
    Parts parts;
    return TakePattern(text, pattern, parts) && text.empty() ? FromParts(parts) : std::nullopt;
}

DateTime DateTime::Parse(std::string_view text) {
    if (const auto time = TryParse(text)) {
        return *time;
    }
    throw FormatError("\"" + std::string(text) + "\" is not a date");
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    if (const auto time = TryParseExact(text, pattern)) {
        return *time;
    }
    throw FormatError("\"" + std::string(text) + "\" is not a " + std::string(pattern) + " date");
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(unsigned((std::chrono::year(year) / month / std::chrono::last).day()));
}

int DateTime::Year() const { return int(CivilDate(*this).year()); }

int DateTime::Month() const { return static_cast<int>(unsigned(CivilDate(*this).month())); }

int DateTime::Day() const { return static_cast<int>(unsigned(CivilDate(*this).day())); }

int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

// Counts in months from year 0 and cuts the day to the target month: 31 January 2024 plus 1 gives
// index 24289, so year 2024, month 2, day 29. The time of day and the kind are kept. A result
// outside the years 1 to 9999 throws in the constructor, where AddTicks would clamp.
DateTime DateTime::AddMonths(int months) const {
    const int index = Year() * 12 + Month() - 1 + months;
    const int year = index / 12;
    const int month = index % 12 + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month)), 0, 0, 0, _kind) + TimeOfDay();
}

DateTime DateTime::ToUniversalTime() const {
    // DateTimeOffset looks up the offset for a local or unspecified time, and uses zero for an
    // unset one, which so stays unset.
    return _kind == DateTimeKind::Utc ? *this : DateTimeOffset(*this).UtcDateTime();
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) {
        return *this;
    }
    return (*this + Calendar::OffsetAtUtc(*this)).WithKind(DateTimeKind::Local);
}

std::string DateTime::ToString(std::string_view pattern) const {
    return ExpandPattern(pattern, [&](char letter, size_t length) -> std::optional<std::string> {
        switch (letter) {
            case 'y': return Padded(length <= 2 ? Year() % 100 : Year(), length);
            case 'M': return Padded(Month(), length);
            case 'd': return Padded(Day(), length);
            case 'H': return Padded(Hour(), length);
            // Maps 0 to 23 onto a 12-hour clock: 0 gives 12, 12 gives 12 and 13 gives 1.
            case 'h': return Padded((Hour() + 11) % 12 + 1, length);
            case 'm': return Padded(Minute(), length);
            case 's': return Padded(Second(), length);
            case 'f': return Fraction(_ticks, length);
            default: return std::nullopt;
        }
    });
}

std::string DateTime::ToIso8601() const {
    // What ToString("yyyy-MM-ddTHH:mm:ss.fffffff") gives, less the fraction's trailing zeros, written directly: a
    // save holds thousands of times.
    const std::chrono::year_month_day date = CivilDate(*this);
    // The longest text, with seven digits of fraction, has 27 characters.
    char digits[32];
    char* end = digits;
    const auto put = [&end](int64_t value, int width, char after) {
        // Fills the field from its last digit back, so leading zeros come by themselves. An
        // `after` of 0 writes no separator.
        for (int at = width - 1; at >= 0; --at, value /= 10) {
            end[at] = static_cast<char>('0' + value % 10);
        }
        end += width;
        if (after) *end++ = after;
    };
    put(int(date.year()), 4, '-');
    put(unsigned(date.month()), 2, '-');
    put(unsigned(date.day()), 2, 'T');
    put(Hour(), 2, ':');
    put(Minute(), 2, ':');
    put(Second(), 2, 0);
    // Only a fraction above zero is written, so the loop that strips zeros stops at a digit of it:
    // 2,500,000 ticks end as ".25".
    if (const int64_t fraction = _ticks % TimeSpan::TicksPerSecond; fraction > 0) {
        *end++ = '.';
        put(fraction, FractionDigits, 0);
        while (end[-1] == '0') --end;
    }
    std::string text(digits, end);
    switch (_kind) {
        case DateTimeKind::Utc: return text + "Z";
        // The offset in force at that local time lets TryParse find the same moment again, even on
        // a device in another zone.
        case DateTimeKind::Local: return text + OffsetText(Calendar::OffsetAtLocal(*this));
        default: return text;
    }
}

DateTimeOffset::DateTimeOffset(orvale::DateTime time)
    : DateTimeOffset(
          time, time.Kind() == DateTimeKind::Utc || !time.IsSet() ? TimeSpan::Zero() : Calendar::OffsetAtLocal(time)) {}

DateTimeOffset DateTimeOffset::FromUnixTimeSeconds(int64_t seconds) {
    // The epoch is UTC, so the implicit conversion to DateTimeOffset gives an offset of zero.
    return orvale::DateTime::UnixEpoch().AddTicks(seconds * TimeSpan::TicksPerSecond);
}

DateTimeOffset DateTimeOffset::FromUnixTimeMilliseconds(int64_t milliseconds) {
    return orvale::DateTime::UnixEpoch().AddTicks(milliseconds * TimeSpan::TicksPerMillisecond);
}

std::optional<DateTimeOffset> DateTimeOffset::TryParse(std::string_view text) {
    const auto iso = ParseIso(text);
    if (!iso) {
        return std::nullopt;
    }
    // A text with "Z" has a UTC clock and gets an offset of zero; one with neither is read as
    // local time.
    return iso->offset ? DateTimeOffset(iso->clock, *iso->offset) : DateTimeOffset(iso->clock);
}

int64_t DateTimeOffset::ToUnixTimeSeconds() const {
    // Each side is divided before subtracting, so times before 1970 round down too. Half a second
    // before the epoch gives -1, and ToUnixTimeMilliseconds adds 500 to -1000 for the right -500.
    return UtcDateTime().Ticks() / TimeSpan::TicksPerSecond -
           orvale::DateTime::UnixEpoch().Ticks() / TimeSpan::TicksPerSecond;
}

int64_t DateTimeOffset::ToUnixTimeMilliseconds() const {
    return ToUnixTimeSeconds() * 1000 + UtcDateTime().Millisecond();
}

// The stored clock is always unspecified, so ToIso8601 adds no zone of its own and the offset
// appears once.
std::string DateTimeOffset::ToString() const { return _clock.ToIso8601() + OffsetText(_offset); }

}  // namespace orvale
