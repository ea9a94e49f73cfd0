/*
 * Drives a small two-pad app through the harness and checks launch, frame stepping, the wall
 * clock, taps, background changes and the data folder. PadsApp builds the scene in
 * didFinishLaunching and records touches and hook calls in its public fields. Booted launches the
 * app and keeps a plain pointer to it, so a test acts through the harness and then reads the
 * result from the app. Each test boots its own harness.
 */
#include "engine/harness/harness.h"

#include "engine/app/application.h"
#include "engine/app/engine.h"
#include "engine/core/clock.h"
#include "engine/input/touch_listener.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "support/log_lines.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

using engine::Harness;
using engine::Vec2;

// Two 100 x 100 pads named "pad" under "left" and under "right", each
// recording the touches it hears.
class PadsApp final : public engine::Application {
public:
    struct Heard {
        std::string pad;
        Vec2 at;
    };

    bool didFinishLaunching(engine::Engine& engine) override {
        auto scene = std::make_unique<engine::Scene>();
        addPad(*scene, "left", {100, 500});
        addPad(*scene, "right", {400, 500});
        engine.director().runWithScene(std::move(scene));
        return true;
    }
    void didEnterBackground(engine::Engine& engine) override {
        ++backgrounds;
        engine.director().pause();
    }
    void willEnterForeground(engine::Engine& engine) override {
        ++foregrounds;
        engine.director().resume();
    }

    std::vector<Heard> heard;
    int backgrounds = 0;
    int foregrounds = 0;

private:
    // The group name goes to the holder and into the touch record, since the pads' own names are
    // equal and could not tell a test which one was hit.
    void addPad(engine::Scene& scene, const std::string& group, Vec2 origin) {
        auto* holder = scene.addChild(std::make_unique<engine::Node>(), 0, group);
        auto pad =
            std::make_unique<engine::ColorLayer>(engine::Color3{200, 100, 100}, 255, engine::Size{100, 100});
        pad->setPosition(origin);
        auto listener = engine::TouchListener::make();
        listener->swallowTouches = true;
        // Taken before the pad is moved into the tree; the listener hangs on this same node, so
        // the plain pointer adds no ownership cycle.
        engine::ColorLayer* raw = pad.get();
        listener->onBegan = [raw](const engine::Touch& touch) { return raw->hitTest(touch.location); };
        // Recorded at the end of a touch, so an entry means the pad claimed the touch and it ran
        // to its finish.
        listener->onEnded = [this, group](const engine::Touch& touch) {
            heard.push_back({group, touch.location});
        };
        pad->addTouchListener(listener);
        holder->addChild(std::move(pad), 0, "pad");
    }
};

struct Booted {
    explicit Booted(Harness::Options options = {}) {
        auto owned = std::make_unique<PadsApp>();
        // The pointer is read before ownership moves to the harness and is good only while the
        // harness lives.
        app = owned.get();
        harness = std::make_unique<Harness>(std::move(owned), std::move(options));
        EXPECT_TRUE(harness->launch());
    }
    PadsApp* app;
    std::unique_ptr<Harness> harness;
};

TEST(HarnessTest, LaunchRunsTheFirstSceneAndTimeMovesOnlyWithFrames) {
    Booted b;
    ASSERT_NE(b.harness->runningScene(), nullptr);
    const std::int64_t start = b.harness->clock().nowEpochSeconds();
    EXPECT_EQ(start, Harness::kDefaultEpoch);

    // The launch itself steps one frame, and 1.5 s at 60 frames a second adds 90.
    b.harness->advance(1.5);
    EXPECT_EQ(b.harness->framesStepped(), 1u + 90u);
    // 91 frames hold one whole second of wall-clock time.
    EXPECT_EQ(b.harness->clock().nowEpochSeconds(), start + 1);

    // Moves the wall clock alone: 1 s from the frames plus 3600 s gives 3601, and the frame count
    // stays at 91.
    b.harness->moveClockBy(3600);
    EXPECT_EQ(b.harness->clock().nowEpochSeconds(), start + 3601);
    EXPECT_EQ(b.harness->framesStepped(), 91u);
}

TEST(HarnessTest, TapsReachTheWidgetUnderTheFingerAndPathsTellEqualNamesApart) {
    Booted b;
    b.harness->tap({150, 550});
    ASSERT_EQ(b.app->heard.size(), 1u);
    EXPECT_EQ(b.app->heard[0].pad, "left");

    // tapNode aims at the middle of the node: origin (400, 500) plus half of 100 x 100 gives (450,
    // 550).
    EXPECT_TRUE(b.harness->tapNode("right/pad"));
    ASSERT_EQ(b.app->heard.size(), 2u);
    EXPECT_EQ(b.app->heard[1].pad, "right");
    EXPECT_FLOAT_EQ(b.app->heard[1].at.x, 450);
    EXPECT_FLOAT_EQ(b.app->heard[1].at.y, 550);

    // The bare name finds the first pad in tree order.
    EXPECT_TRUE(b.harness->tapNode("pad"));
    EXPECT_EQ(b.app->heard.back().pad, "left");
}

TEST(HarnessTest, TapNodeRefusesMissingAndHiddenNodes) {
    Booted b;
    testsupport::LogLines log;
    EXPECT_FALSE(b.harness->tapNode("nowhere"));
    EXPECT_TRUE(log.any({"nowhere"}));

    // Hides the holder and not the pad, so the refusal shows that tapNode looks at ancestors too.
    b.harness->find("right")->setVisible(false);
    EXPECT_FALSE(b.harness->tapNode("right/pad"));
    EXPECT_TRUE(log.any({"right/pad", "not visible"}));
    EXPECT_TRUE(b.app->heard.empty());
}

TEST(HarnessTest, BackgroundAndForegroundCallTheHooksOnceEach) {
    Booted b;
    b.harness->enterBackground();
    b.harness->enterBackground();
    EXPECT_EQ(b.app->backgrounds, 1);
    EXPECT_TRUE(b.harness->engine().director().isPaused());
    b.harness->enterForeground();
    b.harness->enterForeground();
    EXPECT_EQ(b.app->foregrounds, 1);
    EXPECT_FALSE(b.harness->engine().director().isPaused());
}

TEST(HarnessTest, TheStoreLivesInTheTemporaryDataFolderWhichGoesWithTheHarness) {
    std::string dataDir;
    {
        Booted b;
        // Copied out because the harness is gone by the time the folder is checked.
        dataDir = b.harness->dataDir();
        b.harness->store().setInt("coins", 7);
        ASSERT_TRUE(b.harness->store().flush());
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dataDir) / "store.plist"));
    }
    EXPECT_FALSE(std::filesystem::exists(dataDir));
}

TEST(HarnessTest, AGivenDataFolderIsKeptAndReopened) {
    // A folder of this run's own that does not exist yet, as on a first launch.
    const testsupport::TempDir parent;
    const std::string dir = parent.file("data");
    {
        Harness::Options options;
        options.dataDir = dir;
        Booted b(options);
        b.harness->store().setString("name", "ゆめ");
        ASSERT_TRUE(b.harness->store().flush());
    }
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dir) / "store.plist"));
    {
        Harness::Options options;
        options.dataDir = dir;
        // The first harness has been destroyed by now, so the name can only come from the file it
        // flushed.
        Booted b(options);
        EXPECT_EQ(b.harness->store().getString("name", ""), "ゆめ");
    }
}

}  // namespace
