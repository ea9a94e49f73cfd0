// Quitting is going away for good: the time is saved on disk, so the next
// launch credits the hearts for the time really spent away and no more.

#include "engine/app/host_setup.h"
#include "engine/core/clock.h"
#include "engine/harness/harness.h"
#include "engine/store/settings_store.h"
#include "game/app/game_app.h"
#include "game/app/game_manager.h"
#include "support/booted_game.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

using engine::Harness;

// The game on a data folder that outlives it, as a player's does.
std::unique_ptr<Harness> bootOn(const std::string& dataDir, std::int64_t clock) {
    glowup::GameManager::getInstance() = glowup::GameManager{};
    Harness::Options options;
    options.dataDir = dataDir;
    options.assetDirs = gametest::fixtureAssets();
    options.clockEpoch = clock;
    return std::make_unique<Harness>(std::make_unique<glowup::GameApp>(), options);
}

TEST(GameAppQuitTest, AQuitSavesTheTimeSoTheNextLaunchCreditsOnlyTheTimeAway) {
    const testsupport::TempDir data;
    std::int64_t quitAt = 0;
    {
        std::unique_ptr<Harness> game = bootOn(data.path(), Harness::kDefaultEpoch);
        ASSERT_TRUE(game->launch());
        game->store().setInt("life_count", 2);
        game->store().setInt("life_countdown_sec", 40);
        game->advance(2);
        game->quit();
        quitAt = game->clock().nowEpochSeconds();
    }
    engine::SettingsStore onDisk;
    ASSERT_TRUE(onDisk.open(data.file(engine::kStoreFileName)));
    EXPECT_EQ(onDisk.getInt("background_time", 0), quitAt);

    // 30 s later: the running heart has 10 s to go, and nothing more came back.
    std::unique_ptr<Harness> again = bootOn(data.path(), quitAt + 30);
    ASSERT_TRUE(again->launch());
    EXPECT_EQ(again->store().getInt("life_count", 0), 2);
    EXPECT_EQ(again->store().getInt("life_countdown_sec", 0), 10);
}

}  // namespace
