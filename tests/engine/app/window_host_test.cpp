// The window loop's ways out: a closed window, the system ending the app, a
// quit request and SIGINT or SIGTERM all end the run the same way, with the
// background handler run once. On SDL's dummy video driver, so no display is
// needed.

#include "engine/app/window_host.h"

#include "engine/app/app_session.h"
#include "engine/app/application.h"
#include "engine/app/engine.h"
#include "engine/app/quit_signals.h"
#include "engine/backend/window_backend.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "support/log_lines.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>
#include <string>

namespace {

class CountingApp final : public engine::Application {
public:
    bool didFinishLaunching(engine::Engine& engine) override {
        engine.director().runWithScene(std::make_unique<engine::Scene>());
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

    int backgrounds = 0;
    int foregrounds = 0;
};

void pushEvent(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void pushWindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// A launched game in a window, with a hook run at the start of every frame.
class WindowHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test binary runs under the dummy driver; a hand run gets it too.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
        std::string error;
        window_ = engine::WindowBackend::open({}, error);
        ASSERT_NE(window_, nullptr) << error;

        auto engine = std::make_unique<engine::Engine>(engine::Engine::Options{});
        engine->attachRenderer(window_->renderer());
        engine->director().setView(window_.get());
        auto app = std::make_unique<CountingApp>();
        app_ = app.get();
        session_ = std::make_unique<engine::AppSession>(std::move(engine), std::move(app));
        ASSERT_TRUE(session_->launch());
        host_ = std::make_unique<engine::WindowHost>(*session_, *window_);
        armFrameHook();
    }

    void TearDown() override {
        host_.reset();
        session_.reset();
        window_.reset();
    }

    // Runs the loop with `onFrame(n)` at the start of frame n (from 1). A
    // loop that misses its way out is stopped after 60 frames.
    int run(std::function<void(int)> onFrame) {
        onFrame_ = std::move(onFrame);
        return host_->run();
    }

    void armFrameHook() {
        session_->engine().director().mainThread().post([this] {
            ++frames_;
            if (onFrame_) {
                onFrame_(frames_);
            }
            if (frames_ >= 60) {
                host_->quit();
            }
            armFrameHook();
        });
    }

    // The software-renderer notice of the dummy driver stays out of the output.
    testsupport::LogLines quiet_;
    // Before the window, as in the program: SDL then leaves the signals alone.
    std::unique_ptr<engine::QuitSignals> signals_ = std::make_unique<engine::QuitSignals>();
    // Outlives the session: the engine's textures belong to its renderer.
    std::unique_ptr<engine::WindowBackend> window_;
    std::unique_ptr<engine::AppSession> session_;
    std::unique_ptr<engine::WindowHost> host_;
    CountingApp* app_ = nullptr;
    std::function<void(int)> onFrame_;
    int frames_ = 0;
};

struct WayOut {
    const char* name;
    std::function<void(engine::WindowHost&)> ask;
    friend void PrintTo(const WayOut& w, std::ostream* os) { *os << w.name; }
};

class WindowHostWayOut : public WindowHostTest, public ::testing::WithParamInterface<WayOut> {};

TEST_P(WindowHostWayOut, LeavesAfterTheFrameWithTheBackgroundHandlerRunOnce) {
    const int status = run([this](int frame) {
        if (frame == 1) {
            GetParam().ask(*host_);
        }
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(frames_, 1);
    EXPECT_EQ(app_->backgrounds, 1);
    EXPECT_TRUE(session_->hasEnded());
}

INSTANTIATE_TEST_SUITE_P(
    Table, WindowHostWayOut,
    ::testing::Values(WayOut{"WindowClosed", [](engine::WindowHost&) { pushEvent(SDL_QUIT); }},
                      WayOut{"SystemEndsTheApp", [](engine::WindowHost&) { pushEvent(SDL_APP_TERMINATING); }},
                      WayOut{"QuitRequest", [](engine::WindowHost& host) { host.quit(); }},
                      WayOut{"Sigterm", [](engine::WindowHost&) { std::raise(SIGTERM); }},
                      WayOut{"Sigint", [](engine::WindowHost&) { std::raise(SIGINT); }}),
    [](const ::testing::TestParamInfo<WayOut>& row) { return std::string(row.param.name); });

TEST_F(WindowHostTest, AQuitWhileMinimisedDoesNotRunTheBackgroundHandlerAgain) {
    const int status = run([](int frame) {
        if (frame == 1) {
            pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        } else if (frame == 3) {
            std::raise(SIGTERM);
        }
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(frames_, 3);
    EXPECT_EQ(app_->backgrounds, 1);
    EXPECT_EQ(app_->foregrounds, 0);
}

TEST_F(WindowHostTest, AQuitAfterComingBackSavesAgain) {
    run([](int frame) {
        if (frame == 1) {
            pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        } else if (frame == 2) {
            pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
        } else if (frame == 3) {
            pushEvent(SDL_QUIT);
        }
    });
    EXPECT_EQ(frames_, 3);
    EXPECT_EQ(app_->backgrounds, 2);
    EXPECT_EQ(app_->foregrounds, 1);
}

volatile std::sig_atomic_t oldHandlerCalls = 0;
void oldHandler(int) {
    oldHandlerCalls = oldHandlerCalls + 1;
}

TEST(QuitSignalsTest, OnlyRaiseTheFlagWhileInstalledAndGiveTheOldHandlersBack) {
    using OldHandler = void (*)(int);
    const OldHandler previousInt = std::signal(SIGINT, oldHandler);
    const OldHandler previousTerm = std::signal(SIGTERM, oldHandler);
    oldHandlerCalls = 0;
    {
        engine::QuitSignals signals;
        EXPECT_FALSE(engine::QuitSignals::raised());
        std::raise(SIGTERM);
        EXPECT_TRUE(engine::QuitSignals::raised());
        std::raise(SIGINT);
        EXPECT_EQ(oldHandlerCalls, 0);
    }
    EXPECT_FALSE(engine::QuitSignals::raised());
    std::raise(SIGINT);
    std::raise(SIGTERM);
    EXPECT_EQ(oldHandlerCalls, 2);
    EXPECT_FALSE(engine::QuitSignals::raised());
    std::signal(SIGINT, previousInt);
    std::signal(SIGTERM, previousTerm);
}

}  // namespace
