/*
 * Runs one game session for an app that drives it from its own thread. start() checks its options,
 * then builds a headless view, an engine that draws into it and the game, launches them and hands
 * back a run whose first frame is already stepped. After that the caller steps time with frame()
 * and feeds touch() and the background and foreground calls, which go through the engine or its
 * app session. The thread id kept by start() guards these calls, and fingerDown_ ties each touch
 * to the one before it.
 */
#include "android/native/native_session.h"

#include "engine/app/app_session.h"
#include "engine/app/engine.h"
#include "engine/app/host_setup.h"
#include "engine/backend/headless_backend.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "game/app/game_app.h"
#include "game/app/game_commands.h"
#include "game/platform/host.h"

#include <algorithm>
#include <filesystem>
#include <random>
#include <system_error>

namespace glowup {
namespace {

// The dispatcher sees a single finger: every touch goes out under this id, so a new one can begin
// only after the last has ended or been cancelled.
constexpr int kFinger = 0;
// A frame longer than this (the app stalled) counts as this long.
constexpr double kLongestFrame = 0.25;

}  // namespace

std::unique_ptr<NativeSession> NativeSession::start(Options options) {
    // With an error code, is_directory reports a path it cannot examine as false instead of
    // throwing, so that case ends in the same logged refusal.
    std::error_code error;
    if (options.assetDir.empty() || !std::filesystem::is_directory(options.assetDir, error)) {
        engine::log::print("library: the asset folder \"{}\" is not there; the game does not start",
                           options.assetDir);
        return nullptr;
    }
    if (options.dataDir.empty()) {
        engine::log::line("library: no data folder was given; the game does not start");
        return nullptr;
    }
    if (options.framePixels.width < 1 || options.framePixels.height < 1) {
        engine::log::print("library: a picture of {} x {} pixels cannot be drawn; the game does not start",
                           options.framePixels.width, options.framePixels.height);
        return nullptr;
    }
    const std::uint64_t seed = options.seed != 0 ? options.seed : std::random_device{}();

    // The constructor is private, so make_unique cannot be used. From here a failed step just
    // returns: the locals go in reverse order, the engine before the run that owns its view.
    std::unique_ptr<NativeSession> run(new NativeSession());
    run->thread_ = std::this_thread::get_id();
    run->view_ = std::make_unique<engine::HeadlessBackend>(options.framePixels, "glowup");
    auto engine = std::make_unique<engine::Engine>(engine::Engine::Options{nullptr, seed});
    engine->attachRenderer(run->view_->renderer());
    engine->director().setView(run->view_.get());
    if (!engine::prepareEngine(*engine, {options.dataDir, {options.assetDir}})) {
        // Logged with the folder; the player's progress would not be kept.
        return nullptr;
    }
    auto app = std::make_unique<GameApp>(std::move(options.makeHost));
    run->app_ = app.get();
    run->session_ = std::make_unique<engine::AppSession>(std::move(engine), std::move(app));
    // On failure the destructor of run still calls end() on the session, since session_ is already
    // set.
    if (!run->session_->launch()) {
        engine::log::line("library: the game did not start");
        return nullptr;
    }
    // The first scene is running once start() returns, as on the desktop.
    engine::Engine& started = run->session_->engine();
    started.frame(started.director().frameInterval(), false);
    return run;
}

NativeSession::~NativeSession() {
    // Null when start() gave up before the session was made.
    if (session_ != nullptr) {
        session_->end();
    }
}

bool NativeSession::onOwnThread(const char* call) const {
    if (std::this_thread::get_id() == thread_) {
        return true;
    }
    engine::log::print("library: {} came from another thread than the game's; ignored", call);
    return false;
}

// Steps the engine by a bounded time: 0.016 passes unchanged, 3.0 becomes 0.25 and -1 becomes 0.
void NativeSession::frame(double seconds) {
    if (!onOwnThread("frame") || session_->hasEnded()) {
        return;
    }
    // NaN fails both tests and counts as no time.
    const double dt = seconds > 0 ? std::min(seconds, kLongestFrame) : 0.0;
    session_->engine().frame(dt, false);
}

void NativeSession::touch(TouchPhase phase, float x, float y) {
    // OnScreen is stricter than the test in frame(): a touch is dropped in any other stage, not
    // only after the end.
    if (!onOwnThread("touch") || session_->stage() != engine::AppSession::Stage::OnScreen) {
        return;
    }
    engine::Director& director = session_->engine().director();
    const engine::Vec2 design = director.frameToDesign({x, y});
    engine::TouchDispatcher& touches = director.touches();
    switch (phase) {
        case TouchPhase::Down:
            // A second finger down without the first one up: the first is
            // given up, as the window host does.
            if (fingerDown_) {
                // The cancel has to come before began() because both use the same id. It carries
                // the new finger's position, as the old one's is not kept.
                touches.cancelled(kFinger, design);
            }
            fingerDown_ = true;
            touches.began(kFinger, design);
            break;
        case TouchPhase::Move:
            // A move with no finger down is dropped, such as the rest of a drag that a trip to the
            // background cut short.
            if (fingerDown_) {
                touches.moved(kFinger, design);
            }
            break;
        case TouchPhase::Up:
        case TouchPhase::Cancel:
            // An up or cancel counts once; a second one, or one that arrives after
            // enterBackground() cleared the flag, does nothing.
            if (fingerDown_) {
                fingerDown_ = false;
                if (phase == TouchPhase::Up) {
                    touches.ended(kFinger, design);
                } else {
                    touches.cancelled(kFinger, design);
                }
            }
            break;
    }
}

void NativeSession::enterBackground() {
    if (!onOwnThread("background")) {
        return;
    }
    // The session cancels the touches in progress; the finger goes with them.
    fingerDown_ = false;
    session_->enterBackground();
}

void NativeSession::enterForeground() {
    if (onOwnThread("foreground")) {
        session_->enterForeground();
    }
}

// Ends the session but frees nothing; the object stays until its owner destroys it, and the
// destructor calls end() again.
void NativeSession::stop() {
    if (onOwnThread("stop")) {
        session_->end();
    }
}

std::string NativeSession::screenType() const {
    if (!onOwnThread("screenType")) {
        return {};
    }
    engine::Scene* scene = session_->engine().director().runningScene();
    if (scene == nullptr) {
        return {};
    }
    // A screen is the engine scene's one child (see describeGameState).
    const auto children = scene->children();
    // With no child to name, the scene's own class is given, so the text is empty only without a
    // running scene or on the wrong thread.
    return fullClassNameOf(children.empty() ? static_cast<const engine::Node&>(*scene) : *children.front());
}

std::optional<std::string> NativeSession::storeValue(std::string_view key) const {
    if (!onOwnThread("storeValue")) {
        return std::nullopt;
    }
    const engine::Value& stored = session_->engine().store().snapshot()[key];
    // A key holding null gives the same answer as an absent one.
    if (stored.isNull()) {
        return std::nullopt;
    }
    return stored.asString();
}

std::optional<engine::Vec2> NativeSession::widgetCentre(std::string_view path) const {
    if (!onOwnThread("widgetCentre")) {
        return std::nullopt;
    }
    engine::Director& director = session_->engine().director();
    engine::Scene* scene = director.runningScene();
    engine::Node* node = scene == nullptr ? nullptr : scene->findShownByPath(path);
    if (node == nullptr) {
        return std::nullopt;
    }
    const engine::Rect box = node->worldBoundingBox();
    // Design units (y up) to frame pixels (y down): frameToDesign backwards.
    const engine::Viewport v = director.viewport();
    const engine::Size design = director.windowSize();
    // The y axis is flipped before scaling, as the offsets are in frame pixels. With scale 2,
    // offsets 0 and 10 and a design height of 1136, a centre at (320, 1000) becomes x = 640 and y
    // = 136 * 2 + 10 = 282.
    return engine::Vec2{box.midX() * v.scale + v.offsetX, (design.height - box.midY()) * v.scale + v.offsetY};
}

bool NativeSession::screenshot(const std::string& path) {
    if (!onOwnThread("screenshot")) {
        return false;
    }
    // Drawn here with no time step, so the picture shows the director's present state and taking
    // it does not move the game on.
    view_->render(session_->engine().director());
    return view_->savePng(path);
}

}  // namespace glowup
