/*
 * Wires a manual wall clock, a headless backend, an engine and an application into one session and
 * steps it by hand. Taps, keys and waits all end in stepFrame, which runs the engine's frame and
 * keeps the clock in pace. The raw touch calls, background switches and clock moves step nothing,
 * so their caller decides when the next frame runs. Node lookups start at the running scene and
 * give null when there is none.
 */
#include "engine/harness/harness.h"

#include "engine/app/app_session.h"
#include "engine/app/application.h"
#include "engine/app/engine.h"
#include "engine/app/host_setup.h"
#include "engine/backend/headless_backend.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "engine/ui/text_input.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

constexpr int kFingerId = 0;

std::string makeTempDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "glowup-harness-XXXXXX").string();
    // mkdtemp replaces the X's in place, so afterwards the pattern holds the path of the folder it
    // made.
    if (mkdtemp(pattern.data()) == nullptr) {
        log::print("harness: cannot make a temporary data folder from \"{}\"", pattern);
        return {};
    }
    return pattern;
}

}  // namespace

Harness::Harness(std::unique_ptr<Application> app, Options options)
    : clock_(std::make_shared<ManualWallClock>(options.clockEpoch)),
      backend_(std::make_unique<HeadlessBackend>(options.frameSize)),
      dataDir_(std::move(options.dataDir)) {
    if (dataDir_.empty()) {
        dataDir_ = makeTempDataDir();
        // Ownership is taken just for a folder made here: the destructor deletes what it owns, and
        // a caller's folder must survive it.
        ownsDataDir_ = !dataDir_.empty();
    }
    auto engine = std::make_unique<Engine>(Engine::Options{clock_, options.seed});
    engine->attachRenderer(backend_->renderer());
    engine->director().setView(backend_.get());
    prepareEngine(*engine, HostPaths{dataDir_, std::move(options.assetDirs)});
    session_ = std::make_unique<AppSession>(std::move(engine), std::move(app));
}

Harness::~Harness() {
    // The engine and its scenes, then the application, while the renderer and
    // the data folder are still there.
    session_.reset();
    if (ownsDataDir_) {
        std::error_code ignored;
        // With an error code, a folder that cannot be removed is left behind instead of throwing
        // out of the destructor.
        std::filesystem::remove_all(dataDir_, ignored);
    }
}

bool Harness::launch() {
    const bool launched = session_->launch();
    // Runs after a failed launch as well, so the frame count is one either way.
    stepFrame();
    return launched;
}

void Harness::advance(double seconds) {
    // Written as a negation so that NaN is turned away along with zero and negatives.
    if (!(seconds > 0)) {
        return;
    }
    // 0.25 s makes 15 frames; 0.005 s is 0.3 of a frame and rounds to none.
    advanceFrames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

void Harness::advanceFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        stepFrame();
    }
}

void Harness::stepFrame() {
    engine().frame(kFrameSeconds, false);
    ++frames_;
    // The wall clock keeps pace with the frames, a whole second per 60.
    if (++framesIntoSecond_ == 60) {
        // Counting whole frames avoids the drift of summing 1/60: frames 60, 120 and 180 move the
        // clock, those between leave it still.
        framesIntoSecond_ = 0;
        clock_->advance(1);
    }
}

void Harness::touchDown(Vec2 design) {
    engine().director().touches().began(kFingerId, design);
}
void Harness::touchMove(Vec2 design) {
    engine().director().touches().moved(kFingerId, design);
}
void Harness::touchUp(Vec2 design) {
    engine().director().touches().ended(kFingerId, design);
}

void Harness::tap(Vec2 design) {
    // Both events arrive before the frame, so the engine's next step sees a finished tap.
    touchDown(design);
    touchUp(design);
    stepFrame();
}

bool Harness::tapNode(std::string_view path) {
    Node* node = findShown(path);
    if (node == nullptr) {
        // The second, wider lookup just picks the message: missing, or there but hidden.
        if (find(path) == nullptr) {
            log::print("harness: no node \"{}\" in the running scene", path);
        } else {
            log::print("harness: node \"{}\" is not visible", path);
        }
        return false;
    }
    const Rect box = node->worldBoundingBox();
    // The touch goes to a point, not to the node, so true means the tap was sent and not that the
    // node reacted.
    tap({box.midX(), box.midY()});
    return true;
}

namespace {

// The harness feeds keys directly; a host that installed another text input
// is not a harness run.
ui::DirectTextInput* directInput(Engine& engine) {
    return dynamic_cast<ui::DirectTextInput*>(&engine.textInput());
}

}  // namespace

bool Harness::typeText(std::string_view utf8) {
    ui::DirectTextInput* input = directInput(engine());
    const bool typed = input != nullptr && input->type(utf8);
    // Steps even when nothing took the text, so a failed call costs the same time as a good one.
    stepFrame();
    return typed;
}

bool Harness::pressReturn() {
    ui::DirectTextInput* input = directInput(engine());
    const bool pressed = input != nullptr && input->pressReturn();
    stepFrame();
    return pressed;
}

bool Harness::pressBackspace() {
    ui::DirectTextInput* input = directInput(engine());
    const bool pressed = input != nullptr && input->pressBackspace();
    stepFrame();
    return pressed;
}

void Harness::enterBackground() {
    session_->enterBackground();
}

void Harness::enterForeground() {
    session_->enterForeground();
}

bool Harness::inBackground() const {
    return session_->isAway();
}

void Harness::quit() {
    session_->end();
}

Engine& Harness::engine() {
    return session_->engine();
}

Application& Harness::app() {
    return session_->app();
}

void Harness::moveClockBy(std::int64_t seconds) {
    // The count of frames into the current second is left alone, so the next automatic tick comes
    // when it would have come anyway.
    clock_->advance(seconds);
}
void Harness::setClock(std::int64_t epochSeconds) {
    clock_->set(epochSeconds);
}

Scene* Harness::runningScene() const {
    return session_->engine().director().runningScene();
}

Node* Harness::find(std::string_view path) const {
    Scene* scene = runningScene();
    return scene == nullptr ? nullptr : scene->findByPath(path);
}

Node* Harness::findShown(std::string_view path) const {
    Scene* scene = runningScene();
    return scene == nullptr ? nullptr : scene->findShownByPath(path);
}

Node* Harness::findByTag(int tag) const {
    Scene* scene = runningScene();
    return scene == nullptr ? nullptr : scene->findByTag(tag);
}

bool Harness::screenshot(const std::string& path) {
    // Draws without stepping, so taking a picture does not change the frame count or the clock.
    backend_->render(engine().director());
    return backend_->savePng(path);
}

SettingsStore& Harness::store() {
    return engine().store();
}

}  // namespace engine
