/*
 * Checks how time spent away is turned into hearts, and how long it takes until all five are back.
 * The state is life_count and life_countdown_sec in the store, together with the background_time
 * at which the player left. creditHeartsSinceBackground compares that time with the one passed in,
 * so the tests need no clock.
 */
#include "game/app/hearts.h"

#include "engine/store/settings_store.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr std::int64_t kLeftAt = 1'775'000'000;

struct CatchUpCase {
    const char* name;
    // Leaving the key out matters because a missing count stands for full hearts.
    std::optional<int> life;  // absent: never written
    int countdown;
    std::int64_t away;  // seconds between background and now
    int expectedLife;
    int expectedCountdown;
    friend void PrintTo(const CatchUpCase& c, std::ostream* os) { *os << c.name; }
};

class HeartCatchUp : public ::testing::TestWithParam<CatchUpCase> {};

TEST_P(HeartCatchUp, CreditsTheHeartsThatCameBackWhileAway) {
    const CatchUpCase& c = GetParam();
    testsupport::TempDir dir;
    engine::SettingsStore store;
    store.open(dir.file("store.plist"));
    if (c.life) {
        store.setInt("life_count", *c.life);
    }
    store.setInt("life_countdown_sec", c.countdown);
    // The cast loses nothing: 1775000000 is below the int limit of 2147483647.
    store.setInt("background_time", static_cast<int>(kLeftAt));
    store.setBool("not_life_show_movie", true);

    glowup::creditHeartsSinceBackground(store, kLeftAt + c.away);

    EXPECT_EQ(store.getInt("life_count", 5), c.expectedLife);
    EXPECT_EQ(store.getInt("life_countdown_sec", -1), c.expectedCountdown);
    // Only a heart coming back clears the watched-video mark.
    const bool heartCameBack = c.away > c.countdown;
    EXPECT_EQ(store.getBool("not_life_show_movie", true), !heartCameBack);
}

// With 3 hearts and 20 seconds left, 100 seconds bring the fourth heart at 20 and the fifth at 80.
// The spare 20 seconds are dropped and the countdown returns to 60, as it does whenever the hearts
// end up full.
INSTANTIATE_TEST_SUITE_P(Table, HeartCatchUp,
                         ::testing::Values(CatchUpCase{"ThreeHeartsAllBack", 3, 20, 100, 5, 60},
                                           CatchUpCase{"OneHeartTwoBack", 1, 30, 100, 3, 50},
                                           CatchUpCase{"CountdownStillRunning", 4, 10, 5, 4, 5},
                                           CatchUpCase{"CountdownEndsExactly", 2, 30, 30, 2, 0},
                                           CatchUpCase{"OneSecondPastTheCountdown", 2, 30, 31, 3, 59},
                                           CatchUpCase{"ZeroHeartsAllDayAway", 0, 45, 86400, 5, 60},
                                           CatchUpCase{"FullHeartsAway", std::nullopt, 0, 500, 5, 60},
                                           // A clock set back while away counts as no time away.
                                           CatchUpCase{"ClockSetBack", 2, 40, -3600, 2, 40}),
                         [](const ::testing::TestParamInfo<CatchUpCase>& row) {
                             return std::string(row.param.name);
                         });

TEST(HeartsTest, AFirstLaunchWithNoBackgroundTimeRefillsEverything) {
    testsupport::TempDir dir;
    engine::SettingsStore store;
    store.open(dir.file("store.plist"));
    store.setInt("life_count", 1);
    // No background_time was stored, so even a single heart becomes five.
    glowup::creditHeartsSinceBackground(store, kLeftAt);
    EXPECT_EQ(store.getInt("life_count", 0), 5);
    EXPECT_EQ(store.getInt("life_countdown_sec", 0), 60);
}

TEST(HeartsTest, TimeUntilAllHeartsAreBack) {
    testsupport::TempDir dir;
    engine::SettingsStore store;
    store.open(dir.file("store.plist"));
    // Nothing is stored yet, which counts as full, and -1 says that there is nothing to wait for.
    EXPECT_EQ(glowup::secondsUntilHeartsFull(store), -1);
    store.setInt("life_count", 2);
    store.setInt("life_countdown_sec", 15);
    // Three hearts are missing: the running countdown covers the first, and the other two take 60
    // seconds each, 135 in all.
    EXPECT_EQ(glowup::secondsUntilHeartsFull(store), 15 + 60 * 2);
    store.setInt("life_count", 4);
    EXPECT_EQ(glowup::secondsUntilHeartsFull(store), 15);
}

}  // namespace
