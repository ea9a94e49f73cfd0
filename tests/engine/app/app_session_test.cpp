// One run of an application: the screens leave while the application they
// use is still alive, and the way out runs the background handler once.

#include "engine/app/app_session.h"

#include "engine/app/application.h"
#include "engine/app/engine.h"
#include "engine/input/touch_listener.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "support/stage.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::AppSession;
using testsupport::kFrame;

// Something the application owns and its screens use, as a game's services
// are. On the heap, so a screen that outlives it is a use-after-free.
struct Ledger {
    std::vector<std::string> lines;
};

// A screen that, as it goes, writes to the application's ledger and, like a
// real screen that never ran, takes its touch listener back from the
// director.
class LedgerScene final : public engine::Scene {
public:
    LedgerScene(std::string name, Ledger& ledger, engine::Engine& engine)
        : name_(std::move(name)), ledger_(ledger), engine_(engine), listener_(engine::TouchListener::make()) {
        engine_.director().touches().addFixedPriority(listener_, 1, this);
    }
    ~LedgerScene() override {
        if (listener_->isRegistered()) {
            engine_.director().touches().remove(listener_);
        }
        ledger_.lines.push_back(name_ + " gone");
    }

private:
    std::string name_;
    Ledger& ledger_;
    engine::Engine& engine_;
    std::shared_ptr<engine::TouchListener> listener_;
};

// Runs a "first" screen; copies its ledger out when it goes, so a test reads
// what happened after both the engine and the application are gone.
class LedgerApp final : public engine::Application {
public:
    explicit LedgerApp(std::vector<std::string>& record) : record_(record) {}
    ~LedgerApp() override {
        record_ = ledger_->lines;
        record_.push_back("app gone");
    }

    bool didFinishLaunching(engine::Engine& engine) override {
        engine.director().runWithScene(makeScene(engine, "first"));
        return launches;
    }
    void didEnterBackground(engine::Engine& engine) override {
        ledger_->lines.push_back("background");
        engine.director().pause();
        if (savesWhenLeaving) {
            engine.store().setInt("left", static_cast<int>(ledger_->lines.size()));
            engine.store().flush();
        }
    }
    void willEnterForeground(engine::Engine& engine) override {
        ledger_->lines.push_back("foreground");
        engine.director().resume();
    }

    std::unique_ptr<engine::Scene> makeScene(engine::Engine& engine, const std::string& name) {
        return std::make_unique<LedgerScene>(name, *ledger_, engine);
    }

    bool launches = true;
    bool savesWhenLeaving = false;

private:
    std::vector<std::string>& record_;
    std::unique_ptr<Ledger> ledger_ = std::make_unique<Ledger>();
};

struct AppRun {
    explicit AppRun(std::vector<std::string>& record) {
        auto owned = std::make_unique<LedgerApp>(record);
        app = owned.get();
        session = std::make_unique<AppSession>(std::make_unique<engine::Engine>(engine::Engine::Options{}),
                                               std::move(owned));
    }
    engine::Engine& engine() { return session->engine(); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine().frame(kFrame, false);
        }
    }

    LedgerApp* app;
    std::unique_ptr<AppSession> session;
};

