/*
 * The system clock is checked against std::time and the manual clock against hand-computed sums.
 */
#include "engine/core/clock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

TEST(WallClock, SystemClockIsEpochSeconds) {
    const engine::SystemWallClock clock;
    // Reading the time on both sides keeps the test true when a second ticks over midway.
    const std::int64_t before = std::time(nullptr);
    const std::int64_t now = clock.nowEpochSeconds();
    const std::int64_t after = std::time(nullptr);
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
}

TEST(WallClock, ManualClockMovesOnlyWhenTold) {
    engine::ManualWallClock clock(1'700'000'000);
    const engine::WallClock& asInterface = clock;
    EXPECT_EQ(asInterface.nowEpochSeconds(), 1'700'000'000);
    clock.advance(86'400);
    EXPECT_EQ(asInterface.nowEpochSeconds(), 1'700'086'400);
    // A negative step moves time back: 1'700'086'400 - 400 = 1'700'086'000.
    clock.advance(-400);
    EXPECT_EQ(asInterface.nowEpochSeconds(), 1'700'086'000);
    clock.set(5);
    EXPECT_EQ(asInterface.nowEpochSeconds(), 5);
    EXPECT_EQ(engine::ManualWallClock().nowEpochSeconds(), 0);
}

}  // namespace
