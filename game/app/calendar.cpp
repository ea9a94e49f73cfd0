/*
 * Converts epoch seconds to calendar dates and hours at a fixed zone offset. Each public time
 * function first shifts to local seconds, then splits them into whole days and the remainder with
 * floorDiv(), so times before 1970 work too.
 */
#include "game/app/calendar.h"

#include <fmt/format.h>

namespace glowup::calendar {
namespace {

constexpr std::int64_t kDay = 86400;

// Plain division rounds towards zero, which would put -1 second in day 0; this gives day -1.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

struct Date {
    std::int64_t year;
    int month;
    int day;
};

// Days since 1970-01-01 to a proleptic Gregorian date (the well-known
// era-based conversion, exact for every day).
Date dateFromDays(std::int64_t days) {
    // Counts from 1 March of year 0, so that a leap day falls at the end of a year. Day 0 becomes
    // 719468: era 4, year 369 of it, day 306, month index 10, hence 1 January 1970.
    days += 719468;
    const std::int64_t era = floorDiv(days, 146097);
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    // January and February close the March-based year, so they belong to the next calendar year.
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {year, month, day};
}

std::int64_t localSeconds(std::int64_t epochSeconds) {
    return epochSeconds + kZoneOffsetSeconds;
}

}  // namespace

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::string dateText(std::int64_t epochSeconds) {
    const Date date = dateFromDays(floorDiv(localSeconds(epochSeconds), kDay));
    return fmt::format("{:02d}-{:02d}-{:02d}", date.year, date.month, date.day);
}

int hourOfDay(std::int64_t epochSeconds) {
    const std::int64_t local = localSeconds(epochSeconds);
    return static_cast<int>((local - floorDiv(local, kDay) * kDay) / 3600);
}

int secondsUntilHour(std::int64_t epochSeconds, int hour) {
    const std::int64_t local = localSeconds(epochSeconds);
    const std::int64_t intoDay = local - floorDiv(local, kDay) * kDay;
    std::int64_t wait = static_cast<std::int64_t>(hour) * 3600 - intoDay;
    // At 05:30, asking for hour 5 gives 18000 - 19800 = -1800, which becomes 84600, tomorrow's
    // 05:00.
    if (wait <= 0) {
        wait += kDay;
    }
    return static_cast<int>(wait);
}

}  // namespace glowup::calendar