TEST(AppSessionTest, EveryScreenLeavesBeforeTheApplicationItUses) {
    struct Case {
        const char* name;
        // What is on the director when the run ends.
        std::function<void(AppRun&)> before;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"running", [](AppRun&) {}, {"background", "first gone", "app gone"}},
        // Asked for in the last frame: never started, its listener still held.
        {"replacementPending",
         [](AppRun& r) { r.engine().director().replaceScene(r.app->makeScene(r.engine(), "second")); },
         {"background", "second gone", "first gone", "app gone"}},
        {"midFade",
         [](AppRun& r) {
             r.engine().director().replaceScene(r.app->makeScene(r.engine(), "second"),
                                                engine::Transition::fade(1.0));
             r.frames(10);
         },
         {"background", "second gone", "first gone", "app gone"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> record;
        {
            AppRun run(record);
            ASSERT_TRUE(run.session->launch());
            run.frames(1);
            c.before(run);
            run.session->end();
        }
        EXPECT_EQ(record, c.expected);
    }
}

TEST(AppSessionTest, TheWayOutRunsTheBackgroundHandlerOnceForTheTimeAway) {
    struct Case {
        const char* name;
        std::function<void(AppSession&)> steps;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"quitOnScreen", [](AppSession& s) { s.end(); }, {"background", "first gone", "app gone"}},
        // The time away began at the minimise; a second save would lose it.
        {"quitWhileAway",
         [](AppSession& s) {
             s.enterBackground();
             s.end();
         },
         {"background", "first gone", "app gone"}},
        {"quitAfterComingBack",
         [](AppSession& s) {
             s.enterBackground();
             s.enterForeground();
             s.end();
         },
         {"background", "foreground", "background", "first gone", "app gone"}},
        {"nothingAfterTheEnd",
         [](AppSession& s) {
             s.end();
             s.end();
             s.enterForeground();
             s.enterBackground();
         },
         {"background", "first gone", "app gone"}},
        // Going away without a quit (a test, a replay): no save is made up.
        {"destroyedWithoutQuit", [](AppSession&) {}, {"first gone", "app gone"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> record;
        {
            AppRun run(record);
            ASSERT_TRUE(run.session->launch());
            run.frames(1);
            c.steps(*run.session);
        }
        EXPECT_EQ(record, c.expected);
    }
}

// A flush replaces the file at once; the disk sync that guards it against a
// power cut comes at the end of the frame, or at once when the app leaves the
// screen or quits, since a phone may kill an app in the background without
// another frame.
TEST(AppSessionTest, WhatTheAppSavedIsSyncedAtTheFrameEndTheBackgroundAndTheQuit) {
    struct Case {
        const char* name;
        std::function<void(AppRun&)> steps;
    };
    const Case cases[] = {
        {"frameEnd",
         [](AppRun& run) {
             run.engine().store().setInt("tapped", 1);
             run.engine().store().flush();
             run.frames(1);
         }},
        {"background", [](AppRun& run) { run.session->enterBackground(); }},
        {"quit", [](AppRun& run) { run.session->end(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        std::vector<std::string> record;
        AppRun run(record);
        run.app->savesWhenLeaving = true;
        engine::SettingsStore& store = run.engine().store();
        ASSERT_TRUE(store.open(dir.file("store.plist")));
        ASSERT_TRUE(run.session->launch());
        run.frames(1);
        const std::uint64_t syncs = store.diskSyncs();
        c.steps(run);
        EXPECT_FALSE(store.syncPending());
        EXPECT_EQ(store.diskSyncs(), syncs + 2) << "the file and its folder";
    }
}

TEST(AppSessionTest, AQuitEndsTheSessionWithTheDirectorPaused) {
    std::vector<std::string> record;
    AppRun run(record);
    ASSERT_TRUE(run.session->launch());
    EXPECT_EQ(run.session->stage(), AppSession::Stage::OnScreen);
    run.session->end();
    EXPECT_TRUE(run.session->hasEnded());
    EXPECT_TRUE(run.engine().director().isPaused());
}

TEST(AppSessionTest, NoHandlerRunsBeforeTheLaunchOrAfterAFailedOne) {
    for (const bool launches : {true, false}) {
        SCOPED_TRACE(launches ? "notLaunched" : "launchFailed");
        std::vector<std::string> record;
        {
            AppRun run(record);
            if (!launches) {
                run.app->launches = false;
                EXPECT_FALSE(run.session->launch());
                EXPECT_TRUE(run.session->hasEnded());
            }
            run.session->enterBackground();
            run.session->enterForeground();
            run.session->end();
        }
        const std::vector<std::string> expected = launches
                                                      ? std::vector<std::string>{"app gone"}
                                                      : std::vector<std::string>{"first gone", "app gone"};
        EXPECT_EQ(record, expected);
    }
}

}  // namespace
