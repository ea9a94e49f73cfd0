/*
 * Lets small players loose on a launched game and checks how the run ends: stuck, failed by a
 * logged fault, or ok. The run asks a player for its next action until done() is true or a check
 * fails, and returns a result with the failure text and a summary. A failed run must leave a
 * report folder that tells the same story, and a good run must leave none. The game has to be
 * launched before play() is called.
 */
#include "game/autoplay/autoplay_run.h"

#include "engine/backend/headless_backend.h"
#include "engine/backend/renderer.h"
#include "game/autoplay/autoplay_game.h"
#include "game/autoplay/player.h"
#include "game/autoplay/screen_view.h"
#include "support/log_lines.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using glowup::autoplay::AutoplayGame;
using glowup::autoplay::BotAction;
using glowup::autoplay::RunOptions;
using glowup::autoplay::ScreenView;

// Never touches the screen: whatever waits for a tap waits forever.
class Idler final : public glowup::autoplay::Player {
public:
    // Each action lets two seconds go by, so two minutes without progress take 60 actions, more
    // than the 50 the report keeps.
    BotAction next(const ScreenView&) override { return BotAction::wait(2, "idle"); }
    bool done(const ScreenView&) const override { return false; }
};

// Done at once.
class Quitter final : public glowup::autoplay::Player {
public:
    BotAction next(const ScreenView&) override { return BotAction::wait(1, "never asked"); }
    bool done(const ScreenView&) const override { return true; }
};

std::string readText(const std::filesystem::path& path) {
    // Binary mode keeps line ends as they are on disk, so the exact comparison with the failure
    // text holds.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

AutoplayGame::Options builtAssets() {
    AutoplayGame::Options options;
    options.assetDirs = {GLOWUP_TEST_ASSETS};
    return options;
}

struct AutoplayRunTest : ::testing::Test {
    // Declared before the game so that the log is already being captured when the game is built,
    // and still is while it is torn down.
    testsupport::LogLines quiet;
    testsupport::TempDir out;
    AutoplayGame game{builtAssets()};
};

TEST_F(AutoplayRunTest, APlayerThatNeverTapsIsStuckAndTheRunLeavesItsReport) {
    ASSERT_TRUE(game.launch());
    Idler idler;
    RunOptions options;
    options.outDir = out.file("report");
    const auto result = game.play(idler, options);

    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.failure.starts_with("stuck:")) << result.failure;
    // The splash and the loading screen go by on their own; then the
    // prologue waits for a tap for two minutes of game time.
    EXPECT_GE(result.summary.gameSeconds, 120);
    // The upper bound leaves under 20 seconds for the splash and the loading screen ahead of the
    // two minutes.
    EXPECT_LT(result.summary.gameSeconds, 140);
    EXPECT_EQ(result.summary.taps, 0);

    const std::filesystem::path report(options.outDir);
    for (const char* file : {"failure.txt", "screenshot.png", "tree.json", "state.json", "store.plist",
                             "actions.txt", "log.txt"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(report / file)) << file;
        EXPECT_GT(std::filesystem::file_size(report / file), 0u) << file;
    }
    EXPECT_EQ(readText(report / "failure.txt"), result.failure + "\n");
    EXPECT_NE(readText(report / "state.json").find("\"runningScene\": \"Prologue\""), std::string::npos);
    const std::string actions = readText(report / "actions.txt");
    // At least 60 waits were made, so exactly 50 lines show that the older ones were dropped.
    EXPECT_EQ(std::count(actions.begin(), actions.end(), '\n'), 50) << "the last 50 actions";
    EXPECT_NE(actions.find("wait 2.00 (idle)"), std::string::npos);
}

TEST_F(AutoplayRunTest, AFaultLoggedAtLaunchFailsTheRunBeforeItPlays) {
    ASSERT_TRUE(game.launch());
    Quitter quitter;
    RunOptions options;
    options.outDir = out.file("report");
    // The first line is an ordinary report and must be passed over; the second is the fault the
    // failure quotes. The player is done at once, so the run would otherwise have nothing to fail
    // on.
    options.launchLog = {"touch began (1, 2)", "settings.plist: item/1/4/exp missing; expected an integer"};
    const auto result = game.play(quitter, options);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failure,
              "log: a fault was logged: \"settings.plist: item/1/4/exp missing; expected an integer\"");
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(options.outDir) / "log.txt"));
}

// Taps the middle of the screen a few times, then is done.
class FewTaps final : public glowup::autoplay::Player {
public:
    // The count goes up when an action is handed out, so done() turns true after the third tap and
    // the summary must show 3.
    BotAction next(const ScreenView&) override {
        ++taps_;
        return BotAction::tap({320, 568}, "middle");
    }
    bool done(const ScreenView&) const override { return taps_ >= 3; }

private:
    int taps_ = 0;
};

TEST_F(AutoplayRunTest, APlayerThatIsDoneEndsARunThatHeldEveryCheckAndDrewNothing) {
    ASSERT_TRUE(game.launch());
    // These seconds pass before play() starts, so the run begins on a later screen than the
    // splash.
    game.harness().advance(8);
    FewTaps player;
    RunOptions options;
    options.outDir = out.file("report");
    const auto result = game.play(player, options);
    EXPECT_TRUE(result.ok) << result.failure;
    EXPECT_EQ(result.failure, "");
    EXPECT_EQ(result.summary.taps, 3);
    // The folder was only named in the options; nothing creates it unless the run fails.
    EXPECT_FALSE(std::filesystem::exists(options.outDir)) << "no report without a failure";
    EXPECT_EQ(game.harness().backend().renderer().stats().quads, 0) << "no frame was drawn";
}

}  // namespace
