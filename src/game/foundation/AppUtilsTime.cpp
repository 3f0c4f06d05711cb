/*
 * Cuts times to the start of their day or week and measures from today through GetGameTime, so
 * that in developer builds TestTimeOffset shifts the floored days, weeks and differences alike.
 */
#include "game/foundation/AppUtils.h"

#include "game/foundation/TimeUtil.h"

namespace orvale::AppUtils {

DateTime GetGameTime() {
#ifdef ORVALE_DEVELOPER
    return TimeUtil::Now() + TestTimeOffset;
#else
    return TimeUtil::Now();
#endif
}

DateTime GetFlooredTime_Day(DateTime time) { return time.Date(); }

DateTime GetFlooredGameTime_Day() { return GetFlooredTime_Day(GetGameTime()); }

DateTime GetFlooredTime_Week(DateTime time) {
    // Sunday counts as 0: Monday gives 7 % 7 = 0 and Sunday gives 6, so a Sunday belongs to the
    // week begun six days before.
    const int daysSinceMonday = (static_cast<int>(time.DayOfWeek()) + 6) % 7;
    return time.Date().AddDays(-daysSinceMonday).WithKind(DateTimeKind::Unspecified);
}

DateTime GetFlooredGameTime_Week() { return GetFlooredTime_Week(GetGameTime()); }

double GetFlooredDiffDays(DateTime targetDate) {
    return (GetFlooredGameTime_Day() - GetFlooredTime_Day(targetDate)).TotalDays();
}

double GetFlooredDiffWeeks(DateTime targetDate) {
    return (GetFlooredGameTime_Week() - GetFlooredTime_Week(targetDate)).TotalDays();
}

DateTime GetDateParse(std::string_view date) { return DateTime::ParseExact(date, "yyyyMMdd"); }

DateTime GetDateParse(int date) { return GetDateParse(std::to_string(date)); }

Stream<float> createCountDownObservable(int time) {
    if (time < 0) {
        Error("Timer contains less than 0 value!");
        time = 0;
    }
    // For 3 the source counts 4, 3, 2, 1 and the shift by one makes that 3, 2, 1, 0; Take ends the
    // stream after the 0.
    return TimeUtil::CountDown(time + 1, false).Take(time + 1).Select([](int left) {
        return static_cast<float>(left - 1);
    });
}

}  // namespace orvale::AppUtils
