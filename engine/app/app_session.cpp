/*
 * Drives one application through its stages: each life-cycle call moves stage_, runs the matching
 * handler and, on the way out, has the settings store write to disk. Hosts may report the same
 * change twice, because a call that does not fit the current stage returns before it reaches a
 * handler.
 */
#include "engine/app/app_session.h"

#include "engine/app/application.h"
#include "engine/app/engine.h"
#include "engine/scene/director.h"
#include "engine/store/settings_store.h"

#include <cassert>

namespace engine {

AppSession::AppSession(std::unique_ptr<Engine> engine, std::unique_ptr<Application> app)
    : app_(std::move(app)), engine_(std::move(engine)) {
    assert(engine_ && app_ && "an AppSession needs an engine and an application");
}

AppSession::~AppSession() {
    // Scenes reach into the application while they leave.
    engine_.reset();
    app_.reset();
}

bool AppSession::launch() {
    assert(stage_ == Stage::NotLaunched && "an application is launched once");
    const bool launched = app_->didFinishLaunching(*engine_);
    stage_ = launched ? Stage::OnScreen : Stage::Ended;
    return launched;
}

void AppSession::enterBackground() {
    if (stage_ != Stage::OnScreen) {
        return;
    }
    // Set before the handler runs, so a nested call from inside it returns at the check above.
    stage_ = Stage::Away;
    engine_->director().touches().cancelAll();
    app_->didEnterBackground(*engine_);
    // The app may be killed while away without another frame.
    engine_->store().syncToDisk();
}

void AppSession::enterForeground() {
    if (stage_ != Stage::Away) {
        return;
    }
    stage_ = Stage::OnScreen;
    app_->willEnterForeground(*engine_);
}

void AppSession::end() {
    if (stage_ == Stage::OnScreen) {
        enterBackground();
    }
    // Also covers what was stored while away, after the sync in enterBackground().
    engine_->store().syncToDisk();
    stage_ = Stage::Ended;
}

}  // namespace engine
