#include "android/native/native_session.h"

#include "game/platform/recording_host.h"
#include "support/log_lines.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace {

using glowup::NativeSession;

// A run as the app's loop thread makes it, on a fresh data folder and the
// built assets, with a recording host the test can read.
class NativeSessionTest : public ::testing::Test {
protected:
    std::unique_ptr<NativeSession> start(engine::Size pixels = {640, 1136}) {
        return NativeSession::start({
            .dataDir = data.file("save"),
            .assetDir = GLOWUP_TEST_ASSETS,
            .framePixels = pixels,
            .seed = 1,
            .makeHost =
                [this](engine::Engine&) {
                    auto made = std::make_unique<glowup::RecordingHost>();
                    host = made.get();
                    return made;
                },
        });
    }

    static void advance(NativeSession& run, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            run.frame(1.0 / 60.0);
        }
    }

    testsupport::TempDir data;
    glowup::RecordingHost* host = nullptr;
};

TEST_F(NativeSessionTest, FoldersAndPicturesItCannotUseStopTheStartWithAReason) {
    testsupport::writeFileOrDie(data.file("a-file"), "not a folder");
    const struct {
        NativeSession::Options options;
        const char* logged;
    } cases[] = {
        {{.dataDir = data.file("save"), .assetDir = data.file("no-assets")}, "no-assets"},
        {{.dataDir = data.file("save"), .assetDir = ""}, "asset folder"},
        {{.dataDir = "", .assetDir = GLOWUP_TEST_ASSETS}, "no data folder"},
        {{.dataDir = data.file("a-file"), .assetDir = GLOWUP_TEST_ASSETS}, "a-file"},
        {{.dataDir = data.file("save"), .assetDir = GLOWUP_TEST_ASSETS, .framePixels = {0, 1136}},
         "0 x 1136"},
    };
    for (const auto& c : cases) {
        testsupport::LogLines log;
        EXPECT_EQ(NativeSession::start(c.options), nullptr) << c.logged;
        EXPECT_TRUE(log.any(c.logged)) << log.text();
    }
}

TEST_F(NativeSessionTest, ARunStartsOnTheSplashAndItsFramesMoveItOn) {
    std::unique_ptr<NativeSession> run = start();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->screenType(), "glowup::SplashScene");
    EXPECT_EQ(run->storeValue("launching_count"), "1");
    EXPECT_EQ(run->storeValue("no_such_key"), std::nullopt);
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->callsOf("trackView").size(), 1u);

    // A stalled frame counts as a quarter of a second, and a frame of no
    // time (or not a number) as none: the splash is still on show.
    run->frame(60);
    run->frame(-1);
    run->frame(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(run->screenType(), "glowup::SplashScene");
    advance(*run, 4);
    EXPECT_EQ(run->screenType(), "glowup::LoadingScene");
}

// Touches and the probes speak the picture's pixels (y down); the game hears
// design units (y up) of its 640 x 1136 screen.
TEST_F(NativeSessionTest, PixelsOfAHalfSizePictureMapOntoTheDesignScreen) {
    std::unique_ptr<NativeSession> run = start({320, 568});
    ASSERT_NE(run, nullptr);
    const std::optional<engine::Vec2> splash = run->widgetCentre("splash");
    ASSERT_TRUE(splash.has_value());
    EXPECT_FLOAT_EQ(splash->x, 160);
    EXPECT_FLOAT_EQ(splash->y, 284);
    EXPECT_EQ(run->widgetCentre("noSuchWidget"), std::nullopt);
    EXPECT_TRUE(run->screenshot(data.file("splash.png")));
    EXPECT_TRUE(std::filesystem::is_regular_file(data.file("splash.png")));
    {
        testsupport::LogLines log;
        EXPECT_FALSE(run->screenshot(data.file("no-folder/splash.png")));
    }

    // The prologue hears taps.
    advance(*run, 8);
    ASSERT_EQ(run->screenType(), "glowup::Prologue");
    testsupport::LogLines log;
    run->touch(NativeSession::TouchPhase::Down, 160, 134);
    run->touch(NativeSession::TouchPhase::Up, 160, 134);
    EXPECT_TRUE(log.any("touch began (320, 868)")) << log.text();

    // Away, touches are not heard.
    run->enterBackground();
    run->touch(NativeSession::TouchPhase::Down, 10, 10);
    EXPECT_FALSE(log.any("touch began (20, 1116)")) << log.text();
    run->enterForeground();
}

// The game has no locks: a call from another thread than the loop's is
// refused, whatever it asks.
TEST_F(NativeSessionTest, CallsFromAnotherThreadAreRefused) {
    std::unique_ptr<NativeSession> run = start();
    ASSERT_NE(run, nullptr);
    testsupport::LogLines log;
    std::string seen = "unset";
    std::thread other([&] {
        run->frame(10);
        run->enterBackground();
        seen = run->screenType();
    });
    other.join();
    EXPECT_EQ(seen, "");
    EXPECT_TRUE(log.any({"frame", "another thread"})) << log.text();
    EXPECT_EQ(run->storeValue("background_time"), std::nullopt) << "the background hook did not run";
}

TEST_F(NativeSessionTest, StoppingSavesTheTimeOnceAndEndsTheRun) {
    std::unique_ptr<NativeSession> run = start();
    ASSERT_NE(run, nullptr);
    run->stop();
    const std::optional<std::string> saved = run->storeValue("background_time");
    ASSERT_TRUE(saved.has_value());
    // Nothing runs after the end: no frame, no second save.
    run->frame(1.0 / 60.0);
    run->stop();
    run->enterForeground();
    EXPECT_EQ(run->storeValue("background_time"), saved);
    EXPECT_EQ(host->callsOf("cancelLocalNotification").size(), 2u) << "the launch's and the one hook's";
}

}  // namespace
