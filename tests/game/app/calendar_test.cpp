/*
 * Pins the calendar arithmetic to known moments in epoch seconds, on both sides of each boundary
 * where a result must change. Inputs are UTC seconds, while the hours and dates that come back are
 * those of Japan, nine hours ahead. The expected values are written out by hand instead of being
 * computed by the functions under test.
 */
#include "game/app/calendar.h"

#include <gtest/gtest.h>

namespace {

namespace calendar = glowup::calendar;

// 2026-04-01 00:00:00 in Japan is 2026-03-31 15:00:00 UTC.
constexpr std::int64_t kAprilFirstJapan = 1'774'969'200;

TEST(CalendarTest, SecondsUntilAnHourAroundItsStart) {
    const std::int64_t nineOClock = kAprilFirstJapan + 9 * 3600;
    EXPECT_EQ(calendar::secondsUntilHour(nineOClock - 30, 9), 30);
    // Exactly on the hour the wait is a full day, not 0, and one second later it is 86399.
    EXPECT_EQ(calendar::secondsUntilHour(nineOClock, 9), 86400);
    EXPECT_EQ(calendar::secondsUntilHour(nineOClock + 1, 9), 86399);
    // Midnight in Japan is three in the afternoon in UTC.
    EXPECT_EQ(calendar::secondsUntilHour(kAprilFirstJapan - 1, 0), 1);
}

TEST(CalendarTest, HoursAndDatesFollowJapanTimeNotUtc) {
    EXPECT_EQ(calendar::hourOfDay(kAprilFirstJapan), 0);
    EXPECT_EQ(calendar::hourOfDay(kAprilFirstJapan - 1), 23);
    EXPECT_EQ(calendar::dateText(kAprilFirstJapan), "2026-04-01");
    EXPECT_EQ(calendar::dateText(kAprilFirstJapan - 1), "2026-03-31");
}

TEST(CalendarTest, TheFirstSecondOfEachNewYearIsJanuaryFirst) {
    struct Year {
        int year;
        std::int64_t utcMidnight;  // 1 January, 00:00:00 UTC
    };
    for (const Year y :
         {Year{1970, 0}, Year{2000, 946684800}, Year{2024, 1704067200}, Year{2100, 4102444800}}) {
        // Midnight comes nine hours earlier in Japan, so the 1970 row gives -32400, and the second
        // before it must still read 1969-12-31.
        const std::int64_t japanMidnight = y.utcMidnight - calendar::kZoneOffsetSeconds;
        EXPECT_EQ(calendar::dateText(japanMidnight), std::to_string(y.year) + "-01-01");
        EXPECT_EQ(calendar::dateText(japanMidnight - 1), std::to_string(y.year - 1) + "-12-31");
    }
}

TEST(CalendarTest, LeapYears) {
    EXPECT_TRUE(calendar::isLeapYear(2024));
    EXPECT_TRUE(calendar::isLeapYear(2000));
    EXPECT_FALSE(calendar::isLeapYear(2100));
    EXPECT_FALSE(calendar::isLeapYear(2026));
    // 29 February exists only in leap years.
    EXPECT_EQ(calendar::dateText(1709164800 - calendar::kZoneOffsetSeconds), "2024-02-29");
}

}  // namespace
