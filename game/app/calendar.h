#pragma once

#include <cstdint>
#include <string>

// Dates and hours on the game's clock, which keeps Japan time (UTC+9, no
// daylight saving) whatever the device's zone.
namespace glowup::calendar {

inline constexpr std::int64_t kZoneOffsetSeconds = 9 * 3600;

bool isLeapYear(int year);

// "YYYY-MM-DD" (the year with all its digits) of an epoch time.
std::string dateText(std::int64_t epochSeconds);

// The hour of day, 0..23, at an epoch time.
int hourOfDay(std::int64_t epochSeconds);

// Seconds from `epochSeconds` until the clock next shows `hour`:00:00; a full
// day (86400) when it shows exactly that now.
int secondsUntilHour(std::int64_t epochSeconds, int hour);

}  // namespace glowup::calendar
